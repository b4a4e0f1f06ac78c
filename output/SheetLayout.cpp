/*
 * Fits texts to a spreadsheet cell and guesses column widths from a bounded sample of rows, so a
 * long view costs no more to measure than one of 2,000 rows.
 */
#include "SheetLayout.h"

#include "ExportView.h"
#include "ResultTable.h"

#include <algorithm>

namespace {

constexpr int sampledRows = 2000;
constexpr int narrowest = 6;
constexpr int widest = 60;

} // namespace

QStringView SheetLayout::cellText(QStringView text, bool *cut)
{
    *cut = text.size() > maxCellText;
    if (!*cut)
        return text;
    qsizetype size = maxCellText;
    // A high surrogate as the last kept unit has lost its partner, so the cut falls at 32,766
    // instead.
    if (text.at(size - 1).isHighSurrogate())
        --size;
    return text.left(size);
}

QList<int> SheetLayout::columnWidths(const ExportView &view, const QList<int> &columns)
{
    const ResultTable &table = view.table();
    QList<int> widths;
    for (int column : columns) {
        const CellColumn &cells = table.cellColumns()[static_cast<std::size_t>(column)];
        qsizetype width = table.column(column).caption.size() + 2;
        const int rows = std::min(view.rowCount(), sampledRows);
        // Ends early at 60, since the clamp below hides anything longer.
        for (int row = 0; row < rows && width < widest; ++row) {
            const int record = view.recordAt(row);
            if (record < 0)
                continue;
            const qsizetype length =
                cells.isNumber() ? table.cellText(record, column).size() : cells.storedText(record).size();
            width = std::max(width, length + 1);
        }
        widths.append(static_cast<int>(std::clamp<qsizetype>(width, narrowest, widest)));
    }
    return widths;
}
