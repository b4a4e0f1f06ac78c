#pragma once

#include "RunContext.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>

class QThread;

// What a piece of work gets on the worker's thread: its run's context, and the way to reach
// the thread that started it.
class WorkerThread
{
public:
    virtual ~WorkerThread() = default;

    virtual RunContext &context() = 0;
    // The thread the work was started from, to which what the work hands back belongs.
    virtual QThread *startingThread() const = 0;
    // Runs call on the starting thread, after every call posted before it.
    virtual void post(std::function<void()> call) = 0;
    // Waits until at most `undelivered` posted calls wait for the starting thread, so work that
    // produces faster than that thread takes never holds more than that much. False once the
    // run is asked to stop.
    virtual bool waitForDelivery(int undelivered) = 0;
};

// Runs one piece of long work at a time on a thread of its own, with a run context of its
// own, so the window stays responsive. What the work posts arrives on the thread that
// started it, in order; finished comes last, with the run's outcome. The one shape for
// harvests, loads and the version check.
class Worker : public QObject
{
    Q_OBJECT

public:
    using Work = std::function<void(WorkerThread &thread)>;

    explicit Worker(QObject *parent = nullptr);
    // Stops the work and waits for it; what it still posts is dropped, finished too, since
    // the receivers may be going as well.
    ~Worker() override;

    bool isRunning() const { return m_state != nullptr; }
    // Starts work with a fresh context; false (and nothing started) while work runs. The
    // context is made here, so an Abort right after the start is never lost.
    bool start(Work work);
    // Starts a task that gives a value: receive gets it on the starting thread once, after
    // everything the task posted and before finished. A task cut short by stop() still delivers;
    // one whose worker is destroyed delivers nothing.
    template <typename Task, typename Receive> bool run(Task task, Receive receive);
    // Asks the work to stop at its next check. Returns at once.
    void requestCancel();
    // Asks the work to stop and waits for its thread; what it posted, and finished last, has
    // been delivered when this returns.
    void stop();
    // The same without asking it to stop: the work runs to its end.
    void finish();

signals:
    void finished(const RunOutcome &outcome);

private:
    struct State;

    void deliverNext();
    void end();

    std::shared_ptr<State> m_state;
};

template <typename Task, typename Receive> bool Worker::run(Task task, Receive receive)
{
    return start([task = std::move(task), receive = std::move(receive)](WorkerThread &thread) mutable {
        using Value = decltype(task(thread));
        // Shared only to travel: a posted call is copied, the value is not.
        auto value = std::make_shared<std::optional<Value>>(task(thread));
        thread.post([value, receive = std::move(receive)]() mutable { receive(std::move(**value)); });
    });
}
