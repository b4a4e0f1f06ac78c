#pragma once

class HarvestTab;
class RunningWork;

// What a command that runs in the background needs of the window.
class RunHost
{
public:
    virtual ~RunHost() = default;

    // A harvest's lock: About, the tab's command buttons and the page control.
    virtual void lockControls(HarvestTab &tab, bool locked) = 0;
    // The lock of work that belongs to no harvest tab (the watch list's runs): About and the page control.
    virtual void lockWindow(bool locked) = 0;
    // The work Abort and closing reach; nullptr once it ended.
    virtual void setRunning(RunningWork *work) = 0;
    // Whether such work runs now: one at a time.
    virtual bool hasRunningWork() const = 0;
};
