#pragma once

#include "HarvestRow.h"
#include "RunContext.h"

// Keeps a record of a run, told on the run's own thread: each row as it arrives, then the end.
// It must never hold the run up: a recorder that fails stops recording, not the run.
class RunRecorder
{
public:
    virtual ~RunRecorder() = default;

    virtual void rowHarvested(const HarvestRow &row) = 0;
    virtual void runEnded(const RunOutcome &outcome) = 0;
};
