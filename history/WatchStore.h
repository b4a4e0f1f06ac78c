#pragma once

#include "Result.h"
#include "RunRecord.h"
#include "Watch.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>

class HistoryConnection;

// The watch list a history keeps: saved queries, their schedule, and the claims of the programs
// running them.
class WatchStore
{
public:
    explicit WatchStore(HistoryConnection &connection) : m_connection(connection) {}

    // By name.
    Result<QList<Watch>> watches();
    // The watch of that name; the NoSuchWatch problem when there is none.
    Result<Watch> watch(const QString &name);
    // Adds a watch, due at once when it has an interval; the WatchExists problem when its name is
    // taken, BadWatchName for a name against the rule (Watch::nameProblem).
    Result<> addWatch(const Watch &watch);
    // Writes the watch's name, query, politeness, interval and alert rules over those of the watch with its
    // id. An interval given where there was none makes it due at once; none leaves it due only when asked.
    Result<> changeWatch(const Watch &watch);
    Result<> removeWatch(qint64 id);
    // Takes the watch for the claimant, so that no other program runs it meanwhile: false when another
    // claimant holds it and gave a sign of life in the last 15 seconds, or, when onlyWhenDue, when
    // it is not due (any more). A run recorded with the watch's name keeps the claim alive.
    Result<bool> claimWatch(qint64 id, const QString &claimant, bool onlyWhenDue);
    // Ends the claimant's run of the watch, started at `started`: its last run and outcome are
    // kept, and a watch that was due then is due next on its own beat; an aborted run leaves it due.
    Result<> finishWatch(qint64 id, const QString &claimant, const QDateTime &started, RunState outcome);

private:
    // The watch the condition picks, if any.
    Result<std::optional<Watch>> watchWhere(const QString &condition, const QVariant &value);
    // The BadWatchName problem for a name against the rule, WatchExists when a watch other than
    // `id` has it.
    Result<> nameIsFree(const QString &name, qint64 id);

    HistoryConnection &m_connection;
};
