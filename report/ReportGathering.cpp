/*
 * Turns finished trend tables into a Report. ofTrend reads the comparison's table once, record by
 * record, through TrendReading, which finds cells by caption, and derives the counts, the lists,
 * the median, the categories and the two charts. addRisingFastest and addAlerts then fill their
 * own parts of an existing report. The listed items are taken in the table's order, so the table
 * must arrive already sorted; nothing here sorts them again.
 */
#include "ReportGathering.h"

#include "AlertMessage.h"
#include "CellNumber.h"
#include "KindDescription.h"
#include "ReportText.h"
#include "ResultTable.h"
#include "RunsTrend.h"
#include "WebAddress.h"

#include <QHash>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace ReportGathering {

namespace {

// The category of an item without one, as the categories chart names it.
const QString NoCategory = u"(none)"_s;

// The column of a trend table under this caption, which its design gives it (RunComparison::design,
// RunsTrend::design).
const CellColumn &trendColumn(const ResultTable &table, const QString &caption)
{
    const auto found = std::find_if(table.columns().begin(), table.columns().end(),
                                    [&caption](const ColumnDef &def) { return def.caption == caption; });
    // The caption must be one the table has, since the next line reads through the search's
    // result.
    Q_ASSERT(found != table.columns().end());
    // Cells are indexed by the definition's own position, not by where the search came upon it.
    return table.cellColumns().at(std::size_t(found->position));
}

// The trend table's cells, read by caption: the Status, the ranks, the sorted count's five figures
// and the kind's item columns.
class TrendReading
{
public:
    // Keeps references into the table and the kind, so both must outlive the reading. The count's
    // caption is the prefix of its five columns: "Saves" would look up "Saves before", "Saves now"
    // and so on.
    TrendReading(const ResultTable &table, const KindDescription &kind, const QString &count)
        : m_kind(kind), m_status(trendColumn(table, u"Status"_s)),
          m_rankNow(trendColumn(table, u"Rank now"_s)), m_before(trendColumn(table, count + u" before"_s)),
          m_now(trendColumn(table, count + u" now"_s)), m_change(trendColumn(table, count + u" change"_s)),
          m_perDay(trendColumn(table, count + u" per day"_s)),
          m_growth(trendColumn(table, count + u" growth %"_s))
    {
        // By the kind's designed position: an item column, or a count's Now.
        for (const ColumnDef &designed : kind.columns)
            m_rowCells.append(
                &trendColumn(table, designed.isCount ? designed.caption + u" now"_s : designed.caption));
    }

    QString status(int record) const { return m_status.text(record); }
    // An item has a rank now only if the newer run holds it, so an empty cell means that it is not
    // there.
    bool isInNewer(int record) const { return m_rankNow.hasValue(record); }
    // No value is kept apart from a change of 0: an item without one stays out of the median and
    // the sums.
    std::optional<CellNumber> change(int record) const
    {
        return m_change.hasValue(record) ? std::optional(m_change.exactNumber(record)) : std::nullopt;
    }
    std::optional<double> growth(int record) const
    {
        return m_growth.hasValue(record) ? std::optional(m_growth.number(record)) : std::nullopt;
    }
    // The position is the kind's, not the trend table's, and must not be negative.
    QString itemText(int record, int position) const { return m_rowCells.at(position)->text(record); }

    Report::Item item(int record) const
    {
        // The order must match the fields of Report::Item. All of them are strings, so the
        // compiler would not notice two that were swapped.
        return {m_rankNow.text(record),
                itemText(record, m_kind.columnOf(u"User")),
                m_kind.itemNameColumn >= 0 ? itemText(record, m_kind.itemNameColumn) : QString(),
                itemText(record, m_kind.preview.picture),
                itemText(record, m_kind.identityColumn),
                m_before.text(record),
                m_now.text(record),
                m_change.text(record),
                m_perDay.text(record),
                m_growth.text(record)};
    }

    // The newer run's rows, as its table held them, in its order.
    QList<QStringList> newerRows(int records) const
    {
        // Ranks are compared as numbers, so 10 comes after 9; equal ranks fall back to the order
        // of the records.
        QList<std::pair<qint64, int>> ranked; // rank, record
        for (int record = 0; record < records; ++record) {
            if (isInNewer(record))
                ranked.append({m_rankNow.integer(record), record});
        }
        std::stable_sort(ranked.begin(), ranked.end());
        QList<QStringList> rows;
        rows.reserve(ranked.size());
        for (const auto &[rank, record] : ranked) {
            QStringList cells;
            cells.reserve(m_rowCells.size());
            for (const CellColumn *cell : m_rowCells)
                cells.append(cell->text(record));
            rows.append(cells);
        }
        return rows;
    }

private:
    const KindDescription &m_kind;
    const CellColumn &m_status;
    const CellColumn &m_rankNow;
    const CellColumn &m_before;
    const CellColumn &m_now;
    const CellColumn &m_change;
    const CellColumn &m_perDay;
    const CellColumn &m_growth;
    // In the order of the kind's columns, which itemText and newerRows both index by.
    QList<const CellColumn *> m_rowCells;
};

// A sum of counts, exact while the whole numbers fit.
class CountSum
{
public:
    void add(const CellNumber &value)
    {
        if (m_whole && value.isWhole() && !__builtin_add_overflow(m_sum, value.whole(), &m_sum))
            return;
        // The first value that is not whole carries the sum so far into the double: 3, 4 and then
        // 2.5 give 7 and then 9.5. From there on the sum stays a double.
        if (m_whole)
            m_double = double(m_sum);
        m_whole = false;
        m_double += value.toDouble();
    }
    QString text() const
    {
        return m_whole ? QString::number(m_sum) : CellNumber::fromDouble(m_double).toString();
    }
    double value() const { return m_whole ? double(m_sum) : m_double; }

private:
    bool m_whole = true;
    qint64 m_sum = 0;
    double m_double = 0;
};

// Takes its own copy, because it sorts it. An odd number of values gives the middle one exactly;
// an even number gives the mean of the two middle ones, so 1, 3, 8 and 20 give 5.5.
QString medianOf(QList<CellNumber> values)
{
    if (values.isEmpty())
        return {};
    std::sort(values.begin(), values.end());
    const qsizetype middle = values.size() / 2;
    if (values.size() % 2)
        return values.at(middle).toString();
    return CellNumber::fromDouble((values.at(middle - 1).toDouble() + values.at(middle).toDouble()) / 2)
        .toString();
}

// Growths are counted apart from the items, since an item may have no growth and must not pull the
// mean down.
struct CategoryTally
{
    int items = 0;
    CountSum change;
    double growthSum = 0;
    int growths = 0;
};

QList<Report::Category> categoriesOf(const TrendReading &cells, int records, int categoryColumn)
{
    QHash<QString, CategoryTally> tallies;
    for (int record = 0; record < records; ++record) {
        // Only what the newer run holds is tallied, so items that are gone add nothing to their
        // category.
        if (!cells.isInNewer(record))
            continue;
        const QString name = cells.itemText(record, categoryColumn).trimmed();
        // The reference is good until the next insertion into the hash, and so is used within this
        // round alone. Names that differ only in surrounding spaces share a tally.
        CategoryTally &tally = tallies[name.isEmpty() ? NoCategory : name];
        ++tally.items;
        if (const std::optional<CellNumber> change = cells.change(record))
            tally.change.add(*change);
        if (const std::optional<double> growth = cells.growth(record)) {
            tally.growthSum += *growth;
            ++tally.growths;
        }
    }
    // The total is carried beside each category as a number, because the category itself holds it
    // as text, which would sort "9" above "10".
    QList<std::pair<Report::Category, double>> ranked; // by the total change
    for (auto tally = tallies.cbegin(); tally != tallies.cend(); ++tally) {
        // Growths of 10 and 20.5 among three items give a mean of "15.25".
        ranked.append(
            {{tally.key(), tally->items, tally->change.text(),
              tally->growths ? QString::number(tally->growthSum / tally->growths, 'f', 2) : QString()},
             tally->change.value()});
    }
    // The largest rise first, then the most items; then by name, for a stable order.
    std::sort(ranked.begin(), ranked.end(), [](const auto &a, const auto &b) {
        // The hash has no order of its own, and its keys are distinct, so ending on the name
        // leaves no ties.
        if (a.second != b.second)
            return a.second > b.second;
        if (a.first.items != b.first.items)
            return a.first.items > b.first.items;
        return a.first.name < b.first.name;
    });
    QList<Report::Category> categories;
    for (const auto &[category, total] : ranked)
        categories.append(category);
    return categories;
}

} // namespace

// Takes the trend by value because the movers chart receives it at the end.
Report ofTrend(RunComparison::Trend trend, const ReportProgram &program)
{
    Report report;
    report.older = trend.older;
    report.newer = trend.newer;
    report.program = program;
    const KindDescription &kind = KindDescription::of(trend.newer.start.kind);
    // A position among the kind's columns; its caption leads to the five figures in the trend
    // table.
    const int countColumn = ChartFigureMaking::defaultCountColumn({trend.older, trend.newer});
    report.countCaption = kind.columns.at(countColumn).caption;
    report.kindName = kind.tableName;
    report.query = trend.newer.start.query.text();
    report.title = trend.newer.start.watch.isEmpty() ? report.query : trend.newer.start.watch;

    const ResultTable &table = *trend.table;
    const TrendReading cells(table, kind, report.countCaption);
    QList<CellNumber> stayedChanges;
    // The lists stop at ListedItems while the counters run on over all records.
    for (int record = 0; record < table.recordCount(); ++record) {
        const QString status = cells.status(record);
        // Counted from the rank, whatever the status says.
        report.trackedNow += cells.isInNewer(record) ? 1 : 0;
        if (status == u"new"_s) {
            ++report.newItems;
            if (report.newEntrants.size() < ListedItems)
                report.newEntrants.append(cells.item(record));
        } else if (status == u"gone"_s) {
            ++report.gone;
        } else if (status == u"outside"_s) {
            ++report.outside;
        } else {
            // Each status other than new, gone and outside lands here.
            ++report.stayed;
            const std::optional<CellNumber> change = cells.change(record);
            // Such an item still counts as stayed, but has nothing to add to the median or the
            // risers.
            if (!change)
                continue;
            // Falls and zeros go in as well: the median is of all changes, not just of the rises.
            stayedChanges.append(*change);
            // Stayed items come biggest change first.
            if (*change > CellNumber::fromWhole(0) && report.topRisers.size() < ListedItems)
                report.topRisers.append(cells.item(record));
        }
    }
    report.medianChange = medianOf(stayedChanges);
    // The risers were added in table order, biggest change first, so the first is the biggest.
    if (!report.topRisers.isEmpty())
        report.biggestRiser = report.topRisers.constFirst();
    const int categoryColumn = kind.columnOf(u"Category");
    report.hasCategories = categoryColumn >= 0;
    if (report.hasCategories)
        report.categories = categoriesOf(cells, table.recordCount(), categoryColumn);

    // This chart shows the newer run alone, from rows put together again out of the trend table.
    report.top = ChartFigureMaking::top(
        ChartData{{trend.newer}, cells.newerRows(table.recordCount()), std::nullopt, {}}, countColumn,
        Wording::English);
    // The runs are copied out before the trend is moved from. The move must stay last, because
    // table and cells refer to what the trend holds.
    const QList<RunSummary> runs = {trend.older, trend.newer};
    report.movers =
        ChartFigureMaking::movers(ChartData{runs, {}, std::move(trend), {}}, countColumn, Wording::English);
    return report;
}

void addRisingFastest(Report &report, const RunsTrend::Trend &trend)
{
    const ResultTable &table = *trend.table;
    // The trend must have at least one run; the last one decides the kind.
    const KindDescription &kind = KindDescription::of(trend.runs.constLast().start.kind);
    const auto cell = [&table](int record, const QString &caption) {
        return trendColumn(table, caption).text(record);
    };
    // A second call replaces the earlier items instead of adding to them.
    report.risingFastest.clear();
    for (int record = 0; record < std::min(table.recordCount(), ListedItems); ++record) {
        // Filled just far enough for ReportText::label to name the item as it does elsewhere.
        Report::Item named;
        named.user = cell(record, u"User"_s);
        if (kind.itemNameColumn >= 0)
            named.name = cell(record, kind.columns.at(kind.itemNameColumn).caption);
        named.pinterest = cell(record, kind.columns.at(kind.identityColumn).caption);
        // The cell holds the run-by-run counts as text, which valuesOf turns back into numbers for
        // the sparkline.
        const QList<double> values = RunsTrend::valuesOf(cell(record, u"Values"_s));
        report.risingFastest.append({ReportText::label(named),
                                     cell(record, kind.columns.at(kind.preview.picture).caption),
                                     named.pinterest, cell(record, u"Per day"_s), values});
    }
    report.trendRuns = trend.runs;
}

void addAlerts(Report &report, const QList<Alert> &alerts)
{
    report.alerts = alerts;
    // Sorted on the report's copy, strongest first; alerts of equal strength keep the order they
    // were given in.
    std::stable_sort(report.alerts.begin(), report.alerts.end(), AlertStrength::stronger);
}

} // namespace ReportGathering

QStringList Report::pictureAddresses() const
{
    QStringList addresses;
    // An address that is empty or no web address is left out, and a repeated one is kept at its
    // first place.
    const auto add = [&addresses](const QString &address) {
        if (isWebAddress(address) && !addresses.contains(address))
            addresses.append(address);
    };
    // The biggest riser needs no entry of its own, being a copy of the first of the top risers.
    for (const QList<Item> *items : {&topRisers, &newEntrants}) {
        for (const Item &item : *items)
            add(item.picture);
    }
    for (const RisingItem &item : risingFastest)
        add(item.picture);
    return addresses;
}
