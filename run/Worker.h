#pragma once

#include "RunContext.h"

#include <QObject>

#include <functional>
#include <memory>

// What a piece of work gets on the worker's thread: its run's context, and the way to reach
// the thread that started it.
class WorkerThread
{
public:
    virtual ~WorkerThread() = default;

    virtual RunContext &context() = 0;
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
    // Asks the work to stop at its next check. Returns at once.
    void requestCancel();
    // Asks the work to stop and waits for its thread; what it posted, and finished last, has
    // been delivered when this returns.
    void stop();

signals:
    void finished(const RunOutcome &outcome);

private:
    struct State;

    void deliverNext();
    void end();

    std::shared_ptr<State> m_state;
};
