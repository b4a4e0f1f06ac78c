#pragma once

#include "KindDescription.h"

#include <QString>
#include <QStringList>

// How the history keeps a row's cells: the kind's text columns as one JSON object by caption,
// stored once per distinct version of an item's texts, and its count columns as a JSON array in
// designed order, kept with every observation. Number columns hold numbers and text columns
// strings, so every cell comes back as the table held it.
namespace HistoryCells {

struct Split
{
    QString identity; // the identity column's text; empty for a row without one
    QString texts;    // {"Category":"Art","User":"ann",...}
    QString counts;   // [12,3400,"0042"]; null for an empty cell
};

// Number cells are written as the table holds them: "0042" as 42.
Split split(const KindDescription &kind, const QStringList &cells);
// The cells in designed order; a JSON text that does not parse gives empty cells.
QStringList join(const KindDescription &kind, const QString &texts, const QString &counts);
// The kind's text columns, in designed order, from a row's texts.
QStringList textCells(const KindDescription &kind, const QString &texts);
// The kind's count columns, in designed order, as the table held them, from a row's counts.
QStringList countCells(const KindDescription &kind, const QString &counts);

} // namespace HistoryCells
