#pragma once

#include "JsonText.h"
#include "KindDescription.h"

#include <QString>
#include <QStringList>

#include <vector>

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
QList<Split> split(const KindDescription &kind, const QList<QStringList> &rows);
// The cells in designed order; a JSON text that does not parse gives empty cells.
QStringList join(const KindDescription &kind, const QString &texts, const QString &counts);
// The same of cells read before: textCells() and countCells().
QStringList join(const KindDescription &kind, const QStringList &textValues, const QStringList &countValues);
// The kind's text columns, in designed order, from a row's texts.
QStringList textCells(const KindDescription &kind, const QString &texts);
// The same as views into texts, or into `unescaped` for texts with escapes, without a string of
// their own; false for texts this program did not write, which textCells reads.
bool textCellViews(const KindDescription &kind, QStringView texts, std::vector<QStringView> &cells,
                   QString &unescaped);
// The kind's count columns, in designed order, as the table held them, from a row's counts.
QStringList countCells(const KindDescription &kind, const QString &counts);
// The same as views for a table to read: numbers as written, texts into counts or into `unescaped`;
// false for counts this program did not write, which countCells reads.
bool countCellViews(const KindDescription &kind, QStringView counts, std::vector<JsonText::FlatValue> &cells,
                    QString &unescaped);

} // namespace HistoryCells
