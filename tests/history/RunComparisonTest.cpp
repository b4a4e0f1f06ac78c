// Two recorded runs compared: the trend table's figures on runs written through the store with
// chosen counts, ranks and start times, its order, and the runs it will not compare.
#include "HistoryTasks.h"
#include "KindDescription.h"
#include "TestHistory.h"

#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Runs are written through the store's writer, read back as summaries and compared by its reader;
// the trend table's cells are then looked up by caption and checked against figures worked out by
// hand. The pin helpers supply the rows: the Pinterest link matches an item between two runs, and
// a row's place in its list becomes its rank. Further tests ask which run counts as the previous
// one of a given run, and compare with it by the history's path. Start times are offsets from one
// fixed UTC moment, so figures per day do not hang on the clock or the time zone.
const QDateTime Monday = QDateTime(QDate(2026, 12, 7), QTime(9, 0), QTimeZone::utc());
// A name whose texts are kept with escapes, in three of a row's cells.
const QString Eve = u"eve \"the\" \\ one\n\u0001"_s;

// Only user, likes and the Pinterest link vary; the other cells are fixed or follow from the user.
// The cells stand in the order of the kind's columns, so a cell moved here would land under
// another caption. The sixth, Repins, is too large for 32 bits.
QStringList pin(const QString &user, const QString &likes, const QString &pinterest)
{
    return {u"Art"_s,
            user,
            u"A pin"_s,
            u"3"_s,
            likes,
            u"9000000000"_s,
            u"https://s.example/"_s + user,
            pinterest,
            u"https://i.example/"_s + user + u".jpg"_s};
}

// Gives each test a history file of its own, so run ids start afresh and a test may name a run by
// its number in an expected message.
class RunComparisonTest : public ::testing::Test
{
protected:
    std::unique_ptr<HistoryParts> &store()
    {
        // Opened at the first use and kept, so all the runs of a test go into one file and can be
        // compared.
        if (!m_store)
            m_store = HistoryParts::open(m_dir.filePath(u"history.sqlite"_s));
        return m_store;
    }

    // A finished run of these rows, ranked in the order given.
    RunSummary record(TableKind kind, const QDateTime &started, const QList<QStringList> &rows,
                      int sortIndex = 1)
    {
        HarvestQuery query;
        query.kind = kind;
        query.sortIndex = sortIndex;
        return record(RunStart::of(query, u"http://127.0.0.1:1"_s, 4, started), rows);
    }

    // Takes a run through begin, rows and end, then reads it back, so the summary returned holds
    // what the store kept, its end state included. The checks are EXPECT because ASSERT returns
    // without a value and would not compile in a function that gives one.
    RunSummary record(const RunStart &start, const QList<QStringList> &rows, RunState end = RunState::Done)
    {
        const qint64 id = valueOf(store()->writer.beginRun(start));
        EXPECT_EQ(worded(store()->writer.addRows(id, start.kind, 1,
                                                 HistoryCells::split(KindDescription::of(start.kind), rows))),
                  QString());
        EXPECT_EQ(worded(store()->writer.endRun(id, end, {})), QString());
        return store()->reader.run(id).value_or(RunSummary{});
    }

    // Declared before the store, so it is destroyed after it: the history is closed before its
    // folder is removed.
    QTemporaryDir m_dir;
    std::unique_ptr<HistoryParts> m_store;
};

// The cells of the trend table's rows under these captions.
QList<QStringList> columnsOf(const ResultTable &table, const QStringList &captions)
{
    const QList<ColumnDef> &columns = table.columns();
    QList<QStringList> picked;
    for (int record = 0; record < table.recordCount(); ++record) {
        QStringList cells;
        for (const QString &caption : captions) {
            const auto column =
                std::find_if(columns.begin(), columns.end(),
                             [&caption](const ColumnDef &def) { return def.caption == caption; });
            // A caption the table lacks gives a text such as "no column Likes now", so the
            // comparison fails with the name in it instead of reading past the last column. The
            // cell is read by the column's own position, not by its place in the list.
            cells.append(column == columns.end() ? u"no column "_s + caption
                                                 : table.cellText(record, column->position));
        }
        picked.append(cells);
    }
    return picked;
}

TEST_F(RunComparisonTest, EachItemIsNewGoneOrStayedWithItsChangesInTheQuerysOrder)
{
    const RunSummary older =
        record(TableKind::PopularPins, Monday,
               {pin(u"ann"_s, u"100"_s, u"https://p/1"_s), pin(u"bo"_s, u"0"_s, u"https://p/2"_s),
                pin(u"cy"_s, u"70"_s, u"https://p/4"_s), pin(u"dee"_s, u"5"_s, QString())});
    // A day and a half later, sorted by likes.
    const RunSummary newer =
        record(TableKind::PopularPins, Monday.addSecs(36 * 3600),
               {pin(u"bo"_s, u"30"_s, u"https://p/2"_s), pin(u"ann2"_s, u"150"_s, u"https://p/1"_s),
                pin(Eve, u"500"_s, u"https://p/3"_s), pin(u"dee"_s, u"7"_s, QString())});
    // The order given does not matter: the older run is A.
    const Result<RunComparison::Trend> trend = store()->reader.compare(newer, older);
    ASSERT_TRUE(trend) << worded(trend).toStdString();
    EXPECT_EQ(trend->older.id, older.id);
    const QStringList captions = {
        u"User"_s,          u"Status"_s,         u"Likes before"_s, u"Likes now"_s, u"Likes change"_s,
        u"Likes per day"_s, u"Likes growth %"_s, u"Rank before"_s,  u"Rank now"_s,  u"Rank change"_s};
    // The runs are 1.5 days apart. ann went from 100 to 150: 50 / 1.5 is 33.33 a day and 50 / 100
    // is 50.00 %; rank 1 to 2 gives -1, so a climb is positive, as bo's 2 to 1 shows. bo started
    // from 0, which allows no percentage, so that cell is empty. dee has no link in either run and
    // therefore appears twice, once as new with 7 and once as gone with 5.
    const QList<QStringList> expected = {
        // Stayed, by the change of Likes, the query's order; texts from the newer run.
        {u"ann2"_s, u"stayed"_s, u"100"_s, u"150"_s, u"50"_s, u"33.33"_s, u"50.00"_s, u"1"_s, u"2"_s,
         u"-1"_s},
        {u"bo"_s, u"stayed"_s, u"0"_s, u"30"_s, u"30"_s, u"20.00"_s, u""_s, u"2"_s, u"1"_s, u"1"_s},
        // New, by Likes now; a row without a Pinterest link matches nothing.
        {Eve, u"new"_s, u""_s, u"500"_s, u""_s, u""_s, u""_s, u""_s, u"3"_s, u""_s},
        {u"dee"_s, u"new"_s, u""_s, u"7"_s, u""_s, u""_s, u""_s, u""_s, u"4"_s, u""_s},
        // Gone, by Likes before.
        {u"cy"_s, u"gone"_s, u"70"_s, u""_s, u""_s, u""_s, u""_s, u"3"_s, u""_s, u""_s},
        {u"dee"_s, u"gone"_s, u"5"_s, u""_s, u""_s, u""_s, u""_s, u"4"_s, u""_s, u""_s},
    };
    EXPECT_EQ(columnsOf(*trend->table, captions), expected);
    // Repins too: 9,000,000,000 stays exact; no change is 0, and 0 %.
    EXPECT_EQ(
        columnsOf(*trend->table, {u"Repins before"_s, u"Repins change"_s, u"Repins growth %"_s}).mid(0, 1),
        (QList<QStringList>{{u"9000000000"_s, u"0"_s, u"0.00"_s}}));
}

TEST(RunComparisonDesignTest, StatusAndTheSortCountLeadTheItemsTextsAndTheOtherCountsAreHiddenAtFirst)
{
    HarvestQuery byLikes;
    byLikes.sortIndex = 1;
    // The design needs to know which count the query sorts by; here that is Likes, whose five
    // columns are then shown while those of Comments and Repins are hidden.
    const int likes =
        RunComparison::orderingCount(KindDescription::of(TableKind::PopularPins), QueryWords::of(byLikes));
    QStringList shown;
    QStringList hidden;
    // Each column goes to one of the two lists in table order, so the checks below fix both the
    // order and what is visible.
    for (const ColumnDef &column : RunComparison::design(TableKind::PopularPins, likes).columns)
        (column.visible ? shown : hidden).append(column.caption);
    EXPECT_EQ(shown, (QStringList{u"Status"_s, u"Rank change"_s, u"Likes before"_s, u"Likes now"_s,
                                  u"Likes change"_s, u"Likes per day"_s, u"Likes growth %"_s, u"Category"_s,
                                  u"User"_s, u"Description"_s, u"Source"_s, u"Pinterest"_s, u"Image"_s}));
    // Hidden columns are still part of the table, which is why the test above can read Repins
    // before and Rank now by caption.
    EXPECT_EQ(hidden, (QStringList{u"Comments before"_s, u"Comments now"_s, u"Comments change"_s,
                                   u"Comments per day"_s, u"Comments growth %"_s, u"Repins before"_s,
                                   u"Repins now"_s, u"Repins change"_s, u"Repins per day"_s,
                                   u"Repins growth %"_s, u"Rank before"_s, u"Rank now"_s}));
}

TEST_F(RunComparisonTest, AnItemListedTwiceStaysOnceAndTiesRoundAwayFromZero)
{
    // The same link at ranks 1 and 2. One row is expected, with 2 as Rank before: the later
    // listing counts, and the earlier one does not come out as gone.
    const RunSummary older =
        record(TableKind::PopularPins, Monday,
               {pin(u"ann"_s, u"32"_s, u"https://p/1"_s), pin(u"ann"_s, u"32"_s, u"https://p/1"_s)});
    // One like more after eight days: 1 / 8 is 0.125 and 1 / 32 is 3.125 %. Both are exact in
    // binary, so they are true ties; rounding half to even would give 0.12 and 3.12.
    const RunSummary newer =
        record(TableKind::PopularPins, Monday.addDays(8), {pin(u"ann"_s, u"33"_s, u"https://p/1"_s)});
    const Result<RunComparison::Trend> trend = store()->reader.compare(older, newer);
    ASSERT_TRUE(trend) << worded(trend).toStdString();
    // 1 / 8 days and 1 / 32 as a percentage are ties at the third decimal.
    EXPECT_EQ(
        columnsOf(*trend->table, {u"Status"_s, u"Likes per day"_s, u"Likes growth %"_s, u"Rank before"_s}),
        (QList<QStringList>{{u"stayed"_s, u"0.13"_s, u"3.13"_s, u"2"_s}}));
}

TEST_F(RunComparisonTest, PerDayNeedsRunsAnHourApartWhileChangeAndGrowthStay)
{
    struct Apart
    {
        const char *name;
        qint64 seconds;
        QString perDay;
    };
    // ann gains 24 likes each time. Over one hour that is 24 * 24 = 576 a day, over two days 12,
    // and 30 minutes give an empty cell; exactly 3600 seconds is already enough. All three pairs
    // go into one store, but each is compared by its own summaries.
    for (const Apart &apart : {Apart{"30 minutes", 30 * 60, u""_s}, Apart{"1 hour", 3600, u"576.00"_s},
                               Apart{"2 days", 2 * 86400, u"12.00"_s}}) {
        SCOPED_TRACE(apart.name);
        const RunSummary older =
            record(TableKind::PopularPins, Monday, {pin(u"ann"_s, u"100"_s, u"https://p/1"_s)});
        const RunSummary newer = record(TableKind::PopularPins, Monday.addSecs(apart.seconds),
                                        {pin(u"ann"_s, u"124"_s, u"https://p/1"_s)});
        const Result<RunComparison::Trend> trend = store()->reader.compare(older, newer);
        ASSERT_TRUE(trend) << worded(trend).toStdString();
        EXPECT_EQ(columnsOf(*trend->table, {u"Likes change"_s, u"Likes per day"_s, u"Likes growth %"_s}),
                  (QList<QStringList>{{u"24"_s, apart.perDay, u"24.00"_s}}));
    }
}

// A run of Popular Pins, sorted by likes, of so many pins, started that many days after Monday.
RunStart pinsRun(int day, int maxResults, const QString &watch = {}, const QString &site = u"http://a"_s)
{
    HarvestQuery query;
    query.sortIndex = 1;
    query.totItems = maxResults;
    RunStart start = RunStart::of(query, site, 4, Monday.addDays(day));
    // An empty watch stands for a harvest made by hand.
    start.watch = watch;
    return start;
}

// Users u1, u2 and so on, each with its own link, so no two rows are taken for one item; likes are
// all the same.
QList<QStringList> pins(int count)
{
    QList<QStringList> rows;
    for (int i = 1; i <= count; ++i)
        rows.append(pin(u"u"_s + QString::number(i), u"7"_s, u"https://p/"_s + QString::number(i)));
    return rows;
}

TEST_F(RunComparisonTest, ThePreviousRunIsTheLatestDoneOfItsWatchElseOfItsQueryAndDepth)
{
    // The order of these records matters: the messages checked at the end say Run 3 for byHand94
    // and Run 6 for otherWatch, so a run recorded before them would shift those numbers.
    const RunSummary watched47 = record(pinsRun(0, 47, u"weekly"_s), pins(47));
    const RunSummary byHand47 = record(pinsRun(1, 47), pins(47));
    const RunSummary byHand94 = record(pinsRun(2, 94), pins(94));
    // Nearer in time to watched94 than watched47 and of the same watch, yet it must be passed over
    // because it did not end done.
    record(pinsRun(3, 94, u"weekly"_s), pins(10), RunState::Aborted);
    const RunSummary watched94 = record(pinsRun(4, 94, u"weekly"_s), pins(94));
    const RunSummary otherWatch = record(pinsRun(5, 94, u"daily"_s), pins(94));
    const RunSummary elsewhere47 = record(pinsRun(6, 47, {}, u"http://b"_s), pins(47));
    // A search watch runs once per phrase.
    const auto search = [](int day, const QString &phrase) {
        // Starts as a run of the watch "cakes"; the kind and the phrase are then set on the start
        // itself.
        RunStart start = pinsRun(day, 47, u"cakes"_s);
        start.kind = TableKind::KeywordSearch;
        start.query.phrase = phrase;
        return start;
    };
    // No rows are written for the searches, as finding the previous run does not need them. The
    // cake run is recorded between the two pie runs and must not be taken for the second one.
    const RunSummary firstPie = record(search(7, u"pie"_s), {});
    record(search(8, u"cake"_s), {});
    const RunSummary secondPie = record(search(8, u"pie"_s), {});
    struct Previous
    {
        const char *name;
        RunSummary run;
        // Empty where no earlier run qualifies.
        std::optional<qint64> previous;
    };
    // A watch's run looks for its own watch whatever the depth: watched94 of day 4 finds watched47
    // of day 0. A harvest by hand needs the same Max Results: byHand94 of day 2 passes over the
    // runs of 47, while elsewhere47 of day 6 finds byHand47 of day 1.
    for (const Previous &expected : {
             // Past the aborted run of its watch and the hand harvests of its query, however deep.
             Previous{"a watch's run", watched94, watched47.id},
             // Not the watch's run of 94 rows, nor an earlier harvest of 47 rows of the same query.
             Previous{"the first of its depth", byHand94, std::nullopt},
             Previous{"the first of its watch", otherWatch, std::nullopt},
             // The site does not count.
             Previous{"a harvest of another site", elsewhere47, byHand47.id},
             Previous{"a phrase of a search watch", secondPie, firstPie.id},
         }) {
        SCOPED_TRACE(expected.name);
        const std::optional<RunSummary> previous = valueOf(store()->reader.previousRun(expected.run));
        EXPECT_EQ(previous ? std::optional(previous->id) : std::nullopt, expected.previous);
    }

    // The same lookup from outside the fixture's store, given only the file and a run's id; it
    // must settle on the same previous run as the reader did.
    const Result<RunComparison::Trend> trend =
        HistoryTasks::compareWithPrevious(HistoryPlace{m_dir.filePath(u"history.sqlite"_s)}, watched94.id);
    ASSERT_TRUE(trend) << worded(trend).toStdString();
    EXPECT_EQ(trend->older.id, watched47.id);
    // The two refusals differ in what they say was searched: kind, query and Max Results for a
    // harvest by hand, the watch by name for a watch's run.
    EXPECT_EQ(worded(HistoryTasks::compareWithPrevious(HistoryPlace{m_dir.filePath(u"history.sqlite"_s)},
                                                       byHand94.id)),
              u"Run 3 has no earlier run of its kind, query and Max Results that ended done in "_s +
                  m_dir.filePath(u"history.sqlite"_s) + u'.');
    EXPECT_EQ(worded(HistoryTasks::compareWithPrevious(HistoryPlace{m_dir.filePath(u"history.sqlite"_s)},
                                                       otherWatch.id)),
              u"Run 6 has no earlier run of its watch \"daily\" that ended done in "_s +
                  m_dir.filePath(u"history.sqlite"_s) + u'.');
}

TEST_F(RunComparisonTest, ItemsOfTheDeeperRunPastTheOtherRunsRowsAreOutsideAndComeLast)
{
    // Likes rise from 10 to 50, so the order of the rows within a status shows that they are
    // sorted by Likes and not by rank.
    const QStringList a = pin(u"a"_s, u"10"_s, u"https://p/a"_s);
    const QStringList b = pin(u"b"_s, u"20"_s, u"https://p/b"_s);
    const QStringList c = pin(u"c"_s, u"30"_s, u"https://p/c"_s);
    const QStringList d = pin(u"d"_s, u"40"_s, u"https://p/d"_s);
    const QStringList e = pin(u"e"_s, u"50"_s, u"https://p/e"_s);
    struct Depths
    {
        const char *name;
        int olderMaxResults;
        QList<QStringList> older;
        int newerMaxResults;
        QList<QStringList> newer;
        QList<QStringList> expected; // User, Status, Rank before, Rank now
        // Max Results of the older and the newer run, or nothing where they are equal.
        std::optional<std::pair<int, int>> differentDepths;
    };
    // In the first case the older run holds ranks 1 and 2 only. c, at rank 1 now, would have been
    // seen there and is new; d and e, at ranks 3 and 4, lie past it, so whether they are new
    // cannot be told and they are outside. b is gone, since the deeper run did not list it. The
    // second case swaps the runs: outside rows then carry Rank before.
    for (const Depths &depths : {
             Depths{"the newer run looked deeper",
                    2,
                    {a, b},
                    4,
                    {c, a, d, e},
                    {{u"a"_s, u"stayed"_s, u"1"_s, u"2"_s},
                     {u"c"_s, u"new"_s, u""_s, u"1"_s},
                     {u"b"_s, u"gone"_s, u"2"_s, u""_s},
                     {u"e"_s, u"outside"_s, u""_s, u"4"_s},
                     {u"d"_s, u"outside"_s, u""_s, u"3"_s}},
                    std::pair(2, 4)},
             Depths{"the older run looked deeper",
                    4,
                    {c, a, d, e},
                    2,
                    {a, b},
                    {{u"a"_s, u"stayed"_s, u"2"_s, u"1"_s},
                     {u"b"_s, u"new"_s, u""_s, u"2"_s},
                     {u"c"_s, u"gone"_s, u"1"_s, u""_s},
                     {u"e"_s, u"outside"_s, u"4"_s, u""_s},
                     {u"d"_s, u"outside"_s, u"3"_s, u""_s}},
                    std::pair(4, 2)},
             // Depth is the Max Results asked for: a run that got fewer rows looked as deep.
             Depths{"both asked for as many",
                    4,
                    {a, b},
                    4,
                    {c, a, d, e},
                    {{u"a"_s, u"stayed"_s, u"1"_s, u"2"_s},
                     {u"e"_s, u"new"_s, u""_s, u"4"_s},
                     {u"d"_s, u"new"_s, u""_s, u"3"_s},
                     {u"c"_s, u"new"_s, u""_s, u"1"_s},
                     {u"b"_s, u"gone"_s, u"2"_s, u""_s}},
                    std::nullopt},
         }) {
        SCOPED_TRACE(depths.name);
        // Runs of different Max Results still compare; the difference is reported through
        // differentDepths, checked below.
        const RunSummary older = record(pinsRun(0, depths.olderMaxResults), depths.older);
        const RunSummary newer = record(pinsRun(7, depths.newerMaxResults), depths.newer);
        const Result<RunComparison::Trend> trend = store()->reader.compare(older, newer);
        ASSERT_TRUE(trend) << worded(trend).toStdString();
        EXPECT_EQ(columnsOf(*trend->table, {u"User"_s, u"Status"_s, u"Rank before"_s, u"Rank now"_s}),
                  depths.expected);
        const std::optional<RunComparison::Trend::Depths> different = trend->differentDepths();
        EXPECT_EQ(different ? std::optional(std::pair(different->older, different->newer)) : std::nullopt,
                  depths.differentDepths);
    }
}

TEST_F(RunComparisonTest, OnlyRunsOfOneKindCompareAndPreviousIsTheLatestEarlierOfItsQuery)
{
    const RunSummary first =
        record(TableKind::PopularPins, Monday, {pin(u"ann"_s, u"1"_s, u"https://p/1"_s)});
    // Sorted by another column, and so another query. It lies between first and second in time,
    // and second must still find first.
    const RunSummary otherQuery =
        record(TableKind::PopularPins, Monday.addDays(1), {pin(u"ann"_s, u"1"_s, u"https://p/1"_s)}, 2);
    const RunSummary second =
        record(TableKind::PopularPins, Monday.addDays(2), {pin(u"ann"_s, u"2"_s, u"https://p/1"_s)});
    const RunSummary third =
        record(TableKind::PopularPins, Monday.addDays(3), {pin(u"ann"_s, u"3"_s, u"https://p/1"_s)});
    EXPECT_EQ(valueOf(store()->reader.previousRun(third)).value_or(RunSummary{}).id, second.id);
    EXPECT_EQ(valueOf(store()->reader.previousRun(second)).value_or(RunSummary{}).id, first.id);
    // Finding no earlier run is a result without a run, not an error, so valueOf can be used here
    // too.
    EXPECT_EQ(valueOf(store()->reader.previousRun(first)), std::nullopt);
    EXPECT_EQ(valueOf(store()->reader.previousRun(otherQuery)), std::nullopt);

    const RunSummary pinners = record(TableKind::TopPinners, Monday.addDays(4), {});
    // The kinds alone decide: the run of Top Pinners has no rows, and the comparison is still
    // refused, with both kinds named.
    const Result<RunComparison::Trend> twoKinds = store()->reader.compare(third, pinners);
    EXPECT_FALSE(twoKinds);
    EXPECT_EQ(worded(twoKinds),
              u"Only runs of one kind compare; these are of Popular Pins and of Top Pinners."_s);
}

} // namespace
