// The watch list in the history store, on a real SQLite file and a real PostgreSQL server and a
// clock the tests set: when a watch
// is due, what a run does to its schedule, the claims that keep two programs from running one watch
// both, and a history of the previous version gaining the list.
#include "HistoryDialect.h"
#include "HistorySchema.h"
#include "TestHistory.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QUuid>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The date is a real Monday, and the zone is UTC, so each added day is exactly 24 hours and no
// clock change can shift an expected due time.
const QDateTime Monday = QDateTime(QDate(2026, 12, 7), QTime(9, 0), QTimeZone::utc());

// Builds the watch most tests use. Its id and next due time are left unset, since the store gives
// both when the watch is added. An everyDays of 0 means the watch has no beat and runs only when
// asked.
Watch pinsWatch(const QString &name, int everyDays)
{
    HarvestQuery query;
    query.totItems = 32;
    Watch watch = Watch::of(name, query, u"http://127.0.0.1:1"_s, RunOptions{2, 250, {}});
    watch.everyDays = everyDays;
    return watch;
}

class WatchStoreBase
{
protected:
    explicit WatchStoreBase(TestHistory::Engine engine) : m_history(engine) {}

    // A store whose clock reads m_now, which the test moves.
    std::unique_ptr<HistoryParts> open()
    {
        return HistoryParts::open(m_history.address(), [this] { return m_now; });
    }

    // A run of the watch at `at` by a program of its own, ending as `outcome`.
    void runAt(HistoryParts &store, const QString &name, const QDateTime &at,
               RunState outcome = RunState::Done)
    {
        m_now = at;
        const qint64 id = valueOf(store.watches.watch(name)).id;
        ASSERT_TRUE(valueOf(store.watches.claimWatch(id, u"runner"_s, false)));
        ASSERT_EQ(worded(store.watches.finishWatch(id, u"runner"_s, at, outcome)), QString());
    }

    TestHistory m_history;
    // Watches added before a test moves the clock are added at Monday, which is why a new one with
    // an interval is expected to be due at Monday.
    QDateTime m_now = Monday;
};

// Each TEST_P on this fixture runs once per engine, so both databases must give the same answers.
class WatchStoreTest : public WatchStoreBase, public ::testing::TestWithParam<TestHistory::Engine>
{
protected:
    WatchStoreTest() : WatchStoreBase(GetParam()) {}
};

INSTANTIATE_TEST_SUITE_P(BothEngines, WatchStoreTest,
                         ::testing::Values(TestHistory::Engine::SQLite, TestHistory::Engine::PostgreSQL),
                         engineName);

// One schedule: the interval, the runs in order of time, and the due time expected after the last
// of them.
struct DueCase
{
    const char *what;
    int everyDays;
    QList<std::pair<qint64, RunState>> runs; // hours after Monday, and how each ended
    QDateTime nextDue;                       // invalid: only when asked
};

// The parameter here is the schedule and not the engine, so these cases run on SQLite alone.
class WatchDueTest : public WatchStoreBase, public ::testing::TestWithParam<DueCase>
{
protected:
    WatchDueTest() : WatchStoreBase(TestHistory::Engine::SQLite) {}
};

TEST_P(WatchDueTest, TheNextDueTimeFollowsTheWatchsOwnBeat)
{
    const DueCase &dueCase = GetParam();
    const auto store = open();
    ASSERT_EQ(worded(store->watches.addWatch(pinsWatch(u"w"_s, dueCase.everyDays))), QString());
    for (const auto &[hours, outcome] : dueCase.runs)
        runAt(*store, u"w"_s, Monday.addSecs(hours * 3600), outcome);
    EXPECT_EQ(valueOf(store->watches.watch(u"w"_s)).nextDue, dueCase.nextDue);
}

// Due times stay on the grid of Monday plus whole intervals, whatever the hour of the run. With 7
// days the grid is day 7, 14, 21, 28, so a run on day 22 gives day 28 and not day 29. A run on day
// 2, when day 7 is already next, changes nothing. A failure moves the schedule on as a finished
// run does; an abort leaves it at Monday.
INSTANTIATE_TEST_SUITE_P(
    Cases, WatchDueTest,
    ::testing::Values(
        DueCase{"a new watch with an interval is due at once", 7, {}, Monday},
        DueCase{"a watch without one is due only when asked", 0, {{1, RunState::Done}}, QDateTime()},
        DueCase{"a run an hour late keeps the beat", 7, {{1, RunState::Done}}, Monday.addDays(7)},
        DueCase{"three missed weeks give the first time ahead",
                7,
                {{22 * 24, RunState::Done}},
                Monday.addDays(28)},
        DueCase{"a run before its time leaves it as it was",
                7,
                {{0, RunState::Done}, {48, RunState::Done}},
                Monday.addDays(7)},
        DueCase{
            "a failed run waits for the next time", 1, {{2, RunState::ConnectionFailure}}, Monday.addDays(1)},
        DueCase{"an aborted run stays due", 7, {{2, RunState::Aborted}}, Monday}),
    [](const ::testing::TestParamInfo<DueCase> &dueCase) {
        // GoogleTest refuses spaces and punctuation in a parameter's name, so only letters and
        // digits are kept: "an aborted run stays due" becomes "anabortedrunstaysdue". Two cases
        // must not shrink to the same name.
        QString name = QString::fromUtf8(dueCase.param.what);
        name.removeIf([](QChar c) { return !c.isLetterOrNumber(); });
        return name.toStdString();
    });

TEST_P(WatchStoreTest, OnlyTheWatchesWhoseTimeHasComeAreClaimedForADueRun)
{
    const auto store = open();
    for (const auto &[name, every] :
         {std::pair{u"daily"_s, 1}, std::pair{u"weekly"_s, 7}, std::pair{u"asked"_s, 0}})
        ASSERT_EQ(worded(store->watches.addWatch(pinsWatch(name, every))), QString());
    runAt(*store, u"daily"_s, Monday);
    runAt(*store, u"weekly"_s, Monday);
    const auto dueAt = [&](const QDateTime &at) {
        m_now = at;
        QStringList due;
        for (const Watch &watch : valueOf(store->watches.watches())) {
            if (watch.isDueAt(at) && valueOf(store->watches.claimWatch(watch.id, u"timer"_s, true))) {
                due.append(watch.name);
                EXPECT_EQ(worded(store->watches.finishWatch(watch.id, u"timer"_s, at, RunState::Done)),
                          QString());
            }
        }
        return due;
    };
    EXPECT_EQ(dueAt(Monday.addSecs(3600)), QStringList());
    EXPECT_EQ(dueAt(Monday.addDays(1)), QStringList{u"daily"_s});
    EXPECT_EQ(dueAt(Monday.addDays(7).addSecs(60)), (QStringList{u"daily"_s, u"weekly"_s}));
    // A claim for a due run is refused to a watch that is not due, whoever asks.
    m_now = Monday.addDays(7).addSecs(120);
    EXPECT_FALSE(
        valueOf(store->watches.claimWatch(valueOf(store->watches.watch(u"weekly"_s)).id, u"other"_s, true)));
    EXPECT_TRUE(
        valueOf(store->watches.claimWatch(valueOf(store->watches.watch(u"asked"_s)).id, u"other"_s, false)));
}

TEST_P(WatchStoreTest, AClaimKeepsOthersOffWhileItsRunGivesSignsOfLife)
{
    const auto store = open();
    ASSERT_EQ(worded(store->watches.addWatch(pinsWatch(u"w"_s, 7))), QString());
    const qint64 id = valueOf(store->watches.watch(u"w"_s)).id;
    ASSERT_TRUE(valueOf(store->watches.claimWatch(id, u"first"_s, true)));
    m_now = Monday.addSecs(10);
    EXPECT_FALSE(valueOf(store->watches.claimWatch(id, u"second"_s, true)));

    // The first program's run, recorded under the watch's name, keeps the claim alive.
    RunStart start = RunStart::of(HarvestQuery{}, u"http://127.0.0.1:1"_s, 2, m_now);
    start.watch = u"w"_s;
    const qint64 run = valueOf(store->writer.beginRun(start));
    ASSERT_GT(run, 0);
    m_now = Monday.addSecs(20);
    ASSERT_EQ(worded(store->writer.markAlive(run)), QString());
    m_now = Monday.addSecs(34);
    EXPECT_FALSE(valueOf(store->watches.claimWatch(id, u"second"_s, true)));
    // Silent for 15 seconds: the program is taken for dead and the claim passes on.
    m_now = Monday.addSecs(36);
    EXPECT_TRUE(valueOf(store->watches.claimWatch(id, u"second"_s, true)));
    // The first program's late finish keeps the second one's claim.
    ASSERT_EQ(worded(store->watches.finishWatch(id, u"first"_s, Monday, RunState::Done)), QString());
    m_now = Monday.addSecs(40);
    EXPECT_FALSE(valueOf(store->watches.claimWatch(id, u"third"_s, false)));
    ASSERT_EQ(worded(store->watches.finishWatch(id, u"second"_s, Monday.addSecs(36), RunState::Done)),
              QString());
    EXPECT_TRUE(valueOf(store->watches.claimWatch(id, u"third"_s, false)));
}

TEST_P(WatchStoreTest, NamesAreUniqueAndAWatchKeepsItsQueryAndRulesAsTyped)
{
    const auto store = open();
    HarvestQuery search;
    search.kind = TableKind::KeywordSearch;
    search.sortIndex = 1;
    search.totItems = 48;
    Watch watch = Watch::of(u"cakes'; DROP TABLE watches; --"_s, search, u"https://s.example"_s,
                            RunOptions{3, 500, {}});
    watch.phrases = {u"cake's \"best\""_s, u"  tart -- '1'='1 "_s, u"pie"_s};
    watch.everyDays = 3;
    watch.alertRules = {u"repins+20%"_s, u"top:10"_s};
    ASSERT_EQ(worded(store->watches.addWatch(watch)), QString());
    Watch kept = store->watches.watch(watch.name).value_or(Watch{});
    watch.id = kept.id;
    watch.nextDue = Monday;
    EXPECT_EQ(kept, watch);
    EXPECT_EQ(kept.queryText(), u"\"cake's \"best\"\", \"  tart -- '1'='1 \", \"pie\", likes, All Time"_s);
    EXPECT_EQ(kept.harvests().size(), 3);
    EXPECT_EQ(kept.harvests().at(1).phrase, u"  tart -- '1'='1 "_s);
    EXPECT_EQ(kept.harvests().at(1).sortIndex, 1);

    const Result<> taken = store->watches.addWatch(pinsWatch(watch.name, 7));
    EXPECT_FALSE(taken);
    EXPECT_EQ(worded(taken),
              m_history.shown() + u" has a watch named \"cakes'; DROP TABLE watches; --\" already."_s);
    ASSERT_EQ(worded(store->watches.addWatch(pinsWatch(u"pins"_s, 0))), QString());
    Watch renamed = store->watches.watch(u"pins"_s).value_or(Watch{});
    renamed.name = watch.name;
    EXPECT_FALSE(store->watches.changeWatch(renamed)) << "renamed onto another watch";
    renamed.name = u"pins weekly"_s;
    renamed.everyDays = 7;
    renamed.alertRules = {u"spike:1.5"_s};
    ASSERT_EQ(worded(store->watches.changeWatch(renamed)), QString());
    EXPECT_EQ(valueOf(store->watches.watch(u"pins weekly"_s)).nextDue, Monday)
        << "an interval given makes it due at once";
    EXPECT_EQ(valueOf(store->watches.watch(u"pins weekly"_s)).alertRules, QStringList{u"spike:1.5"_s});

    ASSERT_EQ(worded(store->watches.removeWatch(kept.id)), QString());
    const Result<Watch> removed = store->watches.watch(watch.name);
    EXPECT_FALSE(removed);
    EXPECT_EQ(worded(removed),
              u"There is no watch \"cakes'; DROP TABLE watches; --\" in "_s + m_history.shown() + u'.');
    EXPECT_EQ(valueOf(store->watches.watches()).size(), 1);
}

// A name added or given by renaming is trimmed, 1 to 100 characters, without a control character
// (a tab or a line break would break the watch list's lines); any name looks a watch up.
TEST_P(WatchStoreTest, ANameAddedOrGivenByRenamingFollowsTheOneRule)
{
    const auto store = open();
    ASSERT_EQ(worded(store->watches.addWatch(pinsWatch(u"  art  "_s, 7))), QString());
    EXPECT_EQ(valueOf(store->watches.watch(u"art"_s)).name, u"art"_s) << "trimmed";
    const QString rule = u"A watch's name is 1 to 100 characters, none of them a control character such as a "
                         "tab or a line break."_s;
    const QString longest = QString(Watch::LongestName - 1, u'x') + QString::fromUcs4(U"\U0001F600");
    const QString refused[] = {u""_s,     u"   "_s,      u"a\tb"_s,     u"a\nb"_s,
                               u"a\rb"_s, u"a\u0085b"_s, u"a\u007Fb"_s, longest + u'x'};
    for (const QString &name : refused) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(worded(store->watches.addWatch(pinsWatch(name, 7))), rule);
        Watch renamed = valueOf(store->watches.watch(u"art"_s));
        renamed.name = name;
        EXPECT_EQ(worded(store->watches.changeWatch(renamed)), rule);
        // Looking one up is no adding: it is only missing.
        EXPECT_EQ(worded(store->watches.watch(name)),
                  u"There is no watch \""_s + name + u"\" in "_s + m_history.shown() + u'.');
    }
    ASSERT_EQ(worded(store->watches.addWatch(pinsWatch(longest, 7))), QString())
        << "100 characters, one a pair";
    EXPECT_EQ(valueOf(store->watches.watches()).size(), 2);
}

// The first version of a file, before the watch list: every migration since runs in turn.
class FirstVersionFileTest : public WatchStoreBase, public ::testing::Test
{
protected:
    FirstVersionFileTest() : WatchStoreBase(TestHistory::Engine::SQLite) {}
};

TEST_F(FirstVersionFileTest, GainsTheWatchListAndKeepsItsRuns)
{
    const QString name = QUuid::createUuid().toString();
    {
        QSqlDatabase old = QSqlDatabase::addDatabase(u"QSQLITE"_s, name);
        old.setDatabaseName(m_history.address());
        ASSERT_TRUE(old.open());
        QSqlQuery query(old);
        const QList<HistorySchema::Migration> migrations =
            HistorySchema::migrations(HistoryDialect::of(TestHistory::Engine::SQLite));
        for (const QString &statement : migrations.constFirst().statements)
            ASSERT_TRUE(query.exec(statement));
        ASSERT_TRUE(
            query.exec(u"INSERT INTO runs (kind, query, category, sort, period, phrase, max_results, "
                       "site, parallel, started, alive, outcome) VALUES ('pins', 'q', 'Art', 'repins', "
                       "'All Time', '', 16, 'http://s', 4, '2026-12-01T09:00:00.000Z', "
                       "'2026-12-01T09:00:00.000Z', 'done')"_s));
        ASSERT_TRUE(query.exec(u"PRAGMA user_version = 1"_s));
    }
    QSqlDatabase::removeDatabase(name);
    const auto store = open();
    const QList<RunSummary> runs = valueOf(store->reader.runs());
    ASSERT_EQ(runs.size(), 1);
    EXPECT_EQ(runs[0].start.watch, QString());
    EXPECT_EQ(runs[0].start.query.category, u"Art"_s);
    EXPECT_EQ(worded(store->watches.addWatch(pinsWatch(u"w"_s, 7))), QString());
    EXPECT_EQ(valueOf(store->watches.watches()).size(), 1);
}

} // namespace
