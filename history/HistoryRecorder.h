#pragma once

#include "HistoryCells.h"
#include "HistoryConnection.h"
#include "RunRecord.h"
#include "RunRecorder.h"

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

class RunWriter;

// Records a harvest in the history while it runs, on a thread of its own: rows are written in
// transactions of at most 1,000 rows or one second, and the run gives a sign of life at least
// every five seconds, so another program tells a run still going from one whose program died. A
// killed program loses at most its last batch. The first failure ends the recording, never the
// harvest, and the rest of the run costs nothing more.
class HistoryRecorder : public RunRecorder
{
public:
    // Words a run's problem for the run's message.
    using Wording = std::function<QString(const Problem &)>;

    static constexpr int RowsPerBatch = 1000;
    static constexpr std::chrono::milliseconds BatchTime{1000};
    static constexpr std::chrono::milliseconds SignOfLife{5000};

    // Starts recording: the file is opened and the run written as running.
    HistoryRecorder(QString file, RunStart start, HistoryConnection::Clock clock, Wording wording);
    // A run that never ended is recorded as aborted.
    ~HistoryRecorder() override;

    void rowHarvested(const HarvestRow &row) override;
    // Writes what is left and the run's end; returns once it is written.
    void runEnded(const RunOutcome &outcome) override;

    // After the run ended: why it could not be recorded, if it could not.
    std::optional<Problem> problem() const;
    // After the run ended: its id in the history, once its end is written; none when it could not be
    // recorded, or was not kept (a query that could not start).
    std::optional<qint64> recordedRun() const;

private:
    void record(HistoryConnection::Clock clock);
    Result<> recordUntilEnded(RunWriter &writer, qint64 run);
    // Called with the lock held.
    QList<HistoryCells::Split> takeBatch();
    void giveBack(QList<HistoryCells::Split> written);
    void stopOnFailure(const Problem &reason);

    const QString m_file;
    const RunStart m_start;
    const Wording m_wording;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    // Split as they arrive, on the harvest's thread, which mostly waits for the site: this
    // thread only writes.
    QList<HistoryCells::Split> m_pending;
    // Written batches, freed by the harvest's thread that allocated them: memory freed on another
    // thread costs a lock that the allocating thread takes too.
    QList<QList<HistoryCells::Split>> m_written;
    std::optional<RunOutcome> m_end;
    std::atomic_bool m_failed = false;
    std::optional<Problem> m_problem;
    std::optional<qint64> m_recordedRun;
    std::thread m_thread;
};
