/*
 * Builds the trend table that follows one count of each item across a series of runs, oldest
 * first. Items flattens the runs' listings into one array sorted by item, with a span into it for
 * each item. textsShown() then gives the ids of the texts to load, and table() takes those texts,
 * computes a Row of figures per item, sorts the rows and writes them into columns laid out by
 * design(). The figure columns are addressed by the Figure enum, so the enum and design() have to
 * keep the same order. valuesOf() reads the Values cell back into numbers.
 */
#include "RunsTrend.h"

#include "HistoryCells.h"
#include "KindDescription.h"
#include "RunComparison.h"
#include "TrendFigures.h"
#include "Wording.h"

#include <algorithm>
#include <span>

using namespace Qt::StringLiterals;

namespace RunsTrend {

namespace {

// The figures after the item's texts, in the order of the table's columns.
enum Figure
{
    // These serve as offsets from the first column after the item's texts. A figure added or moved
    // here needs the same change in the order in which design() appends its columns, else numbers
    // land under the wrong caption.
    RunsListed,
    FirstValue,
    LastValue,
    ValueChange,
    PerDay,
    Acceleration,
    Values
};

// One value of an item: the run it was seen in (its index, oldest first) and the count there.
struct Value
{
    // Indexes both the list of runs and the starts computed from it.
    int run = 0;
    CellNumber number = CellNumber::fromWhole(0);
};

// The least-squares slope per day of the values over their runs' starts (milliseconds after the
// first run's); none for fewer than two values, or values less than an hour apart.
std::optional<double> slopePerDay(std::span<const Value> values, const std::vector<qint64> &starts)
{
    // The values must come oldest run first, since the first and last of them are taken as the
    // ends of the time span.
    if (values.size() < 2)
        return std::nullopt;
    const qint64 origin = starts[std::size_t(values.front().run)];
    // Besides keeping out slopes blown up by runs close together, this makes at least two days
    // differ, so that the variance divided by below is not zero.
    if (starts[std::size_t(values.back().run)] - origin < TrendFigures::ShortestSpanPerDayMs)
        return std::nullopt;
    const auto dayOf = [&](const Value &value) {
        return double(starts[std::size_t(value.run)] - origin) / TrendFigures::MillisecondsPerDay;
    };
    double meanDay = 0;
    double meanValue = 0;
    for (const Value &value : values) {
        meanDay += dayOf(value);
        meanValue += value.number.toDouble();
    }
    meanDay /= double(values.size());
    meanValue /= double(values.size());
    // Both are plain sums, not averages, as the number of values would cancel out in the quotient.
    // Values 10, 20 and 60 on days 0, 1 and 2 have the means 1 and 30, so the covariance is 20 + 0
    // + 30 = 50, the variance 2 and the slope 25 per day.
    double covariance = 0;
    double variance = 0;
    for (const Value &value : values) {
        const double day = dayOf(value) - meanDay;
        covariance += day * (value.number.toDouble() - meanValue);
        variance += day * day;
    }
    return covariance / variance;
}

// None stays none, and a slope that is not finite becomes none as well.
std::optional<CellNumber> hundredths(const std::optional<double> &value)
{
    return value ? TrendFigures::toHundredths(*value) : std::nullopt;
}

// One row of the table, before it is written.
struct Row
{
    // The newest run that lists the item, as an index into the runs, and the item's rank in it.
    // They break ties in the sorting and name the place of texts that cannot be read.
    int newestRun = 0;
    qint64 newestRank = 0;
    qint64 texts = 0;
    // Counts listings, not values: a run whose count cell holds no number is counted here but adds
    // nothing to the values.
    qint64 listed = 0;
    std::optional<CellNumber> first;
    std::optional<CellNumber> last;
    std::optional<CellNumber> change;
    std::optional<CellNumber> perDay;
    std::optional<CellNumber> acceleration;
    QString values;
};

// Per day highest first, empty ones last; then the newest run that lists the item, then its rank.
bool comesBefore(const Row &a, const Row &b)
{
    // Two rows without a slope are equal here and go on to the tie-breakers, as do two with the
    // same slope.
    if (a.perDay.has_value() != b.perDay.has_value())
        return a.perDay.has_value();
    if (a.perDay && *a.perDay != *b.perDay)
        return *a.perDay > *b.perDay;
    if (a.newestRun != b.newestRun)
        return a.newestRun > b.newestRun;
    return a.newestRank < b.newestRank;
}

// Without a value the cell stays as appendEmpty() left it, so the record must have been appended
// before.
void writeNumber(CellColumn &column, int record, const std::optional<CellNumber> &value)
{
    if (value)
        column.setNumber(record, *value);
}

} // namespace

// Needs at least one run, as the kind comes from the newest. The index counts among the kind's
// count columns alone, not among all its columns.
QString Trend::countCaption() const
{
    const KindDescription &kind = KindDescription::of(runs.constLast().start.kind);
    return TrendFigures::columnsWhere(kind, true).at(orderingCount)->caption;
}

TableDesign design(TableKind kind, int orderingCount)
{
    const KindDescription &description = KindDescription::of(kind);
    QList<ColumnDef> columns;
    for (const ColumnDef *column : TrendFigures::columnsWhere(description, false))
        columns.append(*column);
    // The list is a temporary, but its pointers lead into the description's own columns, so the
    // reference stays good after it is gone.
    const ColumnDef &count = *TrendFigures::columnsWhere(description, true).at(orderingCount);
    // First, Last and Change take the type of the count they come from, and Float where that
    // column is not declared as a number.
    const ValueType numbers = count.isNumber() ? count.type : ValueType::Float;
    columns.append(ColumnDef::listed(english(QT_TRANSLATE_NOOP("Kinds", "Runs listed")), ValueType::LargeInt,
                                     70, false));
    for (const QString &caption :
         {english(QT_TRANSLATE_NOOP("Kinds", "First")), english(QT_TRANSLATE_NOOP("Kinds", "Last")),
          english(QT_TRANSLATE_NOOP("Kinds", "Change"))})
        columns.append(ColumnDef::listed(caption, numbers, 80, false));
    // Slopes are rounded to hundredths, and read so.
    for (const QString &caption : {english(QT_TRANSLATE_NOOP("Kinds", "Per day")),
                                   english(QT_TRANSLATE_NOOP("Kinds", "Acceleration"))}) {
        ColumnDef figure = ColumnDef::listed(caption, ValueType::Float, 80, false);
        figure.decimals = 2;
        columns.append(figure);
    }
    columns.append(
        ColumnDef::listed(english(QT_TRANSLATE_NOOP("Kinds", "Values")), ValueType::WideString, 200, false));
    return {u"Trend over runs of "_s + description.tableName, TableDesign::numbered(columns), u"TrendGrid"_s,
            u"TrendTableView"_s};
}

// Keeps a reference to the runs and pointers into the listings, so both must outlive this object
// and stay unchanged while it is in use.
Items::Items(const QList<RunSummary> &runs, const QList<QList<Listing>> &listings) : m_runs(runs)
{
    std::vector<Seen> seen;
    qsizetype all = 0;
    for (const QList<Listing> &run : listings)
        all += run.size();
    seen.reserve(std::size_t(all));
    for (qsizetype run = 0; run < listings.size(); ++run) {
        for (const Listing &listing : listings.at(run))
            seen.push_back({listing.item, int(run), &listing});
    }
    // Listed run by run in rank order, so that a stable sort by item keeps that order within each.
    std::stable_sort(seen.begin(), seen.end(), [](const Seen &a, const Seen &b) { return a.item < b.item; });
    m_seen.reserve(seen.size());
    for (const Seen &listing : seen) {
        // An item seen twice in run 0 and once in run 2 ends with two entries: the second listing
        // of run 0 replaces the first without raising the count, and the one of run 2 is appended.
        const bool sameItem = !m_items.empty() && m_seen.back().item == listing.item;
        if (sameItem && m_seen.back().run == listing.run) {
            m_seen.back() = listing; // the later listing of a run that lists the item twice
            continue;
        }
        // The span starts at the entry about to be appended, so it has to be opened before that
        // entry goes in.
        if (!sameItem)
            m_items.push_back({m_seen.size(), 0});
        m_seen.push_back(listing);
        ++m_items.back().count;
    }
}

QList<qint64> Items::textsShown() const
{
    QList<qint64> ids;
    ids.reserve(qsizetype(m_items.size()));
    // The last listing of a span is that of the newest run. Items may share a texts id, so the ids
    // are sorted and made unique below.
    for (const Span &item : m_items)
        ids.append(m_seen[item.first + item.count - 1].listing->texts);
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

QList<double> valuesOf(QStringView cell)
{
    QList<double> numbers;
    for (const QStringView word : cell.split(u' ', Qt::SkipEmptyParts)) {
        bool ok = false;
        const double number = word.toDouble(&ok);
        // One bad word discards the numbers read before it too, so a caller never gets a part of
        // the cell.
        if (!ok)
            return {};
        numbers.append(number);
    }
    return numbers;
}

Result<std::unique_ptr<ResultTable>> Items::table(const QHash<qint64, QString> &texts) const
{
    // Needs at least one run. The newest one decides the kind and, through its query, which count
    // is followed in all the runs.
    const RunSummary &newest = m_runs.constLast();
    const KindDescription &kind = KindDescription::of(newest.start.kind);
    const int ordering = RunComparison::orderingCount(kind, newest.start.query);
    // Milliseconds from the oldest run's start, one entry a run, so that a value's run index finds
    // its time.
    std::vector<qint64> starts;
    for (const RunSummary &run : m_runs)
        starts.push_back(m_runs.constFirst().start.started.msecsTo(run.start.started));
    // The halves for the acceleration: with an odd number of runs the middle one is in both.
    const int earlierLast = int(m_runs.size() - 1) / 2;
    // Four runs give 1 and 2, so the halves are runs 0 to 1 and 2 to 3. Five runs give 2 and 2,
    // and run 2 belongs to both.
    const int laterFirst = int(m_runs.size()) / 2;

    TrendFigures::CountCells counts(kind);
    std::vector<Value> values;
    std::vector<Row> rows;
    rows.reserve(m_items.size());
    for (const Span &item : m_items) {
        const std::span<const Seen> listings(m_seen.data() + item.first, item.count);
        values.clear();
        for (const Seen &listing : listings) {
            // The cells that of() returns last only until its next call, so the number is taken
            // out at once. A cell that holds no number is skipped and leaves no gap in the values.
            if (const std::optional<CellNumber> number =
                    TrendFigures::numberOf(counts.of(&listing.listing->counts).at(std::size_t(ordering))))
                values.push_back({listing.run, *number});
        }
        Row row;
        row.newestRun = listings.back().run;
        row.newestRank = listings.back().listing->rank;
        row.texts = listings.back().listing->texts;
        row.listed = qint64(listings.size());
        QStringList shown;
        for (const Value &value : values)
            shown.append(value.number.toString());
        row.values = shown.join(u' ');
        if (!values.empty()) {
            row.first = values.front().number;
            row.last = values.back().number;
            row.change = TrendFigures::change(row.first, row.last);
        }
        row.perDay = hundredths(slopePerDay(values, starts));
        // The values are in run order, so each half is one unbroken stretch of them, found by its
        // boundary. A half with too few values has no slope, and the acceleration then stays
        // empty.
        const auto earlierEnd = std::find_if(values.begin(), values.end(), [earlierLast](const Value &value) {
            return value.run > earlierLast;
        });
        const auto laterBegin = std::find_if(values.begin(), values.end(), [laterFirst](const Value &value) {
            return value.run >= laterFirst;
        });
        const std::optional<double> earlier = slopePerDay(std::span(values.begin(), earlierEnd), starts);
        const std::optional<double> later = slopePerDay(std::span(laterBegin, values.end()), starts);
        // The unrounded slopes are subtracted and only the difference is rounded: 0.004 less
        // -0.004 gives 0.01, where rounding first would give 0.
        if (earlier && later)
            row.acceleration = TrendFigures::toHundredths(*later - *earlier);
        rows.push_back(std::move(row));
    }
    // Rows that tie on everything keep the order of their item ids, in which they were built.
    std::stable_sort(rows.begin(), rows.end(), comesBefore);

    const TableDesign shape = design(kind.kind, ordering);
    std::vector<CellColumn> columns(shape.columns.begin(), shape.columns.end());
    const std::size_t itemColumns = std::size_t(TrendFigures::columnsWhere(kind, false).size());
    // The cells are views, so the strings they may look into, unescaped and unreadable, are
    // declared out here with them and not inside the branch that fills them.
    std::vector<QStringView> cells; // kept from row to row with the text they see
    QString unescaped;
    QStringList unreadable; // texts read by a full parser
    const QString none;
    for (std::size_t record = 0; record < rows.size(); ++record) {
        const Row &row = rows[record];
        const int at = int(record);
        // Every column gets its cell first, so the columns stay equally long whichever figures are
        // missing.
        for (CellColumn &column : columns)
            column.appendEmpty();
        const auto found = texts.constFind(row.texts);
        const QString &itemTexts = found == texts.cend() ? none : *found;
        if (!HistoryCells::textCellViews(kind, itemTexts, cells, unescaped)) {
            Result<QStringList> read = HistoryCells::readTexts(kind, itemTexts);
            // A single item whose texts cannot be read fails the whole table.
            if (!read) {
                // Named by the newest run that lists the item, where its texts came from.
                Problem problem = read.error();
                problem.run = m_runs.at(row.newestRun).id;
                problem.line = row.newestRank;
                return failure(problem);
            }
            // Moved into the outer list before the views are taken, since views of the local
            // result would dangle after this block.
            unreadable = std::move(*read);
            cells.assign(unreadable.begin(), unreadable.end());
        }
        // The texts came out of a table of the same columns.
        for (std::size_t c = 0; c < itemColumns && c < cells.size(); ++c)
            (void)columns[c].setText(at, cells[c]);
        const std::span<CellColumn> figures = std::span(columns).subspan(itemColumns);
        figures[RunsListed].setNumber(at, CellNumber::fromWhole(row.listed));
        writeNumber(figures[FirstValue], at, row.first);
        writeNumber(figures[LastValue], at, row.last);
        writeNumber(figures[ValueChange], at, row.change);
        writeNumber(figures[PerDay], at, row.perDay);
        writeNumber(figures[Acceleration], at, row.acceleration);
        (void)figures[Values].setText(at, row.values);
    }
    return std::make_unique<ResultTable>(shape, std::move(columns));
}

} // namespace RunsTrend
