/*
 * Holds a row's cells by column caption, finding each column's place in the kind's description.
 */
#include "HarvestRow.h"

#include "KindDescription.h"

HarvestRow::HarvestRow(TableKind rowKind) : kind(rowKind), cells(KindDescription::of(rowKind).columns.size())
{
}

void HarvestRow::set(QStringView caption, const QString &text)
{
    const int column = KindDescription::of(kind).columnOf(caption);
    Q_ASSERT_X(column >= 0, "HarvestRow::set", "a caption the kind has no column for");
    if (column >= 0)
        cells[column] = text;
}

QString HarvestRow::cell(QStringView caption) const
{
    // An unknown caption gives -1, for which QList::value returns an empty string.
    return cells.value(KindDescription::of(kind).columnOf(caption));
}
