#include "RunComparison.h"

#include "HistoryCells.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

using namespace Qt::StringLiterals;

namespace RunComparison {

namespace {

const QString New = u"new"_s;
const QString Gone = u"gone"_s;
const QString Stayed = u"stayed"_s;

QList<const ColumnDef *> columnsWhere(const KindDescription &kind, bool counts)
{
    QList<const ColumnDef *> found;
    for (const ColumnDef &column : kind.columns) {
        if (column.isCount == counts)
            found.append(&column);
    }
    return found;
}

std::optional<CellNumber> numberOf(QStringView text)
{
    return CellNumber::parse(text.trimmed());
}

// A row's count cells as views, read with memory kept from row to row; valid until the next read.
class CountCells
{
public:
    explicit CountCells(const KindDescription &kind) : m_kind(kind), m_none(columnsWhere(kind, true).size())
    {
    }

    const std::vector<QStringView> &of(const ObservedRow *row)
    {
        if (!row)
            return m_none;
        m_cells.clear();
        if (HistoryCells::countCellViews(m_kind, row->counts, m_values, m_unescaped)) {
            for (const JsonText::FlatValue &value : m_values)
                m_cells.push_back(value.text);
            return m_cells;
        }
        m_unreadable = HistoryCells::countCells(m_kind, row->counts);
        for (const QString &cell : m_unreadable)
            m_cells.push_back(cell);
        return m_cells;
    }

private:
    const KindDescription &m_kind;
    const std::vector<QStringView> m_none;
    std::vector<QStringView> m_cells;
    std::vector<JsonText::FlatValue> m_values;
    QString m_unescaped;
    QStringList m_unreadable; // counts read by a full parser
};

// Now - Before, exactly for whole numbers that fit, else as doubles.
std::optional<CellNumber> change(const std::optional<CellNumber> &before,
                                 const std::optional<CellNumber> &now)
{
    if (!before || !now)
        return std::nullopt;
    qint64 whole = 0;
    if (before->isWhole() && now->isWhole() && !__builtin_sub_overflow(now->whole(), before->whole(), &whole))
        return CellNumber::fromWhole(whole);
    const double difference = now->toDouble() - before->toDouble();
    return std::isfinite(difference) ? std::optional(CellNumber::fromDouble(difference)) : std::nullopt;
}

// The value as it reads with two decimals, so that every output holds the same figure.
std::optional<CellNumber> toHundredths(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    std::array<char, 400> digits;
    const std::to_chars_result written =
        std::to_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed, 2);
    double rounded = 0;
    std::from_chars(digits.data(), written.ptr, rounded);
    return CellNumber::fromDouble(rounded);
}

// One item of the table: its row in each run, and what orders it.
struct Match
{
    const ObservedRow *before = nullptr;
    const ObservedRow *now = nullptr;
    int group = 0; // 0 stayed, 1 new, 2 gone
    std::optional<CellNumber> key;
};

// Writes the cells of a matched item into a new record of the trend table.
class TrendWriter
{
public:
    TrendWriter(ResultTable &table, const KindDescription &kind, double days)
        : m_table(table), m_kind(kind), m_days(days), m_before(kind), m_now(kind)
    {
    }

    void write(const Match &match)
    {
        m_record = m_table.appendRecord();
        m_column = 0;
        writeTexts((match.now ? match.now : match.before)->texts);
        writeText(match.group == 0 ? Stayed : match.group == 1 ? New : Gone);
        const std::vector<QStringView> &before = m_before.of(match.before);
        const std::vector<QStringView> &now = m_now.of(match.now);
        for (std::size_t c = 0; c < before.size(); ++c)
            writeCounts(before[c], now[c]);
        const auto rank = [](const ObservedRow *row) {
            return row ? std::optional(CellNumber::fromWhole(row->rank)) : std::nullopt;
        };
        writeNumber(rank(match.before));
        writeNumber(rank(match.now));
        writeNumber(match.before && match.now
                        ? std::optional(CellNumber::fromWhole(match.before->rank - match.now->rank))
                        : std::nullopt);
    }

private:
    // The item columns, in designed order.
    void writeTexts(const QString &texts)
    {
        if (!HistoryCells::textCellViews(m_kind, texts, m_cells, m_unescaped)) {
            for (const QString &cell : HistoryCells::textCells(m_kind, texts))
                writeText(cell);
            return;
        }
        for (const QStringView cell : m_cells)
            writeText(cell);
    }

    void writeText(QStringView value)
    {
        // The texts and counts came out of a table of the same columns.
        (void)m_table.setCellText(m_record, m_column++, value);
    }

    void writeNumber(const std::optional<CellNumber> &value)
    {
        if (value)
            m_table.setCellNumber(m_record, m_column, *value);
        ++m_column;
    }

    void writeCounts(QStringView beforeText, QStringView nowText)
    {
        const std::optional<CellNumber> before = numberOf(beforeText);
        const std::optional<CellNumber> difference = change(before, numberOf(nowText));
        writeText(beforeText);
        writeText(nowText);
        writeNumber(difference);
        writeNumber(difference && m_days > 0 ? toHundredths(difference->toDouble() / m_days) : std::nullopt);
        writeNumber(difference && before->toDouble() != 0
                        ? toHundredths(difference->toDouble() / before->toDouble() * 100)
                        : std::nullopt);
    }

    ResultTable &m_table;
    const KindDescription &m_kind;
    double m_days;
    CountCells m_before;
    CountCells m_now;
    std::vector<QStringView> m_cells; // kept from row to row with the text they see
    QString m_unescaped;
    int m_record = 0;
    int m_column = 0;
};

} // namespace

TableDesign design(TableKind kind)
{
    const KindDescription &description = KindDescription::of(kind);
    QList<ColumnDef> columns;
    for (const ColumnDef *column : columnsWhere(description, false))
        columns.append(*column);
    columns.append(ColumnDef::listed(u"Status"_s, ValueType::String, 60, true));
    for (const ColumnDef *count : columnsWhere(description, true)) {
        const ValueType numbers = count->isNumber() ? count->type : ValueType::Float;
        for (const auto &[suffix, type] :
             {std::pair{u" before"_s, count->type}, std::pair{u" now"_s, count->type},
              std::pair{u" change"_s, numbers}, std::pair{u" per day"_s, ValueType::Float},
              std::pair{u" growth %"_s, ValueType::Float}}) {
            ColumnDef column = ColumnDef::listed(count->caption + suffix, type, 80, false);
            column.hasThreshold = count->hasThreshold;
            columns.append(column);
        }
    }
    for (const QString &caption : {u"Rank before"_s, u"Rank now"_s, u"Rank change"_s})
        columns.append(ColumnDef::listed(caption, ValueType::LargeInt, 70, false));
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

std::unique_ptr<ResultTable> table(const KindDescription &kind, const QueryWords &newerQuery,
                                   const QList<ObservedRow> &older, const QList<ObservedRow> &newer,
                                   double days)
{
    const int ordering = orderingCount(kind, newerQuery);
    // The older run's rows by item, for a binary search: an item is in a run at most once.
    std::vector<const ObservedRow *> olderByItem;
    olderByItem.reserve(std::size_t(older.size()));
    for (const ObservedRow &row : older)
        olderByItem.push_back(&row);
    std::sort(olderByItem.begin(), olderByItem.end(),
              [](const ObservedRow *a, const ObservedRow *b) { return a->item < b->item; });
    std::vector<char> stayed(std::size_t(older.size()), 0);
    CountCells olderCounts(kind);
    CountCells newerCounts(kind);
    const auto orderingNumber = [ordering](CountCells &counts, const ObservedRow *row) {
        return numberOf(counts.of(row).at(std::size_t(ordering)));
    };

    std::vector<Match> matches;
    matches.reserve(std::size_t(newer.size() + older.size()));
    for (const ObservedRow &row : newer) {
        const auto found = std::lower_bound(olderByItem.begin(), olderByItem.end(), row.item,
                                            [](const ObservedRow *a, qint64 item) { return a->item < item; });
        const ObservedRow *before =
            found != olderByItem.end() && (*found)->item == row.item ? *found : nullptr;
        if (before)
            stayed[std::size_t(before - older.data())] = 1;
        const std::optional<CellNumber> now = orderingNumber(newerCounts, &row);
        matches.push_back(
            {before, &row, before ? 0 : 1, before ? change(orderingNumber(olderCounts, before), now) : now});
    }
    for (qsizetype i = 0; i < older.size(); ++i) {
        if (!stayed[std::size_t(i)])
            matches.push_back({&older[i], nullptr, 2, orderingNumber(olderCounts, &older[i])});
    }
    // Largest first; an item without a number comes last in its group.
    std::stable_sort(matches.begin(), matches.end(), [](const Match &a, const Match &b) {
        if (a.group != b.group)
            return a.group < b.group;
        if (!a.key || !b.key)
            return a.key.has_value() && !b.key.has_value();
        return *a.key > *b.key;
    });
    auto trend = std::make_unique<ResultTable>(design(kind.kind));
    trend->beginUpdate();
    TrendWriter writer(*trend, kind, days);
    for (const Match &match : matches)
        writer.write(match);
    trend->endUpdate();
    return trend;
}

} // namespace RunComparison
