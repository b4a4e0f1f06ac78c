/*
 * Makes the recorder for a harvest when a history is named, and afterwards sorts the harvest's
 * problem into failure or warning, beside the recorder's own.
 */
#include "HarvestTasks.h"

namespace HarvestTasks {

std::unique_ptr<HistoryRecorder> recorderFor(const QString &history, const HarvestQuery &query,
                                             const QString &site, const RunOptions &options,
                                             HistoryRecorder::Wording wording)
{
    if (history.isEmpty())
        return nullptr;
    return std::make_unique<HistoryRecorder>(
        history, RunStart::of(query, site, options.parallelRequests, HistoryConnection::systemClock()),
        HistoryConnection::systemClock, std::move(wording));
}

HarvestEnd endOf(const RunOutcome &outcome, const HistoryRecorder *recorder)
{
    const bool failed = outcome.end == RunEnd::Failed;
    HarvestEnd end;
    // The conditional picks the member that is assigned: the problem of a run that did not end as
    // Failed is a warning.
    if (outcome.problem)
        (failed ? end.failure : end.warning) = outcome.problem;
    if (recorder)
        end.notRecorded = recorder->problem();
    return end;
}

} // namespace HarvestTasks
