#include "RunComparison.h"

#include "CellNumber.h"
#include "HistoryCells.h"
#include "SideBySide.h"
#include "TrendFigures.h"
#include "Wording.h"

#include <algorithm>
#include <array>
#include <limits>
#include <span>
#include <tuple>

using namespace Qt::StringLiterals;

namespace RunComparison {

namespace {

// What became of an item, in the order of the table's rows.
enum class Status
{
    Stayed,
    New,
    Gone,
    Outside // in the deeper run only, past the other run's rows
};

// The Status column's words, by Status.
const QString StatusWords[] = {u"stayed"_s, u"new"_s, u"gone"_s, u"outside"_s};

using TrendFigures::change;
using TrendFigures::columnsWhere;
using TrendFigures::numberOf;
using TrendFigures::toHundredths;

// A row's count cells as views; none for no row.
class CountCells
{
public:
    explicit CountCells(const KindDescription &kind) : m_cells(kind) {}

    const std::vector<QStringView> &of(const ObservedRow *row)
    {
        return m_cells.of(row ? &row->counts : nullptr);
    }

private:
    TrendFigures::CountCells m_cells;
};

// One item of the table: its row in each run, and what orders it.
struct Match
{
    const ObservedRow *before = nullptr;
    const ObservedRow *now = nullptr;
    Status status = Status::Stayed;
    std::optional<CellNumber> key;
};

// Writes the item columns and Status of every match, a record each, in order.
void writeItemColumns(std::span<CellColumn> columns, const KindDescription &kind,
                      const std::vector<Match> &matches)
{
    std::vector<QStringView> cells; // kept from row to row with the text they see
    QString unescaped;
    QStringList unreadable; // texts read by a full parser
    for (std::size_t record = 0; record < matches.size(); ++record) {
        const Match &match = matches[record];
        for (CellColumn &column : columns)
            column.appendEmpty();
        const QString &texts = (match.now ? match.now : match.before)->texts;
        if (!HistoryCells::textCellViews(kind, texts, cells, unescaped)) {
            unreadable = HistoryCells::textCells(kind, texts);
            cells.assign(unreadable.begin(), unreadable.end());
        }
        cells.push_back(StatusWords[int(match.status)]);
        // The texts came out of a table of the same columns.
        for (std::size_t c = 0; c < cells.size(); ++c)
            (void)columns[c].setText(int(record), cells[c]);
    }
}

// Writes the count columns and ranks of every match, a record each, in order.
class CountWriter
{
public:
    // No days: the runs are too close for a Per day.
    CountWriter(std::span<CellColumn> columns, const KindDescription &kind, std::optional<double> days)
        : m_columns(columns), m_days(days), m_before(kind), m_now(kind)
    {
    }

    void write(const std::vector<Match> &matches)
    {
        for (std::size_t record = 0; record < matches.size(); ++record) {
            for (CellColumn &column : m_columns)
                column.appendEmpty();
            m_record = int(record);
            m_column = 0;
            writeCounts(matches[record]);
            writeRanks(matches[record]);
        }
    }

private:
    void writeCounts(const Match &match)
    {
        const std::vector<QStringView> &before = m_before.of(match.before);
        const std::vector<QStringView> &now = m_now.of(match.now);
        for (std::size_t c = 0; c < before.size(); ++c) {
            const std::optional<CellNumber> beforeNumber = numberOf(before[c]);
            const std::optional<CellNumber> difference = change(beforeNumber, numberOf(now[c]));
            // The counts came out of a table of the same columns.
            (void)m_columns[m_column++].setText(m_record, before[c]);
            (void)m_columns[m_column++].setText(m_record, now[c]);
            writeNumber(difference);
            writeNumber(difference && m_days ? toHundredths(difference->toDouble() / *m_days) : std::nullopt);
            writeNumber(difference && beforeNumber->toDouble() != 0
                            ? toHundredths(difference->toDouble() / beforeNumber->toDouble() * 100)
                            : std::nullopt);
        }
    }

    void writeRanks(const Match &match)
    {
        const auto rank = [](const ObservedRow *row) {
            return row ? std::optional(CellNumber::fromWhole(row->rank)) : std::nullopt;
        };
        writeNumber(rank(match.before));
        writeNumber(rank(match.now));
        writeNumber(match.before && match.now
                        ? std::optional(CellNumber::fromWhole(match.before->rank - match.now->rank))
                        : std::nullopt);
    }

    void writeNumber(const std::optional<CellNumber> &value)
    {
        if (value)
            m_columns[m_column].setNumber(m_record, *value);
        ++m_column;
    }

    std::span<CellColumn> m_columns;
    std::optional<double> m_days;
    CountCells m_before;
    CountCells m_now;
    int m_record = 0;
    std::size_t m_column = 0;
};

// The columns a count gives: before, now, change, per day and growth %.
constexpr std::size_t FiguresPerCount = 5;

// The trend table's columns in the order they are written: the item columns and Status, then each
// count's five figures, then "Rank before", "Rank now" and "Rank change".
QList<ColumnDef> writtenColumns(const KindDescription &kind)
{
    QList<ColumnDef> columns;
    for (const ColumnDef *column : columnsWhere(kind, false))
        columns.append(*column);
    columns.append(
        ColumnDef::listed(english(QT_TRANSLATE_NOOP("Kinds", "Status")), ValueType::String, 60, true));
    for (const ColumnDef *count : columnsWhere(kind, true)) {
        const ValueType numbers = count->isNumber() ? count->type : ValueType::Float;
        // Per day and growth are rounded to hundredths, and read so.
        const std::array<std::tuple<const char *, ValueType, int>, FiguresPerCount> figures = {
            std::tuple{QT_TRANSLATE_NOOP("Kinds", "%1 before"), count->type, -1},
            std::tuple{QT_TRANSLATE_NOOP("Kinds", "%1 now"), count->type, -1},
            std::tuple{QT_TRANSLATE_NOOP("Kinds", "%1 change"), numbers, -1},
            std::tuple{QT_TRANSLATE_NOOP("Kinds", "%1 per day"), ValueType::Float, 2},
            std::tuple{QT_TRANSLATE_NOOP("Kinds", "%1 growth %"), ValueType::Float, 2}};
        for (const auto &[form, type, decimals] : figures) {
            ColumnDef column = ColumnDef::listed(english(form).arg(count->caption), type, 80, false);
            column.captionForm = english(form);
            column.captionPart = count->caption;
            column.hasThreshold = count->hasThreshold;
            column.decimals = decimals;
            columns.append(column);
        }
    }
    for (const QString &caption :
         {english(QT_TRANSLATE_NOOP("Kinds", "Rank before")), english(QT_TRANSLATE_NOOP("Kinds", "Rank now")),
          english(QT_TRANSLATE_NOOP("Kinds", "Rank change"))})
        columns.append(ColumnDef::listed(caption, ValueType::LargeInt, 70, false));
    return columns;
}

// Where the written columns are shown: their indexes in the table's order, the first `visible`
// of them shown at first.
struct ShownOrder
{
    std::vector<std::size_t> written;
    std::size_t visible = 0;
};

ShownOrder shownOrder(const KindDescription &kind, int orderingCount)
{
    const std::size_t items = std::size_t(columnsWhere(kind, false).size());
    const std::size_t counts = std::size_t(columnsWhere(kind, true).size());
    const auto figuresOf = [items](std::size_t count) { return items + 1 + count * FiguresPerCount; };
    const std::size_t rankBefore = figuresOf(counts);
    ShownOrder order;
    const auto add = [&order](std::size_t first, std::size_t many) {
        for (std::size_t column = first; column < first + many; ++column)
            order.written.push_back(column);
    };
    // Status and Rank change, then the ordering count's figures, then the item's texts.
    order.written = {items, rankBefore + 2};
    add(figuresOf(std::size_t(orderingCount)), FiguresPerCount);
    add(0, items);
    order.visible = order.written.size();
    for (std::size_t count = 0; count < counts; ++count) {
        if (count != std::size_t(orderingCount))
            add(figuresOf(count), FiguresPerCount);
    }
    add(rankBefore, 2);
    return order;
}

} // namespace

std::optional<Trend::Depths> Trend::differentDepths() const
{
    if (older.start.maxResults == newer.start.maxResults)
        return std::nullopt;
    return Depths{older.start.maxResults, newer.start.maxResults};
}

TableDesign design(TableKind kind, int orderingCount)
{
    const KindDescription &description = KindDescription::of(kind);
    const QList<ColumnDef> written = writtenColumns(description);
    const ShownOrder order = shownOrder(description, orderingCount);
    QList<ColumnDef> columns;
    for (std::size_t shown = 0; shown < order.written.size(); ++shown) {
        ColumnDef column = written.at(qsizetype(order.written[shown]));
        column.visible = shown < order.visible;
        columns.append(column);
    }
    return {u"Trends of "_s + description.tableName, TableDesign::numbered(columns), u"TrendGrid"_s,
            u"TrendTableView"_s};
}

int orderingCount(const KindDescription &kind, const QueryWords &newerQuery)
{
    const QList<const ColumnDef *> counts = columnsWhere(kind, true);
    for (qsizetype i = 0; i < counts.size(); ++i) {
        if (counts.at(i)->caption.compare(newerQuery.sort, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return 0;
}

std::unique_ptr<ResultTable> table(const RunSummary &olderRun, const QList<ObservedRow> &older,
                                   const RunSummary &newerRun, const QList<ObservedRow> &newer)
{
    const KindDescription &kind = KindDescription::of(newerRun.start.kind);
    const int ordering = orderingCount(kind, newerRun.start.query);
    const qint64 apart = olderRun.start.started.msecsTo(newerRun.start.started);
    const std::optional<double> days = apart >= TrendFigures::ShortestSpanPerDayMs
                                           ? std::optional(double(apart) / TrendFigures::MillisecondsPerDay)
                                           : std::nullopt;
    // The older run's rows by item, for a binary search; a site may list an item twice, and then
    // its last listing is the one compared, in rank order as read.
    std::vector<const ObservedRow *> olderByItem;
    olderByItem.reserve(std::size_t(older.size()));
    for (const ObservedRow &row : older)
        olderByItem.push_back(&row);
    std::stable_sort(olderByItem.begin(), olderByItem.end(),
                     [](const ObservedRow *a, const ObservedRow *b) { return a->item < b->item; });
    std::vector<char> stayed(std::size_t(older.size()), 0);
    CountCells olderCounts(kind);
    CountCells newerCounts(kind);
    const auto orderingNumber = [ordering](CountCells &counts, const ObservedRow *row) {
        return numberOf(counts.of(row).at(std::size_t(ordering)));
    };

    // An item of one run only is outside the other run when its own run looked deeper and it ranks
    // past the other run's rows.
    const auto outsidePast = [](const RunSummary &run, const RunSummary &other, qsizetype otherRows) {
        return run.start.maxResults > other.start.maxResults ? qint64(otherRows)
                                                             : std::numeric_limits<qint64>::max();
    };
    const qint64 newOutsidePast = outsidePast(newerRun, olderRun, older.size());
    const qint64 goneOutsidePast = outsidePast(olderRun, newerRun, newer.size());

    std::vector<Match> matches;
    matches.reserve(std::size_t(newer.size() + older.size()));
    for (const ObservedRow &row : newer) {
        const auto [first, last] =
            std::equal_range(olderByItem.begin(), olderByItem.end(), &row,
                             [](const ObservedRow *a, const ObservedRow *b) { return a->item < b->item; });
        const ObservedRow *before = first != last ? *(last - 1) : nullptr;
        for (auto listed = first; listed != last; ++listed)
            stayed[std::size_t(*listed - older.data())] = 1;
        const std::optional<CellNumber> now = orderingNumber(newerCounts, &row);
        if (before)
            matches.push_back(
                {before, &row, Status::Stayed, change(orderingNumber(olderCounts, before), now)});
        else
            matches.push_back(
                {nullptr, &row, row.rank > newOutsidePast ? Status::Outside : Status::New, now});
    }
    for (qsizetype i = 0; i < older.size(); ++i) {
        const ObservedRow &row = older[i];
        if (!stayed[std::size_t(i)])
            matches.push_back({&row, nullptr, row.rank > goneOutsidePast ? Status::Outside : Status::Gone,
                               orderingNumber(olderCounts, &row)});
    }
    // Largest first; an item without a number comes last in its group.
    std::stable_sort(matches.begin(), matches.end(), [](const Match &a, const Match &b) {
        if (a.status != b.status)
            return a.status < b.status;
        if (!a.key || !b.key)
            return a.key.has_value() && !b.key.has_value();
        return *a.key > *b.key;
    });
    // The item columns on a core of their own, beside the counts: each column is written by one thread.
    // Small comparisons too: below about 100 items the thread costs some tens of microseconds more
    // than it saves, next to the milliseconds that reading the two runs takes.
    const QList<ColumnDef> written = writtenColumns(kind);
    std::vector<CellColumn> columns(written.begin(), written.end());
    const std::size_t itemColumns = std::size_t(columnsWhere(kind, false).size()) + 1;
    runSideBySide([&] { CountWriter(std::span(columns).subspan(itemColumns), kind, days).write(matches); },
                  [&] { writeItemColumns(std::span(columns).first(itemColumns), kind, matches); });
    std::vector<CellColumn> shown;
    shown.reserve(columns.size());
    for (const std::size_t column : shownOrder(kind, ordering).written)
        shown.push_back(std::move(columns[column]));
    return std::make_unique<ResultTable>(design(kind.kind, ordering), std::move(shown));
}

} // namespace RunComparison
