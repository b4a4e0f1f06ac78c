#pragma once

#include "JsonText.h"
#include "KindDescription.h"
#include "Result.h"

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
// The cells in designed order, as the table held them; for a row that does not read back so, the
// problem: DamagedRow naming the part ("texts" or "counts") that JsonText refuses, or NotANumber
// for a count its column cannot hold.
Result<QStringList> join(const KindDescription &kind, const QString &texts, const QString &counts);
// The kind's text columns of a row's texts, read once for the rows that share them; DamagedRow
// ("texts") when JsonText refuses them.
Result<QStringList> readTexts(const KindDescription &kind, const QString &texts);
// join() of a row whose texts readTexts() gave.
Result<QStringList> join(const KindDescription &kind, const QStringList &texts, const QString &counts);

// A stored row read as views, rows one after another with the memory kept from row to row.
class StoredRow
{
public:
    // The problem of join(), none for a row that reads back; the views stay valid until the next read.
    std::optional<Problem> read(const KindDescription &kind, QStringView texts, QStringView counts);
    const std::vector<QStringView> &texts() const { return m_texts; }
    const std::vector<JsonText::FlatValue> &counts() const { return m_counts; }

private:
    std::vector<QStringView> m_texts;
    QString m_unescapedTexts;
    std::vector<JsonText::FlatValue> m_counts;
    QString m_unescapedCounts;
};
// The kind's text columns, in designed order, from a row's texts: by caption, in any order, a caption
// that is not there empty; all empty for texts that JsonText refuses.
QStringList textCells(const KindDescription &kind, const QString &texts);
// The same as views into texts, or into `unescaped` for texts with escapes, without a string of
// their own; false for texts that JsonText refuses.
bool textCellViews(const KindDescription &kind, QStringView texts, std::vector<QStringView> &cells,
                   QString &unescaped);
// The text of the kind's picture column (its Image) from a row's texts; empty for texts without one
// or that JsonText refuses.
QString pictureCell(const KindDescription &kind, QStringView texts);
// The kind's count columns, in designed order, as the table held them, from a row's counts: those
// left off empty; all empty for counts that JsonText refuses.
QStringList countCells(const KindDescription &kind, const QString &counts);
// The same as views for a table to read: numbers as written, texts into counts or into `unescaped`;
// false for counts that JsonText refuses.
bool countCellViews(const KindDescription &kind, QStringView counts, std::vector<JsonText::FlatValue> &cells,
                    QString &unescaped);

} // namespace HistoryCells
