#pragma once

#include "HarvestQuery.h"
#include "HistoryRecorder.h"
#include "RunContext.h"
#include "RunOptions.h"

#include <QString>

#include <memory>
#include <optional>

// A harvest's recording in a history, and what is told when it ended: the same for the window's
// Go and the command line's harvest.
namespace HarvestTasks {

// A recorder of the harvest into the history, starting now; none when no history is named.
std::unique_ptr<HistoryRecorder> recorderFor(const QString &history, const HarvestQuery &query,
                                             const QString &site, const RunOptions &options,
                                             HistoryRecorder::Wording wording);

// What a harvest that ended tells, in this order: a warning while its last panels still show, the
// failure after the closing texts, and why it was not recorded, last.
struct HarvestEnd
{
    std::optional<Problem> warning;
    std::optional<Problem> failure;
    std::optional<Problem> notRecorded;
};
// The recorder, when there is one, has heard of the end.
HarvestEnd endOf(const RunOutcome &outcome, const HistoryRecorder *recorder);

} // namespace HarvestTasks
