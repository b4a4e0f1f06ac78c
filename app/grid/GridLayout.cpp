/*
 * Holds a grid's layout as one entry per column in designed order and carries it to and from an
 * INI file and a RowProjection. Sort and group order are kept as a rank in each column, so
 * applying them means collecting the ranked columns, ordering them by rank and handing both lists
 * over in one call. Order, visibility and widths are only stored here; the caller reads them from
 * the header and applies them.
 */
#include "GridLayout.h"

#include "ResultTable.h"
#include "RowProjection.h"

#include <QFile>
#include <QSettings>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// These words are what the file holds under SortOrder, so directionOfName has to know each sorted
// one, or a stored direction comes back as unsorted.
QString directionName(SortDirection direction)
{
    switch (direction) {
    case SortDirection::Ascending:
        return u"ascending"_s;
    case SortDirection::Descending:
        return u"descending"_s;
    case SortDirection::None:
        break;
    }
    return u"none"_s;
}

SortDirection directionOfName(const QString &name)
{
    if (name == u"ascending"_s)
        return SortDirection::Ascending;
    if (name == u"descending"_s)
        return SortDirection::Descending;
    return SortDirection::None;
}

} // namespace

GridLayout GridLayout::designed(int columnCount, int totalWidth)
{
    GridLayout layout;
    // Whole pixels with a floor of 20: 5 columns in 803 get 160 each and leave 3 over, while 50
    // columns in 800 get 20 each and exceed the total. Testing the count first avoids a division
    // by zero.
    const int width = columnCount > 0 ? qMax(20, totalWidth / columnCount) : 0;
    for (int i = 0; i < columnCount; ++i) {
        ColumnLayout column;
        column.visualIndex = i;
        column.width = width;
        layout.columns.append(column);
    }
    return layout;
}

bool GridLayout::store(const QString &iniPath) const
{
    // QSettings merges into an existing file, so the old one goes first; otherwise groups of a
    // wider table, say Column5 and up, would stay in it.
    QFile::remove(iniPath);
    QSettings settings(iniPath, QSettings::IniFormat);
    settings.beginGroup(u"View"_s);
    settings.setValue(u"ColumnCount"_s, columns.size());
    settings.setValue(u"GroupByBoxVisible"_s, groupByBoxVisible);
    settings.endGroup();
    for (int i = 0; i < columns.size(); ++i) {
        const ColumnLayout &column = columns.at(i);
        settings.beginGroup(u"Column"_s + QString::number(i));
        settings.setValue(u"Index"_s, column.visualIndex);
        settings.setValue(u"Visible"_s, column.visible);
        settings.setValue(u"Width"_s, column.width);
        settings.setValue(u"SortOrder"_s, directionName(column.sort));
        settings.setValue(u"SortIndex"_s, column.sortIndex);
        settings.setValue(u"GroupIndex"_s, column.groupIndex);
        settings.setValue(u"VisibleBeforeGrouping"_s, column.visibleBeforeGrouping);
        settings.endGroup();
    }
    // QSettings may delay its writing; sync forces it now so that status can report a failed
    // write.
    settings.sync();
    return settings.status() == QSettings::NoError;
}

std::optional<GridLayout> GridLayout::restore(const QString &iniPath, int columnCount)
{
    if (!QFile::exists(iniPath))
        return std::nullopt;
    QSettings settings(iniPath, QSettings::IniFormat);
    // A file without a column count reads as -1 and so matches no table.
    if (settings.status() != QSettings::NoError ||
        settings.value(u"View/ColumnCount"_s, -1).toInt() != columnCount)
        return std::nullopt;
    GridLayout layout;
    layout.groupByBoxVisible = settings.value(u"View/GroupByBoxVisible"_s, true).toBool();
    for (int i = 0; i < columnCount; ++i) {
        settings.beginGroup(u"Column"_s + QString::number(i));
        ColumnLayout column;
        // Keys missing from an accepted file fall back to defaults; here the column keeps its
        // designed position.
        column.visualIndex = settings.value(u"Index"_s, i).toInt();
        column.visible = settings.value(u"Visible"_s, true).toBool();
        column.width = settings.value(u"Width"_s, 100).toInt();
        column.sort = directionOfName(settings.value(u"SortOrder"_s).toString());
        column.sortIndex = settings.value(u"SortIndex"_s, -1).toInt();
        column.groupIndex = settings.value(u"GroupIndex"_s, -1).toInt();
        column.visibleBeforeGrouping = settings.value(u"VisibleBeforeGrouping"_s, true).toBool();
        settings.endGroup();
        layout.columns.append(column);
    }
    return layout;
}

void GridLayout::takeSortingAndGrouping(const RowProjection &rows)
{
    // Each column is reset first because the second loop touches only columns with a sort key; one
    // that lost its key would otherwise keep its old rank. indexOf gives -1 for a column that is
    // not grouped, just what groupIndex expects.
    for (int column = 0; column < columns.size(); ++column) {
        ColumnLayout &columnLayout = columns[column];
        columnLayout.sort = SortDirection::None;
        columnLayout.sortIndex = -1;
        columnLayout.groupIndex = static_cast<int>(rows.groupColumns().indexOf(column));
    }
    for (int index = 0; index < rows.sortKeys().size(); ++index) {
        const SortKey &key = rows.sortKeys().at(index);
        if (key.column >= columns.size())
            continue;
        columns[key.column].sort = key.descending ? SortDirection::Descending : SortDirection::Ascending;
        columns[key.column].sortIndex = index;
    }
}

void GridLayout::applySortingAndGrouping(RowProjection &rows) const
{
    QList<std::pair<int, SortKey>> sorted;
    QList<std::pair<int, int>> grouped;
    // Stops at the shorter of the two column counts, so the projection is not handed a column its
    // table lacks.
    for (int column = 0; column < columns.size() && column < rows.table().columnCount(); ++column) {
        const ColumnLayout &columnLayout = columns.at(column);
        if (columnLayout.sort != SortDirection::None)
            sorted.append({columnLayout.sortIndex, {column, columnLayout.sort == SortDirection::Descending}});
        if (columnLayout.groupIndex >= 0)
            grouped.append({columnLayout.groupIndex, column});
    }
    // Ranks may have gaps or repeat. Ranks 4, 1, 4 on columns 0, 1, 2 give the order 1, 0, 2,
    // because a stable sort leaves equal ranks in column order.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    std::stable_sort(grouped.begin(), grouped.end());
    QList<SortKey> keys;
    for (const auto &entry : sorted)
        keys.append(entry.second);
    QList<int> groups;
    for (const auto &entry : grouped)
        groups.append(entry.second);
    rows.setSortingAndGrouping(keys, groups);
}
