// The HTML export on arbitrary cell texts. Input: a selector byte (table kind, grouping,
// columns shown), then UTF-8 cells separated by zero bytes. The parsed page holds only
// the template's elements and attributes, links are http(s) addresses, and every row
// of the view comes back as its cells' texts (a group row as its one text).
#include "ExportView.h"
#include "FuzzTable.h"
#include "HtmlExporter.h"
#include "HtmlShape.h"
#include "RowProjection.h"

#include <QBuffer>

namespace {

QList<int> shownColumns(const ResultTable &table, int choice)
{
    QList<int> columns;
    for (int column = 0; column < table.columnCount(); ++column) {
        if (choice != 2 || column % 2 == 1)
            columns.append(column);
    }
    if (choice == 1)
        std::reverse(columns.begin(), columns.end());
    if (choice == 3)
        columns.clear();
    return columns;
}

// The header row, then each row of the view with the texts of its cells.
void checkRows(const HtmlShape &shape, const ExportView &view)
{
    const ResultTable &table = view.table();
    FUZZ_CHECK_EQ(shape.rows.size(), qsizetype(view.rowCount() + 1));
    FUZZ_CHECK_EQ(shape.rows.value(0).size(), view.shownColumns().size());
    for (int row = 0; row < view.rowCount(); ++row) {
        QStringList texts;
        if (view.isGroupRow(row)) {
            texts.append(parsedText(view.groupRowText(row)));
        } else {
            for (int column : view.shownColumns())
                texts.append(parsedText(table.cellText(view.recordAt(row), column)));
        }
        FUZZ_CHECK_EQ(shape.groupRows[row + 1], view.isGroupRow(row));
        FUZZ_CHECK_EQ(shape.rows[row + 1], texts);
    }
}

// The page, and its check against the table when a shape to keep to is given.
QByteArray exported(const ResultTable &table, int groupChoice, int columnChoice,
                    const HtmlShape *templateShape = nullptr)
{
    RowProjection projection(&table);
    if (groupChoice > 0) {
        // The groupable columns, outermost first, as many as asked for.
        int groups = 0;
        for (int column = 0; column < table.columnCount() && groups < groupChoice; ++column) {
            if (table.column(column).groupable && projection.groupByColumn(column))
                ++groups;
        }
    }
    const ExportView view(projection, shownColumns(table, columnChoice));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    FUZZ_CHECK(HtmlExporter::write(view, buffer).ok());
    if (templateShape) {
        const HtmlShape shape = HtmlShape::of(buffer.data());
        shape.checkWithin(*templateShape);
        checkRows(shape, view);
    }
    return buffer.data();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const TableKind kind = fuzzTableKind(data[0]);
    const int groupChoice = (data[0] >> 2) % 3;
    const int columnChoice = (data[0] >> 4) & 3;

    static const HtmlShape templateShape[4] = {
        HtmlShape::of(exported(*harmlessTable(fuzzTableKind(0)), 2, 0)),
        HtmlShape::of(exported(*harmlessTable(fuzzTableKind(1)), 2, 0)),
        HtmlShape::of(exported(*harmlessTable(fuzzTableKind(2)), 2, 0)),
        HtmlShape::of(exported(*harmlessTable(fuzzTableKind(3)), 2, 0))};
    exported(*fuzzTable(kind, data + 1, size - 1), groupChoice, columnChoice, &templateShape[data[0] & 3]);
    return 0;
}
