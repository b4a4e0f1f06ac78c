#pragma once

#include "HistoryPlace.h"
#include "Result.h"
#include "RunComparison.h"
#include "RunRecord.h"
#include "RunsTrend.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class RunReader;

// The use cases of the recorded runs, written once for the window and the command line.
namespace HistoryTasks {

// The runs as a history lists them, with the notice of one opened read-only (a newer program
// wrote it), which the runs come with all the same.
struct RunList
{
    QList<RunSummary> runs;
    std::optional<Problem> notice;
};

// Newest first; of one kind when given.
Result<RunList> listRuns(const HistoryPlace &place, std::optional<TableKind> kind = std::nullopt);
// Whether a run shows under a text filter: its query, kind, outcome or who ran it holds the text,
// in any letter case. An empty filter shows every run.
bool matchesFilter(const RunSummary &run, const QString &filter);
// The runs of these ids, in their order; NoSuchRun for the first that is missing.
Result<QList<RunSummary>> runsOf(const HistoryPlace &place, const QList<qint64> &ids);
Result<QList<RunSummary>> runsOf(RunReader &reader, const QList<qint64> &ids);
// Every row of the run, in arrival order, as its table held them.
Result<QList<QStringList>> runRows(const HistoryPlace &place, const RunSummary &run);
Result<QList<QStringList>> runRows(RunReader &reader, const RunSummary &run);

// The trend table of two runs of one kind, the older as A whatever the order given.
Result<RunComparison::Trend> compareRuns(const HistoryPlace &place, qint64 a, qint64 b);
// The run against its previous one (RunReader::previousRun); NoEarlierRun when there is none.
Result<RunComparison::Trend> compareWithPrevious(const HistoryPlace &place, qint64 run);
// The same, or for a run that has no previous run (a watch's first), its rows alone as all new.
Result<RunComparison::Trend> compareWithPreviousOrAlone(const HistoryPlace &place, qint64 run);

// How many runs before the newest a trend over runs takes, unless told.
constexpr int DefaultEarlierRuns = 5;
// The trend over the run and up to `earlier` runs before it, each the previous run of the next
// (RunReader::previousRun); NoEarlierRun when the run has none.
Result<RunsTrend::Trend> trendOverRuns(const HistoryPlace &place, qint64 run, int earlier);

// Removes the runs of these ids that are there, and every item no run refers to any more.
Result<> deleteRuns(const HistoryPlace &place, const QList<qint64> &ids);

// Which runs a prune deletes: all but the newest keepRuns runs of each series (RunReader::runsToPrune),
// or, when keepRuns is 0, those that started more than olderThanDays days ago; a run still running
// never. A dry run deletes nothing and tells what it would delete.
struct PruneChoice
{
    int keepRuns = 0;
    int olderThanDays = 0;
    bool dryRun = false;
};
// The runs deleted (or that a dry run would delete), newest first, and what went with them: for a
// dry run, the rows and items as they stand now.
struct Pruning
{
    QList<RunSummary> runs;
    RunDeletion deleted;
};
// Deletes old runs and the items no run uses any more, a part at a time (RunWriter::deleteRuns).
Result<Pruning> pruneRuns(const HistoryPlace &place, const PruneChoice &choice);

// The problem of a history that a change cannot be made in (a newer program wrote it); none when
// it can be.
std::optional<Problem> refusesChanges(const HistoryConnection &connection);

} // namespace HistoryTasks
