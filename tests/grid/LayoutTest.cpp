/*
 * Takes a grid layout to an INI file and back, and carries sorting and grouping between a layout
 * and a row view. A designed layout is changed or filled from a view, stored, then restored with
 * the expected column count, which yields an empty optional when the file is missing or was stored
 * for another count. Only sorting and grouping are applied to the view, so its filter has to
 * survive.
 */
#include "GridLayout.h"
#include "ResultTable.h"
#include "RowProjection.h"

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
    // Goes with the line above: columns 0 and 4 trade places, so no position is claimed twice.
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
    EXPECT_EQ(GridLayout::restore(path, 9), layout);
    EXPECT_FALSE(GridLayout::restore(path, 8).has_value()) << "a file of another table is not applied";
    EXPECT_FALSE(GridLayout::restore(dir.filePath(u"missing.ini"_s), 9).has_value());
}

TEST(LayoutTest, StoringReplacesTheFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"topgriddata.ini"_s);
    {
        // The inner scope closes the file, so the stale text is on disk before store writes to the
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
    RowProjection view(&table);
    table.appendRows({{u"a"_s, u"u"_s, u""_s, u"1"_s, u"2000"_s}, {u"b"_s, u"v"_s, u""_s, u"2"_s, u"3"_s}});
    GridLayout designed = GridLayout::designed(table.columnCount(), 900);
    // Taken while the view has no sorting or grouping, so applying it later must clear both.
    designed.takeSortingAndGrouping(view);
    ASSERT_TRUE(designed.store(path));

    // Likes are 2000 and 3, so one row passes; it is the row still counted at the end.
    view.addThreshold(4, u"> 1000"_s);
    view.sortByColumn(3, false);
    view.groupByColumn(0);
    const TableFilter filter = view.filter();
    GridLayout::restore(path, table.columnCount())->applySortingAndGrouping(view);

    EXPECT_TRUE(view.sortKeys().isEmpty());
    EXPECT_TRUE(view.groupColumns().isEmpty());
    EXPECT_EQ(view.filter(), filter);
    EXPECT_EQ(view.rowCount(), 1);
}

TEST(LayoutTest, SortingAndGroupingTravelThroughALayout)
{
    ResultTable table(TableKind::KeywordSearch);
    RowProjection view(&table);
    view.setSortKeys({{4, true}, {1, false}});
    view.setGroupColumns({0, 3});
    GridLayout layout = GridLayout::designed(table.columnCount(), 900);
    layout.takeSortingAndGrouping(view);
    // A separate view on an empty table shows that the layout alone carries the settings.
    ResultTable other(TableKind::KeywordSearch);
    RowProjection otherView(&other);
    layout.applySortingAndGrouping(otherView);
    EXPECT_EQ(otherView.sortKeys(), view.sortKeys());
    EXPECT_EQ(otherView.groupColumns(), view.groupColumns());
}

} // namespace
