#pragma once

#include "ConnectionCutter.h"
#include "HistoryCells.h"
#include "HistoryConnection.h"
#include "RunRecord.h"
#include "RunRecorder.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

class RunContext;
class RunWriter;

// Records a harvest in the history while it runs, on a thread of its own: rows are written in
// transactions of at most 1,000 rows into a file, 5,000 into a server after the first 1,000 (the
// dialect's rowsPerBatch), or one second, and the run gives a sign of life at least every five
// seconds, so another program tells a run still going from one whose program died. A
// killed program loses at most its last batch. The first failure ends the recording, never the
// harvest, and the rest of the run costs nothing more. A server that answers nothing for a while
// (its process stopped: its TCP connection stays up, and no time-out of the server's or of the
// system's fires) is given up by a time-out of the recorder's own, on a watching thread.
class HistoryRecorder : public RunRecorder
{
public:
    // Words a run's problem for the run's message.
    using Wording = std::function<QString(const Problem &)>;

    // The first batch's rows at most, on any engine.
    static constexpr int RowsPerBatch = 1000;
    static constexpr std::chrono::milliseconds BatchTime{1000};
    static constexpr std::chrono::milliseconds SignOfLife{5000};
    static constexpr std::chrono::milliseconds SilenceBeforeGivingUp{30000};

    // Starts recording: the file is opened, and the run written as running with its first rows.
    HistoryRecorder(QString file, RunStart start, HistoryConnection::Clock clock, Wording wording,
                    std::chrono::milliseconds silenceBeforeGivingUp = SilenceBeforeGivingUp);
    // A run that never ended is recorded as aborted.
    ~HistoryRecorder() override;

    void rowHarvested(const HarvestRow &row) override;
    // Tells the end and returns once the recording is done (waitUntilDone).
    void runEnded(const RunOutcome &outcome) override;
    // Tells the end and returns at once: what is left and the end are written on the recorder's
    // thread.
    void tellEnd(const RunOutcome &outcome);
    // Whether the end was told.
    bool hasEnded() const { return m_ended; }
    // Returns once the recording is done: the run's end written, or the recording stopped by a
    // failure, by a server silent for the time-out, or by giveUp(). Gives it up itself once `stop`
    // is asked to stop, looking every tenth of a second. Called by the thread that owns the recorder.
    void waitUntilDone(const RunContext *stop = nullptr);
    // From any thread: stops the recording at once, whatever it waits for. The rows committed stay;
    // the run is marked interrupted when a program next opens the history.
    void giveUp();

    // After the recording is done: why the run could not be recorded, if it could not.
    std::optional<Problem> problem() const;
    // After the run ended: its id in the history, once its end is written; none when it could not be
    // recorded, or was not kept (a query that could not start).
    std::optional<qint64> recordedRun() const;

private:
    using SteadyClock = std::chrono::steady_clock;

    void record(HistoryConnection::Clock clock);
    Result<> recordUntilEnded(RunWriter &writer, int rowsPerBatch);
    // Cuts the connection off once it waited for the server longer than the limit.
    void watchSilence(std::chrono::milliseconds limit);
    // Called with the lock held.
    QList<HistoryCells::Split> takeBatch(qsizetype rows);
    void giveBack(QList<HistoryCells::Split> written);
    void stopOnFailure(const Problem &reason);
    // Called with the lock held: the recording stops for the reason, its connection cut off.
    void stopFromOutside(const QString &reason);

    const QString m_file;
    const RunStart m_start;
    const Wording m_wording;
    ConnectionCutter m_cutter;
    mutable std::mutex m_mutex;
    // Rows and the end for the recording thread; the watch's waits and the end of the recording.
    std::condition_variable m_changed;
    std::condition_variable m_watchChanged;
    std::condition_variable m_doneChanged;
    // Split as they arrive, on the harvest's thread, which mostly waits for the site: this
    // thread only writes.
    QList<HistoryCells::Split> m_pending;
    // Written batches, freed by the harvest's thread that allocated them: memory freed on another
    // thread costs a lock that the allocating thread takes too.
    QList<QList<HistoryCells::Split>> m_written;
    std::optional<RunOutcome> m_end;
    std::atomic_bool m_ended = false;
    std::atomic_bool m_failed = false;
    // Since when the recording thread waits for the database; none while it waits for rows.
    std::optional<SteadyClock::time_point> m_waitingSince;
    // Why the recording was stopped from outside it: the time-out, or giveUp().
    std::optional<QString> m_stoppedFor;
    bool m_done = false;
    std::optional<Problem> m_problem;
    std::optional<qint64> m_recordedRun;
    std::thread m_thread;
    std::thread m_watch;
};
