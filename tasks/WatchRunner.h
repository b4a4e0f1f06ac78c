#pragma once

#include "AlertDelivery.h"
#include "HistoryPlace.h"
#include "HistoryRecorder.h"
#include "ProxySetting.h"
#include "Watch.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class HarvestListener;
class HistoryConnection;
class RunContext;

// How one watch of a list came out.
struct WatchResult
{
    QString name;
    // None: not run, because another program holds it or it is no longer due.
    std::optional<RunState> state;
    qint64 rows = 0;
    QString message; // a connection failure's, worded
    // The alerts its runs fired.
    qsizetype alerts = 0;
    // The runs it recorded that ended done, in the order they ran (one per phrase of a search).
    QList<qint64> doneRuns;
    // Each delivery that failed, this run's or one tried again: "Webhook: the server answered 500".
    QStringList undelivered;
    // Each delivery that went without something it should have carried: "E-mail: went without the
    // run's report: ...".
    QStringList notes;
};

// What running a list of watches came to.
struct WatchesOutcome
{
    QList<WatchResult> watches;
    bool connectionFailed = false;
    bool aborted = false;
    // A run's alerts, or those of an earlier run tried again, did not reach a channel.
    bool deliveryFailed = false;
    // The first reason the history could not be used or a run not recorded.
    std::optional<Problem> notRecorded;
};

// Runs watches one after another, never two at once, so that a list never multiplies the load
// on a site. Each run is an ordinary harvest with the watch's Parallel and delay, one per phrase
// of a search, recorded in the history with the watch's name; the rows go to the history only.
// A watch is claimed in the database first, so that two programs never run it both.
//
// Each run that ended done is checked against the watch's alert rules (AlertCheck), and its alerts
// are recorded. Once the watch's runs are over, the deliveries that failed after its earlier runs
// (this user's, on this machine) are tried again through the channel that failed, then each run
// with alerts goes out as one message a channel; a delivery that fails is recorded, to be tried
// again after the watch's next run, and never fails the harvest or its recording.
class WatchRunner
{
public:
    struct Setup
    {
        HistoryPlace history;
        HistoryRecorder::Wording wording;
        ProxySetting proxy; // the program's; a watch keeps none, since an address may hold a password
        // Where alerts go; none: they are recorded, and sent nowhere. The caller keeps it while
        // the watches run, and it is called on their thread.
        AlertDelivery *delivery = nullptr;
        // The words of the harvests' page and entry texts.
        Wording runWording = Wording::English;
    };

    explicit WatchRunner(Setup setup);

    // The listener hears each harvest, its page text beginning with the watch's name. Cancelling
    // `whole` stops the current watch and skips the rest.
    WatchesOutcome run(const QList<Watch> &watches, bool onlyWhenDue, RunContext &whole,
                       HarvestListener &listener);

private:
    WatchResult runWatch(HistoryConnection &connection, const Watch &watch, bool onlyWhenDue,
                         RunContext &whole, HarvestListener &listener, WatchesOutcome &outcome);
    // The alerts of the watch's run that ended done, recorded; none when it fired none.
    Result<RunAlerts> checkRun(HistoryConnection &connection, const Watch &watch, qint64 run);
    // Tries again what failed after the watch's earlier runs, then delivers its new alerts.
    void deliver(HistoryConnection &connection, const QString &watch, const QString &runner,
                 const QList<RunAlerts> &fired, WatchResult &result, WatchesOutcome &outcome);

    Setup m_setup;
    QString m_claimant;
};
