// The HTML preview page on arbitrary cell texts. Input: a selector byte (table kind,
// record order), then UTF-8 cells separated by zero bytes. The parsed page holds only
// the template's elements and attributes, every link and picture is an http(s)
// address, and every row has as many cells as the header row.
#include "FuzzTable.h"
#include "HtmlShape.h"
#include "PreviewPage.h"

#include <numeric>

namespace {

QList<int> records(const ResultTable &table, bool reversed)
{
    QList<int> order(table.recordCount());
    std::iota(order.begin(), order.end(), 0);
    if (reversed)
        std::reverse(order.begin(), order.end());
    return order;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const TableKind kind = fuzzTableKind(data[0]);
    const auto table = fuzzTable(kind, data + 1, size - 1);

    static const HtmlShape templateShape[4] = {
        HtmlShape::of(PreviewPage::build(*harmlessTable(fuzzTableKind(0)), {0, 1})),
        HtmlShape::of(PreviewPage::build(*harmlessTable(fuzzTableKind(1)), {0, 1})),
        HtmlShape::of(PreviewPage::build(*harmlessTable(fuzzTableKind(2)), {0, 1})),
        HtmlShape::of(PreviewPage::build(*harmlessTable(fuzzTableKind(3)), {0, 1}))};
    const QList<int> order = records(*table, data[0] & 4);
    const HtmlShape shape = HtmlShape::of(PreviewPage::build(*table, order));
    shape.checkWithin(templateShape[data[0] & 3]);
    FUZZ_CHECK_EQ(shape.rowCells.size(), order.size() + 1);
    for (const int cells : shape.rowCells)
        FUZZ_CHECK_EQ(cells, shape.rowCells.front());
    return 0;
}
