// The HTML preview page on arbitrary cell texts. Input: a selector byte (table kind,
// record order), then UTF-8 cells separated by zero bytes. The parsed page holds only
// the template's elements and attributes, every link and picture is an http(s)
// address, and every row's cells give back the table's texts and the buttons' captions.
#include "FuzzTable.h"
#include "HtmlShape.h"
#include "PreviewPage.h"
#include "TextHelpers.h"

#include <numeric>

using namespace Qt::StringLiterals;

namespace {

QList<int> records(const ResultTable &table, bool reversed)
{
    QList<int> order(table.recordCount());
    std::iota(order.begin(), order.end(), 0);
    if (reversed)
        std::reverse(order.begin(), order.end());
    return order;
}

// A row's cells as a browser shows their text: the plain cells on one line, then the
// buttons' captions, where a button stands only for an http(s) address (Repin always).
QStringList expectedTexts(const ResultTable &table, int record)
{
    // Written out per kind, apart from the page's own reading of the kind's description.
    const bool pins = table.kind() == TableKind::PopularPins || table.kind() == TableKind::KeywordSearch;
    const int source = pins ? 6 : -1;
    const int pinterest = pins ? 7 : table.kind() == TableKind::PopularBoards ? 6 : 8;
    const int plainCells = pins ? source : pinterest;
    const auto cell = [&](int column) { return RemoveNewlines(table.cellText(record, column)); };
    QStringList texts;
    for (int column = 0; column < plainCells; ++column)
        texts.append(parsedText(cell(column)));
    if (pins)
        texts.append(isWebAddress(cell(source)) ? u"Source"_s : QString());
    texts.append((isWebAddress(cell(pinterest)) ? u"Pinterest"_s : QString()) + u"Repin"_s);
    texts.append(QString());
    return texts;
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
    FUZZ_CHECK_EQ(shape.rows.size(), order.size() + 1);
    for (qsizetype row = 0; row < order.size(); ++row)
        FUZZ_CHECK_EQ(shape.rows[row + 1], expectedTexts(*table, order[row]));
    return 0;
}
