#include "ReportTasks.h"

#include "HistoryTasks.h"
#include "ReportGathering.h"
#include "RunReader.h"

namespace ReportTasks {

namespace {

Result<Report> reportOf(Result<RunComparison::Trend> trend, const ReportProgram &program)
{
    return std::move(trend).transform([&program](RunComparison::Trend compared) {
        return ReportGathering::ofTrend(std::move(compared), program);
    });
}

} // namespace

Result<Report> ofRuns(const HistoryPlace &place, qint64 a, qint64 b, const ReportProgram &program)
{
    return reportOf(HistoryTasks::compareRuns(place, a, b), program);
}

Result<Report> ofRunAndPrevious(const HistoryPlace &place, qint64 run, const ReportProgram &program)
{
    return reportOf(HistoryTasks::compareWithPrevious(place, run), program);
}

Result<Report> ofWatchRun(const HistoryPlace &place, qint64 run, const ReportProgram &program)
{
    return place.withConnection([&](HistoryConnection &connection) -> Result<Report> {
        RunReader reader(connection);
        const Result<RunSummary> newer = reader.run(run);
        if (!newer)
            return failure(newer.error());
        const Result<std::optional<RunSummary>> previous = reader.previousRun(*newer);
        if (!previous)
            return failure(previous.error());
        return reportOf(*previous ? reader.compare(**previous, *newer) : reader.alone(*newer), program);
    });
}

} // namespace ReportTasks
