#include "HistoryRecorder.h"

#include "HistoryDialect.h"
#include "KindDescription.h"
#include "RunContext.h"
#include "RunWriter.h"

#include <QString>

using namespace Qt::StringLiterals;

namespace {

// How often a wait that can be stopped from outside looks at its stop.
constexpr std::chrono::milliseconds StopLook{100};

QString secondsText(std::chrono::milliseconds time)
{
    return QString::number(double(time.count()) / 1000.0);
}

} // namespace

HistoryRecorder::HistoryRecorder(QString file, RunStart start, HistoryConnection::Clock clock,
                                 Wording wording, std::chrono::milliseconds silenceBeforeGivingUp)
    : m_file(std::move(file)), m_start(std::move(start)), m_wording(std::move(wording))
{
    m_thread = std::thread([this, clock = std::move(clock)] { record(clock); });
    m_watch = std::thread([this, silenceBeforeGivingUp] { watchSilence(silenceBeforeGivingUp); });
}

HistoryRecorder::~HistoryRecorder()
{
    if (!m_ended)
        tellEnd(RunOutcome{RunEnd::Cancelled, std::nullopt});
    waitUntilDone();
}

void HistoryRecorder::rowHarvested(const HarvestRow &row)
{
    // This first look saves splitting a row nobody will write. The second, under the lock, is the
    // one that counts: a failure in between has cleared the queue, and a row added after it would
    // stay there.
    if (m_failed)
        return;
    HistoryCells::Split parts = HistoryCells::split(KindDescription::of(m_start.kind), row.cells);
    QList<QList<HistoryCells::Split>> written;
    {
        const std::lock_guard lock(m_mutex);
        if (m_failed)
            return;
        m_pending.append(std::move(parts));
        // Written batches are swapped out under the lock but freed when this function returns, so
        // the recording thread does not wait for their release.
        written = std::exchange(m_written, {});
    }
    m_changed.notify_one();
}

void HistoryRecorder::runEnded(const RunOutcome &outcome)
{
    tellEnd(outcome);
    waitUntilDone();
}

void HistoryRecorder::tellEnd(const RunOutcome &outcome)
{
    {
        const std::lock_guard lock(m_mutex);
        m_end = outcome;
        m_ended = true;
    }
    m_changed.notify_one();
}

void HistoryRecorder::waitUntilDone(const RunContext *stop)
{
    {
        std::unique_lock lock(m_mutex);
        while (!m_done) {
            if (!stop) {
                m_doneChanged.wait(lock);
            } else if (!m_doneChanged.wait_for(lock, StopLook, [this] { return m_done; }) &&
                       stop->cancelRequested() && !m_stoppedFor) {
                stopFromOutside(u"it was given up before the history answered"_s);
            }
        }
    }
    if (m_thread.joinable())
        m_thread.join();
    if (m_watch.joinable())
        m_watch.join();
}

void HistoryRecorder::giveUp()
{
    const std::lock_guard lock(m_mutex);
    if (!m_done && !m_stoppedFor)
        stopFromOutside(u"it was given up before the history answered"_s);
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
    {
        const std::lock_guard lock(m_mutex);
        m_waitingSince = SteadyClock::now();
    }
    m_watchChanged.notify_all();
    // The connection closes before the recording is done.
    const Result<> recorded = [&]() -> Result<> {
        const Result<std::unique_ptr<HistoryConnection>> opened =
            HistoryConnection::open(m_file, std::move(clock), HistoryConnection::Access::Create, &m_cutter);
        if (!opened)
            return failure(opened.error());
        if ((*opened)->isReadOnly())
            return failure((*opened)->newerHistory());
        RunWriter writer(**opened);
        return recordUntilEnded(writer, (*opened)->dialect().rowsPerBatch);
    }();
    if (!recorded)
        stopOnFailure(recorded.error());
    {
        const std::lock_guard lock(m_mutex);
        m_done = true;
        m_waitingSince.reset();
    }
    m_watchChanged.notify_all();
    m_doneChanged.notify_all();
}

Result<> HistoryRecorder::recordUntilEnded(RunWriter &writer, int rowsPerBatch)
{
    std::optional<qint64> run;
    qint64 nextRank = 1;
    auto lastSignOfLife = SteadyClock::now();
    // When the rows waiting are to be written at the latest; none wait while it is never.
    constexpr auto Never = SteadyClock::time_point::max();
    auto batchDue = Never;
    std::optional<RunOutcome> end;
    while (!end) {
        QList<HistoryCells::Split> batch;
        // The first rows go in as soon as before, whatever the engine's batches.
        const qsizetype batchRows = run ? rowsPerBatch : RowsPerBatch;
        {
            std::unique_lock lock(m_mutex);
            m_waitingSince.reset();
            const auto due = [&] {
                return m_stoppedFor || m_end || m_pending.size() >= batchRows ||
                       SteadyClock::now() >= batchDue || SteadyClock::now() - lastSignOfLife >= SignOfLife;
            };
            while (!due()) {
                if (batchDue == Never && !m_pending.isEmpty())
                    batchDue = SteadyClock::now() + BatchTime;
                m_changed.wait_until(lock, std::min(batchDue, lastSignOfLife + SignOfLife));
            }
            // Its reason is the stop's own.
            if (m_stoppedFor)
                return failure(Problem{});
            batch = takeBatch(batchRows);
            // Rows left waiting came while the last batch was written: they are due at once. The end
            // is written after the last of the rows that came before it.
            batchDue = m_pending.isEmpty() ? Never : SteadyClock::now();
            if (m_pending.isEmpty())
                end = m_end;
            m_waitingSince = SteadyClock::now();
        }
        m_watchChanged.notify_all();
        // The run goes in with its first rows, its first sign of life or its end, whichever comes
        // first: a history that cannot take them gets no run left running. A query that could not
        // start harvested nothing, and gets no run at all.
        if (!run && !(end && end->end == RunEnd::NotStarted && batch.isEmpty())) {
            const Result<qint64> begun = writer.beginRun(m_start, batch);
            if (!begun)
                return failure(begun.error());
            run = *begun;
        } else if (!batch.isEmpty()) {
            if (Result<> added = writer.addRows(*run, m_start.kind, nextRank, batch); !added)
                return added;
        } else if (!end) {
            if (Result<> alive = writer.markAlive(*run); !alive)
                return alive;
        }
        nextRank += batch.size();
        giveBack(std::move(batch));
        lastSignOfLife = SteadyClock::now();
    }
    const RunOutcome &outcome = *end;
    if (!run)
        return {};
    // A query that could not start harvested nothing: there is no run to keep.
    if (outcome.end == RunEnd::NotStarted)
        return writer.discardRun(*run);
    const QString message =
        outcome.end == RunEnd::ConnectionFailed && outcome.problem ? m_wording(*outcome.problem) : QString();
    const Result<> ended = writer.endRun(*run, runStateOf(outcome.end), message);
    if (ended) {
        const std::lock_guard lock(m_mutex);
        m_recordedRun = *run;
    }
    return ended;
}

void HistoryRecorder::watchSilence(std::chrono::milliseconds limit)
{
    std::unique_lock lock(m_mutex);
    while (!m_done && !m_stoppedFor) {
        if (!m_waitingSince) {
            m_watchChanged.wait(lock);
            continue;
        }
        const auto deadline = *m_waitingSince + limit;
        if (SteadyClock::now() < deadline)
            m_watchChanged.wait_until(lock, deadline);
        else
            stopFromOutside(u"the server answered nothing for "_s + secondsText(limit) + u" s"_s);
    }
}

void HistoryRecorder::stopFromOutside(const QString &reason)
{
    m_stoppedFor = reason;
    m_failed = true;
    m_cutter.cut();
    m_changed.notify_all();
    m_watchChanged.notify_all();
}

// At most a batch's rows: rows that come faster than they are written wait for the next.
QList<HistoryCells::Split> HistoryRecorder::takeBatch(qsizetype rows)
{
    if (m_pending.size() <= rows)
        return std::exchange(m_pending, {});
    QList<HistoryCells::Split> batch = m_pending.first(rows);
    m_pending.remove(0, rows);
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
    // A connection cut off fails with the driver's words for a broken one; the cause is the cut's.
    if (m_stoppedFor)
        problem.reason = *m_stoppedFor;
    else if (reason.what == Problem::What::NewerHistory)
        problem.reason = u"it was written by a newer version of Vantorel"_s;
    else
        problem.reason = reason.reason.isEmpty() ? m_wording(reason) : reason.reason;
    m_problem = problem;
}
