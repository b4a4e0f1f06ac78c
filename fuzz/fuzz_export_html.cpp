// The HTML export on arbitrary cell texts. Input: a selector byte (table kind, grouping,
// columns shown), then UTF-8 cells separated by zero bytes. The parsed page holds only
// the template's elements and attributes, links are http(s) addresses, and every row
// has one cell per column shown (a group row one cell).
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

QByteArray exported(const ResultTable &table, int groupChoice, int columnChoice, int *rows = nullptr)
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
    if (rows)
        *rows = view.rowCount();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    FUZZ_CHECK(HtmlExporter::write(view, buffer).ok());
    return buffer.data();
}

void checkRows(const HtmlShape &shape, int rows, int columns)
{
    FUZZ_CHECK_EQ(shape.rowCells.size(), qsizetype(rows + 1));
    FUZZ_CHECK_EQ(shape.rowCells.value(0), columns);
    for (qsizetype row = 1; row < shape.rowCells.size(); ++row)
        FUZZ_CHECK_EQ(shape.rowCells[row], shape.groupRows[row] ? 1 : columns);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const TableKind kind = fuzzTableKind(data[0]);
    const int groupChoice = (data[0] >> 2) % 3;
    const int columnChoice = (data[0] >> 4) & 3;
    const auto table = fuzzTable(kind, data + 1, size - 1);
    const int columns = int(shownColumns(*table, columnChoice).size());

    static const HtmlShape templateShape[4] = {
        HtmlShape::of(exported(*harmlessTable(fuzzTableKind(0)), 2, 0)),
        HtmlShape::of(exported(*harmlessTable(fuzzTableKind(1)), 2, 0)),
        HtmlShape::of(exported(*harmlessTable(fuzzTableKind(2)), 2, 0)),
        HtmlShape::of(exported(*harmlessTable(fuzzTableKind(3)), 2, 0))};
    int rows = 0;
    const HtmlShape shape = HtmlShape::of(exported(*table, groupChoice, columnChoice, &rows));
    shape.checkWithin(templateShape[data[0] & 3]);
    checkRows(shape, rows, columns);
    return 0;
}
