/*
 * Holds the arithmetic and cell reading behind the trend's figures: picking a kind's columns,
 * parsing counts, and taking differences and rounding so that a figure that cannot be given is
 * none rather than a wrong number.
 */
#include "TrendFigures.h"

#include "HistoryCells.h"

#include <cmath>

namespace TrendFigures {

// The pointers lead into the kind's own columns, kept in their order, so the kind must outlive the
// list.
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

std::optional<CellNumber> change(const std::optional<CellNumber> &before,
                                 const std::optional<CellNumber> &now)
{
    if (!before || !now)
        return std::nullopt;
    qint64 whole = 0;
    // Whole numbers are subtracted exactly. A difference beyond 64 bits falls through to floating
    // point, which gives it approximately.
    if (before->isWhole() && now->isWhole() && !__builtin_sub_overflow(now->whole(), before->whole(), &whole))
        return CellNumber::fromWhole(whole);
    const double difference = now->toDouble() - before->toDouble();
    return std::isfinite(difference) ? std::optional(CellNumber::fromDouble(difference)) : std::nullopt;
}

std::optional<CellNumber> toHundredths(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    // Away from a tie, rounding the hundredfold value gives the same figure without the digits.
    const double hundredfold = value * 100;
    // floor() keeps the fraction between 0 and 1 for negative values too: -1.239 gives -123.9, a
    // fraction of 0.1 and the result -1.24.
    const double fraction = hundredfold - std::floor(hundredfold);
    // Multiplying can shift a value near a tie: 1.005 becomes 100.49999999999999, so it goes the
    // slower way below. From 1e12 on a double's steps come too close to the margin of 0.001.
    if (std::abs(hundredfold) < 1e12 && std::abs(fraction - 0.5) > 1e-3)
        return CellNumber::fromDouble(std::round(hundredfold) / 100);
    // A tie rounds away from zero, as the figure always read.
    return CellNumber::parse(QString::number(value, 'f', 2));
}

CountCells::CountCells(const KindDescription &kind) : m_kind(kind), m_none(columnsWhere(kind, true).size()) {}

// The result is a reference to cells that the next call replaces, and its views may look into the
// given string, which must live as long as they are used. A null pointer gives one blank cell for
// each count column.
const std::vector<QStringView> &CountCells::of(const QString *counts)
{
    if (!counts)
        return m_none;
    m_cells.clear();
    if (HistoryCells::countCellViews(m_kind, *counts, m_values, m_unescaped)) {
        for (const JsonText::FlatValue &value : m_values)
            m_cells.push_back(value.text);
        return m_cells;
    }
    // Kept in a member, as the views returned point into these strings.
    m_unreadable = HistoryCells::countCells(m_kind, *counts);
    for (const QString &cell : m_unreadable)
        m_cells.push_back(cell);
    return m_cells;
}

} // namespace TrendFigures
