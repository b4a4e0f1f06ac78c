/*
 * Reads runs from a history database, turns their data into figures and writes those as one chart
 * image. run() settles the count column and the chart's own refusal from the run summaries first,
 * then gathers the data, draws and saves. The file is written last, so a failure before that
 * leaves it alone.
 */
#include "ChartCommand.h"

#include "ChartFile.h"
#include "DatabaseCommand.h"
#include "HistoryCharts.h"
#include "KindDescription.h"
#include "ProblemText.h"

#include <QChart>
#include <QGuiApplication>
#include <QPalette>

using namespace Qt::StringLiterals;

int ChartCommand::run()
{
    const ChartTypeDescription &chart = ChartTypeDescription::of(m_line.chart);
    const std::optional<QList<RunSummary>> runs = namedRuns();
    if (!runs)
        return 1;
    const TableKind kind = runs->constFirst().start.kind;
    // Without --by, the count the window's By list first shows.
    const std::optional<int> count = m_line.by ? ChartFigureMaking::countColumn(kind, *m_line.by)
                                               : ChartFigureMaking::defaultCountColumn(*runs);
    if (chart.needsCount && !count)
        return usageError(u"--by takes a count column of %1; \"%2\" is none"_s.arg(
            KindDescription::of(kind).tableName, *m_line.by));
    if (const std::optional<Problem> refused = chart.refusal(kind)) {
        printError(problemText(*refused));
        return 1;
    }
    const std::optional<ChartData> data =
        valueOrTold(ChartTasks::gather(place(), m_line.chart, m_line.runs, m_line.items));
    if (!data)
        return 1;
    // The 0 only fills the parameter of a chart that needs no count; one that needs a count has
    // already returned without it.
    const ChartFigures figures = chart.figures(*data, count.value_or(0), Wording::English);
    const std::unique_ptr<QChart> drawn = HistoryCharts::draw(figures, QGuiApplication::palette());
    // Up to 20 bars fit the drawn height, 140 + 18 × 20 = 500; 30 bars raise it to 680.
    const QSize size(ChartFile::DrawnSize.width(),
                     HistoryCharts::neededHeight(figures, ChartFile::DrawnSize.height()));
    if (const std::optional<Problem> problem = ChartFile::save(*drawn, m_line.output, size)) {
        printError(problemText(*problem));
        return 1;
    }
    return 0;
}
