#include "RunComparison.h"

#include <QHash>
#include <QSet>

#include <algorithm>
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

std::optional<CellNumber> numberOf(const QString &text)
{
    return CellNumber::parse(QStringView(text).trimmed());
}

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

QString twoDecimals(double value)
{
    return std::isfinite(value) ? QString::number(value, 'f', 2) : QString();
}

QString textOf(const std::optional<CellNumber> &number)
{
    return number ? number->toString() : QString();
}

// One item of the table, with what orders it.
struct TrendRow
{
    int group = 0; // 0 stayed, 1 new, 2 gone
    std::optional<CellNumber> key;
    QStringList cells;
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

QList<QStringList> rows(const KindDescription &kind, const QueryWords &newerQuery,
                        const QList<ObservedRow> &older, const QList<ObservedRow> &newer, double days,
                        const std::function<QStringList(const QString &texts)> &textCells)
{
    const int ordering = orderingCount(kind, newerQuery);
    const qsizetype countColumns = columnsWhere(kind, true).size();
    QHash<qint64, const ObservedRow *> olderByItem;
    olderByItem.reserve(older.size());
    for (const ObservedRow &row : older)
        olderByItem.insert(row.item, &row);
    QSet<qint64> inNewer;
    inNewer.reserve(newer.size());

    const auto trendRow = [&](const ObservedRow *before, const ObservedRow *now) {
        TrendRow trend;
        trend.group = before && now ? 0 : now ? 1 : 2;
        trend.cells = textCells((now ? now : before)->texts);
        trend.cells.append(trend.group == 0 ? Stayed : trend.group == 1 ? New : Gone);
        for (qsizetype c = 0; c < countColumns; ++c) {
            const QString beforeText = before ? before->counts.value(c) : QString();
            const QString nowText = now ? now->counts.value(c) : QString();
            const std::optional<CellNumber> beforeNumber = numberOf(beforeText);
            const std::optional<CellNumber> difference = change(beforeNumber, numberOf(nowText));
            const bool perDay = difference && days > 0;
            const bool growth = difference && beforeNumber && beforeNumber->toDouble() != 0;
            trend.cells << beforeText << nowText << textOf(difference)
                        << (perDay ? twoDecimals(difference->toDouble() / days) : QString())
                        << (growth ? twoDecimals(difference->toDouble() / beforeNumber->toDouble() * 100)
                                   : QString());
            if (c == ordering)
                trend.key = trend.group == 0 ? difference : numberOf(trend.group == 1 ? nowText : beforeText);
        }
        trend.cells << (before ? QString::number(before->rank) : QString())
                    << (now ? QString::number(now->rank) : QString())
                    << (before && now ? QString::number(before->rank - now->rank) : QString());
        return trend;
    };

    QList<TrendRow> trends;
    trends.reserve(newer.size() + older.size());
    for (const ObservedRow &row : newer) {
        inNewer.insert(row.item);
        trends.append(trendRow(olderByItem.value(row.item), &row));
    }
    for (const ObservedRow &row : older) {
        if (!inNewer.contains(row.item))
            trends.append(trendRow(&row, nullptr));
    }
    // Largest first; an item without a number comes last in its group.
    std::stable_sort(trends.begin(), trends.end(), [](const TrendRow &a, const TrendRow &b) {
        if (a.group != b.group)
            return a.group < b.group;
        if (!a.key || !b.key)
            return a.key.has_value() && !b.key.has_value();
        return *a.key > *b.key;
    });
    QList<QStringList> cells;
    cells.reserve(trends.size());
    for (TrendRow &trend : trends)
        cells.append(std::move(trend.cells));
    return cells;
}

} // namespace RunComparison
