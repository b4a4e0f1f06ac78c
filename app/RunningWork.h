#pragma once

// Work the window runs in the background (a harvest, a project load): Abort asks it
// to stop, closing the window stops it and waits for it.
class RunningWork
{
public:
    virtual ~RunningWork() = default;

    // Returns at once; the work stops at its next check.
    virtual void requestCancel() = 0;
    // Returns once the work stopped and its last results arrived.
    virtual void stopAndWait() = 0;
};
