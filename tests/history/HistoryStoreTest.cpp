// The history store on a real SQLite file and a real PostgreSQL server, the same cases on both: rows
// come back exactly, items and their texts are kept once, silent runs become interrupted, deleting
// gives items back. A file the program cannot use is never changed; a server that goes away costs
// the batch in flight.
#include "FreeLoopbackPort.h"
#include "HistoryConnection.h"
#include "HistoryDialect.h"
#include "HistoryRecorder.h"
#include "HistorySchema.h"
#include "KindDescription.h"
#include "ResultTable.h"
#include "RowInserter.h"
#include "RunWriter.h"
#include "TestHistory.h"
#include "WordedOutcome.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>
#include <QUuid>

#include <future>
#include <latch>
#include <thread>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QDateTime Monday = QDateTime(QDate(2026, 12, 7), QTime(9, 0), QTimeZone::utc());

QStringList pin(const QString &user, const QString &likes, const QString &pinterest,
                const QString &description = u"A pin"_s)
{
    return {u"Art"_s,
            user,
            description,
            u"3"_s,
            likes,
            u"9000000000"_s,
            u"https://s.example/"_s + user,
            pinterest,
            u"https://i.example/"_s + user + u".jpg"_s};
}

QList<HistoryCells::Split> pinSplits(const QList<QStringList> &rows)
{
    return HistoryCells::split(KindDescription::of(TableKind::PopularPins), rows);
}

// The cells as a harvest's table holds them: "0042" in a number column reads 42.
QList<QStringList> asTheTableHoldsThem(TableKind kind, const QList<QStringList> &rows)
{
    ResultTable table(kind);
    table.appendRows(rows);
    QList<QStringList> cells;
    for (int record = 0; record < table.recordCount(); ++record) {
        QStringList row;
        for (int column = 0; column < table.columnCount(); ++column)
            row.append(table.cellText(record, column));
        cells.append(row);
    }
    return cells;
}

class HistoryTestBase
{
protected:
    explicit HistoryTestBase(TestHistory::Engine engine) : m_history(engine) {}

    const QString &database() const { return m_history.address(); }

    std::unique_ptr<HistoryParts> open(const QDateTime &now = Monday)
    {
        return HistoryParts::open(database(), [now] { return now; });
    }

    static RunStart pinsRun(const QDateTime &started, const QString &phrase = {})
    {
        HarvestQuery query;
        query.kind = phrase.isEmpty() ? TableKind::PopularPins : TableKind::KeywordSearch;
        query.totItems = 16;
        query.phrase = phrase;
        return RunStart::of(query, u"http://127.0.0.1:1"_s, 4, started);
    }

    // Records the rows as one finished run through the recorder, as a harvest does.
    std::optional<Problem> record(const RunStart &start, const QList<QStringList> &rows)
    {
        HistoryRecorder recorder(
            database(), start, [start] { return start.started; }, problemText);
        for (const QStringList &cells : rows)
            recorder.rowHarvested(HarvestRow{start.kind, cells});
        recorder.runEnded(RunOutcome{});
        return recorder.problem();
    }

    // One value a query gives, read past the store on a connection of the test's own.
    qint64 count(const QString &sql) const { return m_history.value(sql); }

    TestHistory m_history;
};

class HistoryStoreTest : public HistoryTestBase, public ::testing::TestWithParam<TestHistory::Engine>
{
protected:
    HistoryStoreTest() : HistoryTestBase(GetParam()) {}
};

INSTANTIATE_TEST_SUITE_P(BothEngines, HistoryStoreTest,
                         ::testing::Values(TestHistory::Engine::SQLite, TestHistory::Engine::PostgreSQL),
                         engineName);

TEST_P(HistoryStoreTest, ProgramsRecordingAtOnceIntoAnEmptyDatabaseKeepTheirRunsApartAndShareItems)
{
    // Four programs' harvests of the same pins, each opening the empty database at the same moment.
    constexpr int Programs = 4;
    constexpr int Rows = 300;
    QList<QStringList> rows;
    for (int row = 0; row < Rows; ++row)
        rows.append(pin(u"u"_s + QString::number(row), QString::number(row),
                        u"https://p.example/"_s + QString::number(row)));
    std::vector<std::thread> programs;
    QList<std::optional<Problem>> problems(Programs);
    std::latch ready(Programs);
    for (int program = 0; program < Programs; ++program) {
        programs.emplace_back([&, program] {
            ready.arrive_and_wait();
            HistoryRecorder recorder(database(), pinsRun(Monday.addSecs(program)),
                                     HistoryConnection::systemClock, problemText);
            for (const QStringList &cells : rows)
                recorder.rowHarvested(HarvestRow{TableKind::PopularPins, cells});
            recorder.runEnded(RunOutcome{});
            problems[program] = recorder.problem();
        });
    }
    for (std::thread &program : programs)
        program.join();
    for (const std::optional<Problem> &problem : problems)
        EXPECT_EQ(worded(problem), QString());
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM items"_s), Rows) << "each pin once, whoever saw it first";
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM item_texts"_s), Rows);
    const auto store = open();
    const QList<RunSummary> runs = valueOf(store->reader.runs());
    ASSERT_EQ(runs.size(), Programs);
    for (const RunSummary &run : runs)
        EXPECT_EQ(valueOf(store->reader.rows(run, 1, Rows + 1)).rows,
                  asTheTableHoldsThem(TableKind::PopularPins, rows));
}

TEST_P(HistoryStoreTest, ASchemaVersionNoProgramWroteIsRefusedWithItsReasonAndChangesNothing)
{
    const QList<QStringList> rows = {pin(u"ann"_s, u"1"_s, u"https://p.example/1"_s)};
    ASSERT_EQ(worded(record(pinsRun(Monday), rows)), QString());
    const QString current = QString::number(HistorySchema::migrations(HistoryDialect::of(GetParam())).size());
    const bool file = GetParam() == TestHistory::Engine::SQLite;
    const auto setVersion = [file](const QString &version) -> QString {
        return file ? u"PRAGMA user_version = "_s + version
                    : u"UPDATE schema_version SET version = "_s + version;
    };
    struct Damage
    {
        QString statement;
        QString reason;
        QString repair;
    };
    QList<Damage> damages = {
        {setVersion(u"-1"_s), u"its schema version is -1, which no version of Vantorel writes"_s,
         setVersion(current)},
        {setVersion(u"-2147483648"_s),
         u"its schema version is -2147483648, which no version of Vantorel writes"_s, setVersion(current)},
        {setVersion(u"0"_s), u"its schema version is 0, though it holds a history's tables"_s,
         setVersion(current)},
    };
    if (!file)
        damages.append({u"DELETE FROM schema_version"_s, u"its schema_version table holds no version"_s,
                        u"INSERT INTO schema_version (version) VALUES ("_s + current + u')'});
    for (const Damage &damage : damages) {
        SCOPED_TRACE(damage.statement.toStdString());
        m_history.value({damage.statement, u"SELECT 1"_s});
        const auto opened = HistoryConnection::open(database(), HistoryConnection::systemClock);
        EXPECT_EQ(worded(opened), u"Cannot use "_s + m_history.shown() + u": "_s + damage.reason);
        for (const HistoryConnection::Access access :
             {HistoryConnection::Access::Change, HistoryConnection::Access::Read})
            EXPECT_EQ(worded(HistoryConnection::open(database(), HistoryConnection::systemClock, access)),
                      worded(opened));
        EXPECT_EQ(worded(record(pinsRun(Monday), rows)),
                  u"Cannot record this harvest in "_s + m_history.shown() + u": "_s + damage.reason);
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM runs"_s), 1) << "nothing written";
        m_history.value({damage.repair, u"SELECT 1"_s});
    }
    // Repaired, the history is as it was.
    EXPECT_EQ(valueOf(open()->reader.runs()).size(), 1);
}

TEST_P(HistoryStoreTest, AHistoryOfThePreviousVersionIsBroughtUpToDateAndKeepsItsRuns)
{
    const HistoryDialect &dialect = HistoryDialect::of(GetParam());
    const QList<HistorySchema::Migration> migrations = HistorySchema::migrations(dialect);
    QStringList previous;
    for (const HistorySchema::Migration &migration : migrations.mid(0, migrations.size() - 1))
        previous += migration.statements;
    previous += dialect.setSchemaVersion(int(migrations.size()) - 1);
    previous +=
        u"INSERT INTO runs (kind, query, category, sort, period, phrase, max_results, site, parallel, "
        "started, alive, outcome) VALUES ('pins', 'q', 'Art', 'repins', 'All Time', '', 16, 'http://s', 4, "
        "'2026-12-01T09:00:00.000Z', '2026-12-01T09:00:00.000Z', 'done')"_s;
    previous += u"SELECT 1"_s;
    ASSERT_EQ(m_history.value(previous), 1);

    const auto store = open();
    ASSERT_NE(store, nullptr);
    const QList<RunSummary> runs = valueOf(store->reader.runs());
    ASSERT_EQ(runs.size(), 1);
    EXPECT_EQ(runs[0].start.query.category, u"Art"_s);
    EXPECT_EQ(runs[0].start.user, QString()) << "who ran it is not known";
    EXPECT_FALSE(runs[0].start.demonstration) << "a run kept before is the user's own";
    EXPECT_EQ(count(dialect.schemaVersion), migrations.size());
    // New runs say who ran them, and where, and whether the demonstration fill recorded them.
    ASSERT_EQ(worded(record(pinsRun(Monday), {pin(u"ann"_s, u"1"_s, u"https://p.example/1"_s)})), QString());
    ASSERT_EQ(worded(record(pinsRun(Monday.addDays(1)).markedAsDemonstration(), {})), QString());
    const QList<RunSummary> recorded = valueOf(store->reader.runs());
    ASSERT_EQ(recorded.size(), 3);
    EXPECT_EQ(recorded.at(1).start.user, pinsRun(Monday).user);
    EXPECT_EQ(recorded.at(1).start.machine, QSysInfo::machineHostName());
    EXPECT_FALSE(recorded.at(1).start.demonstration);
    EXPECT_TRUE(recorded.at(0).start.demonstration);
}

// What only a file can do: hold garbage, sit where no file can be made, be locked by a program.
class HistoryFileTest : public HistoryTestBase, public ::testing::Test
{
protected:
    HistoryFileTest() : HistoryTestBase(TestHistory::Engine::SQLite) {}

    const QString &file() const { return database(); }

    QByteArray fileHash() const
    {
        QFile bytes(file());
        return bytes.open(QIODevice::ReadOnly)
                   ? QCryptographicHash::hash(bytes.readAll(), QCryptographicHash::Sha256)
                   : QByteArray();
    }
};

TEST_P(HistoryStoreTest, EveryRunGivesBackTheCellsItsTableHeldInArrivalOrder)
{
    const QList<QStringList> monday = {
        pin(u"ann"_s, u"0042"_s, u"https://p.example/1"_s, u"Quotes \" and \\ and é 😀 and\ttab"_s),
        pin(u"bo"_s, u"9223372036854775807"_s, QString()), pin(u"cy"_s, QString(), u"https://p.example/3"_s)};
    ASSERT_EQ(worded(record(pinsRun(Monday), monday)), QString());
    const auto store = open();
    const QList<RunSummary> runs = valueOf(store->reader.runs());
    ASSERT_EQ(runs.size(), 1);
    EXPECT_EQ(runs[0].rows, 3);
    EXPECT_EQ(runs[0].state, RunState::Done);
    EXPECT_EQ(runs[0].start, pinsRun(Monday));
    EXPECT_EQ(valueOf(store->reader.rows(runs[0], 1, 100)).rows,
              asTheTableHoldsThem(TableKind::PopularPins, monday));
    EXPECT_EQ(valueOf(store->reader.rows(runs[0], 2, 1)).rows,
              asTheTableHoldsThem(TableKind::PopularPins, monday.mid(1, 1)));

    // Top Pinners' Boards is a text column: its digits come back as they were.
    QStringList pinner = {u"dee"_s,
                          u"Oslo"_s,
                          u"bio"_s,
                          u"1"_s,
                          u"2"_s,
                          u"0042"_s,
                          u"3"_s,
                          u"4"_s,
                          u"https://p.example/dee"_s,
                          u"https://i.example/dee.jpg"_s};
    RunStart pinners = pinsRun(Monday.addSecs(60));
    pinners.kind = TableKind::TopPinners;
    ASSERT_EQ(worded(record(pinners, {pinner})), QString());
    EXPECT_EQ(
        valueOf(store->reader.rows(valueOf(store->reader.runs(TableKind::TopPinners)).at(0), 1, 10)).rows,
        QList<QStringList>{pinner});
}

TEST_P(HistoryStoreTest, RowsHandedOverFasterThanTheyAreWrittenAreAllKeptInArrivalOrder)
{
    // Two and a half batches handed over at once, and the run ended at once.
    QList<QStringList> rows;
    for (int row = 0; row < 2500; ++row)
        rows.append(pin(u"u"_s + QString::number(row), QString::number(row),
                        u"https://p.example/"_s + QString::number(row)));
    ASSERT_EQ(worded(record(pinsRun(Monday), rows)), QString());
    const auto store = open();
    const QList<RunSummary> runs = valueOf(store->reader.runs());
    ASSERT_EQ(runs.size(), 1);
    EXPECT_EQ(runs[0].rows, 2500);
    EXPECT_EQ(runs[0].state, RunState::Done);
    EXPECT_EQ(valueOf(store->reader.rows(runs[0], 1, 3000)).rows,
              asTheTableHoldsThem(TableKind::PopularPins, rows));
}

TEST_P(HistoryStoreTest, ABatchOfAnySizeIsKeptWholeAndInOrder)
{
    // Sizes around the groups in which rows go in, each batch starting where the last ended.
    const auto store = open();
    const qint64 run = valueOf(store->writer.beginRun(pinsRun(Monday)));
    QList<QStringList> rows;
    for (const qsizetype size : {1, 63, 64, 65, 128, 130}) {
        QList<QStringList> batch;
        for (qsizetype row = 0; row < size; ++row) {
            const QString number = QString::number(rows.size() + batch.size());
            batch.append(pin(u"u"_s + number, number, u"https://p.example/"_s + number));
        }
        ASSERT_EQ(
            worded(store->writer.addRows(run, TableKind::PopularPins, rows.size() + 1, pinSplits(batch))),
            QString())
            << "a batch of " << size;
        rows += batch;
    }
    ASSERT_EQ(worded(store->writer.endRun(run, RunState::Done, QString())), QString());
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM items"_s), rows.size());
    EXPECT_EQ(valueOf(store->reader.rows(valueOf(store->reader.runs()).at(0), 1, 1000)).rows,
              asTheTableHoldsThem(TableKind::PopularPins, rows));
}

TEST_P(HistoryStoreTest, RunsShareTheirItemsAndEachTextVersionIsKeptOnce)
{
    // The site lists Ann twice in a run.
    const QList<QStringList> monday = {
        pin(u"ann"_s, u"1"_s, u"https://p.example/1"_s), pin(u"bo"_s, u"2"_s, u"https://p.example/2"_s),
        pin(u"cy"_s, u"3"_s, QString()), pin(u"ann"_s, u"1"_s, u"https://p.example/1"_s)};
    QList<QStringList> tuesday = monday;
    tuesday[0][4] = u"10"_s;                // new counts, same texts
    tuesday[1][2] = u"A new description"_s; // new texts
    tuesday[3][2] = u"Ann's new words"_s;   // new texts beside the old in one batch
    ASSERT_EQ(worded(record(pinsRun(Monday), monday)), QString());
    ASSERT_EQ(worded(record(pinsRun(Monday.addDays(1)), tuesday)), QString());
    // Two items by address, and two rows without one, each an item of its own run.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM items"_s), 4);
    // Ann's texts twice (Tuesday's second listing), Bo's twice, Cy's once a run.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM item_texts"_s), 6);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM observations"_s), 8);
    const auto store = open();
    const QList<RunSummary> runs = valueOf(store->reader.runs());
    ASSERT_EQ(runs.size(), 2);
    EXPECT_EQ(runs[0].start.started, Monday.addDays(1)) << "newest first";
    EXPECT_EQ(valueOf(store->reader.rows(runs[0], 1, 10)).rows,
              asTheTableHoldsThem(TableKind::PopularPins, tuesday));
    EXPECT_EQ(valueOf(store->reader.rows(runs[1], 1, 10)).rows,
              asTheTableHoldsThem(TableKind::PopularPins, monday));
}

TEST_P(HistoryStoreTest, APhraseFullOfQuotesAndSqlIsKeptAsTyped)
{
    const QString phrase = u"  cake's \"best\"; DROP TABLE runs; -- ' OR '1'='1 "_s;
    ASSERT_EQ(worded(record(pinsRun(Monday, phrase), {pin(u"ann"_s, u"1"_s, u"https://p.example/1"_s)})),
              QString());
    const auto store = open();
    const QList<RunSummary> runs = valueOf(store->reader.runs(TableKind::KeywordSearch));
    ASSERT_EQ(runs.size(), 1);
    EXPECT_EQ(runs[0].start.query.phrase, phrase);
    EXPECT_EQ(runs[0].start.query.text(), u"\""_s + phrase + u"\", repins, All Time"_s);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM runs"_s), 1);
}

TEST_P(HistoryStoreTest, ALoneHalfOfASurrogatePairComesBackAndItsTextsAreKeptOnce)
{
    // UTF-8, which the database holds, has no form for a half without its partner.
    const QList<QStringList> rows = {
        pin(u"ann"_s, u"1"_s, u"https://p.example/1"_s, u"high "_s + QChar(0xD83D)),
        pin(u"bo"_s, u"2"_s, u"https://p.example/2"_s, QChar(0xDE00) + u" low"_s),
        pin(u"cy"_s, u"3"_s, u"https://p.example/3"_s,
            QString(QChar(0xDE00)) + QChar(0xD83D) + u" reversed"_s)};
    ASSERT_EQ(worded(record(pinsRun(Monday), rows)), QString());
    ASSERT_EQ(worded(record(pinsRun(Monday.addDays(1)), rows)), QString());
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM item_texts"_s), rows.size())
        << "the second run's texts are the same";
    const auto store = open();
    const QList<RunSummary> runs = valueOf(store->reader.runs());
    ASSERT_EQ(runs.size(), 2);
    for (const RunSummary &run : runs)
        EXPECT_EQ(valueOf(store->reader.rows(run, 1, 10)).rows, rows);
}

// A history file comes from colleagues, backups and shared servers: a stored row that does not read
// back as its table held it is a problem naming the run, the rank and what is wrong, wherever the
// run's rows are read, never a row left out or blank cells.
TEST_P(HistoryStoreTest, AStoredRowThatDoesNotReadBackNamesItsRunRankAndColumn)
{
    const QList<QStringList> rows = {pin(u"ann"_s, u"1"_s, u"https://p.example/1"_s),
                                     pin(u"bo"_s, u"2"_s, u"https://p.example/2"_s),
                                     pin(u"cy"_s, u"3"_s, u"https://p.example/3"_s)};
    ASSERT_EQ(worded(record(pinsRun(Monday), rows)), QString());
    ASSERT_EQ(worded(record(pinsRun(Monday.addDays(1)), rows)), QString());
    const auto where = [this](int run) -> QString {
        return m_history.shown() + u", run %1, rank 2: "_s.arg(run);
    };
    const QString counts = u"UPDATE observations SET counts = '%1' WHERE run_id = 1 AND rank = 2"_s;
    const QString written = u"[3,2,9000000000]"_s;
    // Both runs saw the same texts, kept once: the comparison reads the newer run's first.
    const QString texts = u"UPDATE item_texts SET texts = '%1' WHERE id = "
                          "(SELECT texts_id FROM observations WHERE run_id = 1 AND rank = 2)"_s;
    const QString writtenTexts =
        HistoryCells::split(KindDescription::of(TableKind::PopularPins), rows.at(1)).texts;
    const struct
    {
        QString damage;
        QString what;
        QString repair;
        int comparedRun;
        bool inTrendOverRuns = false; // the trend over runs reads the texts, not every count
    } cases[] = {
        {counts.arg(u"[1.5,2,9000000000]"_s), u"\"1.5\" in column \"Comments\" is not a number."_s,
         counts.arg(written), 1},
        {counts.arg(u"[99999999999999999999,2,9000000000]"_s),
         u"\"99999999999999999999\" in column \"Comments\" is not a number."_s, counts.arg(written), 1},
        {counts.arg(u"[3,\"abc\",9000000000]"_s), u"\"abc\" in column \"Likes\" is not a number."_s,
         counts.arg(written), 1},
        {counts.arg(u"[3,+2,9000000000]"_s), u"the stored counts are not the JSON that Vantorel writes."_s,
         counts.arg(written), 1},
        {texts.arg(uR"({"Category":"Design","User":"abc)"_s),
         u"the stored texts are not the JSON that Vantorel writes."_s, texts.arg(writtenTexts), 2, true},
    };
    const auto store = open();
    const QList<RunSummary> runs = valueOf(store->reader.runs());
    ASSERT_EQ(runs.size(), 2);
    const RunSummary &first = runs.at(1);
    for (const auto &damaged : cases) {
        SCOPED_TRACE(damaged.damage.toStdString());
        ASSERT_EQ(m_history.value({damaged.damage, u"SELECT 1"_s}), 1);
        EXPECT_EQ(worded(store->reader.rows(first, 1, 10)), where(1) + damaged.what);
        EXPECT_EQ(worded(store->reader.compare(runs.at(0), first)),
                  where(damaged.comparedRun) + damaged.what);
        EXPECT_EQ(worded(store->reader.itemObservations(first, {u"https://p.example/2"_s})),
                  where(1) + damaged.what);
        if (damaged.inTrendOverRuns) {
            EXPECT_EQ(worded(store->reader.trendOverRuns({first, runs.at(0)})),
                      where(damaged.comparedRun) + damaged.what);
        }
        ASSERT_EQ(m_history.value({damaged.repair, u"SELECT 1"_s}), 1);
        EXPECT_EQ(valueOf(store->reader.rows(first, 1, 10)).rows,
                  asTheTableHoldsThem(TableKind::PopularPins, rows));
    }
}

// A run's row goes in with its first rows: a history whose tables cannot take the rows is left
// without a run that would stay "running" until it is marked interrupted.
TEST_P(HistoryStoreTest, AHistoryThatCannotTakeTheRowsGetsNoRunLeftRunning)
{
    ASSERT_EQ(worded(record(pinsRun(Monday), {})), QString());
    ASSERT_EQ(count(u"SELECT COUNT(*) FROM runs"_s), 1);
    m_history.value({u"DROP TABLE observations"_s, u"SELECT 1"_s});
    const std::optional<Problem> problem =
        record(pinsRun(Monday.addDays(1)), {pin(u"ann"_s, u"1"_s, u"https://p.example/1"_s)});
    EXPECT_TRUE(worded(problem).startsWith(u"Cannot record this harvest in "_s + m_history.shown() + u": "_s))
        << worded(problem).toStdString();
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM runs"_s), 1) << "only the earlier run";
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM runs WHERE outcome = 'running'"_s), 0);
}

TEST_P(HistoryStoreTest, ARunSilentFor15SecondsIsInterruptedWithTheRowsItCommitted)
{
    qint64 run = 0;
    {
        const auto store = open(Monday);
        run = valueOf(store->writer.beginRun(pinsRun(Monday)));
        ASSERT_GT(run, 0);
        ASSERT_EQ(worded(store->writer.addRows(run, TableKind::PopularPins, 1,
                                               pinSplits({pin(u"ann"_s, u"1"_s, u"https://p.example/1"_s),
                                                          pin(u"bo"_s, u"2"_s, u"https://p.example/2"_s)}))),
                  QString());
    }
    // The program died: its run gives no more signs of life.
    const auto stillRunning = open(Monday.addMSecs(HistoryConnection::SilenceBeforeInterruptedMs - 1000));
    EXPECT_EQ(valueOf(stillRunning->reader.run(run)).state, RunState::Running);
    const auto later = open(Monday.addMSecs(HistoryConnection::SilenceBeforeInterruptedMs + 1000));
    const Result<RunSummary> interrupted = later->reader.run(run);
    ASSERT_TRUE(interrupted) << worded(interrupted).toStdString();
    EXPECT_EQ(interrupted->state, RunState::Interrupted);
    EXPECT_EQ(interrupted->rows, 2);
    EXPECT_EQ(interrupted->ended, Monday);
}

TEST_P(HistoryStoreTest, ARunStillGoingKeepsGivingSignsOfLife)
{
    const QDateTime started = QDateTime::currentDateTimeUtc();
    HistoryRecorder recorder(database(), pinsRun(started), HistoryConnection::systemClock, problemText);
    const auto aliveSince = [this, &started] {
        return count(u"SELECT COUNT(*) FROM runs WHERE alive > '"_s + started.toString(Qt::ISODateWithMs) +
                     u"'"_s);
    };
    // No rows come; the recorder still tells it is alive within its interval.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return aliveSince() == 1; }, int(HistoryRecorder::SignOfLife.count() * 3)));
    recorder.runEnded(RunOutcome{RunEnd::Cancelled, std::nullopt});
    EXPECT_EQ(valueOf(open()->reader.runs()).at(0).state, RunState::Aborted);
}

TEST_P(HistoryStoreTest, DeletingRunsRemovesTheItemsNoRunRefersToAnyMore)
{
    const QStringList shared = pin(u"ann"_s, u"1"_s, u"https://p.example/1"_s);
    ASSERT_EQ(worded(record(pinsRun(Monday), {shared, pin(u"bo"_s, u"2"_s, u"https://p.example/2"_s)})),
              QString());
    ASSERT_EQ(worded(record(pinsRun(Monday.addDays(1)), {shared})), QString());
    const auto store = open();
    const RunSummary tuesday = valueOf(store->reader.runs()).at(0);
    const RunSummary monday = valueOf(store->reader.runs()).at(1);
    ASSERT_EQ(worded(store->writer.deleteRuns({monday.id})), QString());
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM items"_s), 1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM item_texts"_s), 1);
    EXPECT_EQ(valueOf(store->reader.runs()), QList<RunSummary>{tuesday});
    EXPECT_EQ(valueOf(store->reader.rows(tuesday, 1, 10)).rows,
              asTheTableHoldsThem(TableKind::PopularPins, {shared}));
    if (GetParam() == TestHistory::Engine::SQLite) {
        EXPECT_EQ(count(u"PRAGMA auto_vacuum"_s), 2) << "incremental, so deleting gives space back";
        EXPECT_EQ(count(u"PRAGMA freelist_count"_s), 0);
    }
}

TEST_F(HistoryFileTest, AFileThatIsNoDatabaseOrComesFromANewerProgramIsNeverChanged)
{
    const QList<QStringList> rows = {pin(u"ann"_s, u"1"_s, u"https://p.example/1"_s)};
    // Garbage: nothing opens, nothing is recorded, not a byte changes.
    {
        QFile garbage(file());
        ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
        garbage.write(QByteArray(8192, '\x5a'));
    }
    const QByteArray garbageHash = fileHash();
    const Result<std::unique_ptr<HistoryConnection>> garbageOpened =
        HistoryConnection::open(file(), HistoryConnection::systemClock);
    EXPECT_FALSE(garbageOpened);
    EXPECT_EQ(worded(garbageOpened), u"Cannot use "_s + file() + u": file is not a database"_s);
    EXPECT_EQ(worded(record(pinsRun(Monday), rows)),
              u"Cannot record this harvest in "_s + file() + u": file is not a database"_s);
    EXPECT_EQ(fileHash(), garbageHash);

    // A newer schema: opened read-only, listed, never written or migrated.
    QFile::remove(file());
    ASSERT_EQ(worded(record(pinsRun(Monday), rows)), QString());
    ASSERT_EQ(count(u"PRAGMA user_version = 99"_s), -1);
    const QByteArray newerHash = fileHash();
    const auto newer = HistoryParts::open(file());
    ASSERT_NE(newer, nullptr);
    EXPECT_TRUE(newer->connection->isReadOnly());
    EXPECT_EQ(problemText(newer->connection->newerHistory()),
              file() + u" was written by a newer version of Vantorel; it is opened read-only."_s);
    EXPECT_EQ(valueOf(newer->reader.runs()).size(), 1);
    EXPECT_EQ(worded(record(pinsRun(Monday), rows)),
              u"Cannot record this harvest in "_s + file() +
                  u": it was written by a newer version of Vantorel"_s);
    EXPECT_EQ(count(u"PRAGMA user_version"_s), 99);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM runs"_s), 1);
    EXPECT_EQ(fileHash(), newerHash);
}

TEST_F(HistoryFileTest, AFileThatCannotBeCreatedFailsTheRecordingOnly)
{
    // The path runs through a file, which no one can make a folder of, root included.
    QFile blocker(m_history.dir().filePath(u"blocker"_s));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString through = blocker.fileName() + u"/history.sqlite"_s;
    HistoryRecorder recorder(through, pinsRun(Monday), HistoryConnection::systemClock, problemText);
    recorder.rowHarvested(
        HarvestRow{TableKind::PopularPins, pin(u"ann"_s, u"1"_s, u"https://p.example/1"_s)});
    recorder.runEnded(RunOutcome{});
    const QString warning = worded(recorder.problem());
    EXPECT_TRUE(warning.startsWith(u"Cannot record this harvest in "_s + through + u": "_s))
        << warning.toStdString();
    EXPECT_FALSE(QFile::exists(through));
}

TEST_F(HistoryFileTest, ADatabaseLockedPastTheBusyTimeOutFailsTheRecordingOnce)
{
    ASSERT_EQ(worded(record(pinsRun(Monday), {})), QString());
    const QString name = u"holder"_s;
    {
        QSqlDatabase holder = QSqlDatabase::addDatabase(u"QSQLITE"_s, name);
        holder.setDatabaseName(file());
        ASSERT_TRUE(holder.open());
        QSqlQuery lock(holder);
        ASSERT_TRUE(lock.exec(u"BEGIN EXCLUSIVE"_s));
        HistoryRecorder recorder(file(), pinsRun(Monday), HistoryConnection::systemClock, problemText);
        for (int row = 0; row < 2500; ++row)
            recorder.rowHarvested(
                HarvestRow{TableKind::PopularPins, pin(u"u"_s + QString::number(row), u"1"_s, QString())});
        recorder.runEnded(RunOutcome{});
        EXPECT_EQ(worded(recorder.problem()),
                  u"Cannot record this harvest in "_s + file() + u": database is locked"_s);
        lock.exec(u"ROLLBACK"_s);
    }
    QSqlDatabase::removeDatabase(name);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM runs"_s), 1) << "only the earlier run";
}

// Where Qt's SQLite driver and the program's SQLite library differ, a file takes each batch as one
// JSON statement, as a server does.
TEST_F(HistoryFileTest, RowsWrittenAsOneJsonStatementABatchComeBackAsThroughTheDefaultInserter)
{
    const QString largest = u"9223372036854775807"_s;
    // Items seen again in a batch and in later ones, texts that change, a row without identity, and
    // the largest count.
    const QList<QList<QStringList>> batches = {
        {pin(u"ann"_s, u"1"_s, u"https://p.example/1"_s), pin(u"bo"_s, largest, u"https://p.example/2"_s),
         pin(u"cy"_s, u"3"_s, QString()), pin(u"ann"_s, u"1"_s, u"https://p.example/1"_s)},
        {pin(u"ann"_s, u"2"_s, u"https://p.example/1"_s, u"Ann's new words"_s),
         pin(u"bo"_s, largest, u"https://p.example/2"_s),
         pin(u"dee"_s, u"4"_s, u"https://p.example/4"_s, u"Quotes \" and \\ and é 😀 and\ttab"_s)},
        {pin(u"ann"_s, u"3"_s, u"https://p.example/1"_s), pin(u"cy"_s, u"3"_s, QString()),
         pin(u"dee"_s, u"5"_s, u"https://p.example/4"_s, u"Dee's second words"_s)}};
    // The batches as one run, and its rows as they come back.
    const auto writtenThrough = [&batches](HistoryParts &history, RunWriter &writer) {
        const qint64 run = valueOf(writer.beginRun(pinsRun(Monday)));
        qint64 rank = 1;
        for (const QList<QStringList> &batch : batches) {
            EXPECT_EQ(worded(writer.addRows(run, TableKind::PopularPins, rank, pinSplits(batch))), QString());
            rank += batch.size();
        }
        EXPECT_EQ(worded(writer.endRun(run, RunState::Done, QString())), QString());
        return valueOf(history.reader.rows(valueOf(history.reader.run(run)), 1, 100)).rows;
    };
    QList<QStringList> rows;
    for (const QList<QStringList> &batch : batches)
        rows += batch;
    const QList<QStringList> held = asTheTableHoldsThem(TableKind::PopularPins, rows);

    const auto byDefault = open();
    ASSERT_NE(byDefault, nullptr);
    EXPECT_EQ(writtenThrough(*byDefault, byDefault->writer), held);
    TestHistory jsonFile(TestHistory::Engine::SQLite);
    const auto byJson = HistoryParts::open(jsonFile.address(), [] { return Monday; });
    ASSERT_NE(byJson, nullptr);
    RunWriter jsonWriter(*byJson->connection, std::make_unique<JsonStatementInserter>(*byJson->connection));
    EXPECT_EQ(writtenThrough(*byJson, jsonWriter), held);
    // Each item and each version of its texts kept once, as by the default inserter.
    for (const QString &table : {u"items"_s, u"item_texts"_s, u"observations"_s})
        EXPECT_EQ(jsonFile.value(u"SELECT COUNT(*) FROM "_s + table),
                  count(u"SELECT COUNT(*) FROM "_s + table))
            << table.toStdString();
}

struct AddressCase
{
    const char *what;
    QString text;
    QString shown;   // what messages name; empty when refused
    QString refusal; // how the refusal is worded
};

class HistoryAddressTest : public ::testing::TestWithParam<AddressCase>
{
};

TEST_P(HistoryAddressTest, AnAddressNamesItsServerAndNeverCarriesAPassword)
{
    const AddressCase &addressCase = GetParam();
    std::optional<Problem> problem;
    const std::optional<HistoryAddress> address = HistoryAddress::of(addressCase.text, problem);
    EXPECT_EQ(address ? address->shown() : QString(), addressCase.shown);
    EXPECT_EQ(worded(problem), addressCase.refusal);
    EXPECT_FALSE(HistoryAddress::shownOf(addressCase.text).contains(u"cret"_s));
}

const QString PasswordRefusal =
    u"The address of team on db.example.com:5432 holds a password. Passwords do not go into addresses: "
    "put it in ~/.pgpass (or the file PGPASSFILE names) or in the PGPASSWORD variable."_s;

INSTANTIATE_TEST_SUITE_P(
    Cases, HistoryAddressTest,
    ::testing::Values(
        AddressCase{"a file", u"/home/ann/history.sqlite"_s, u"/home/ann/history.sqlite"_s, {}},
        AddressCase{
            "a server", u"postgresql://ann@db.example.com:6543/team"_s, u"team on db.example.com:6543"_s, {}},
        AddressCase{"the default port and libpq's TLS option",
                    u"postgres://ann@db.example.com/team?sslmode=verify-full"_s,
                    u"team on db.example.com:5432"_s,
                    {}},
        AddressCase{"a password", u"postgresql://ann:s3cret@db.example.com/team"_s, {}, PasswordRefusal},
        AddressCase{"a password holding a slash, which ends what QUrl reads as the user",
                    u"postgresql://ann:s3/cret@db.example.com/team"_s,
                    {},
                    PasswordRefusal},
        AddressCase{"an option's value holding an at sign",
                    u"postgresql://ann@db.example.com:5432/team?application_name=ann@home"_s,
                    u"team on db.example.com:5432"_s,
                    {}},
        AddressCase{
            "a control character cutting libpq's options short",
            u"postgresql://ann@db.example.com/team?application_name=a%00b&sslmode=verify-full"_s,
            {},
            u"Cannot use the address of team on db.example.com:5432: it has an option Vantorel does not "
            "pass on: application_name."_s},
        AddressCase{"a password as an option",
                    u"postgresql://ann@db.example.com/team?password=s3cret"_s,
                    {},
                    PasswordRefusal},
        AddressCase{
            "an option smuggling in another",
            u"postgresql://ann@db.example.com/team?sslmode=disable%20password=s3cret"_s,
            {},
            u"Cannot use the address of team on db.example.com:5432: it has an option Vantorel does not "
            "pass on: sslmode."_s},
        AddressCase{
            "an option that moves the connection",
            u"postgresql://ann@db.example.com/team?host=elsewhere"_s,
            {},
            u"Cannot use the address of team on db.example.com:5432: it has an option Vantorel does not "
            "pass on: host."_s},
        AddressCase{"no user",
                    u"postgresql://db.example.com/team"_s,
                    {},
                    u"Cannot use the address of team on db.example.com:5432: it is not of the form "
                    "postgresql://user@host:port/dbname."_s}),
    [](const ::testing::TestParamInfo<AddressCase> &addressCase) {
        QString name = QString::fromUtf8(addressCase.param.what);
        name.removeIf([](QChar c) { return !c.isLetterOrNumber(); });
        return name.toStdString();
    });

// Whatever a password holds, its address is refused, and the refusal names the server by what
// follows the password: no piece of the user or the password.
TEST(HistoryAddressPasswordTest, APasswordOfAnyCharactersSpecialInAnAddressIsRefusedAndNeverShown)
{
    const QString passwords[] = {
        u"Qx:Zq"_s,  u"Qx/Zq"_s,      u"Qx?Zq"_s,
        u"Qx#Zq"_s,  u"Qx[Zq"_s,      u"Qx]Zq"_s,
        u"Qx@Zq"_s,  u"Qx!Zq"_s,      u"Qx$Zq"_s,
        u"Qx&Zq"_s,  u"Qx'Zq"_s,      u"Qx(Zq"_s,
        u"Qx)Zq"_s,  u"Qx*Zq"_s,      u"Qx+Zq"_s,
        u"Qx,Zq"_s,  u"Qx;Zq"_s,      u"Qx=Zq"_s,
        u"Qx%Zq"_s,  u"Qx%41Zq"_s,    u"Qx Zq"_s,
        u"Qx\\Zq"_s, u"Qx\"Zq"_s,     u"Qx%2FZq"_s,
        u"8/k?Zq"_s, u"1234?xyzzy"_s, u"Qx@1.2.3.4:99/db?Zq"_s,
        u"?#@:/"_s,  u"[::1]"_s,      u"Qx\u00e9Zq"_s,
    };
    const QString refusal =
        u"The address of team on 127.0.0.1:5432 holds a password. Passwords do not go into "
        "addresses: put it in ~/.pgpass (or the file PGPASSFILE names) or in the PGPASSWORD "
        "variable."_s;
    for (const QString &password : passwords) {
        const QStringList addresses = {u"postgresql://ann:"_s + password + u"@127.0.0.1:5432/team"_s,
                                       u"postgresql://ann:"_s + password +
                                           u"@127.0.0.1/team?sslmode=require"_s};
        for (const QString &text : addresses) {
            SCOPED_TRACE(text.toStdString());
            std::optional<Problem> problem;
            EXPECT_FALSE(HistoryAddress::of(text, problem));
            EXPECT_EQ(worded(problem), refusal);
            EXPECT_EQ(HistoryAddress::shownOf(text), u"team on 127.0.0.1:5432"_s);
        }
    }
}

TEST(PostgresHistoryTest, AnUnreachableServerFailsTheRecordingOnlyAndNamesItsHostAndPort)
{
    const int port = freeLoopbackPort();
    const QString address = u"postgresql://ann@127.0.0.1:%1/team"_s.arg(port);
    HistoryRecorder recorder(address, RunStart::of(HarvestQuery{}, u"http://s"_s, 1, Monday),
                             HistoryConnection::systemClock, problemText);
    recorder.rowHarvested(
        HarvestRow{TableKind::PopularPins, pin(u"ann"_s, u"1"_s, u"https://p.example/1"_s)});
    recorder.runEnded(RunOutcome{});
    const QString warning = worded(recorder.problem());
    EXPECT_TRUE(warning.startsWith(u"Cannot record this harvest in team on 127.0.0.1:%1: "_s.arg(port)))
        << warning.toStdString();
}

// A stopped server process keeps its TCP connection up, so no time-out of the server's or of the
// system's fires: the recorder gives it up by a time-out of its own, or when asked to, and the
// harvest's end never waits longer.
TEST(PostgresHistoryTest, ARecorderGivesUpOnAServerThatAnswersNothingByItsOwnTimeOutOrWhenAsked)
{
    PostgresServer &server = PostgresServer::shared();
    const QString database = server.createDatabase();
    ASSERT_FALSE(database.isEmpty()) << server.error().toStdString();
    const QString address = server.address(database);
    ASSERT_NE(HistoryParts::open(address), nullptr);
    const struct
    {
        const char *what;
        std::chrono::milliseconds silence;
        bool givenUp;
        QString reason;
    } cases[] = {
        {"its own time-out", std::chrono::milliseconds(1500), false,
         u"the server answered nothing for 1.5 s"_s},
        {"given up", HistoryRecorder::SilenceBeforeGivingUp, true,
         u"it was given up before the history answered"_s},
    };
    for (const auto &hung : cases) {
        SCOPED_TRACE(hung.what);
        HistoryRecorder recorder(address, RunStart::of(HarvestQuery{}, u"http://s"_s, 1, Monday),
                                 HistoryConnection::systemClock, problemText, hung.silence);
        recorder.rowHarvested(
            HarvestRow{TableKind::PopularPins, pin(u"ann"_s, u"1"_s, u"https://p.example/1"_s)});
        // Its first batch is in: its connection is up, and waits for the next.
        const auto committed = [&] {
            const auto history = HistoryParts::open(address);
            const QList<RunSummary> runs =
                history ? history->reader.runs().value_or(QList<RunSummary>{}) : QList<RunSummary>{};
            return !runs.isEmpty() && runs.constFirst().rows == 1 &&
                   runs.constFirst().start.started == Monday && runs.size() == (hung.givenUp ? 2 : 1);
        };
        ASSERT_TRUE(QTest::qWaitFor(committed, 20000));
        const qint64 backend = server.newestBackend(database);
        ASSERT_GT(backend, 0) << server.error().toStdString();
        const StoppedProcess stopped(backend);
        recorder.rowHarvested(
            HarvestRow{TableKind::PopularPins, pin(u"bo"_s, u"2"_s, u"https://p.example/2"_s)});
        recorder.tellEnd(RunOutcome{});
        if (hung.givenUp)
            recorder.giveUp();
        std::future<void> done = std::async(std::launch::async, [&recorder] { recorder.waitUntilDone(); });
        const bool ended = done.wait_for(std::chrono::seconds(30)) == std::future_status::ready;
        // The server goes on either way, so that a recorder that waits for it ends too.
        stopped.goOn();
        ASSERT_TRUE(ended);
        EXPECT_EQ(worded(recorder.problem()), u"Cannot record this harvest in "_s + database +
                                                  u" on 127.0.0.1:"_s + QString::number(server.port()) +
                                                  u": "_s + hung.reason);
    }
}

TEST(PostgresHistoryTest, AServerGoneInTheMiddleOfARunCostsTheBatchInFlightAndTheRunIsInterruptedLater)
{
    PostgresServer server;
    const QString database = server.createDatabase();
    ASSERT_FALSE(database.isEmpty()) << server.error().toStdString();
    const auto openAt = [&](const QDateTime &now) {
        return HistoryParts::open(server.address(database), [now] { return now; });
    };
    qint64 run = 0;
    {
        const auto store = openAt(Monday);
        ASSERT_NE(store, nullptr);
        run = valueOf(store->writer.beginRun(RunStart::of(HarvestQuery{}, u"http://s"_s, 1, Monday)));
        ASSERT_EQ(worded(store->writer.addRows(run, TableKind::PopularPins, 1,
                                               pinSplits({pin(u"ann"_s, u"1"_s, u"https://p.example/1"_s),
                                                          pin(u"bo"_s, u"2"_s, u"https://p.example/2"_s)}))),
                  QString());
        ASSERT_TRUE(server.stopAtOnce()) << server.error().toStdString();
        const Result<> added = store->writer.addRows(
            run, TableKind::PopularPins, 3, pinSplits({pin(u"cy"_s, u"3"_s, u"https://p.example/3"_s)}));
        EXPECT_FALSE(added);
        const QString warning = worded(added);
        EXPECT_TRUE(warning.startsWith(u"Cannot use "_s + database + u" on 127.0.0.1:"_s))
            << warning.toStdString();
    }
    ASSERT_TRUE(server.start()) << server.error().toStdString();
    const auto later = openAt(Monday.addMSecs(HistoryConnection::SilenceBeforeInterruptedMs + 1000));
    ASSERT_NE(later, nullptr);
    const Result<RunSummary> interrupted = later->reader.run(run);
    ASSERT_TRUE(interrupted) << worded(interrupted).toStdString();
    EXPECT_EQ(interrupted->state, RunState::Interrupted);
    EXPECT_EQ(interrupted->rows, 2);
}

} // namespace
