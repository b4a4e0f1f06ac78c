#pragma once

#include "HistoryPlace.h"
#include "HistoryRecorder.h"
#include "ProxySetting.h"
#include "Watch.h"

#include <QList>
#include <QString>

#include <optional>

class HarvestListener;
class RunContext;
class WatchStore;

// How one watch of a list came out.
struct WatchResult
{
    QString name;
    // None: not run, because another program holds it or it is no longer due.
    std::optional<RunState> state;
    qint64 rows = 0;
    QString message; // a connection failure's, worded
};

// What running a list of watches came to.
struct WatchesOutcome
{
    QList<WatchResult> watches;
    bool connectionFailed = false;
    bool aborted = false;
    // The first reason the history could not be used or a run not recorded.
    std::optional<Problem> notRecorded;
};

// Runs watches one after another, never two at once, so that a list never multiplies the load
// on a site. Each run is an ordinary harvest with the watch's Parallel and delay, one per phrase
// of a search, recorded in the history with the watch's name; the rows go to the history only.
// A watch is claimed in the database first, so that two programs never run it both.
class WatchRunner
{
public:
    struct Setup
    {
        HistoryPlace history;
        HistoryRecorder::Wording wording;
        ProxySetting proxy; // the program's; a watch keeps none, since an address may hold a password
    };

    explicit WatchRunner(Setup setup);

    // The listener hears each harvest, its page text beginning with the watch's name. Cancelling
    // `whole` stops the current watch and skips the rest.
    WatchesOutcome run(const QList<Watch> &watches, bool onlyWhenDue, RunContext &whole,
                       HarvestListener &listener);

private:
    WatchResult runWatch(WatchStore &store, const Watch &watch, bool onlyWhenDue, RunContext &whole,
                         HarvestListener &listener, WatchesOutcome &outcome);

    Setup m_setup;
    QString m_claimant;
};
