#pragma once

#include "HarvestQuery.h"
#include "QueryWords.h"
#include "RunContext.h"
#include "TableKind.h"

#include <QDateTime>
#include <QString>

#include <chrono>

// How a recorded run stands or ended, in the words the history keeps and the command line
// prints: "running", "done", "aborted", "connection failure", "interrupted".
enum class RunState
{
    Running,
    Done,
    Aborted,
    ConnectionFailure,
    // Its program stopped giving signs of life before the run ended.
    Interrupted
};

QString runStateWord(RunState state);
std::optional<RunState> runStateOfWord(const QString &word);
// How a harvest that came to this end is kept.
RunState runStateOf(RunEnd end);

// What the history learns of a run as it starts.
struct RunStart
{
    static RunStart of(const HarvestQuery &query, const QString &site, int parallel,
                       const QDateTime &started);

    TableKind kind = TableKind::PopularPins;
    QueryWords query;
    int maxResults = 0;
    QString site;
    int parallel = 1;
    QDateTime started; // UTC
    QString watch;     // the watch that ran it; empty for a harvest started by hand
    QString user;      // who ran it, and on which machine: a shared history holds everyone's runs
    QString machine;
    bool demonstration = false; // recorded by the window's demonstration fill, not by the user

    // The same start, as the demonstration fill records it.
    RunStart markedAsDemonstration() const
    {
        RunStart marked = *this;
        marked.demonstration = true;
        return marked;
    }

    // "ann@studio-laptop": who ran it, and where.
    QString runner() const { return machine.isEmpty() ? user : user + u'@' + machine; }

    bool operator==(const RunStart &) const = default;
};

// A run as the history lists it.
struct RunSummary
{
    qint64 id = 0;
    RunStart start;
    QDateTime ended; // invalid while running
    qint64 rows = 0;
    RunState state = RunState::Running;
    QString message; // a connection failure's

    bool operator==(const RunSummary &) const = default;
};

// What deleting runs removed, and the longest that it held the writers' lock.
struct RunDeletion
{
    qint64 runs = 0;
    qint64 rows = 0;
    qint64 items = 0;
    std::chrono::milliseconds longestLock{0};
};
