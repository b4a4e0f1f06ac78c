/*
 * Works out what a history chart shows, as titles, bars and dated lines, without drawing anything.
 * Each of top, movers, categories and overTime takes the part of ChartData it needs and returns a
 * finished ChartFigures, whose own methods then choose the value axis's scale and title. Bars are
 * put largest first before they are cut to TopItems. Columns are passed as positions among the
 * kind's columns, not as indexes among its counts. The makers read the first run or the trend
 * unchecked, so the caller has to fill in what the chosen chart uses.
 */
#include "ChartFigures.h"

#include "CellNumber.h"
#include "KindDescription.h"

#include <QMap>

#include <algorithm>

using namespace Qt::StringLiterals;

// Reads bars and lines alike without looking at the shape; the makers below fill just one of the
// two.
QList<double> ChartFigures::values() const
{
    QList<double> all;
    for (const Bar &bar : bars)
        all.append(bar.value);
    for (const Line &line : lines) {
        for (const Point &point : line.points)
            all.append(point.value);
    }
    return all;
}

bool ChartFigures::canBeLogarithmic() const
{
    const QList<double> all = values();
    // The empty check matters because all_of is true for an empty list, and naturalScale relies on
    // at least one value.
    return !all.isEmpty() && std::all_of(all.cbegin(), all.cend(), [](double value) { return value > 0; });
}

ChartFigures::Scale ChartFigures::naturalScale() const
{
    if (!canBeLogarithmic())
        return Scale::Linear;
    QList<double> sorted = values();
    std::sort(sorted.begin(), sorted.end());
    const qsizetype middle = sorted.size() / 2;
    // An even number of values takes the mean of the middle two: 1, 2, 3 and 500 have a median of
    // 2.5, so the limit is 250 and 500 makes the scale logarithmic. A largest value of exactly 100
    // times the median stays linear.
    const double median =
        sorted.size() % 2 ? sorted.at(middle) : (sorted.at(middle - 1) + sorted.at(middle)) / 2;
    return sorted.constLast() > 100 * median ? Scale::Logarithmic : Scale::Linear;
}

QString ChartFigures::valueAxisTitle(Scale scale) const
{
    //: The value axis's title: %1 is what the values are, e.g. "Repins".
    return worded(wording, "ChartFigures",
                  scale == Scale::Logarithmic ? QT_TRANSLATE_NOOP("ChartFigures", "%1, logarithmic scale")
                                              : QT_TRANSLATE_NOOP("ChartFigures", "%1, linear scale"))
        .arg(valueTitle);
}

namespace ChartFigureMaking {

namespace {

// Labels longer than this are cut with an ellipsis: the bars keep most of the width.
constexpr int LongestLabel = 30;

// Text that is no number counts as 0. One such value among those shown is enough to rule out a
// logarithmic scale.
double numberOf(const QString &text)
{
    const std::optional<CellNumber> number = CellNumber::parse(QStringView(text).trimmed());
    return number ? number->toDouble() : 0.0;
}

QString shortened(const QString &text)
{
    const QString simple = text.simplified();
    // Cut to 29 characters plus the ellipsis, so the result is LongestLabel long at most.
    return simple.size() <= LongestLabel ? simple : simple.left(LongestLabel - 1) + u'…';
}

QString figureText(Wording wording, const char *text)
{
    return worded(wording, "ChartFigures", text);
}

QString kindText(Wording wording, const QString &text)
{
    return worded(wording, "Kinds", text.toUtf8().constData());
}

QString dayOf(const QDateTime &when)
{
    // The day is the one on the user's clock: a run stored in UTC shortly before midnight may show
    // the next date.
    return when.toLocalTime().toString(u"yyyy-MM-dd"_s);
}

// "Popular Pins, All Categories, repins, All Time": the kind, then the query as the site took it.
QString queryTitle(const RunSummary &run, Wording wording)
{
    return kindText(wording, KindDescription::of(run.start.kind).tableName) + u", "_s +
           run.start.query.text();
}

QString runTitle(const RunSummary &run, Wording wording)
{
    return queryTitle(run, wording) + u" ("_s + dayOf(run.start.started) + u')';
}

// The caption in English, as the trend table's columns are found by it.
QString captionOf(TableKind kind, int column)
{
    return KindDescription::of(kind).columns.at(column).caption;
}

// Stable, so bars of equal value keep the order they were added in.
void largestFirst(QList<ChartFigures::Bar> &bars)
{
    std::stable_sort(bars.begin(), bars.end(),
                     [](const auto &a, const auto &b) { return a.value > b.value; });
}

ChartFigures bars(QString title, QString valueTitle, QString itemTitle, QList<ChartFigures::Bar> bars,
                  Wording wording)
{
    return {ChartFigures::Shape::Bars,
            std::move(title),
            std::move(valueTitle),
            std::move(itemTitle),
            std::move(bars),
            {},
            wording};
}

} // namespace

std::optional<int> countColumn(TableKind kind, const QString &caption)
{
    for (const ColumnDef &column : KindDescription::of(kind).columns) {
        // Gives the column's position in the whole row, which is what the chart makers expect; the
        // count's index among counts would pick a wrong cell.
        if (column.isCount && column.caption.compare(caption, Qt::CaseInsensitive) == 0)
            return column.position;
    }
    return std::nullopt;
}

int defaultCountColumn(const QList<RunSummary> &runs)
{
    // Needs at least one run, as the result is dereferenced at once. Runs that started at the same
    // moment are told apart by the higher id.
    const RunSummary &newest = *std::max_element(runs.begin(), runs.end(), [](const auto &a, const auto &b) {
        return std::pair(a.start.started, a.id) < std::pair(b.start.started, b.id);
    });
    const KindDescription &kind = KindDescription::of(newest.start.kind);
    const int ordering = RunComparison::orderingCount(kind, newest.start.query);
    int counts = 0;
    for (const ColumnDef &column : kind.columns) {
        // The counter moves on count columns alone, because && skips it for the others. With a
        // text column, then two counts, an ordering of 1 passes the first count and returns
        // position 2.
        if (column.isCount && counts++ == ordering)
            return column.position;
    }
    return 0;
}

QString itemLabel(TableKind kind, const QStringList &cells)
{
    const KindDescription &description = KindDescription::of(kind);
    // value() gives empty text for a cell the row does not have, so short rows are fine here.
    QString label = cells.value(description.columnOf(u"User")).simplified();
    if (description.itemNameColumn >= 0) {
        const QString name = cells.value(description.itemNameColumn).simplified();
        // With both parts the label is "user: name"; with one it is that part alone, with no stray
        // colon. If both are empty, the identity column stands in below.
        label = label.isEmpty() ? name : name.isEmpty() ? label : label + u": "_s + name;
    }
    return shortened(label.isEmpty() ? cells.value(description.identityColumn) : label);
}

ChartFigures top(const ChartData &data, int countColumn, Wording wording)
{
    const RunSummary &run = data.runs.constFirst();
    QList<ChartFigures::Bar> shown;
    for (const QStringList &row : data.rows)
        shown.append({itemLabel(run.start.kind, row), numberOf(row.value(countColumn))});
    // Sorting has to come before the cut to TopItems, or the chart would show the first rows
    // instead of the largest.
    largestFirst(shown);
    const QString count = kindText(wording, captionOf(run.start.kind, countColumn));
    //: %1 is how many items (20), %2 the count, e.g. "Repins", %3 the run: its kind, query and day.
    return bars(figureText(wording, QT_TRANSLATE_NOOP("ChartFigures", "Top %1 by %2: %3"))
                    .arg(TopItems)
                    .arg(count, runTitle(run, wording)),
                count, figureText(wording, QT_TRANSLATE_NOOP("ChartFigures", "Item")), shown.mid(0, TopItems),
                wording);
}

ChartFigures movers(const ChartData &data, int countColumn, Wording wording)
{
    // The trend must be set: it is dereferenced without a check, as is its table.
    const RunComparison::Trend &trend = *data.trend;
    const TableKind kind = trend.newer.start.kind;
    const ResultTable &table = *trend.table;
    const QString count = captionOf(kind, countColumn);
    const QString shownCount = kindText(wording, count);
    //: %1 is the count, e.g. "Repins"; %2 and %3 are the two runs' days.
    ChartFigures figures =
        bars(figureText(wording, QT_TRANSLATE_NOOP("ChartFigures", "Largest rises of %1 from %2 to %3"))
                 .arg(shownCount, dayOf(trend.older.start.started), dayOf(trend.newer.start.started)),
             //: The value axis of the rises: %1 is the count, e.g. "Repins".
             figureText(wording, QT_TRANSLATE_NOOP("ChartFigures", "%1 change")).arg(shownCount),
             figureText(wording, QT_TRANSLATE_NOOP("ChartFigures", "Item")), {}, wording);
    // The trend table has its own column layout, so a position in the kind's columns does not
    // apply to it. Columns are looked up by their exact English caption instead, which is why
    // count is kept untranslated beside shownCount.
    const auto cellsOf = [&table](const QString &caption) -> const CellColumn * {
        const auto found =
            std::find_if(table.columns().begin(), table.columns().end(),
                         [&caption](const ColumnDef &column) { return column.caption == caption; });
        return found == table.columns().end() ? nullptr
                                              : &table.cellColumns().at(std::size_t(found->position));
    };
    const CellColumn *statuses = cellsOf(u"Status"_s);
    const CellColumn *changes = cellsOf(count + u" change"_s);
    // Without either column the chart keeps its titles and has no bars.
    if (!statuses || !changes)
        return figures;
    // A stayed item without a change (a count that was not a number) has nothing to draw.
    QList<std::pair<int, double>> stayed;
    QString widened;
    for (int record = 0; record < table.recordCount(); ++record) {
        if (statuses->textView(record, widened) == u"stayed"_s && changes->hasValue(record))
            stayed.append({record, changes->number(record)});
    }
    // Sorted by the signed change, so falls come last and are drawn only when fewer than TopItems
    // items rose or held.
    std::stable_sort(stayed.begin(), stayed.end(),
                     [](const auto &a, const auto &b) { return a.second > b.second; });
    // The kind's item columns, found in the trend table by their captions.
    QList<std::pair<int, const CellColumn *>> itemColumns;
    // Counts are left out because the label is made from the item's descriptive columns.
    for (const ColumnDef &column : KindDescription::of(kind).columns) {
        if (!column.isCount)
            itemColumns.append({column.position, cellsOf(column.caption)});
    }
    for (const auto &[record, change] : stayed.mid(0, TopItems)) {
        // Rebuilds a row in the kind's own layout, since itemLabel reads cells by those positions.
        // A column the trend table lacks stays empty.
        QStringList cells(KindDescription::of(kind).columns.size());
        for (const auto &[position, texts] : itemColumns) {
            if (texts)
                cells[position] = texts->text(record);
        }
        figures.bars.append({itemLabel(kind, cells), change});
    }
    return figures;
}

ChartFigures categories(const ChartData &data, int, Wording wording)
{
    const RunSummary &run = data.runs.constFirst();
    const int category = KindDescription::of(run.start.kind).columnOf(u"Category");
    // The map's keys are in sorted order, and the stable sort below keeps that order among
    // categories with equally many items.
    QMap<QString, int> counted;
    for (const QStringList &row : data.rows) {
        const QString name = row.value(category).trimmed();
        // Items with a blank category are gathered under one "(none)" bar, so the bars add up to
        // the number of rows.
        ++counted[name.isEmpty() ? figureText(wording, QT_TRANSLATE_NOOP("ChartFigures", "(none)")) : name];
    }
    QList<ChartFigures::Bar> shown;
    for (auto entry = counted.cbegin(); entry != counted.cend(); ++entry)
        shown.append({entry.key(), double(entry.value())});
    largestFirst(shown);
    //: %1 is the run: its kind, query and day.
    return bars(figureText(wording, QT_TRANSLATE_NOOP("ChartFigures", "Items per category: %1"))
                    .arg(runTitle(run, wording)),
                figureText(wording, QT_TRANSLATE_NOOP("ChartFigures", "Items")),
                kindText(wording, u"Category"_s), shown, wording);
}

ChartFigures overTime(const ChartData &data, int countColumn, Wording wording)
{
    const RunSummary &run = data.runs.constFirst();
    const QString count = kindText(wording, captionOf(run.start.kind, countColumn));
    ChartFigures figures;
    figures.shape = ChartFigures::Shape::Lines;
    figures.wording = wording;
    //: %1 is the count, e.g. "Repins"; %2 the kind and query of the runs.
    figures.title = figureText(wording, QT_TRANSLATE_NOOP("ChartFigures", "%1 over time: %2"))
                        .arg(count, queryTitle(run, wording));
    figures.valueTitle = count;
    figures.itemTitle = figureText(wording, QT_TRANSLATE_NOOP("ChartFigures", "Run"));
    // Maps an item's identity to its index in figures.lines. An index stays valid when append
    // moves the list's storage, which a pointer to a line would not.
    QMap<QString, qsizetype> lineOf;
    for (const RunReader::ItemObservation &seen : data.seen) {
        auto found = lineOf.find(seen.identity);
        if (found == lineOf.end()) {
            // Skips the observation rather than ending the loop: later ones may belong to the
            // items already admitted, which are the first MostItemsOverTime to appear in
            // data.seen.
            if (figures.lines.size() == MostItemsOverTime)
                continue;
            // The size before the append is the index the new line is about to get, so these two
            // statements must keep their order.
            found = lineOf.insert(seen.identity, figures.lines.size());
            figures.lines.append(ChartFigures::Line{});
        }
        ChartFigures::Line &line = figures.lines[*found];
        // The name of its latest run.
        line.name = itemLabel(run.start.kind, seen.cells);
        // Points are added in the order of data.seen and not sorted here; the name set above is
        // likewise that of the last observation read. A cell without a number becomes a point at
        // 0.
        line.points.append({seen.started, numberOf(seen.cells.value(countColumn))});
    }
    return figures;
}

} // namespace ChartFigureMaking
