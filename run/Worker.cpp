#include "Worker.h"

#include <QThread>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace {

constexpr auto CancelCheckInterval = std::chrono::milliseconds(20);

} // namespace

// What the work's thread and the starting thread share.
struct Worker::State : WorkerThread
{
    explicit State(Worker &owner) : worker(&owner) {}

    RunContext &context() override { return run; }
    QThread *startingThread() const override { return worker->thread(); }

    void post(std::function<void()> call) override
    {
        bool wake = false;
        {
            const std::lock_guard lock(mutex);
            calls.push_back(std::move(call));
            wake = !deliveryPosted;
            deliveryPosted = true;
        }
        // One queued event fetches every call posted until it runs.
        if (wake)
            QMetaObject::invokeMethod(worker, &Worker::deliverNext, Qt::QueuedConnection);
    }

    bool waitForDelivery(int undelivered) override
    {
        std::unique_lock lock(mutex);
        while (!run.cancelRequested() && calls.size() > std::size_t(std::max(0, undelivered)))
            delivered.wait_for(lock, CancelCheckInterval);
        return !run.cancelRequested();
    }

    // The next call, or none; a delivery is then posted again for calls that come later.
    std::function<void()> takeCall()
    {
        const std::lock_guard lock(mutex);
        if (calls.empty()) {
            deliveryPosted = false;
            return {};
        }
        std::function<void()> call = std::move(calls.front());
        calls.pop_front();
        delivered.notify_all();
        return call;
    }

    Worker *worker;
    RunContext run;
    std::thread thread;
    std::mutex mutex;
    std::condition_variable delivered;
    std::deque<std::function<void()>> calls;
    bool deliveryPosted = false;
};

Worker::Worker(QObject *parent) : QObject(parent) {}

Worker::~Worker()
{
    if (!m_state)
        return;
    m_state->run.requestCancel();
    m_state->thread.join();
    m_state.reset();
}

bool Worker::start(Work work)
{
    if (m_state)
        return false;
    m_state = std::make_shared<State>(*this);
    State &state = *m_state;
    state.thread = std::thread([&state, work = std::move(work)] {
        work(state);
        // The last call of the run: everything the work posted comes before it.
        state.post([worker = state.worker] { worker->end(); });
    });
    return true;
}

void Worker::requestCancel()
{
    if (m_state)
        m_state->run.requestCancel();
}

void Worker::stop()
{
    if (m_state)
        m_state->run.requestCancel();
    finish();
}

void Worker::finish()
{
    if (!m_state)
        return;
    if (m_state->thread.joinable())
        m_state->thread.join();
    deliverNext();
}

// Calls are taken one at a time, so a call that waits in a modal box lets the calls
// after it run in their order, as queued signals would.
void Worker::deliverNext()
{
    // A delivery posted before stop() took every call finds nothing.
    if (!m_state)
        return;
    const std::shared_ptr<State> state = m_state;
    while (m_state == state) {
        std::function<void()> call = state->takeCall();
        if (!call)
            return;
        call();
    }
}

void Worker::end()
{
    if (m_state->thread.joinable())
        m_state->thread.join();
    const RunOutcome outcome = m_state->run.outcome();
    m_state.reset();
    emit finished(outcome);
}
