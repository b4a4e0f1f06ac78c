/*
 * Checks that a grid layout survives being written to a file and read back, and that sorting and
 * grouping pass between a table and a layout. A table writes both into a GridLayout, the layout is
 * stored and later restored by path and column count, and a table applies the result. The tests
 * that touch files each work in their own temporary directory.
 */
#include "GridLayout.h"
#include "ResultTable.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(LayoutTest, StoreAndRestoreRoundTrip)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"datagriddata.ini"_s);
    GridLayout layout = GridLayout::designed(9, 900);
    layout.columns[4].visualIndex = 0;
    layout.columns[0].visualIndex = 4;
    layout.columns[2].visible = false;
    layout.columns[1].width = 250;
    layout.columns[4].sort = SortDirection::Descending;
    layout.columns[4].sortIndex = 0;
    layout.columns[0].groupIndex = 0;
    layout.columns[0].visible = false;
    layout.columns[0].visibleBeforeGrouping = true;
    layout.groupByBoxVisible = false;
    ASSERT_TRUE(layout.store(path));
    // restore gives an optional, so an empty result fails this comparison just as a differing
    // field does.
    EXPECT_EQ(GridLayout::restore(path, 9), layout);
    EXPECT_FALSE(GridLayout::restore(path, 8).has_value()) << "a file of another table is not applied";
    EXPECT_FALSE(GridLayout::restore(dir.filePath(u"missing.ini"_s), 9).has_value());
}

TEST(LayoutTest, StoringReplacesTheFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"topgriddata.ini"_s);
    {
        // The inner scope closes the file, so the old text is on disk before store writes to the
        // same path.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Stale]\nKey=1\n");
    }
    ASSERT_TRUE(GridLayout::designed(10, 1000).store(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains("Stale"));
}

TEST(LayoutTest, RestoringSortingAndGroupingKeepsTheFilter)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"datagriddata.ini"_s);
    ResultTable table(TableKind::PopularPins);
    table.appendRows({{u"a"_s, u"u"_s, u""_s, u"1"_s, u"2000"_s}, {u"b"_s, u"v"_s, u""_s, u"2"_s, u"3"_s}});
    GridLayout designed = GridLayout::designed(table.columnCount(), 900);
    // Taken before any sorting or grouping, so applying it later has to clear both.
    table.writeSortingAndGrouping(designed);
    ASSERT_TRUE(designed.store(path));

    table.addThreshold(4, u"> 1000"_s);
    table.sortByColumn(3, false);
    table.groupByColumn(0);
    const TableFilter filter = table.filter();
    table.applySortingAndGrouping(*GridLayout::restore(path, table.columnCount()));

    EXPECT_TRUE(table.sortKeys().isEmpty());
    EXPECT_TRUE(table.groupColumns().isEmpty());
    EXPECT_EQ(table.filter(), filter);
    // The threshold > 1000 keeps the row with 2000 and hides the one with 3; with the grouping
    // gone, no group row adds to the count.
    EXPECT_EQ(table.rowCount(), 1);
}

TEST(LayoutTest, SortingAndGroupingTravelThroughALayout)
{
    ResultTable table(TableKind::KeywordSearch);
    // Column 4 descending ranks before column 1 ascending. The list comparisons below also fail if
    // the order of the keys or groups is lost.
    table.setSortKeys({{4, true}, {1, false}});
    table.setGroupColumns({0, 3});
    GridLayout layout = GridLayout::designed(table.columnCount(), 900);
    table.writeSortingAndGrouping(layout);
    ResultTable other(TableKind::KeywordSearch);
    other.applySortingAndGrouping(layout);
    EXPECT_EQ(other.sortKeys(), table.sortKeys());
    EXPECT_EQ(other.groupColumns(), table.groupColumns());
}

} // namespace
