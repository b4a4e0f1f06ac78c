#pragma once

#include <QList>
#include <QStringView>

class ExportView;

// What the two workbook formats share: the cell's text limit and the column widths.
class SheetLayout
{
public:
    // Characters a spreadsheet cell holds.
    static constexpr int maxCellText = 32767;

    // The text cut to the limit, never between the halves of a surrogate pair; cut tells whether it was.
    static QStringView cellText(QStringView text, bool *cut);
    // Widths in characters for the columns: the caption and the longest text of the first
    // rows, within sensible bounds.
    static QList<int> columnWidths(const ExportView &view, const QList<int> &columns);
};
