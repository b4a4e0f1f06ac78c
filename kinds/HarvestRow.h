#pragma once

#include "TableKind.h"

#include <QString>
#include <QStringList>

// What a harvest hands on for one entry: its kind and its cells' texts in designed order.
// Counts are decimal digits (or "0"); the tables convert them by their column types.
struct HarvestRow
{
    TableKind kind = TableKind::PopularPins;
    QStringList cells;

    HarvestRow() = default;
    // Every cell empty.
    explicit HarvestRow(TableKind rowKind);
    HarvestRow(TableKind rowKind, QStringList rowCells) : kind(rowKind), cells(std::move(rowCells)) {}

    // Fills the cell of the column with this caption; a kind without it keeps nothing.
    void set(QStringView caption, const QString &text);
    QString cell(QStringView caption) const;

    bool operator==(const HarvestRow &) const = default;
};
