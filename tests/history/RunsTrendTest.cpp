// A trend over many runs written through the store, on a file and on a server: which runs it takes
// (each the previous run of the next), and each item's figures over them.
#include "HistoryTasks.h"
#include "KindDescription.h"
#include "TestHistory.h"

#include <QTimeZone>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QDateTime Monday = QDateTime(QDate(2026, 12, 7), QTime(9, 0), QTimeZone::utc());

QStringList pin(const QString &user, const QString &likes, const QString &pinterest)
{
    return {u"Art"_s,
            user,
            u"A pin"_s,
            u"3"_s,
            likes,
            u"7"_s,
            u"https://s.example/"_s + user,
            pinterest,
            u"https://i.example/"_s + user + u".jpg"_s};
}

// One item's figures as the table shows them, by caption.
const QStringList Figures = {u"User"_s,   u"Runs listed"_s, u"First"_s,        u"Last"_s,
                             u"Change"_s, u"Per day"_s,     u"Acceleration"_s, u"Values"_s};

class RunsTrendTest : public ::testing::TestWithParam<TestHistory::Engine>
{
protected:
    RunsTrendTest() : m_history(GetParam()), m_store(HistoryParts::open(m_history.address())) {}

    // A run of Popular Pins sorted by likes (or as the query says), ended as told.
    RunSummary record(const QDateTime &started, const QList<QStringList> &rows, int sortIndex = 1,
                      RunState end = RunState::Done)
    {
        HarvestQuery query;
        query.sortIndex = sortIndex;
        const RunStart start = RunStart::of(query, u"http://127.0.0.1:1"_s, 4, started);
        const qint64 id = valueOf(m_store->writer.beginRun(start));
        EXPECT_EQ(worded(m_store->writer.addRows(id, start.kind, 1,
                                                 HistoryCells::split(KindDescription::of(start.kind), rows))),
                  QString());
        EXPECT_EQ(worded(m_store->writer.endRun(id, end, {})), QString());
        return m_store->reader.run(id).value_or(RunSummary{});
    }

    RunsTrend::Trend trend(const RunSummary &newest, int earlier)
    {
        return valueOf(HistoryTasks::trendOverRuns(HistoryPlace{m_history.address()}, newest.id, earlier));
    }

    static QList<QStringList> figuresOf(const ResultTable &table)
    {
        QList<QStringList> rows;
        for (int record = 0; record < table.recordCount(); ++record) {
            QStringList cells;
            for (const QString &caption : Figures) {
                const auto column =
                    std::find_if(table.columns().begin(), table.columns().end(),
                                 [&](const ColumnDef &def) { return def.caption == caption; });
                cells.append(column == table.columns().end() ? u"no column "_s + caption
                                                             : table.cellText(record, column->position));
            }
            rows.append(cells);
        }
        return rows;
    }

    TestHistory m_history;
    std::unique_ptr<HistoryParts> m_store;
};

INSTANTIATE_TEST_SUITE_P(BothEngines, RunsTrendTest,
                         ::testing::Values(TestHistory::Engine::SQLite, TestHistory::Engine::PostgreSQL),
                         engineName);

TEST_P(RunsTrendTest, EachItemGivesItsFiguresOverTheRunsThatListIt)
{
    // Days 0, 1, 3 and 7. ann rises faster in the later half; bo is missing from the second run and
    // stays flat; cy is listed by the newest alone; dee only by the first two, listed twice in the
    // first (its later listing counts); a row without a Pinterest link is an item of its own run.
    record(Monday, {pin(u"ann"_s, u"100"_s, u"https://p/1"_s), pin(u"dee"_s, u"999"_s, u"https://p/4"_s),
                    pin(u"bo"_s, u"5"_s, u"https://p/2"_s), pin(u"dee"_s, u"50"_s, u"https://p/4"_s),
                    pin(u"nolink"_s, u"1"_s, QString())});
    record(Monday.addDays(1),
           {pin(u"ann"_s, u"110"_s, u"https://p/1"_s), pin(u"dee"_s, u"60"_s, u"https://p/4"_s)});
    record(Monday.addDays(3),
           {pin(u"ann"_s, u"130"_s, u"https://p/1"_s), pin(u"bo"_s, u"5"_s, u"https://p/2"_s)});
    const RunSummary newest = record(Monday.addDays(7), {pin(u"cy"_s, u"9000000000"_s, u"https://p/3"_s),
                                                         pin(u"ann2"_s, u"250"_s, u"https://p/1"_s),
                                                         pin(u"bo"_s, u"5"_s, u"https://p/2"_s)});

    const RunsTrend::Trend over = trend(newest, 5);
    ASSERT_EQ(over.runs.size(), 4);
    EXPECT_EQ(over.runs.constLast().id, newest.id);
    EXPECT_EQ(over.countCaption(), u"Likes"_s);
    // bo has no slope in the earlier half, where one run lists it, so no acceleration.
    // ann: the least-squares slope of 100, 110, 130, 250 over days 0, 1, 3, 7 is 627.5 / 28.75; the
    // later half (days 3 and 7) rises 30 a day, the earlier (days 0 and 1) 10. Rows by Per day, the
    // empty ones last, those by the newest run that lists them and their rank there.
    const QList<QStringList> expected = {
        {u"ann2"_s, u"4"_s, u"100"_s, u"250"_s, u"150"_s, u"21.83"_s, u"20.00"_s, u"100 110 130 250"_s},
        {u"dee"_s, u"2"_s, u"50"_s, u"60"_s, u"10"_s, u"10.00"_s, u""_s, u"50 60"_s},
        {u"bo"_s, u"3"_s, u"5"_s, u"5"_s, u"0"_s, u"0.00"_s, u""_s, u"5 5 5"_s},
        {u"cy"_s, u"1"_s, u"9000000000"_s, u"9000000000"_s, u"0"_s, u""_s, u""_s, u"9000000000"_s},
        {u"nolink"_s, u"1"_s, u"1"_s, u"1"_s, u"0"_s, u""_s, u""_s, u"1"_s},
    };
    EXPECT_EQ(figuresOf(*over.table), expected);
    // The item's texts come first, in designed order, then the figures.
    QStringList captions;
    for (const ColumnDef &column : over.table->columns())
        captions.append(column.caption);
    EXPECT_EQ(captions.mid(captions.indexOf(u"Image"_s)),
              (QStringList{u"Image"_s, u"Runs listed"_s, u"First"_s, u"Last"_s, u"Change"_s, u"Per day"_s,
                           u"Acceleration"_s, u"Values"_s}));
    EXPECT_TRUE(over.table->column(captions.indexOf(u"Per day"_s)).isNumber()) << "sorted as numbers";
}

TEST_P(RunsTrendTest, AnOddNumberOfRunsSharesTheMiddleOneAndRunsWithinAnHourGiveNoSlope)
{
    record(Monday, {pin(u"ann"_s, u"10"_s, u"https://p/1"_s)});
    record(Monday.addDays(2), {pin(u"ann"_s, u"30"_s, u"https://p/1"_s)});
    const RunSummary third = record(Monday.addDays(3), {pin(u"ann"_s, u"60"_s, u"https://p/1"_s)});
    // The middle run ends the earlier half (10 a day) and starts the later one (30 a day).
    EXPECT_EQ(figuresOf(*trend(third, 5).table).value(0).mid(5),
              (QStringList{u"15.71"_s, u"20.00"_s, u"10 30 60"_s}));

    const RunSummary soon =
        record(Monday.addDays(3).addSecs(59 * 60), {pin(u"ann"_s, u"90"_s, u"https://p/1"_s)});
    EXPECT_EQ(figuresOf(*trend(soon, 1).table).value(0).mid(4),
              (QStringList{u"30"_s, u""_s, u""_s, u"60 90"_s}))
        << "two runs 59 minutes apart";
}

TEST_P(RunsTrendTest, TheRunsAreEachThePreviousRunOfTheNextAsManyAsAsked)
{
    QList<RunSummary> pins;
    for (int day = 0; day < 4; ++day)
        pins.append(record(Monday.addDays(day), {pin(u"ann"_s, QString::number(day), u"https://p/1"_s)}));
    // Neither another query's run nor one that did not end done is a previous run.
    record(Monday.addDays(4), {pin(u"ann"_s, u"99"_s, u"https://p/1"_s)}, 2);
    record(Monday.addDays(5), {pin(u"ann"_s, u"98"_s, u"https://p/1"_s)}, 1, RunState::Aborted);
    const RunSummary newest = record(Monday.addDays(6), {pin(u"ann"_s, u"6"_s, u"https://p/1"_s)});

    QList<qint64> taken;
    for (const RunSummary &run : trend(newest, 2).runs)
        taken.append(run.id);
    EXPECT_EQ(taken, (QList<qint64>{pins[2].id, pins[3].id, newest.id}));
    EXPECT_EQ(trend(newest, 100).runs.size(), 5);

    const Result<RunsTrend::Trend> alone =
        HistoryTasks::trendOverRuns(HistoryPlace{m_history.address()}, pins[0].id, 5);
    ASSERT_FALSE(alone);
    EXPECT_EQ(alone.error().what, Problem::What::NoEarlierRun);
    const Result<RunsTrend::Trend> unknown =
        HistoryTasks::trendOverRuns(HistoryPlace{m_history.address()}, 999, 5);
    ASSERT_FALSE(unknown);
    EXPECT_EQ(unknown.error().what, Problem::What::NoSuchRun);
}

} // namespace
