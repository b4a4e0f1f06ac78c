// Watches run against the demonstration site: each is an ordinary harvest recorded under its name,
// one run per phrase of a search, a failing site waits for the next time, and Abort stops the
// current watch and those queued after it.
#include "WatchRunner.h"
#include "HarvestSiteTest.h"
#include "TestHistory.h"

#include <QTemporaryDir>
#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace {

class WatchRunnerTest : public HarvestSiteTest
{
protected:
    QString file() const { return m_dir.filePath(u"history.sqlite"_s); }

    std::unique_ptr<HistoryParts> open(HistoryConnection::Clock clock = HistoryConnection::systemClock) const
    {
        return HistoryParts::open(file(), std::move(clock));
    }

    // The watches, added to the history, then run as `watch run --due` runs them.
    WatchesOutcome addAndRun(const QList<Watch> &watches, HarvestListener &listener, RunContext &whole,
                             HistoryConnection::Clock clock = HistoryConnection::systemClock) const
    {
        const auto store = open(clock);
        QList<Watch> stored;
        for (const Watch &watch : watches) {
            EXPECT_EQ(worded(store->watches.addWatch(watch)), QString());
            stored.append(store->watches.watch(watch.name).value_or(Watch{}));
        }
        return WatchRunner({HistoryPlace{file(), clock}, problemText, ProxySetting{}})
            .run(stored, true, whole, listener);
    }

    // An empty address means the demonstration site; a test passes another one to make the harvest
    // fail.
    static Watch watchOf(const QString &name, const HarvestQuery &query, const QString &baseUrl = {})
    {
        return Watch::of(name, query, baseUrl.isEmpty() ? site().baseUrl() : baseUrl, RunOptions{2, 0, {}});
    }

    QList<QStringList> recordedRows(HistoryParts &store, const RunSummary &run) const
    {
        return valueOf(store.reader.rows(run, 1, 100000)).rows;
    }

    QTemporaryDir m_dir;
};

TEST_F(WatchRunnerTest, EachWatchIsAHarvestRecordedUnderItsNameAndASearchRunsOncePerPhrase)
{
    const HarvestQuery pins = makeQuery(TableKind::PopularPins, 3, 1, 0, 48);
    RecordingListener byHand;
    ASSERT_EQ(harvest(pins, byHand).end, RunEnd::Completed);

    Watch searches = watchOf(u"searches"_s, makeQuery(TableKind::KeywordSearch, 0, 2, 0, 32));
    const QString twoPages = phraseWithTwoPagesOfResults(site().world());
    searches.phrases = {twoPages, u"no such thing at all"_s, twoPages.toUpper()};
    RecordingListener shown;
    RunContext whole;
    const WatchesOutcome outcome = addAndRun({watchOf(u"art pins"_s, pins), searches}, shown, whole);
    EXPECT_FALSE(outcome.connectionFailed);
    EXPECT_FALSE(outcome.notRecorded);
    ASSERT_EQ(outcome.watches.size(), 2);
    EXPECT_EQ(outcome.watches[0].state, RunState::Done);
    EXPECT_EQ(outcome.watches[0].rows, byHand.rows.size());
    EXPECT_TRUE(shown.rows.isEmpty()) << "the rows go to the history only";
    EXPECT_TRUE(shown.pageTexts.contains(u"art pins: Page 1 of 3"_s))
        << shown.pageTexts.join(u'|').toStdString();

    const auto store = open();
    const QList<RunSummary> runs = valueOf(store->reader.runs());
    ASSERT_EQ(runs.size(), 4);
    const RunSummary &pinsRun = runs.at(3);
    EXPECT_EQ(pinsRun.start.watch, u"art pins"_s);
    EXPECT_EQ(pinsRun.start.query, QueryWords::of(pins));
    EXPECT_EQ(pinsRun.start.parallel, 2);
    EXPECT_EQ(recordedRows(*store, pinsRun), byHand.rows);
    QStringList phrases;
    for (qsizetype i = 2; i >= 0; --i) {
        EXPECT_EQ(runs.at(i).start.watch, u"searches"_s);
        phrases.append(runs.at(i).start.query.phrase);
    }
    EXPECT_EQ(phrases, searches.phrases);
    EXPECT_GT(runs.at(2).rows, 16);
    EXPECT_EQ(runs.at(1).rows, 0);
    for (const Watch &watch : valueOf(store->watches.watches())) {
        EXPECT_EQ(watch.lastOutcome, RunState::Done);
        EXPECT_GT(watch.nextDue, QDateTime::currentDateTimeUtc().addDays(6));
    }
}

TEST_F(WatchRunnerTest, AFailingSiteLeavesTheWatchDueAtItsNextTimeNotAtOnce)
{
    const QDateTime monday(QDate(2026, 12, 7), QTime(9, 0), QTimeZone::utc());
    const HistoryConnection::Clock clock = [monday] { return monday; };
    RecordingListener shown;
    RunContext whole;
    const WatchesOutcome outcome = addAndRun(
        {watchOf(u"down"_s, makeQuery(TableKind::PopularBoards, 0, 0, 0, 16), u"http://127.0.0.1:1"_s)},
        shown, whole, clock);
    EXPECT_TRUE(outcome.connectionFailed);
    ASSERT_EQ(outcome.watches.size(), 1);
    EXPECT_EQ(outcome.watches[0].state, RunState::ConnectionFailure);
    EXPECT_FALSE(outcome.watches[0].message.isEmpty());
    const auto store = open(clock);
    const Watch watch = store->watches.watch(u"down"_s).value_or(Watch{});
    EXPECT_EQ(watch.lastOutcome, RunState::ConnectionFailure);
    EXPECT_EQ(watch.lastRun, monday);
    EXPECT_EQ(watch.nextDue, monday.addDays(7));
    EXPECT_FALSE(watch.isDueAt(monday.addDays(1)));
    EXPECT_EQ(valueOf(store->reader.runs()).at(0).state, RunState::ConnectionFailure);
}

TEST_F(WatchRunnerTest, AbortStopsTheCurrentWatchAndTheOnesQueuedAfterIt)
{
    RecordingListener shown;
    RunContext whole;
    // Abort as the first entry shows, as a user pressing the button does.
    shown.onItemText = [&whole](const QString &text) {
        if (text.startsWith(u"Pin "_s))
            whole.requestCancel();
    };
    const HarvestQuery pins = makeQuery(TableKind::PopularPins, 0, 0, 0, 96);
    const WatchesOutcome outcome =
        addAndRun({watchOf(u"a first"_s, pins), watchOf(u"b second"_s, pins), watchOf(u"c third"_s, pins)},
                  shown, whole);
    EXPECT_TRUE(outcome.aborted);
    ASSERT_EQ(outcome.watches.size(), 1);
    EXPECT_EQ(outcome.watches[0].state, RunState::Aborted);
    const auto store = open();
    const QList<RunSummary> runs = valueOf(store->reader.runs());
    ASSERT_EQ(runs.size(), 1);
    EXPECT_EQ(runs[0].state, RunState::Aborted);
    EXPECT_LT(runs[0].rows, 96);
    for (const Watch &watch : valueOf(store->watches.watches())) {
        EXPECT_TRUE(watch.isDueAt(QDateTime::currentDateTimeUtc())) << "aborted or never started: still due";
        EXPECT_EQ(watch.lastRun.isValid(), watch.name == u"a first"_s);
    }
}

} // namespace
