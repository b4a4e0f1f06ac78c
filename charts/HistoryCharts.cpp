/*
 * Turns harvested runs that the caller has already loaded into Qt charts. top(), movers() and
 * categories() reduce their input to pairs of label and value, sort them from the largest down and
 * hand them to the shared barChart(); overTime() builds a line chart with one series per item.
 * Cells are found through the KindDescription of the run's kind. A countColumn argument has to be
 * a valid column position of that kind, which the function countColumn() gives for a caption. The
 * caller owns the returned chart, and the chart owns its series and axes.
 */
#include "HistoryCharts.h"

#include "CellNumber.h"
#include "KindDescription.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QDateTimeAxis>
#include <QHorizontalBarSeries>
#include <QLineSeries>
#include <QMap>
#include <QPalette>
#include <QValueAxis>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace HistoryCharts {

namespace {

// Labels longer than this are cut with an ellipsis: the bars keep most of the width.
constexpr int LongestLabel = 30;

// A text that is no number counts as 0, so its item is still drawn.
double numberOf(const QString &text)
{
    const std::optional<CellNumber> number = CellNumber::parse(QStringView(text).trimmed());
    return number ? number->toDouble() : 0.0;
}

QString shortened(const QString &text)
{
    // Line breaks and runs of blanks become single blanks before the length is checked. A text of
    // 45 characters keeps 29 and gets the ellipsis, 30 in all.
    const QString simple = text.simplified();
    return simple.size() <= LongestLabel ? simple : simple.left(LongestLabel - 1) + u'…';
}

// Has to run after the axes are added: it colours those the chart holds at that moment, and a
// later one would keep its default colours.
void followPalette(QChart &chart, const QPalette &palette)
{
    chart.setBackgroundBrush(palette.window());
    chart.setTitleBrush(palette.windowText());
    chart.legend()->setLabelColor(palette.windowText().color());
    for (QAbstractAxis *axis : chart.axes()) {
        axis->setLabelsBrush(palette.windowText());
        axis->setTitleBrush(palette.windowText());
        axis->setLinePenColor(palette.mid().color());
        axis->setGridLineColor(palette.midlight().color());
    }
}

std::unique_ptr<QChart> newChart(const QString &title)
{
    auto chart = std::make_unique<QChart>();
    chart->setTitle(title);
    chart->setAnimationOptions(QChart::NoAnimation);
    return chart;
}

// Horizontal bars, the first of the values at the top.
std::unique_ptr<QChart> barChart(const QString &title, const QString &valueTitle, const QString &itemTitle,
                                 const QList<std::pair<QString, double>> &bars, const QPalette &palette)
{
    auto chart = newChart(title);
    // The raw pointers pass to an owner step by step: the set to the series, the series and both
    // axes to the chart.
    auto *set = new QBarSet(valueTitle);
    QStringList labels;
    // A bar chart draws its first category at the bottom.
    for (auto bar = bars.crbegin(); bar != bars.crend(); ++bar) {
        *set << bar->second;
        labels.append(bar->first);
    }
    set->setColor(palette.highlight().color());
    auto *series = new QHorizontalBarSeries;
    series->append(set);
    chart->addSeries(series);
    auto *items = new QBarCategoryAxis;
    items->append(labels);
    items->setTitleText(itemTitle);
    items->setTruncateLabels(false);
    chart->addAxis(items, Qt::AlignLeft);
    // An axis can be attached to a series only once both belong to the same chart.
    series->attachAxis(items);
    auto *values = new QValueAxis;
    values->setTitleText(valueTitle);
    values->setLabelFormat(u"%.0f"_s);
    chart->addAxis(values, Qt::AlignBottom);
    series->attachAxis(values);
    // Called after attaching, when the axis has taken its range from the bars, so that there is a
    // range to round.
    values->applyNiceNumbers();
    // There is a single set of bars, and the value axis already carries its name.
    chart->legend()->hide();
    followPalette(*chart, palette);
    return chart;
}

// The date is the local day: a run started at 23:30 UTC is dated the next day in a zone two hours
// ahead.
QString runTitle(const RunSummary &run)
{
    return KindDescription::of(run.start.kind).tableName + u", "_s + run.start.query.text() + u" ("_s +
           run.start.started.toLocalTime().toString(u"yyyy-MM-dd"_s) + u')';
}

} // namespace

// Gives the column's position among the kind's cells. A caption that exists but is not a count,
// such as "User", finds nothing.
std::optional<int> countColumn(TableKind kind, const QString &caption)
{
    for (const ColumnDef &column : KindDescription::of(kind).columns) {
        if (column.isCount && column.caption.compare(caption, Qt::CaseInsensitive) == 0)
            return column.position;
    }
    return std::nullopt;
}

bool hasCategories(TableKind kind)
{
    return KindDescription::of(kind).columnOf(u"Category") >= 0;
}

// Expects the cells in the kind's designed order. "ann" and "Cake" give "ann: Cake"; if one is
// empty the other stands alone, and if both are, the identity cell is used. A kind without a User
// column gets -1 from columnOf(), for which value() returns an empty text.
QString itemLabel(TableKind kind, const QStringList &cells)
{
    const KindDescription &description = KindDescription::of(kind);
    QString label = cells.value(description.columnOf(u"User")).simplified();
    if (description.itemNameColumn >= 0) {
        const QString name = cells.value(description.itemNameColumn).simplified();
        label = label.isEmpty() ? name : name.isEmpty() ? label : label + u": "_s + name;
    }
    return shortened(label.isEmpty() ? cells.value(description.identityColumn) : label);
}

std::unique_ptr<QChart> top(const RunSummary &run, const QList<QStringList> &rows, int countColumn,
                            const QPalette &palette)
{
    QList<std::pair<QString, double>> bars;
    for (const QStringList &row : rows)
        bars.append({itemLabel(run.start.kind, row), numberOf(row.value(countColumn))});
    // The stable sort keeps items with equal counts in the order of the rows, so the same run
    // gives the same chart.
    std::stable_sort(bars.begin(), bars.end(),
                     [](const auto &a, const auto &b) { return a.second > b.second; });
    const QString count = KindDescription::of(run.start.kind).columns.at(countColumn).caption;
    return barChart(u"Top %1 by %2: %3"_s.arg(TopItems).arg(count, runTitle(run)), count, u"Item"_s,
                    bars.mid(0, TopItems), palette);
}

// Works on the comparison table, whose columns differ from the kind's own. Returns null when that
// table has no status column or no change column for this count.
std::unique_ptr<QChart> movers(const RunComparison::Trend &trend, int countColumn, const QPalette &palette)
{
    const TableKind kind = trend.newer.start.kind;
    const ResultTable &table = *trend.table;
    const QString count = KindDescription::of(kind).columns.at(countColumn).caption;
    // Matches the caption exactly, unlike countColumn(). The pointer leads into the trend's table
    // and is valid only as long as that is.
    const auto cellsOf = [&table](const QString &caption) -> const CellColumn * {
        const auto found =
            std::find_if(table.columns().begin(), table.columns().end(),
                         [&caption](const ColumnDef &column) { return column.caption == caption; });
        return found == table.columns().end() ? nullptr
                                              : &table.cellColumns().at(std::size_t(found->position));
    };
    const CellColumn *statuses = cellsOf(u"Status"_s);
    const CellColumn *changes = cellsOf(count + u" change"_s);
    if (!statuses || !changes)
        return nullptr;
    // A stayed item without a change (a count that was not a number) has nothing to draw.
    QList<std::pair<int, double>> stayed;
    QString widened;
    for (int record = 0; record < table.recordCount(); ++record) {
        if (statuses->textView(record, widened) == u"stayed"_s && changes->hasValue(record))
            stayed.append({record, changes->number(record)});
    }
    // Sorted by signed change, not by size: 12, 0, -5 stay in that order. Falls are drawn only
    // when fewer than 20 items rose or stayed level.
    std::stable_sort(stayed.begin(), stayed.end(),
                     [](const auto &a, const auto &b) { return a.second > b.second; });
    // The trend table's item columns come first, in the kind's designed order without its counts.
    QList<int> itemColumns;
    // Maps a column of the trend table to its position in the kind. With nine columns and counts
    // at 3 to 5 the list is 0, 1, 2, 6, 7, 8, so trend column 3 fills cell 6.
    for (const ColumnDef &column : KindDescription::of(kind).columns) {
        if (!column.isCount)
            itemColumns.append(column.position);
    }
    QList<std::pair<QString, double>> bars;
    for (const auto &[record, change] : stayed.mid(0, TopItems)) {
        // A row in the kind's full width, as itemLabel() looks cells up by the kind's positions.
        // The count cells stay empty, which the label does not need.
        QStringList cells(KindDescription::of(kind).columns.size());
        for (qsizetype i = 0; i < itemColumns.size(); ++i)
            cells[itemColumns.at(i)] = table.cellText(record, int(i));
        bars.append({itemLabel(kind, cells), change});
    }
    return barChart(u"Largest rises of %1 from %2 to %3"_s.arg(
                        count, trend.older.start.started.toLocalTime().toString(u"yyyy-MM-dd"_s),
                        trend.newer.start.started.toLocalTime().toString(u"yyyy-MM-dd"_s)),
                    count + u" change"_s, u"Item"_s, bars, palette);
}

std::unique_ptr<QChart> categories(const RunSummary &run, const QList<QStringList> &rows,
                                   const QPalette &palette)
{
    // Callers check hasCategories() first; with no such column each row would be counted as
    // "(none)".
    const int category = KindDescription::of(run.start.kind).columnOf(u"Category");
    QMap<QString, int> counted;
    for (const QStringList &row : rows) {
        const QString name = row.value(category).trimmed();
        ++counted[name.isEmpty() ? u"(none)"_s : name];
    }
    QList<std::pair<QString, double>> bars;
    for (auto entry = counted.cbegin(); entry != counted.cend(); ++entry)
        bars.append({entry.key(), double(entry.value())});
    // The map delivers its entries sorted by name, and the stable sort keeps that order among
    // categories of equal size. All categories are drawn, without the limit of TopItems.
    std::stable_sort(bars.begin(), bars.end(),
                     [](const auto &a, const auto &b) { return a.second > b.second; });
    return barChart(u"Items per category: "_s + runTitle(run), u"Items"_s, u"Category"_s, bars, palette);
}

std::unique_ptr<QChart> overTime(const RunSummary &run,
                                 const QList<HistoryStore::ItemObservation> &observations, int countColumn,
                                 const QPalette &palette)
{
    const QString count = KindDescription::of(run.start.kind).columns.at(countColumn).caption;
    auto chart = newChart(u"%1 over time: %2"_s.arg(count, KindDescription::of(run.start.kind).tableName +
                                                               u", "_s + run.start.query.text()));
    // Keeps the order of first appearance, which the map loses by sorting on the identity.
    QList<QString> order;
    QMap<QString, QLineSeries *> lines;
    for (const HistoryStore::ItemObservation &seen : observations) {
        // A reference to the map's entry; an identity not seen before gets a null pointer here.
        QLineSeries *&line = lines[seen.identity];
        if (!line) {
            if (order.size() == MostItemsOverTime) {
                // The limit is reached, so the empty entry just made is taken out again. The
                // reference to it is dead from here on, hence the jump to the next observation.
                lines.remove(seen.identity);
                continue;
            }
            line = new QLineSeries;
            order.append(seen.identity);
        }
        // The name of its latest run.
        line->setName(itemLabel(run.start.kind, seen.cells));
        // The date axis expects milliseconds since the epoch. Points are joined in the order they
        // are added, so the observations have to come oldest first; the name set above relies on
        // that too.
        line->append(double(seen.started.toMSecsSinceEpoch()), numberOf(seen.cells.value(countColumn)));
    }
    auto *dates = new QDateTimeAxis;
    dates->setFormat(u"yyyy-MM-dd"_s);
    dates->setTitleText(u"Run"_s);
    auto *values = new QValueAxis;
    values->setTitleText(count);
    values->setLabelFormat(u"%.0f"_s);
    chart->addAxis(dates, Qt::AlignBottom);
    chart->addAxis(values, Qt::AlignLeft);
    // Starting from 0 and 1 leaves the axis a range even when there are no points or all are 0.
    double lowest = 0;
    double highest = 1;
    for (const QString &identity : order) {
        QLineSeries *line = lines.value(identity);
        // An item found in one run only has a single point, and a line alone would show nothing of
        // it.
        line->setPointsVisible(true);
        chart->addSeries(line);
        line->attachAxis(dates);
        line->attachAxis(values);
        for (const QPointF &point : line->points()) {
            lowest = std::min(lowest, point.y());
            highest = std::max(highest, point.y());
        }
    }
    // From 0, so that the lines compare; an axis fitted to the last series would hide the others.
    values->setRange(lowest, highest);
    // Widens the range to round steps: with a highest value of 87 the axis ends at 100.
    values->applyNiceNumbers();
    chart->legend()->setAlignment(Qt::AlignBottom);
    followPalette(*chart, palette);
    return chart;
}

} // namespace HistoryCharts
