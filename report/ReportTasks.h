#pragma once

#include "HistoryPlace.h"
#include "Report.h"
#include "Result.h"
#include "RunRecord.h"

// What a report is of: two runs of one kind compared, the older as A, and how many runs before the
// newer one its "Rising fastest" follows (none when 0).
struct ReportRuns
{
    RunSummary older;
    RunSummary newer;
    int earlierRuns = 0;
};

// The reports of recorded runs, gathered on the thread they run on, each on a connection of its own.
namespace ReportTasks {

// Every report holds the newer run's alerts (a watch's run that has any), and, when earlierRuns is
// above 0, "Rising fastest" of the trend over the newer run and up to that many runs before it
// (HistoryTasks::trendOverRuns).

// The report of two runs of one kind, the older as A whatever the order given.
Result<Report> ofRuns(const HistoryPlace &place, qint64 a, qint64 b, int earlierRuns,
                      const ReportProgram &program);
// The report of a run against its previous one (RunReader::previousRun); NoEarlierRun when there is
// none.
Result<Report> ofRunAndPrevious(const HistoryPlace &place, qint64 run, int earlierRuns,
                                const ReportProgram &program);
// A watch run's report: against its previous run, or, for the watch's first run, of its own rows.
Result<Report> ofWatchRun(const HistoryPlace &place, qint64 run, const ReportProgram &program);

} // namespace ReportTasks
