#pragma once

#include "ChartFigures.h"
#include "HistoryPlace.h"
#include "Result.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The charts of the history, one description each: the window's Chart menu, the command line's
// chart words and both their dispatches read it. A new chart type is one more row.
enum class ChartType
{
    Top,
    Movers,
    Categories,
    OverTime
};

inline constexpr ChartType allChartTypes[] = {ChartType::Top, ChartType::Movers, ChartType::Categories,
                                              ChartType::OverTime};

struct ChartTypeDescription
{
    ChartType type;
    QString cliWord; // "top", as `history chart` takes it
    QString caption; // "Top 20 of the run", as the Chart menu shows it (translated: "ChartTypes")
    int runs;        // how many runs it charts
    bool takesItems; // over time: the items whose count it follows
    bool needsCount; // the count it shows, chosen by --by or the pane's By list
    bool needsCategories;
    // Reads what the chart is made from; the runs come oldest first.
    Result<ChartData> (*gather)(HistoryConnection &connection, const QList<RunSummary> &runs,
                                const QStringList &items);
    // The chart's figures, for the count column (a position in the kind's columns).
    ChartFigures (*figures)(const ChartData &data, int countColumn, Wording wording);

    static const ChartTypeDescription &of(ChartType type);
    static std::optional<ChartType> ofCliWord(const QString &word);
    // Why runs of the kind cannot be charted so; none when they can.
    std::optional<Problem> refusal(TableKind kind) const;
    // "top-pins-2027-01-04": the name a file of the chart of these runs (oldest first) is proposed.
    QString fileStem(const QList<RunSummary> &charted) const;
};

namespace ChartTasks {

// What a chart of these runs (by id) and items is made from, read from the history.
Result<ChartData> gather(const HistoryPlace &place, ChartType type, const QList<qint64> &runs,
                         const QStringList &items = {});

} // namespace ChartTasks
