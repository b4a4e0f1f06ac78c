// A run's batches written through each engine's own bulk path (bound groups through SQLite's handle,
// COPY on a PostgreSQL server) and through the one JSON statement, on a real file and a real server:
// texts that the paths must quote come back as harvested and compare equal in the next run, and a
// batch that fails part way leaves nothing behind. The keys between a run's rows hold on both engines,
// however each checks them.
#include "HistoryConnection.h"
#include "KindDescription.h"
#include "RowInserter.h"
#include "RunWriter.h"
#include "TestHistory.h"

#include <QTimeZone>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QDateTime Monday = QDateTime(QDate(2026, 12, 7), QTime(9, 0), QTimeZone::utc());
const QString Largest = u"9223372036854775807"_s;

// One character of each of Unicode's 17 planes, the surrogates' range left out.
QString everyPlane()
{
    QString text;
    for (char32_t plane = 0; plane <= 16; ++plane) {
        const char32_t character = plane << 16 | 0x4E2D;
        text += QString::fromUcs4(&character, 1);
    }
    return text;
}

// What COPY's text form escapes (tab, line breaks, backslash), what reads as its NULL or its end of
// data, SQL's and JSON's quotes, every plane of Unicode, and nothing at all.
QStringList textsToQuote()
{
    return {u"tab\there"_s,    u"line\nbreak"_s, u"carriage\rreturn\r\n"_s,   u"back\\slash\\"_s,
            u"\\N"_s,          u"\\."_s,         u"quotes ' and \" and ''"_s, everyPlane(),
            u"\\\t\\\n\\\\"_s, QString()};
}

// A pin whose texts, identity included, are the text; its counts the largest, none and nought.
QStringList pinOf(const QString &text)
{
    return {text,
            u"u"_s + text,
            text + u" description"_s,
            Largest,
            QString(),
            u"0"_s,
            text,
            u"https://p.example/"_s + text,
            u"https://i.example/"_s + text};
}

QList<QStringList> quotedRows()
{
    QList<QStringList> rows;
    for (const QString &text : textsToQuote())
        rows.append(pinOf(text));
    // No identity: an item of its run alone.
    rows.append(
        {u"Art"_s, u"ann"_s, u"no link\t"_s, u"1"_s, u"2"_s, u"3"_s, QString(), QString(), QString()});
    return rows;
}

QList<HistoryCells::Split> splits(const QList<QStringList> &rows)
{
    return HistoryCells::split(KindDescription::of(TableKind::PopularPins), rows);
}

RunStart pinsRun(const QDateTime &started)
{
    HarvestQuery query;
    query.totItems = 16;
    return RunStart::of(query, u"http://127.0.0.1:1"_s, 4, started);
}

class BatchWriteTest : public ::testing::TestWithParam<TestHistory::Engine>
{
protected:
    // The rows as one run in batches of `batchRows`, through the writer; the run's id.
    static qint64 record(RunWriter &writer, const QList<QStringList> &rows, const QDateTime &started,
                         qsizetype batchRows)
    {
        const qint64 run = valueOf(writer.beginRun(pinsRun(started)));
        for (qsizetype first = 0; first < rows.size(); first += batchRows)
            EXPECT_EQ(worded(writer.addRows(run, TableKind::PopularPins, first + 1,
                                            splits(rows.mid(first, batchRows)))),
                      QString());
        EXPECT_EQ(worded(writer.endRun(run, RunState::Done, QString())), QString());
        return run;
    }

    static QList<QStringList> rowsOf(HistoryParts &history, qint64 run)
    {
        return valueOf(history.reader.rows(valueOf(history.reader.run(run)), 1, 1000)).rows;
    }

    static qint64 count(const TestHistory &history, const QString &table)
    {
        return history.value(u"SELECT COUNT(*) FROM "_s + table);
    }

    TestHistory m_history{GetParam()};
};

INSTANTIATE_TEST_SUITE_P(BothEngines, BatchWriteTest,
                         ::testing::Values(TestHistory::Engine::SQLite, TestHistory::Engine::PostgreSQL),
                         engineName);

TEST_P(BatchWriteTest, TextsThatNeedQuotingComeBackAsHarvestedAndEqualInTheNextRun)
{
    const QList<QStringList> rows = quotedRows();
    const auto store = HistoryParts::open(m_history.address());
    ASSERT_NE(store, nullptr);
    if (GetParam() == TestHistory::Engine::PostgreSQL) {
        EXPECT_NE(dynamic_cast<CopyInserter *>(RowInserter::forConnection(*store->connection).get()), nullptr)
            << "a server takes the rows through COPY";
    }
    // Batches of 4 put items seen before beside new ones; the second run sees every item again.
    const qint64 monday = record(store->writer, rows, Monday, 4);
    const qint64 tuesday = record(store->writer, rows, Monday.addDays(1), 4);
    EXPECT_EQ(rowsOf(*store, monday), rows);
    EXPECT_EQ(rowsOf(*store, tuesday), rows);
    EXPECT_EQ(count(m_history, u"items"_s), rows.size() + 1) << "the row without identity twice";
    EXPECT_EQ(count(m_history, u"item_texts"_s), rows.size() + 1) << "Tuesday's texts are Monday's";

    // The one JSON statement a batch gives the same rows and the same tables.
    TestHistory jsonHistory(GetParam());
    const auto byJson = HistoryParts::open(jsonHistory.address());
    ASSERT_NE(byJson, nullptr);
    RunWriter jsonWriter(*byJson->connection, std::make_unique<JsonStatementInserter>(*byJson->connection));
    const qint64 jsonMonday = record(jsonWriter, rows, Monday, 4);
    record(jsonWriter, rows, Monday.addDays(1), 4);
    EXPECT_EQ(rowsOf(*byJson, jsonMonday), rows);
    for (const QString &table : {u"items"_s, u"item_texts"_s, u"observations"_s})
        EXPECT_EQ(count(jsonHistory, table), count(m_history, table)) << table.toStdString();
}

TEST_P(BatchWriteTest, ABatchThatFailsPartWayLeavesNothingBehindAndTheNextOneGoesIn)
{
    const auto store = HistoryParts::open(m_history.address());
    ASSERT_NE(store, nullptr);
    const qint64 run = valueOf(store->writer.beginRun(pinsRun(Monday)));
    const QList<QStringList> first = {pinOf(u"a"_s), pinOf(u"b"_s)};
    ASSERT_EQ(worded(store->writer.addRows(run, TableKind::PopularPins, 10, splits(first))), QString());
    const auto tables = [this] {
        return QList<qint64>{count(m_history, u"items"_s), count(m_history, u"item_texts"_s),
                             count(m_history, u"observations"_s)};
    };
    const QList<qint64> before = tables();

    // New items, a new version of a's texts, and a last row whose rank 10 is taken: its items and
    // texts went in before its observations fail.
    QList<QStringList> second = {pinOf(u"c"_s), pinOf(u"d\te"_s), pinOf(u"a"_s)};
    second[2][2] = u"a's new words"_s;
    const Result<> failed = store->writer.addRows(run, TableKind::PopularPins, 8, splits(second));
    ASSERT_FALSE(failed);
    EXPECT_TRUE(worded(failed).startsWith(u"Cannot use "_s)) << worded(failed).toStdString();
    EXPECT_EQ(tables(), before);
    EXPECT_EQ(valueOf(store->reader.run(run)).rows, 11) << "the rows of the first batch";

    // The connection is free again: the same rows go in at their own ranks.
    ASSERT_EQ(worded(store->writer.addRows(run, TableKind::PopularPins, 12, splits(second))), QString());
    ASSERT_EQ(worded(store->writer.endRun(run, RunState::Done, QString())), QString());
    EXPECT_EQ(tables(), (QList<qint64>{before[0] + 2, before[1] + 3, before[2] + 3}));
    EXPECT_EQ(valueOf(store->reader.rows(valueOf(store->reader.run(run)), 10, 10)).rows, first + second);
}

// Statements past the store that the history's keys refuse, each beside one that they let through.
struct KeyCase
{
    const char *name;
    QString refused;
    QString allowed;
};

TEST_P(BatchWriteTest, TheKeysRefuseRowsThatNameMissingOnesAndDeletingARunOrAnItemTakesItsOwn)
{
    const auto store = HistoryParts::open(m_history.address());
    ASSERT_NE(store, nullptr);
    record(store->writer, {pinOf(u"a"_s), pinOf(u"b"_s)}, Monday, 2);
    // SQLite checks its keys only where a connection asks it to.
    const QStringList keysOn = GetParam() == TestHistory::Engine::SQLite
                                   ? QStringList{u"PRAGMA foreign_keys = ON"_s}
                                   : QStringList{};
    const QString copied =
        u"INSERT INTO observations (run_id, rank, item_id, texts_id, counts) SELECT %1 FROM observations"_s;
    const QString texts = u"INSERT INTO item_texts (id, item_id, texts) SELECT %1 FROM item_texts"_s;
    const QList<KeyCase> cases = {
        {"a missing run", copied.arg(u"run_id + 9, rank, item_id, texts_id, counts"_s),
         copied.arg(u"run_id, rank + 10, item_id, texts_id, counts"_s)},
        {"a missing item", copied.arg(u"run_id, rank + 20, item_id + 9, texts_id, counts"_s),
         copied.arg(u"run_id, rank + 30, item_id, texts_id, counts"_s)},
        {"missing texts", copied.arg(u"run_id, rank + 40, item_id, texts_id + 9, counts"_s),
         copied.arg(u"run_id, rank + 50, item_id, texts_id, counts"_s)},
        {"texts of a missing item", texts.arg(u"id + 100, item_id + 9, texts"_s),
         texts.arg(u"id + 200, item_id, texts"_s)},
        {"an item that rows see", u"DELETE FROM items"_s, u"UPDATE items SET kind = kind"_s},
        {"texts that rows see", u"DELETE FROM item_texts WHERE id IN (SELECT texts_id FROM observations)"_s,
         u"DELETE FROM item_texts WHERE id NOT IN (SELECT texts_id FROM observations)"_s},
    };
    for (const KeyCase &keyCase : cases) {
        EXPECT_EQ(m_history.value(keysOn + QStringList{keyCase.refused, u"SELECT 1"_s}), -1) << keyCase.name;
        EXPECT_EQ(m_history.value(keysOn + QStringList{keyCase.allowed, u"SELECT 1"_s}), 1) << keyCase.name;
    }

    EXPECT_EQ(
        m_history.value(keysOn + QStringList{u"DELETE FROM runs"_s, u"SELECT COUNT(*) FROM observations"_s}),
        0);
    EXPECT_EQ(
        m_history.value(keysOn + QStringList{u"DELETE FROM items"_s, u"SELECT COUNT(*) FROM item_texts"_s}),
        0);
}

} // namespace
