/*
 * Creates a grid's column layout and carries it to and from an INI file, with one section for the
 * view and one per column, numbered by designed position. The stored column count ties a file to
 * its table: restoring gives nothing when the counts differ, so that settings never land on the
 * wrong columns. Single missing keys fall back to defaults instead.
 */
#include "GridLayout.h"

#include <QFile>
#include <QSettings>

using namespace Qt::StringLiterals;

namespace {

// The direction is stored by name, so the file does not depend on the enum's numeric values.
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

// A missing or unknown name reads as unsorted.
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
    // Each column gets an equal share but at least 20: a width of 1000 over 8 columns gives 125,
    // 100 over 10 gives 20, and the total then exceeds the width asked for. The test for zero
    // columns also prevents a division by zero.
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
    // QSettings merges into an existing file, so without the removal sections of a layout with
    // more columns would survive.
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
    // QSettings writes lazily; only after the sync does the status tell whether the file was
    // written.
    settings.sync();
    return settings.status() == QSettings::NoError;
}

std::optional<GridLayout> GridLayout::restore(const QString &iniPath, int columnCount)
{
    // QSettings opens a missing file without an error, so absence has to be tested separately.
    if (!QFile::exists(iniPath))
        return std::nullopt;
    QSettings settings(iniPath, QSettings::IniFormat);
    // The default of -1 makes a file without a stored count fail the comparison.
    if (settings.status() != QSettings::NoError ||
        settings.value(u"View/ColumnCount"_s, -1).toInt() != columnCount)
        return std::nullopt;
    GridLayout layout;
    layout.groupByBoxVisible = settings.value(u"View/GroupByBoxVisible"_s, true).toBool();
    for (int i = 0; i < columnCount; ++i) {
        settings.beginGroup(u"Column"_s + QString::number(i));
        ColumnLayout column;
        // Without a stored index the column keeps its designed place.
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
