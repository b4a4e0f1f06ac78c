/*
 * Draws one chart from the runs in a history database and writes it to an image file. run() hands
 * the action to runOnDatabase(), which is given chart() as its only handler. chart() finds the
 * named runs, checks that the kind suits the chart before it reads any rows, then draws and saves.
 * It returns the exit code, 0 only once the file is written.
 */
#include "ChartCommand.h"

#include "ChartFile.h"
#include "DatabaseCommand.h"
#include "HistoryCharts.h"
#include "HistoryStore.h"
#include "KindDescription.h"
#include "ProblemText.h"

#include <QChart>
#include <QGuiApplication>
#include <QPalette>

using namespace Qt::StringLiterals;

int ChartCommand::run()
{
    return runOnDatabase(m_line.database, *this, m_line.action,
                         {{HistoryCommandLine::Action::Chart, &ChartCommand::chart}});
}

int ChartCommand::chart(HistoryStore &store)
{
    const std::optional<QList<RunSummary>> runs = namedRuns(store);
    if (!runs)
        return 1;
    const RunSummary &run = runs->constFirst();
    const TableKind kind = run.start.kind;
    using Chart = HistoryCommandLine::Chart;
    // Stays empty for Categories alone, the one chart that does not read it.
    std::optional<int> count;
    if (m_line.chart != Chart::Categories) {
        count = HistoryCharts::countColumn(kind, m_line.by);
        if (!count)
            return usageError(u"--by takes a count column of %1; \"%2\" is none"_s.arg(
                KindDescription::of(kind).tableName, m_line.by));
    } else if (!HistoryCharts::hasCategories(kind)) {
        printError(u"Runs of %1 have no categories to chart."_s.arg(KindDescription::of(kind).tableName));
        return 1;
    }
    const QPalette palette = QGuiApplication::palette();
    std::unique_ptr<QChart> drawn;
    if (m_line.chart == Chart::Movers) {
        // Movers compares the first named run with the second, so two runs are needed here.
        const std::optional<RunComparison::Trend> trend = store.compare(run, runs->at(1));
        if (trend)
            drawn = HistoryCharts::movers(*trend, *count, palette);
    } else if (m_line.chart == Chart::OverTime) {
        if (const auto seen = store.itemObservations(run, m_line.items))
            drawn = HistoryCharts::overTime(run, *seen, *count, palette);
    } else if (const std::optional<QList<QStringList>> rows = allRows(store, run)) {
        drawn = m_line.chart == Chart::Top ? HistoryCharts::top(run, *rows, *count, palette)
                                           : HistoryCharts::categories(run, *rows, palette);
    } else {
        return 1;
    }
    if (!drawn) {
        // movers() can also return null without the store having a problem to report; a default
        // Problem is printed then.
        printError(problemText(store.takeProblem().value_or(Problem{})));
        return 1;
    }
    if (const std::optional<Problem> problem = ChartFile::save(*drawn, m_line.output)) {
        printError(problemText(*problem));
        return 1;
    }
    return 0;
}
