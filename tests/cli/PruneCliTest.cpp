// vantorel-cli history prune on a real SQLite file and a real PostgreSQL server while another
// program's harvest records into the same history: what a dry run and a prune print and delete,
// and the harvest's run whole afterwards.
#include "CliRun.h"
#include "HistoryParts.h"
#include "HistoryRecorder.h"
#include "KindDescription.h"
#include "PostgresServer.h"

#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using Engine = HistoryAddress::Engine;

// Checks that pruning a history deletes just the old runs, and the items nothing else uses, while
// rows are still being added. Finished runs are written straight through the store, a recorder in
// the test process plays the running harvest, and prune runs as a child process against the same
// database. The test hands rows to the recorder while it waits for each prune, then compares what
// was stored with its own copy. This is done once for each database engine; a separate test covers
// wrong command lines.
QStringList pin(int n)
{
    // The same number gives the same nine cells every time, so runs made from overlapping ranges
    // share their items. The item counts expected of a prune depend on that.
    const QString number = QString::number(n);
    return {u"Art"_s,
            u"u"_s + number,
            u"A pin"_s,
            u"3"_s,
            u"7"_s,
            u"9"_s,
            u"https://s/"_s + number,
            u"https://p/"_s + number,
            u"https://i/"_s + number};
}

// Both ends are included: pins(1, 5) gives five rows.
QList<QStringList> pins(int first, int last)
{
    QList<QStringList> rows;
    for (int n = first; n <= last; ++n)
        rows.append(pin(n));
    return rows;
}

class PruneCliTest : public ::testing::TestWithParam<Engine>
{
protected:
    // Each test gets an empty history: a file path in its own folder for SQLite, or a newly
    // created database on the shared server for PostgreSQL.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        if (GetParam() == Engine::SQLite) {
            m_address = m_dir.filePath(u"history.sqlite"_s);
            return;
        }
        PostgresServer &server = PostgresServer::shared();
        const QString database = server.createDatabase();
        ASSERT_FALSE(database.isEmpty()) << server.error().toStdString();
        m_address = server.address(database);
    }

    QStringList history(const QStringList &arguments) const
    {
        return QStringList{u"history"_s, u"--db"_s, m_address} + arguments;
    }

    // A harvest of these pins by hand, ended done, started that many days ago.
    qint64 recordDone(HistoryParts &store, int daysAgo, const QList<QStringList> &rows)
    {
        RunStart start =
            RunStart::of(HarvestQuery{}, u"http://a"_s, 4, QDateTime::currentDateTimeUtc().addDays(-daysAgo));
        // A run that couldn't be begun gives the id 0. The checks here are EXPECTs because the
        // function returns a value.
        const qint64 id = store.writer.beginRun(start).value_or(0);
        EXPECT_EQ(worded(store.writer.addRows(id, start.kind, 1,
                                              HistoryCells::split(KindDescription::of(start.kind), rows))),
                  QString());
        EXPECT_EQ(worded(store.writer.endRun(id, RunState::Done, {})), QString());
        return id;
    }

    QTemporaryDir m_dir;
    QString m_address;
};

// The result becomes part of the test's name, where GoogleTest allows only letters, digits and
// underscores.
std::string engineName(const ::testing::TestParamInfo<Engine> &engine)
{
    return engine.param == Engine::SQLite ? "SQLite" : "PostgreSQL";
}

INSTANTIATE_TEST_SUITE_P(BothEngines, PruneCliTest, ::testing::Values(Engine::SQLite, Engine::PostgreSQL),
                         engineName);

TEST_P(PruneCliTest, ADryRunAndAPruneWhileAHarvestRecordsSayWhatGoesAndLeaveTheHarvestWhole)
{
    // Three harvests of the same query: 2,500 pins 30 days ago, more than one step of a deletion,
    // then 10 and 5 of the same pins.
    const std::unique_ptr<HistoryParts> store = HistoryParts::open(m_address);
    ASSERT_NE(store, nullptr);
    const qint64 oldest = recordDone(*store, 30, pins(1, 2500));
    const qint64 older = recordDone(*store, 20, pins(1, 10));
    const qint64 newest = recordDone(*store, 10, pins(1, 5));
    // Taken before the harvest starts, so it holds three lines and the empty piece after the last
    // line break. The newest run comes first: index 0 is the run of 5 pins, 1 that of 10, 2 that
    // of 2,500.
    const QStringList listed = runCli(history({u"list"_s})).output.split(u'\n');
    ASSERT_EQ(listed.size(), 4);

    // Another program's harvest records pins 2001 to 2500 again and again meanwhile, the first
    // 500 committed before anything is pruned.
    HistoryRecorder harvest(m_address,
                            RunStart::of(HarvestQuery{}, u"http://a"_s, 4, QDateTime::currentDateTimeUtc()),
                            HistoryConnection::systemClock, problemText);
    QList<QStringList> harvested;
    // Row 0 is pin 2001, row 499 is pin 2500 and row 500 is pin 2001 again. Every row handed to
    // the recorder is also kept in harvested, in order, for the comparison at the end.
    const auto harvestOne = [&] {
        harvested.append(pin(2001 + int(harvested.size() % 500)));
        harvest.rowHarvested(HarvestRow{TableKind::PopularPins, harvested.constLast()});
    };
    while (harvested.size() < 500)
        harvestOne();
    // The recorder's run follows the newest one, hence newest + 1. The rows are read through the
    // store and not through the recorder, so seeing 500 means they can be read from outside it. A
    // read that fails counts as not there yet.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return store->reader.run(newest + 1).value_or(RunSummary{}).rows == 500; }, 10000));
    // Starts prune without waiting for it, then hands over one more row each time 2 ms pass
    // without its ending. Rows are therefore recorded during the deletion, not just before and
    // after it.
    const auto pruneWhileHarvesting = [&](const QStringList &arguments) {
        QProcess prune;
        startCli(prune, history(QStringList{u"prune"_s} + arguments));
        while (!prune.waitForFinished(2))
            harvestOne();
        return finishCli(prune);
    };

    // The harvest, still running, is no newer done run: the newest old run stays.
    const CliResult dry = pruneWhileHarvesting({u"--keep-runs"_s, u"1"_s, u"--dry-run"_s});
    EXPECT_EQ(dry.exitCode, 0) << dry.errorOutput.toStdString();
    // Runs of 2,500 and 10 rows make 2,510. Of the 2,500 items they use, the kept run still needs
    // pins 1 to 5 and the running harvest pins 2001 to 2500, which leaves 2500 - 5 - 500 = 1995.
    EXPECT_EQ(dry.output, listed.at(1) + u'\n' + listed.at(2) + u'\n' +
                              u"Would delete 2 runs (2510 rows) and 1995 items that no other run uses.\n"_s);
    // The three finished runs and the harvest.
    EXPECT_EQ(store->reader.runs().value_or(QList<RunSummary>{}).size(), 4) << "a dry run deletes nothing";

    // The same command without --dry-run must name the same runs and counts, although the harvest
    // has added rows since.
    const CliResult pruned = pruneWhileHarvesting({u"--keep-runs"_s, u"1"_s});
    EXPECT_EQ(pruned.exitCode, 0) << pruned.errorOutput.toStdString();
    EXPECT_EQ(pruned.output, listed.at(1) + u'\n' + listed.at(2) + u'\n' +
                                 u"Deleted 2 runs (2510 rows) and 1995 items that no other run uses.\n"_s);
    EXPECT_EQ(store->reader.run(oldest).error().what, Problem::What::NoSuchRun);
    EXPECT_EQ(store->reader.run(older).error().what, Problem::What::NoSuchRun);

    // The last finished run is 10 days old and goes by this rule. Its 5 items aren't among the
    // harvest's, so they go too.
    const CliResult aged = pruneWhileHarvesting({u"--older-than"_s, u"7"_s});
    EXPECT_EQ(aged.exitCode, 0) << aged.errorOutput.toStdString();
    EXPECT_EQ(aged.output,
              listed.at(0) + u'\n' + u"Deleted 1 run (5 rows) and 5 items that no other run uses.\n"_s);

    // The recorder has to be ended before its run is read: the state Done and the full row count
    // are checked next.
    harvest.runEnded(RunOutcome{});
    ASSERT_EQ(harvest.problem(), std::nullopt);
    const QList<RunSummary> left = store->reader.runs().value_or(QList<RunSummary>{});
    ASSERT_EQ(left.size(), 1);
    EXPECT_EQ(left.at(0).state, RunState::Done);
    // Asks for one row more than was handed over, so a row stored twice would show up in the
    // comparison.
    const Result<RunReader::RunRows> rows = store->reader.rows(left.at(0), 1, int(harvested.size()) + 1);
    ASSERT_TRUE(rows) << worded(rows).toStdString();
    EXPECT_EQ(rows->rows, harvested) << "every row the harvest handed over, in order, as it was";
    // Without rows added during the prunes, the test would say nothing about the two working at
    // once.
    EXPECT_GT(harvested.size(), 500) << "the harvest recorded while the prunes ran";
}

TEST(PruneUsageTest, PruneTakesOneRuleOfAWholeNumber)
{
    QTemporaryDir dir;
    struct Usage
    {
        QStringList arguments;
        QString message;
    };
    for (const Usage &usage : {
             // No rule at all, --dry-run alone (which isn't a rule), both rules together, then
             // values below the range or not a number.
             Usage{{}, u"prune takes --older-than DAYS or --keep-runs N"_s},
             Usage{{u"--dry-run"_s}, u"prune takes --older-than DAYS or --keep-runs N"_s},
             Usage{{u"--older-than"_s, u"3"_s, u"--keep-runs"_s, u"2"_s},
                   u"prune takes --older-than DAYS or --keep-runs N"_s},
             Usage{{u"--older-than"_s, u"0"_s},
                   u"--older-than takes days from 1 to 365000; \"0\" is not one"_s},
             Usage{{u"--keep-runs"_s, u"0"_s},
                   u"--keep-runs takes a whole number from 1 up; \"0\" is not one"_s},
             Usage{{u"--keep-runs"_s, u"two"_s}, u"--keep-runs takes a whole number from 1 up"_s},
         }) {
        SCOPED_TRACE(usage.arguments.join(u' ').toStdString());
        const CliResult result = runCli(
            QStringList{u"history"_s, u"--db"_s, dir.filePath(u"h.sqlite"_s), u"prune"_s} + usage.arguments);
        // Exit code 2 is for a wrong command line, as opposed to 1 for a history that can't be
        // used.
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_TRUE(result.errorOutput.contains(usage.message)) << result.errorOutput.toStdString();
    }
}

} // namespace
