#pragma once

#include "CellNumber.h"
#include "JsonText.h"
#include "KindDescription.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// What the trend tables share, of two runs (RunComparison) and of many (RunsTrend): how a count is
// read from a row, a change, and a figure rounded to the hundredths every output shows.
namespace TrendFigures {

// Runs closer than this give no Per day: a change over seconds, as a day's rate, is a huge figure
// that means nothing.
constexpr qint64 ShortestSpanPerDayMs = 3600 * 1000; // an hour
constexpr double MillisecondsPerDay = 24.0 * 3600 * 1000;

// The kind's count columns, or its other (item) columns, in designed order.
QList<const ColumnDef *> columnsWhere(const KindDescription &kind, bool counts);

// A count cell's number; none for an empty cell or a text that holds none (Top Pinners' Boards).
std::optional<CellNumber> numberOf(QStringView text);

// Now - Before, exactly for whole numbers that fit, else as doubles; none when either is missing.
std::optional<CellNumber> change(const std::optional<CellNumber> &before,
                                 const std::optional<CellNumber> &now);

// The value as it reads with two decimals, so that every output holds the same figure.
std::optional<CellNumber> toHundredths(double value);

// A row's count cells as views, read with memory kept from row to row; valid until the next read.
class CountCells
{
public:
    explicit CountCells(const KindDescription &kind);

    // The counts as the history keeps them (a JSON array); none gives every cell empty.
    const std::vector<QStringView> &of(const QString *counts);

private:
    const KindDescription &m_kind;
    const std::vector<QStringView> m_none;
    std::vector<QStringView> m_cells;
    std::vector<JsonText::FlatValue> m_values;
    QString m_unescaped;
    QStringList m_unreadable; // counts read by a full parser
};

} // namespace TrendFigures
