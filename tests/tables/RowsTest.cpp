#include "ResultTable.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int category = 0;
constexpr int user = 1;
constexpr int comments = 3;
constexpr int likes = 4;

// Texts of a column in the order the rows show them (group rows as "#").
QStringList shownColumn(const ResultTable &table, int column)
{
    QStringList texts;
    for (int row = 0; row < table.rowCount(); ++row) {
        const int record = table.recordAt(row);
        texts.append(record < 0 ? u"#"_s : table.cellText(record, column));
    }
    return texts;
}

ResultTable *pins(const QList<QStringList> &rows)
{
    auto *table = new ResultTable(TableKind::PopularPins);
    table->appendRows(rows);
    return table;
}

TEST(RowsTest, NumberSortPutsEmptyCellsFirstAndKeepsTiesInOrder)
{
    std::unique_ptr<ResultTable> table(pins({{u"a"_s, u"1"_s, u""_s, u""_s, u"10"_s},
                                             {u"b"_s, u"2"_s, u""_s, u""_s, u"9"_s},
                                             {u"c"_s, u"3"_s, u""_s, u""_s, u""_s},
                                             {u"d"_s, u"4"_s, u""_s, u""_s, u"10"_s},
                                             {u"e"_s, u"5"_s}}));
    table->sortByColumn(likes, false);
    EXPECT_EQ(shownColumn(*table, category), QStringList({u"c"_s, u"e"_s, u"b"_s, u"a"_s, u"d"_s}));
    table->sortByColumn(likes, false);
    EXPECT_EQ(table->sortKeys(), QList<SortKey>({{likes, true}}));
    EXPECT_EQ(shownColumn(*table, category), QStringList({u"a"_s, u"d"_s, u"b"_s, u"c"_s, u"e"_s}));
    table->clearSorting();
    EXPECT_EQ(shownColumn(*table, category), QStringList({u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s}));
}

TEST(RowsTest, TextSortIsNaturalAndCaseInsensitive)
{
    const QStringList users = {u"user10"_s, u"User2"_s,  u"apple"_s, u"user1"_s, u"Banana"_s,
                               u""_s,       u"user02"_s, u"a b"_s,   u"ab"_s};
    QList<QStringList> rows;
    for (const QString &name : users)
        rows.append({u"c"_s, name});
    std::unique_ptr<ResultTable> table(pins(rows));
    table->sortByColumn(user, false);
    EXPECT_EQ(shownColumn(*table, user), QStringList({u""_s, u"a b"_s, u"ab"_s, u"apple"_s, u"Banana"_s,
                                                      u"user1"_s, u"User2"_s, u"user02"_s, u"user10"_s}));
}

TEST(RowsTest, ShiftClickAddsSortColumns)
{
    std::unique_ptr<ResultTable> table(pins({{u"b"_s, u"x"_s, u""_s, u"1"_s},
                                             {u"a"_s, u"y"_s, u""_s, u"2"_s},
                                             {u"b"_s, u"z"_s, u""_s, u"3"_s},
                                             {u"a"_s, u"w"_s, u""_s, u"4"_s}}));
    table->sortByColumn(category, false);
    table->sortByColumn(comments, true);
    table->sortByColumn(comments, true);
    EXPECT_EQ(table->sortKeys(), QList<SortKey>({{category, false}, {comments, true}}));
    EXPECT_EQ(shownColumn(*table, user), QStringList({u"w"_s, u"y"_s, u"z"_s, u"x"_s}));
    table->sortByColumn(user, false);
    EXPECT_EQ(table->sortKeys(), QList<SortKey>({{user, false}}));
}

TEST(RowsTest, TopPinnersBoardsSortsByItsNumberText)
{
    // Text columns sort in natural order, so the whole-number texts of "Boards" order by value.
    ResultTable table(TableKind::TopPinners);
    table.appendRows({{u"a"_s, u""_s, u""_s, u"5"_s, u""_s, u"100"_s},
                      {u"b"_s, u""_s, u""_s, u"40"_s, u""_s, u"20"_s},
                      {u"c"_s, u""_s, u""_s, u"300"_s, u""_s, u"3"_s}});
    table.sortByColumn(5, false);
    EXPECT_EQ(shownColumn(table, 5), QStringList({u"3"_s, u"20"_s, u"100"_s}));
    table.sortByColumn(3, false);
    EXPECT_EQ(shownColumn(table, 3), QStringList({u"5"_s, u"40"_s, u"300"_s}));
}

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
    EXPECT_FALSE(table->groupByColumn(2)) << "Description does not group";
    ASSERT_TRUE(table->groupByColumn(category));
    EXPECT_EQ(table->rowCount(), 3);
    EXPECT_EQ(table->recordCount(), 5);
    const GroupRowInfo first = table->groupRowInfo(0);
    EXPECT_EQ(first.value, u"Art"_s);
    EXPECT_EQ(first.recordCount, 2);
    EXPECT_FALSE(first.expanded);
    table->setGroupExpanded(2, true); // Food
    EXPECT_EQ(shownColumn(*table, user), QStringList({u"#"_s, u"#"_s, u"#"_s, u"u2"_s, u"u5"_s}));
    EXPECT_EQ(table->rowLevel(3), 1);
    table->setAllGroupsExpanded(true);
    EXPECT_EQ(table->rowCount(), 8);
    table->setAllGroupsExpanded(false);
    EXPECT_EQ(table->rowCount(), 3);
    table->ungroupColumn(category);
    EXPECT_EQ(table->rowCount(), 5);
}

TEST(RowsTest, NestedGroupsFollowTheSortDirectionOfTheirColumn)
{
    std::unique_ptr<ResultTable> table(pins(categoryRows()));
    table->groupByColumn(category);
    table->groupByColumn(comments);
    table->setSortKeys({{category, true}});
    table->setAllGroupsExpanded(true);
    QStringList groups;
    for (int row = 0; row < table->rowCount(); ++row) {
        if (table->isGroupRow(row))
            groups.append(QString::number(table->groupRowInfo(row).level) + table->groupRowInfo(row).value);
    }
    EXPECT_EQ(groups,
              QStringList({u"0Food"_s, u"12"_s, u"15"_s, u"0Cars"_s, u"14"_s, u"0Art"_s, u"11"_s, u"13"_s}));
}

TEST(RowsTest, ExpandedGroupsStayExpandedWhileRowsArrive)
{
    std::unique_ptr<ResultTable> table(pins(categoryRows()));
    table->groupByColumn(category);
    table->setGroupExpanded(0, true);
    table->appendRow({u"ART"_s, u"u6"_s});
    EXPECT_EQ(table->groupRowInfo(0).recordCount, 3);
    EXPECT_EQ(table->rowCount(), 6);
}

TEST(RowsTest, PlainAppendsAnnounceOnlyTheNewRows)
{
    ResultTable table(TableKind::PopularPins);
    QSignalSpy appended(&table, &ResultTable::rowsAppended);
    QSignalSpy reset(&table, &ResultTable::rowsReset);
    table.appendRow({u"a"_s});
    table.beginUpdate();
    const int record = table.appendRecord();
    table.setCellText(record, likes, u"5"_s);
    table.appendRecord();
    EXPECT_EQ(appended.size(), 1) << "nothing is announced inside a batch";
    table.endUpdate();
    table.appendRows({{u"b"_s}, {u"c"_s}});
    ASSERT_EQ(appended.size(), 3);
    EXPECT_EQ(appended.at(1), QVariantList({1, 2}));
    EXPECT_EQ(appended.at(2), QVariantList({3, 2}));
    EXPECT_EQ(reset.size(), 0);
    table.sortByColumn(category, false);
    EXPECT_EQ(reset.size(), 1);
}

TEST(RowsTest, RecordFilledAfterItWasAppendedShowsOnceItPassesTheFilter)
{
    ResultTable table(TableKind::PopularPins);
    table.appendRow({u"old"_s, u"o"_s, u""_s, u""_s, u"50"_s});
    table.addThreshold(likes, u"> 10"_s);
    QSignalSpy appended(&table, &ResultTable::rowsAppended);
    QSignalSpy reset(&table, &ResultTable::rowsReset);
    QSignalSpy changed(&table, &ResultTable::recordChanged);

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
    EXPECT_EQ(reset.size(), 1);
    EXPECT_EQ(table.rowCount(), 1);

    table.setCellText(0, user, u"older"_s);
    EXPECT_EQ(reset.size(), 2) << "a write to an earlier record under a filter rebuilds the rows";
}

TEST(RowsTest, FocusedRowLookupFindsRecordsAndHiddenOnesAreMinusOne)
{
    std::unique_ptr<ResultTable> table(pins(categoryRows()));
    table->setSortKeys({{comments, true}});
    EXPECT_EQ(table->rowOfRecord(4), 0);
    EXPECT_EQ(table->recordAt(0), 4);
    table->addThreshold(comments, u"> 3"_s);
    EXPECT_EQ(table->rowOfRecord(0), -1);
    EXPECT_EQ(table->recordAt(99), -1);
}

} // namespace
