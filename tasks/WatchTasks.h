#pragma once

#include "Alert.h"
#include "HistoryPlace.h"
#include "Result.h"
#include "Watch.h"
#include "WatchRunner.h"

#include <QList>
#include <QStringList>

class HarvestListener;
class RunContext;

// The use cases of the watch list, written once for the window and the command line.
namespace WatchTasks {

// By name.
Result<QList<Watch>> watches(const HistoryPlace &place);
// The watch of that name; NoSuchWatch when there is none.
Result<Watch> watch(const HistoryPlace &place, const QString &name);
// WatchExists when its name is taken.
Result<> addWatch(const HistoryPlace &place, const Watch &watch);
Result<> changeWatch(const HistoryPlace &place, const Watch &watch);
Result<> removeWatches(const HistoryPlace &place, const QList<qint64> &ids);
// The recorded alerts, newest first; of one watch when one is named.
Result<QList<Alert>> alerts(const HistoryPlace &place, const QString &watch = {});

// Which watches a run takes: those named, else those of these ids, else all; of them only the due
// ones when asked.
struct WatchChoice
{
    QStringList names;
    QList<qint64> ids;
    bool onlyDue = false;
};
// Reads the watches chosen as they are now and runs them one after another (WatchRunner); why not
// when they cannot be read or a name is unknown. Only the due ones of a history that does not
// exist are none.
Result<WatchesOutcome> runWatches(const WatchRunner::Setup &setup, const WatchChoice &choice,
                                  RunContext &whole, HarvestListener &listener);

} // namespace WatchTasks
