#pragma once

#include "Problem.h"

#include <QMutex>

#include <atomic>
#include <optional>

// How a run (a harvest, a project load, a save) came to its end.
enum class RunEnd
{
    // The work ran out: every page read, every line loaded.
    Completed,
    // The user asked it to stop (Abort, Ctrl-C, closing the window).
    Cancelled,
    // A page could not be read at all; the run stopped after the entry that needed it.
    ConnectionFailed,
    // The search ran out of results ("No results were found").
    NoResults,
    // The run read nothing because its query could not start (an empty phrase).
    NotStarted,
    // The work failed: a file, a field, or an error nobody foresaw.
    Failed
};

struct RunOutcome
{
    RunEnd end = RunEnd::Completed;
    // What the user is to be told; none for nothing.
    std::optional<Problem> problem;

    bool operator==(const RunOutcome &) const = default;
};

// The state one run shares with whoever started it: the request to stop (what the
// loops poll) and how it ended. Each run has its own, so runs never see each other's
// Abort or failures.
class RunContext
{
public:
    RunContext() = default;
    // One run of several (a watch of a list): it stops when it or the whole is asked to, and
    // ends on its own.
    explicit RunContext(const RunContext *whole) : m_whole(whole) {}
    RunContext(const RunContext &) = delete;
    RunContext &operator=(const RunContext &) = delete;

    // Thread-safe; the run stops at its next check.
    void requestCancel();
    bool cancelRequested() const;

    // Records why the run ends and asks it to stop. The first record stands: a
    // failure reported after it (the run's own winding down) adds nothing.
    void endWith(RunEnd end, std::optional<Problem> problem = std::nullopt);
    // What endWith recorded; otherwise Cancelled after a cancel request, else Completed.
    RunOutcome outcome() const;

private:
    const RunContext *m_whole = nullptr;
    std::atomic<bool> m_cancel{false};
    mutable QMutex m_mutex;
    bool m_ended = false;
    RunOutcome m_outcome;
};
