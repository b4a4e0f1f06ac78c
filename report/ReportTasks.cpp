/*
 * Gathers reports from the recorded history. The three entry points differ in which comparison
 * they ask HistoryTasks for; reportOf() then turns that trend into a report, adds the trend over
 * runs and the alerts, and passes on the first error met.
 */
#include "ReportTasks.h"

#include "AlertStore.h"
#include "HistoryTasks.h"
#include "ReportGathering.h"

namespace ReportTasks {

namespace {

// The report of the trend, with the newer run's alerts and, when asked, its trend over runs.
Result<Report> reportOf(const HistoryPlace &place, Result<RunComparison::Trend> trend, int earlierRuns,
                        const ReportProgram &program)
{
    if (!trend)
        return failure(trend.error());
    Report report = ReportGathering::ofTrend(std::move(*trend), program);
    // The newer run's id is read from the report, because the trend it came from has been moved
    // away.
    if (earlierRuns > 0) {
        const Result<RunsTrend::Trend> overRuns =
            HistoryTasks::trendOverRuns(place, report.newer.id, earlierRuns);
        if (!overRuns)
            return failure(overRuns.error());
        ReportGathering::addRisingFastest(report, *overRuns);
    }
    // transform() runs just when the alerts were read, so a failed read fails the whole report.
    // The report is captured by reference and moved out at the end.
    return place.withConnection([&report](HistoryConnection &connection) -> Result<Report> {
        return AlertStore(connection)
            .alertsOfRun(report.newer.id)
            .transform([&report](const QList<Alert> &alerts) {
                ReportGathering::addAlerts(report, alerts);
                return std::move(report);
            });
    });
}

} // namespace

Result<Report> ofRuns(const HistoryPlace &place, qint64 a, qint64 b, int earlierRuns,
                      const ReportProgram &program)
{
    return reportOf(place, HistoryTasks::compareRuns(place, a, b), earlierRuns, program);
}

Result<Report> ofRunAndPrevious(const HistoryPlace &place, qint64 run, int earlierRuns,
                                const ReportProgram &program)
{
    return reportOf(place, HistoryTasks::compareWithPrevious(place, run), earlierRuns, program);
}

Result<Report> ofWatchRun(const HistoryPlace &place, qint64 run, const ReportProgram &program)
{
    // Zero earlier runs leaves out "Rising fastest".
    return reportOf(place, HistoryTasks::compareWithPreviousOrAlone(place, run), 0, program);
}

} // namespace ReportTasks
