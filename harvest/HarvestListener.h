#pragma once

#include "HarvestRow.h"

#include <QString>

// Receives what a harvest run shows while it works, on the thread that runs it.
class HarvestListener
{
public:
    virtual ~HarvestListener() = default;

    // The status bar's page panel and item panel.
    virtual void pageTextChanged(const QString &text) = 0;
    virtual void itemTextChanged(const QString &text) = 0;
    // The progress bar is shown at position 1 with this maximum.
    virtual void progressStarted(int maximum) = 0;
    virtual void progressChanged(int position) = 0;
    // The progress bar goes back to 0 and is hidden.
    virtual void progressStopped() = 0;
    // One entry's row, for the command's table.
    virtual void rowReady(const HarvestRow &row) = 0;
    // The page the run needs waits this many seconds for a throttled site, 0 when
    // the wait is over. The item panel has shown it already; a console prints it.
    virtual void siteWaitChanged(int seconds) { Q_UNUSED(seconds); }
};
