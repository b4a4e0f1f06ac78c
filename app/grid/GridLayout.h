#pragma once

#include <QList>
#include <QString>

#include <optional>

class RowProjection;

enum class SortDirection
{
    None,
    Ascending,
    Descending
};

// What a layout keeps of one column, indexed by designed position.
struct ColumnLayout
{
    int visualIndex = 0;
    bool visible = true;
    int width = 100;
    SortDirection sort = SortDirection::None;
    int sortIndex = -1;                // order among the sorted columns, -1 when unsorted
    int groupIndex = -1;               // order among the grouped columns, -1 when not grouped
    bool visibleBeforeGrouping = true; // grouping hides a column; ungrouping brings this back

    bool operator==(const ColumnLayout &) const = default;
};

// A view's layout: column order, visibility, widths, sorting and grouping. Never the filter.
class GridLayout
{
public:
    QList<ColumnLayout> columns;
    bool groupByBoxVisible = true;

    // The designed layout for a table of columnCount columns with the given total width.
    static GridLayout designed(int columnCount, int totalWidth);

    // Replaces the file with this layout (an INI file).
    bool store(const QString &iniPath) const;
    // The layout a file holds; nothing when it is missing or does not fit columnCount.
    static std::optional<GridLayout> restore(const QString &iniPath, int columnCount);

    // Writes a view's sorting and grouping into the columns, and gives them back to a view.
    void takeSortingAndGrouping(const RowProjection &rows);
    void applySortingAndGrouping(RowProjection &rows) const;

    bool operator==(const GridLayout &) const = default;
};
