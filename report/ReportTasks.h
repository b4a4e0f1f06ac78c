#pragma once

#include "HistoryPlace.h"
#include "Report.h"
#include "Result.h"
#include "RunRecord.h"

// What a report is of: two runs of one kind compared, the older as A.
struct ReportRuns
{
    RunSummary older;
    RunSummary newer;
};

// The reports of recorded runs, gathered on the thread they run on, each on a connection of its own.
namespace ReportTasks {

// The report of two runs of one kind, the older as A whatever the order given.
Result<Report> ofRuns(const HistoryPlace &place, qint64 a, qint64 b, const ReportProgram &program);
// The report of a run against its previous one (RunReader::previousRun); NoEarlierRun when there is
// none.
Result<Report> ofRunAndPrevious(const HistoryPlace &place, qint64 run, const ReportProgram &program);
// A watch run's report: against its previous run, or, for the watch's first run, of its own rows.
Result<Report> ofWatchRun(const HistoryPlace &place, qint64 run, const ReportProgram &program);

} // namespace ReportTasks
