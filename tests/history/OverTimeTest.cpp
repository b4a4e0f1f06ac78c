// Items over time, as the "over time" chart reads them, on a real file and a real server: every
// observation of the items in the runs of the query, oldest first, each with the texts its own run saw.
#include "HistoryCells.h"
#include "KindDescription.h"
#include "TestHistory.h"

#include <QTimeZone>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// In UTC, so addDays() steps by exactly 24 hours whatever the time zone of the machine.
const QDateTime Monday = QDateTime(QDate(2026, 12, 7), QTime(9, 0), QTimeZone::utc());

// A pin's nine cells in the order of the columns. The three addresses derive from the user, so two
// calls with the same user describe the same item, whatever its description and likes.
QStringList pin(const QString &user, const QString &description, const QString &likes)
{
    return {u"Art"_s,
            user,
            description,
            u"1"_s,
            likes,
            u"2"_s,
            u"https://s.example/"_s + user,
            u"https://p.example/"_s + user,
            u"https://i.example/"_s + user + u".jpg"_s};
}

class OverTimeTest : public ::testing::TestWithParam<TestHistory::Engine>
{
protected:
    // A finished run of the query, or of the phrase's search, with these rows.
    RunSummary record(const QDateTime &started, const QList<QStringList> &rows, const QString &phrase = {})
    {
        // The phrase alone decides the kind. Runs recorded without one share the same query and
        // differ only in their start and rows, which is what puts them in one series.
        HarvestQuery query;
        query.kind = phrase.isEmpty() ? TableKind::PopularPins : TableKind::KeywordSearch;
        query.phrase = phrase;
        query.totItems = 16;
        const RunStart start = RunStart::of(query, u"http://127.0.0.1:1"_s, 4, started);
        // The run must begin first, as its id is what the rows and the end are recorded under. An
        // empty worded() result means that the step gave no error.
        const qint64 run = valueOf(m_store->writer.beginRun(start));
        EXPECT_EQ(worded(m_store->writer.addRows(run, start.kind, 1,
                                                 HistoryCells::split(KindDescription::of(start.kind), rows))),
                  QString());
        EXPECT_EQ(worded(m_store->writer.endRun(run, RunState::Done, QString())), QString());
        return valueOf(m_store->reader.run(run));
    }

    // Declared before m_store, which needs its address to open. Members are destroyed in reverse
    // order, so the store is closed before the history it uses goes.
    TestHistory m_history{GetParam()};
    std::unique_ptr<HistoryParts> m_store = HistoryParts::open(m_history.address());
};

INSTANTIATE_TEST_SUITE_P(BothEngines, OverTimeTest,
                         ::testing::Values(TestHistory::Engine::SQLite, TestHistory::Engine::PostgreSQL),
                         engineName);

TEST_P(OverTimeTest, EachObservationOfTheItemsInTheQuerysRunsComesWithTheTextsItsRunSaw)
{
    // record() uses m_store without a check, so the test stops here if the history could not be
    // opened.
    ASSERT_NE(m_store, nullptr);
    const QStringList annMonday = pin(u"ann"_s, u"First words"_s, u"10"_s);
    const QStringList annTuesday = pin(u"ann"_s, u"Second words"_s, u"20"_s);
    // Monday's words come back after Tuesday's others, so a reader that gave every observation the
    // latest or the first text would fail on Tuesday's row.
    const QStringList annWednesday = pin(u"ann"_s, u"First words"_s, u"30"_s);
    const QStringList boMonday = pin(u"bo"_s, u"Bo's"_s, u"5"_s);
    // The largest 64-bit integer has to return digit for digit; as a double it would become
    // 9223372036854775808.
    const QStringList boWednesday = pin(u"bo"_s, u"Bo's"_s, u"9223372036854775807"_s);
    record(Monday, {pin(u"cy"_s, u"Not asked for"_s, u"1"_s), annMonday, boMonday});
    record(Monday.addDays(1), {annTuesday});
    // The same pins in a search: another kind's items and runs.
    record(Monday.addDays(1).addSecs(60), {annTuesday, boMonday}, u"cake"_s);
    const RunSummary wednesday = record(Monday.addDays(2), {boWednesday, annWednesday});

    // Asks from Wednesday's run for three identities. The one ending in "nobody" is in no run and
    // must add no entry, not an empty one.
    QList<RunReader::ItemObservation> seen = valueOf(m_store->reader.itemObservations(
        wednesday, {u"https://p.example/ann"_s, u"https://p.example/bo"_s, u"https://p.example/nobody"_s}));
    // A run's items come in no given order.
    std::stable_sort(seen.begin(), seen.end(), [](const auto &a, const auto &b) {
        return std::pair(a.started, a.identity) < std::pair(b.started, b.identity);
    });
    // Three observations of ann and two of bo, who was missing on Tuesday. Neither cy, who was not
    // asked for, nor the search a minute after Tuesday's run adds a row.
    const QList<std::tuple<QDateTime, QString, QStringList>> expected = {
        {Monday, u"https://p.example/ann"_s, annMonday},
        {Monday, u"https://p.example/bo"_s, boMonday},
        {Monday.addDays(1), u"https://p.example/ann"_s, annTuesday},
        {Monday.addDays(2), u"https://p.example/ann"_s, annWednesday},
        {Monday.addDays(2), u"https://p.example/bo"_s, boWednesday}};
    // Stops on a different size, since the loop reads expected at every row of seen.
    ASSERT_EQ(seen.size(), expected.size());
    for (qsizetype row = 0; row < seen.size(); ++row) {
        const auto &[started, identity, cells] = expected.at(row);
        EXPECT_EQ(seen.at(row).started, started) << row;
        EXPECT_EQ(seen.at(row).identity, identity) << row;
        EXPECT_EQ(seen.at(row).cells, cells) << row;
    }
}

} // namespace
