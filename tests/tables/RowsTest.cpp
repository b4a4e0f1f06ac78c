/*
 * Exercises the path from records in a ResultTable to the rows a RowProjection shows: sorting,
 * grouping, filtering, and the signals sent when records arrive, change or go. Tests fill a table,
 * attach a view, and compare the visible texts or record numbers with a hand-worked order. A row
 * is a place in the view and a record a place in the table, and the two differ as soon as a sort,
 * group or filter is active. Signal spies are created after the setup they should not count.
 */
#include "EdgeCounts.h"
#include "ResultTable.h"
#include "RowProjection.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Column positions in the PopularPins table; the description at position 2 has no constant here.
constexpr int category = 0;
constexpr int user = 1;
constexpr int comments = 3;
constexpr int likes = 4;
constexpr int repins = 5;

// Texts of a column in the order the rows show them (group rows as "#").
QStringList shownColumn(const RowProjection &view, int column)
{
    QStringList texts;
    for (int row = 0; row < view.rowCount(); ++row) {
        // A group row has no record and yields a negative number, which must not reach cellText.
        const int record = view.recordAt(row);
        texts.append(record < 0 ? u"#"_s : view.table().cellText(record, column));
    }
    return texts;
}

// The caller owns the table. Tests hold it in a unique_ptr declared before the view, so the view
// is destroyed first.
ResultTable *pins(const QList<QStringList> &rows)
{
    auto *table = new ResultTable(TableKind::PopularPins);
    table->appendRows(rows);
    return table;
}

TEST(RowsTest, NumberSortPutsEmptyCellsFirstAndKeepsTiesInOrder)
{
    // Records a and d tie at 10, c has an empty likes cell, and e ends before that column. Both c
    // and e count as empty and sort below 9.
    std::unique_ptr<ResultTable> table(pins({{u"a"_s, u"1"_s, u""_s, u""_s, u"10"_s},
                                             {u"b"_s, u"2"_s, u""_s, u""_s, u"9"_s},
                                             {u"c"_s, u"3"_s, u""_s, u""_s, u""_s},
                                             {u"d"_s, u"4"_s, u""_s, u""_s, u"10"_s},
                                             {u"e"_s, u"5"_s}}));
    RowProjection view(table.get());
    view.sortByColumn(likes, false);
    EXPECT_EQ(shownColumn(view, category), QStringList({u"c"_s, u"e"_s, u"b"_s, u"a"_s, u"d"_s}));
    // Sorting again by the same column turns the direction. The tied a and d still keep the order
    // they were added in, so descending is not simply ascending read backwards.
    view.sortByColumn(likes, false);
    EXPECT_EQ(view.sortKeys(), QList<SortKey>({{likes, true}}));
    EXPECT_EQ(shownColumn(view, category), QStringList({u"a"_s, u"d"_s, u"b"_s, u"c"_s, u"e"_s}));
    view.clearSorting();
    EXPECT_EQ(shownColumn(view, category), QStringList({u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s}));
}

struct EdgeCountSort
{
    // Becomes the last part of the test name, so it must be unique and hold only characters
    // GoogleTest accepts there.
    const char *name;
    int column;
    bool wholeOnly; // whole numbers alone sort without the comparison of mixed values
};

// GoogleTest finds this overload by the argument's type and prints the name instead of the raw
// bytes of the struct.
void PrintTo(const EdgeCountSort &sort, std::ostream *os)
{
    *os << sort.name;
}

class EdgeCountSortTest : public ::testing::TestWithParam<EdgeCountSort>
{
};

// Uses the counts at the edge of 64-bit and double precision. Neighbours such as 9007199254740992
// and 9007199254740993 would tie if they were compared as doubles, and the order and the group
// count below would both be wrong.
TEST_P(EdgeCountSortTest, SortsByExactValueAndKeepsTiesInOrder)
{
    // Two copies of every count, added from the largest down.
    std::vector<EdgeCount> counts;
    for (const EdgeCount &count : edgeCounts) {
        // The mixed cases take all 12 counts, and the whole-only cases take the 8 marked whole.
        if (count.whole || !GetParam().wholeOnly)
            counts.push_back(count);
    }
    ResultTable table(TableKind::PopularPins);
    for (const QString &copy : {u"first"_s, u"second"_s}) {
        // Going from the largest down means an ascending sort has to move the rows. All of "first"
        // is added before "second", which fixes the expected order within each tie.
        for (auto count = counts.rbegin(); count != counts.rend(); ++count) {
            QStringList row = {copy, u"u"_s, u"d"_s, u"0"_s, u"0"_s, u"0"_s};
            row[GetParam().column] = QString::fromUtf16(count->written);
            table.appendRow(row);
        }
    }
    QStringList ascending;
    // The expected text is the shown form, which can differ from the written one: -1e19 is shown
    // as -10000000000000000000. Each text appears twice, once per copy.
    for (const EdgeCount &count : counts)
        ascending << QString::fromUtf16(count.shown) << QString::fromUtf16(count.shown);
    QStringList descending = ascending;
    std::reverse(descending.begin(), descending.end());
    QStringList copies;
    // Used for both directions, since a stable sort leaves "first" ahead of "second" whichever way
    // the values run.
    for (std::size_t i = 0; i < counts.size(); ++i)
        copies << u"first"_s << u"second"_s;

    RowProjection view(&table);
    view.sortByColumn(GetParam().column, false);
    EXPECT_EQ(shownColumn(view, GetParam().column), ascending);
    EXPECT_EQ(shownColumn(view, category), copies);
    view.sortByColumn(GetParam().column, false);
    EXPECT_EQ(shownColumn(view, GetParam().column), descending);
    EXPECT_EQ(shownColumn(view, category), copies);
    ASSERT_TRUE(view.groupByColumn(GetParam().column));
    // New groups start collapsed, so the rows are the group rows alone: 12 for the mixed cases and
    // 8 for the whole-only ones.
    EXPECT_EQ(view.rowCount(), static_cast<int>(counts.size())) << "one group a value";
}

INSTANTIATE_TEST_SUITE_P(Counts, EdgeCountSortTest,
                         ::testing::Values(EdgeCountSort{"LikesMixed", likes, false},
                                           EdgeCountSort{"RepinsMixed", repins, false},
                                           EdgeCountSort{"LikesWholeOnly", likes, true},
                                           EdgeCountSort{"RepinsWholeOnly", repins, true}),
                         [](const ::testing::TestParamInfo<EdgeCountSort> &testCase) {
                             return std::string(testCase.param.name);
                         });

TEST(RowsTest, TextSortIsNaturalAndCaseInsensitive)
{
    const QStringList users = {u"user10"_s, u"User2"_s,  u"apple"_s, u"user1"_s, u"Banana"_s,
                               u""_s,       u"user02"_s, u"a b"_s,   u"ab"_s};
    QList<QStringList> rows;
    for (const QString &name : users)
        rows.append({u"c"_s, name});
    std::unique_ptr<ResultTable> table(pins(rows));
    RowProjection view(table.get());
    view.sortByColumn(user, false);
    // "User2" and "user02" compare equal, since case and leading zeros do not count, so they stay
    // in the order they were added. Both come before "user10" because 2 is less than 10. The space
    // in "a b" does count and places it before "ab".
    EXPECT_EQ(shownColumn(view, user), QStringList({u""_s, u"a b"_s, u"ab"_s, u"apple"_s, u"Banana"_s,
                                                    u"user1"_s, u"User2"_s, u"user02"_s, u"user10"_s}));
}

TEST(RowsTest, ShiftClickAddsSortColumns)
{
    std::unique_ptr<ResultTable> table(pins({{u"b"_s, u"x"_s, u""_s, u"1"_s},
                                             {u"a"_s, u"y"_s, u""_s, u"2"_s},
                                             {u"b"_s, u"z"_s, u""_s, u"3"_s},
                                             {u"a"_s, u"w"_s, u""_s, u"4"_s}}));
    RowProjection view(table.get());
    view.sortByColumn(category, false);
    view.sortByColumn(comments, true);
    // Adding a column that is already a key turns its direction and keeps its rank. Within
    // category a the comments then run 4, 2 (w, y), and within b 3, 1 (z, x).
    view.sortByColumn(comments, true);
    EXPECT_EQ(view.sortKeys(), QList<SortKey>({{category, false}, {comments, true}}));
    EXPECT_EQ(shownColumn(view, user), QStringList({u"w"_s, u"y"_s, u"z"_s, u"x"_s}));
    // Without the add flag, the clicked column replaces all earlier keys.
    view.sortByColumn(user, false);
    EXPECT_EQ(view.sortKeys(), QList<SortKey>({{user, false}}));
}

TEST(RowsTest, TopPinnersBoardsSortsByItsNumberText)
{
    // Text columns sort in natural order, so the whole-number texts of "Boards" order by value.
    ResultTable table(TableKind::TopPinners);
    RowProjection view(&table);
    table.appendRows({{u"a"_s, u""_s, u""_s, u"5"_s, u""_s, u"100"_s},
                      {u"b"_s, u""_s, u""_s, u"40"_s, u""_s, u"20"_s},
                      {u"c"_s, u""_s, u""_s, u"300"_s, u""_s, u"3"_s}});
    view.sortByColumn(5, false);
    // Comparing character by character would give 100, 20, 3, which is also the order the rows
    // were added in.
    EXPECT_EQ(shownColumn(view, 5), QStringList({u"3"_s, u"20"_s, u"100"_s}));
    view.sortByColumn(3, false);
    EXPECT_EQ(shownColumn(view, 3), QStringList({u"5"_s, u"40"_s, u"300"_s}));
}

// "Art" and "art" differ only in case and fall into one group, so five records make three groups.
// The comments 1 to 5 are distinct and identify each record.
QList<QStringList> categoryRows()
{
    return {{u"Art"_s, u"u1"_s, u""_s, u"1"_s},
            {u"Food"_s, u"u2"_s, u""_s, u"2"_s},
            {u"art"_s, u"u3"_s, u""_s, u"3"_s},
            {u"Cars"_s, u"u4"_s, u""_s, u"4"_s},
            {u"Food"_s, u"u5"_s, u""_s, u"5"_s}};
}

TEST(RowsTest, GroupRowsCountAndCollapsedRowsDoNot)
{
    std::unique_ptr<ResultTable> table(pins(categoryRows()));
    RowProjection view(table.get());
    EXPECT_FALSE(view.groupByColumn(2)) << "Description does not group";
    ASSERT_TRUE(view.groupByColumn(category));
    EXPECT_EQ(view.rowCount(), 3);
    EXPECT_EQ(table->recordCount(), 5);
    const GroupRowInfo first = view.groupRowInfo(0);
    // The group shows the spelling of its first record, "Art", not the later "art".
    EXPECT_EQ(first.value, u"Art"_s);
    EXPECT_EQ(first.recordCount, 2);
    EXPECT_FALSE(first.expanded);
    // With every group collapsed, row 2 is the third group. Expanding it adds u2 and u5 below, at
    // level 1.
    view.setGroupExpanded(2, true); // Food
    EXPECT_EQ(shownColumn(view, user), QStringList({u"#"_s, u"#"_s, u"#"_s, u"u2"_s, u"u5"_s}));
    EXPECT_EQ(view.rowLevel(3), 1);
    view.setAllGroupsExpanded(true);
    // Three group rows and five records. Collapsing leaves the 3 group rows, and ungrouping leaves
    // the 5 records.
    EXPECT_EQ(view.rowCount(), 8);
    view.setAllGroupsExpanded(false);
    EXPECT_EQ(view.rowCount(), 3);
    view.ungroupColumn(category);
    EXPECT_EQ(view.rowCount(), 5);
}

TEST(RowsTest, NestedGroupsFollowTheSortDirectionOfTheirColumn)
{
    std::unique_ptr<ResultTable> table(pins(categoryRows()));
    RowProjection view(table.get());
    view.groupByColumn(category);
    view.groupByColumn(comments);
    view.setSortKeys({{category, true}});
    view.setAllGroupsExpanded(true);
    QStringList groups;
    for (int row = 0; row < view.rowCount(); ++row) {
        // Each entry is the level followed by the value, so "12" is level 1 with comments 2.
        // Category runs descending by its sort key, while comments, which has no key, runs
        // ascending inside each category.
        if (view.isGroupRow(row))
            groups.append(QString::number(view.groupRowInfo(row).level) + view.groupRowInfo(row).value);
    }
    EXPECT_EQ(groups,
              QStringList({u"0Food"_s, u"12"_s, u"15"_s, u"0Cars"_s, u"14"_s, u"0Art"_s, u"11"_s, u"13"_s}));
}

TEST(RowsTest, ExpandedGroupsStayExpandedWhileRowsArrive)
{
    std::unique_ptr<ResultTable> table(pins(categoryRows()));
    RowProjection view(table.get());
    view.groupByColumn(category);
    view.setGroupExpanded(0, true);
    // "ART" joins the open Art group, which now has 3 records. With the three group rows that
    // makes 6 rows, which holds only if the group stayed open.
    table->appendRow({u"ART"_s, u"u6"_s});
    EXPECT_EQ(view.groupRowInfo(0).recordCount, 3);
    EXPECT_EQ(view.rowCount(), 6);
}

TEST(RowsTest, PlainAppendsAnnounceOnlyTheNewRows)
{
    ResultTable table(TableKind::PopularPins);
    RowProjection view(&table);
    QSignalSpy appended(&view, &RowProjection::rowsInserted);
    QSignalSpy reset(&view, &RowProjection::rowsReset);
    table.appendRow({u"a"_s});
    table.beginUpdate();
    // Both records of the batch are announced together when endUpdate runs, as rows 1 to 2.
    // appendRows likewise sends one signal for its two rows, 3 to 4.
    const int record = table.appendRecord();
    table.setCellText(record, likes, u"5"_s);
    table.appendRecord();
    EXPECT_EQ(appended.size(), 1) << "nothing is announced inside a batch";
    table.endUpdate();
    table.appendRows({{u"b"_s}, {u"c"_s}});
    ASSERT_EQ(appended.size(), 3);
    EXPECT_EQ(appended.at(1), QVariantList({1, 2})) << "first and last row";
    EXPECT_EQ(appended.at(2), QVariantList({3, 4}));
    EXPECT_EQ(reset.size(), 0);
    // Sorting moves existing rows, so it is announced as a reset.
    view.sortByColumn(category, false);
    EXPECT_EQ(reset.size(), 1);
}

TEST(RowsTest, RecordFilledAfterItWasAppendedShowsOnceItPassesTheFilter)
{
    ResultTable table(TableKind::PopularPins);
    RowProjection view(&table);
    table.appendRow({u"old"_s, u"o"_s, u""_s, u""_s, u"50"_s});
    view.addThreshold(likes, u"> 10"_s);
    QSignalSpy appended(&view, &RowProjection::rowsInserted);
    QSignalSpy removed(&view, &RowProjection::rowsRemoved);
    QSignalSpy reset(&view, &RowProjection::rowsReset);
    QSignalSpy changed(&view, &RowProjection::rowsChanged);

    // The new record has no likes yet and fails > 10, so it has no row and writing its user stays
    // silent. Writing 11 inserts it as row 1, a further cell only changes that row, and writing 5
    // removes it again.
    const int record = table.appendRecord();
    table.setCellText(record, user, u"new"_s);
    EXPECT_TRUE(appended.isEmpty());
    table.setCellText(record, likes, u"11"_s);
    ASSERT_EQ(appended.size(), 1);
    EXPECT_EQ(appended.first(), QVariantList({1, 1}));
    table.setCellText(record, comments, u"4"_s);
    EXPECT_EQ(changed.size(), 1);
    EXPECT_TRUE(reset.isEmpty());
    table.setCellText(record, likes, u"5"_s);
    ASSERT_EQ(removed.size(), 1) << "the record leaves its row";
    EXPECT_EQ(removed.first(), QVariantList({1, 1}));
    EXPECT_EQ(view.rowCount(), 1);

    table.setCellText(0, user, u"older"_s);
    ASSERT_EQ(changed.size(), 2) << "an earlier record that still passes changes in its own row";
    EXPECT_EQ(changed.last(), QVariantList({0, 0}));
    EXPECT_TRUE(reset.isEmpty()) << "a written cell never rebuilds the rows of an unsorted view";
}

TEST(RowsTest, FocusedRowLookupFindsRecordsAndHiddenOnesAreMinusOne)
{
    std::unique_ptr<ResultTable> table(pins(categoryRows()));
    RowProjection view(table.get());
    view.setSortKeys({{comments, true}});
    // Comments descending puts record 4, with the value 5, in the first row.
    EXPECT_EQ(view.rowOfRecord(4), 0);
    EXPECT_EQ(view.recordAt(0), 4);
    view.addThreshold(comments, u"> 3"_s);
    // Record 0 has 1 comment and is filtered out. A row number past the end gives -1 as well.
    EXPECT_EQ(view.rowOfRecord(0), -1);
    EXPECT_EQ(view.recordAt(99), -1);
}

// Deleting many scattered records reaches the views as one reset, not one removal per run.
TEST(RowsTest, ScatteredDeletionIsOneResetAndKeepsTheRestInOrder)
{
    QList<QStringList> rows;
    for (int i = 0; i < 200; ++i)
        rows.append({u"C"_s, QString::number(i)});
    ResultTable table(TableKind::PopularPins);
    table.appendRows(rows);
    RowProjection view(&table);
    view.setSortKeys({{user, true}});
    QSignalSpy resets(&view, &RowProjection::rowsReset);
    QSignalSpy removals(&view, &RowProjection::rowsRemoved);
    QList<int> even;
    for (int i = 0; i < 200; i += 2)
        even.append(i);
    table.deleteRecords(even);
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(removals.count(), 0);
    ASSERT_EQ(view.rowCount(), 100);
    for (int row = 0; row < 100; ++row) {
        // The 100 odd records remain and are renumbered from 0, so record k now holds the text 2k
        // + 1. Descending order puts record 99 - row in each row, with the text 2 * (99 - row) + 1
        // = 199 - 2 * row.
        EXPECT_EQ(view.recordAt(row), 99 - row);
        EXPECT_EQ(table.cellText(view.recordAt(row), user), QString::number(199 - 2 * row));
    }
}

} // namespace
