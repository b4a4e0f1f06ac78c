// Pruning on a real SQLite file and a real PostgreSQL server: which runs each series keeps, which
// runs are old, that a dry run deletes nothing, and that a run too large for one step goes in parts
// with the items no run uses any more.
#include "HistoryTasks.h"
#include "KindDescription.h"
#include "TestHistory.h"

#include <QTimeZone>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QDateTime Monday = QDateTime(QDate(2026, 12, 7), QTime(9, 0), QTimeZone::utc());
constexpr int LastDay = 41;

QList<QStringList> pins(int first, int count)
{
    QList<QStringList> rows;
    for (int i = first; i < first + count; ++i) {
        const QString n = QString::number(i);
        rows.append({u"Art"_s, u"u"_s + n, u"A pin"_s, u"3"_s, u"7"_s, u"9"_s, u"https://s/"_s + n,
                     u"https://p/"_s + n, u"https://i/"_s + n});
    }
    return rows;
}

// A run of Popular Pins sorted by likes, or a search for the phrase, started that many days after Monday.
RunStart run(int day, int maxResults, const QString &watch = {}, const QString &phrase = {})
{
    HarvestQuery query;
    query.kind = phrase.isEmpty() ? TableKind::PopularPins : TableKind::KeywordSearch;
    query.sortIndex = 1;
    query.totItems = maxResults;
    query.phrase = phrase;
    RunStart start = RunStart::of(query, u"http://a"_s, 4, Monday.addDays(day));
    start.watch = watch;
    return start;
}

class PruneTest : public ::testing::TestWithParam<TestHistory::Engine>
{
protected:
    PruneTest() : m_history(GetParam()) {}

    HistoryParts &store()
    {
        // Its runs give their signs of life on the last day the tests prune on, so that none that
        // is still running looks silent then.
        if (!m_store)
            m_store = HistoryParts::open(m_history.address(), [] { return Monday.addDays(LastDay); });
        return *m_store;
    }

    // A run of these rows that came to this end (Running: it has not ended).
    qint64 record(const RunStart &start, const QList<QStringList> &rows, RunState end = RunState::Done)
    {
        const qint64 id = valueOf(store().writer.beginRun(start));
        EXPECT_EQ(worded(store().writer.addRows(id, start.kind, 1,
                                                HistoryCells::split(KindDescription::of(start.kind), rows))),
                  QString());
        if (end != RunState::Running) {
            EXPECT_EQ(worded(store().writer.endRun(id, end, {})), QString());
        }
        return id;
    }

    // The history as a task sees it at this many days after Monday.
    HistoryPlace place(int day) const
    {
        return {m_history.address(), [day] { return Monday.addDays(day); },
                HistoryConnection::Access::Change};
    }

    static QList<qint64> idsOf(const QList<RunSummary> &runs)
    {
        QList<qint64> ids;
        for (const RunSummary &each : runs)
            ids.append(each.id);
        return ids;
    }

    qint64 count(const QString &table) const { return m_history.value(u"SELECT COUNT(*) FROM "_s + table); }

    TestHistory m_history;
    std::unique_ptr<HistoryParts> m_store;
};

INSTANTIATE_TEST_SUITE_P(BothEngines, PruneTest,
                         ::testing::Values(TestHistory::Engine::SQLite, TestHistory::Engine::PostgreSQL),
                         engineName);

TEST_P(PruneTest, EachSeriesKeepsItsNewestDoneRunsAndWhatCameAfterThemAndOldRunsGoByTheirStart)
{
    // A watch of 47 pins, its aborted run among them; harvests by hand of the same query, 47 and 94
    // deep; a search watch's two phrases; and a harvest by hand that is still running.
    const qint64 watched0 = record(run(0, 47, u"weekly"_s), pins(1, 3));
    const qint64 byHand1 = record(run(1, 47), pins(1, 2));
    const qint64 watched2 = record(run(2, 47, u"weekly"_s), pins(1, 2));
    const qint64 byHand3 = record(run(3, 47), pins(1, 2));
    const qint64 watched4 = record(run(4, 47, u"weekly"_s), pins(1, 2), RunState::Aborted);
    const qint64 deeper5 = record(run(5, 94), pins(1, 2));
    const qint64 watched6 = record(run(6, 47, u"weekly"_s), pins(1, 2));
    const qint64 failed7 = record(run(7, 47), pins(1, 2), RunState::ConnectionFailure);
    const qint64 pie0 = record(run(0, 47, u"cakes"_s, u"pie"_s), pins(4, 1));
    const qint64 cake0 = record(run(0, 47, u"cakes"_s, u"cake"_s), pins(5, 1));
    const qint64 pie1 = record(run(1, 47, u"cakes"_s, u"pie"_s), pins(4, 1));
    const qint64 running0 = record(run(0, 47), pins(1, 2), RunState::Running);
    const QList<qint64> all = {failed7, watched6, deeper5,  watched4, byHand3, watched2,
                               pie1,    byHand1,  running0, cake0,    pie0,    watched0};

    struct Case
    {
        const char *name;
        HistoryTasks::PruneChoice choice;
        int today;
        QList<qint64> deleted; // newest first
    };
    for (const Case &expected : {
             // A watch's runs follow each other past its aborted one; a harvest by hand follows the
             // latest done run of its query and depth, a watch's too, as "previous" pairs them; the
             // failed harvest is newer than every done run; a deeper harvest and a lone phrase stay.
             Case{"the newest run",
                  {.keepRuns = 1},
                  8,
                  {watched4, byHand3, watched2, byHand1, pie0, watched0}},
             Case{"the two newest", {.keepRuns = 2}, 8, {byHand1, watched0}},
             Case{"as many as there are", {.keepRuns = 4}, 8, {}},
             // Started before day 2; a run still running stays, however old.
             Case{"older than 5 days", {.olderThanDays = 5}, 7, {pie1, byHand1, cake0, pie0, watched0}},
             Case{"older than 30 days", {.olderThanDays = 30}, 7, {}},
         }) {
        SCOPED_TRACE(expected.name);
        HistoryTasks::PruneChoice dry = expected.choice;
        dry.dryRun = true;
        EXPECT_EQ(idsOf(valueOf(HistoryTasks::pruneRuns(place(expected.today), dry)).runs), expected.deleted);
        EXPECT_EQ(idsOf(valueOf(store().reader.runs())), all) << "a dry run deletes nothing";
    }

    // Pin 3 is watched0's alone, pins 1 and 2 every run's; pie0 shares its pin with pie1.
    const HistoryTasks::Pruning dry =
        valueOf(HistoryTasks::pruneRuns(place(8), {.keepRuns = 1, .dryRun = true}));
    EXPECT_EQ(dry.deleted.runs, 6);
    EXPECT_EQ(dry.deleted.rows, 12);
    EXPECT_EQ(dry.deleted.items, 1);
    const HistoryTasks::Pruning pruned = valueOf(HistoryTasks::pruneRuns(place(8), {.keepRuns = 1}));
    EXPECT_EQ(idsOf(pruned.runs), idsOf(dry.runs));
    EXPECT_EQ(pruned.deleted.runs, dry.deleted.runs);
    EXPECT_EQ(pruned.deleted.rows, dry.deleted.rows);
    EXPECT_EQ(pruned.deleted.items, dry.deleted.items);
    EXPECT_EQ(idsOf(valueOf(store().reader.runs())),
              (QList<qint64>{failed7, watched6, deeper5, pie1, running0, cake0}));
    EXPECT_EQ(count(u"items"_s), 4);
    EXPECT_EQ(count(u"item_texts"_s), 4);
    EXPECT_EQ(count(u"observations"_s), 4 * 2 + 2);
}

TEST_P(PruneTest, ARunTooLargeForOneStepGoesInPartsWithTheItemsAndTextsOnlyItSaw)
{
    // 5,000 rows: more than a step starts with. Its first 100 pins are also a later run's, in new texts.
    const qint64 large = record(run(0, 5000), pins(1, 5000));
    QList<QStringList> later = pins(1, 100);
    for (QStringList &row : later)
        row[2] = u"A new description"_s;
    const qint64 kept = record(run(40, 5000), later);
    const HistoryTasks::Pruning pruned = valueOf(HistoryTasks::pruneRuns(place(41), {.olderThanDays = 30}));
    EXPECT_EQ(idsOf(pruned.runs), QList<qint64>{large});
    EXPECT_EQ(pruned.deleted.runs, 1);
    EXPECT_EQ(pruned.deleted.rows, 5000);
    EXPECT_EQ(pruned.deleted.items, 4900);
    EXPECT_EQ(idsOf(valueOf(store().reader.runs())), QList<qint64>{kept});
    EXPECT_EQ(count(u"items"_s), 100);
    EXPECT_EQ(count(u"item_texts"_s), 100) << "the old texts of the shared pins went with the large run";
    EXPECT_EQ(valueOf(store().reader.rows(valueOf(store().reader.run(kept)), 1, 200)).rows.size(), 100);
    if (GetParam() == TestHistory::Engine::SQLite) {
        EXPECT_EQ(m_history.value(u"PRAGMA freelist_count"_s), 0) << "the space is given back";
    }
}

} // namespace
