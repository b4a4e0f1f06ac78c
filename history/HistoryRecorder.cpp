#include "HistoryRecorder.h"

#include "KindDescription.h"
#include "RunWriter.h"

#include <QString>

using namespace Qt::StringLiterals;

namespace {

using SteadyClock = std::chrono::steady_clock;

} // namespace

HistoryRecorder::HistoryRecorder(QString file, RunStart start, HistoryConnection::Clock clock,
                                 Wording wording)
    : m_file(std::move(file)), m_start(std::move(start)), m_wording(std::move(wording))
{
    m_thread = std::thread([this, clock = std::move(clock)] { record(clock); });
}

HistoryRecorder::~HistoryRecorder()
{
    if (m_thread.joinable())
        runEnded(RunOutcome{RunEnd::Cancelled, std::nullopt});
}

void HistoryRecorder::rowHarvested(const HarvestRow &row)
{
    if (m_failed)
        return;
    HistoryCells::Split parts = HistoryCells::split(KindDescription::of(m_start.kind), row.cells);
    QList<QList<HistoryCells::Split>> written;
    {
        const std::lock_guard lock(m_mutex);
        if (m_failed)
            return;
        m_pending.append(std::move(parts));
        written = std::exchange(m_written, {});
    }
    m_changed.notify_one();
}

void HistoryRecorder::runEnded(const RunOutcome &outcome)
{
    {
        const std::lock_guard lock(m_mutex);
        m_end = outcome;
    }
    m_changed.notify_one();
    m_thread.join();
}

std::optional<Problem> HistoryRecorder::problem() const
{
    const std::lock_guard lock(m_mutex);
    return m_problem;
}

std::optional<qint64> HistoryRecorder::recordedRun() const
{
    const std::lock_guard lock(m_mutex);
    return m_recordedRun;
}

void HistoryRecorder::record(HistoryConnection::Clock clock)
{
    const Result<std::unique_ptr<HistoryConnection>> opened =
        HistoryConnection::open(m_file, std::move(clock));
    if (!opened) {
        stopOnFailure(opened.error());
        return;
    }
    if ((*opened)->isReadOnly()) {
        stopOnFailure((*opened)->newerHistory());
        return;
    }
    RunWriter writer(**opened);
    const Result<> recorded =
        writer.beginRun(m_start).and_then([&](qint64 run) { return recordUntilEnded(writer, run); });
    if (!recorded)
        stopOnFailure(recorded.error());
}

Result<> HistoryRecorder::recordUntilEnded(RunWriter &writer, qint64 run)
{
    qint64 nextRank = 1;
    auto lastSignOfLife = SteadyClock::now();
    // When the rows waiting are to be written at the latest; none wait while it is never.
    constexpr auto Never = SteadyClock::time_point::max();
    auto batchDue = Never;
    std::optional<RunOutcome> end;
    while (!end) {
        QList<HistoryCells::Split> batch;
        {
            std::unique_lock lock(m_mutex);
            const auto due = [&] {
                return m_end || m_pending.size() >= RowsPerBatch || SteadyClock::now() >= batchDue ||
                       SteadyClock::now() - lastSignOfLife >= SignOfLife;
            };
            while (!due()) {
                if (batchDue == Never && !m_pending.isEmpty())
                    batchDue = SteadyClock::now() + BatchTime;
                m_changed.wait_until(lock, std::min(batchDue, lastSignOfLife + SignOfLife));
            }
            batch = takeBatch();
            // Rows left waiting came while the last batch was written: they are due at once. The end
            // is written after the last of the rows that came before it.
            batchDue = m_pending.isEmpty() ? Never : SteadyClock::now();
            if (m_pending.isEmpty())
                end = m_end;
        }
        if (!batch.isEmpty()) {
            if (Result<> added = writer.addRows(run, m_start.kind, nextRank, batch); !added)
                return added;
        } else if (!end) {
            if (Result<> alive = writer.markAlive(run); !alive)
                return alive;
        }
        nextRank += batch.size();
        giveBack(std::move(batch));
        lastSignOfLife = SteadyClock::now();
    }
    const RunOutcome &outcome = *end;
    // A query that could not start harvested nothing: there is no run to keep.
    if (outcome.end == RunEnd::NotStarted)
        return writer.discardRun(run);
    const QString message =
        outcome.end == RunEnd::ConnectionFailed && outcome.problem ? m_wording(*outcome.problem) : QString();
    const Result<> ended = writer.endRun(run, runStateOf(outcome.end), message);
    if (ended) {
        const std::lock_guard lock(m_mutex);
        m_recordedRun = run;
    }
    return ended;
}

// At most a batch's rows: rows that come faster than they are written wait for the next.
QList<HistoryCells::Split> HistoryRecorder::takeBatch()
{
    if (m_pending.size() <= RowsPerBatch)
        return std::exchange(m_pending, {});
    QList<HistoryCells::Split> batch = m_pending.first(RowsPerBatch);
    m_pending.remove(0, RowsPerBatch);
    return batch;
}

void HistoryRecorder::giveBack(QList<HistoryCells::Split> written)
{
    if (written.isEmpty())
        return;
    const std::lock_guard lock(m_mutex);
    m_written.emplaceBack(std::move(written));
}

void HistoryRecorder::stopOnFailure(const Problem &reason)
{
    const std::lock_guard lock(m_mutex);
    m_failed = true;
    m_pending.clear();
    Problem problem{.what = Problem::What::CannotRecord, .file = HistoryAddress::shownOf(m_file)};
    if (reason.what == Problem::What::NewerHistory)
        problem.reason = u"it was written by a newer version of Vantorel"_s;
    else
        problem.reason = reason.reason.isEmpty() ? m_wording(reason) : reason.reason;
    m_problem = problem;
}
