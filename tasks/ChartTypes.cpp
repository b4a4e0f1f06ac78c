/*
 * Gathers the data a chart is drawn from, driven by one table of chart descriptions.
 * ChartTasks::gather looks up the row for the type, opens the history, reads the named runs,
 * refuses those that cannot be charted, sorts the rest oldest first and then calls the row's own
 * gather function. Those functions fill different parts of ChartData: table rows, a trend or item
 * observations. They index the run list directly, so the caller must name as many runs as the row
 * asks for.
 */
#include "ChartTypes.h"

#include "HistoryTasks.h"
#include "KindDescription.h"

using namespace Qt::StringLiterals;

namespace {

Result<ChartData> runRows(HistoryConnection &connection, const QList<RunSummary> &runs, const QStringList &)
{
    RunReader reader(connection);
    // Only the first run's rows are read. The lambda may hold the list by reference because
    // transform has run it before this function returns.
    return HistoryTasks::runRows(reader, runs.constFirst()).transform([&runs](QList<QStringList> rows) {
        return ChartData{runs, std::move(rows), std::nullopt, {}};
    });
}

Result<ChartData> comparison(HistoryConnection &connection, const QList<RunSummary> &runs,
                             const QStringList &)
{
    return RunReader(connection)
        .compare(runs.at(0), runs.at(1))
        .transform([&runs](RunComparison::Trend trend) {
            return ChartData{runs, {}, std::move(trend), {}};
        });
}

Result<ChartData> itemObservations(HistoryConnection &connection, const QList<RunSummary> &runs,
                                   const QStringList &items)
{
    Result<QList<RunReader::ItemObservation>> seen =
        RunReader(connection).itemObservations(runs.constFirst(), items);
    if (!seen)
        return failure(seen.error());
    // An item no run holds would be a chart without its line.
    QStringList missing = items;
    // removeAll drops every copy of an identity, so an item named twice needs just one
    // observation: from a, b, a, with a observed, only b stays missing.
    for (const RunReader::ItemObservation &observation : *seen)
        missing.removeAll(observation.identity);
    if (!missing.isEmpty())
        return failure(Problem{.what = Problem::What::NoSuchItems,
                               .file = connection.shown(),
                               .run = runs.constFirst().id,
                               .text = missing.join(u", "_s)});
    return ChartData{runs, {}, std::nullopt, std::move(*seen)};
}

const QList<ChartTypeDescription> &descriptions()
{
    using namespace ChartFigureMaking;
    // The rows must stand in the order of the ChartType enumerators, because of() uses the
    // enumerator's value as the index: Top is 0, OverTime is 3.
    static const QList<ChartTypeDescription> all = {
        {ChartType::Top, u"top"_s, english(QT_TRANSLATE_NOOP("ChartTypes", "Top 20 of the run")), 1, false,
         true, false, runRows, top},
        {ChartType::Movers, u"movers"_s,
         english(QT_TRANSLATE_NOOP("ChartTypes", "Movers between the two runs")), 2, false, true, false,
         comparison, movers},
        {ChartType::Categories, u"categories"_s,
         english(QT_TRANSLATE_NOOP("ChartTypes", "Items per category")), 1, false, false, true, runRows,
         categories},
        {ChartType::OverTime, u"over-time"_s,
         english(QT_TRANSLATE_NOOP("ChartTypes", "Selected items over time")), 1, true, true, false,
         itemObservations, overTime},
    };
    return all;
}

} // namespace

const ChartTypeDescription &ChartTypeDescription::of(ChartType type)
{
    return descriptions().at(qsizetype(type));
}

std::optional<ChartType> ChartTypeDescription::ofCliWord(const QString &word)
{
    for (const ChartTypeDescription &description : descriptions()) {
        // The comparison is exact, letter case included, so "Top" finds no chart.
        if (description.cliWord == word)
            return description.type;
    }
    return std::nullopt;
}

std::optional<Problem> ChartTypeDescription::refusal(TableKind kind) const
{
    if (needsCategories && KindDescription::of(kind).columnOf(u"Category") < 0)
        return Problem{.what = Problem::What::NoCategoriesToChart,
                       .text = KindDescription::of(kind).tableName};
    return std::nullopt;
}

QString ChartTypeDescription::fileStem(const QList<RunSummary> &charted) const
{
    const RunSummary &newest = charted.constLast();
    // The date is the local one: a run started at 23:30 UTC on 4 January is named for 5 January
    // where the clock is an hour ahead.
    return cliWord + u'-' + KindDescription::of(newest.start.kind).cliWord + u'-' +
           newest.start.started.toLocalTime().toString(u"yyyy-MM-dd"_s);
}

namespace ChartTasks {

Result<ChartData> gather(const HistoryPlace &place, ChartType type, const QList<qint64> &runs,
                         const QStringList &items)
{
    const ChartTypeDescription &chart = ChartTypeDescription::of(type);
    return place.withConnection([&](HistoryConnection &connection) -> Result<ChartData> {
        RunReader reader(connection);
        Result<QList<RunSummary>> named = HistoryTasks::runsOf(reader, runs);
        if (!named)
            return failure(named.error());
        QList<RunSummary> charted = std::move(*named);
        // Runs of two kinds are refused in the order they were named.
        if (charted.size() == 2) {
            // This depends on the number of runs and not on the chart type, so two runs named for
            // a chart over time pass through it as well.
            if (const std::optional<Problem> refused =
                    RunReader::comparisonRefusal(charted.at(0), charted.at(1)))
                return failure(*refused);
        }
        // The id settles the order of runs that started at the same moment: 7 and 5 come out as 5,
        // 7 however they were named.
        std::sort(charted.begin(), charted.end(), [](const RunSummary &a, const RunSummary &b) {
            return std::pair(a.start.started, a.id) < std::pair(b.start.started, b.id);
        });
        if (const std::optional<Problem> refused = chart.refusal(charted.constFirst().start.kind))
            return failure(*refused);
        return chart.gather(connection, charted, items);
    });
}

} // namespace ChartTasks
