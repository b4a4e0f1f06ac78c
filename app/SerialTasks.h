#pragma once

#include "Worker.h"

#include <QObject>

#include <deque>
#include <functional>

// Short history work that must not hold the window (the runs list, the watch list and their
// changes): each task runs on the worker after those queued before it, and its result arrives on
// the window's thread in that order, without the window being locked.
class SerialTasks : public QObject
{
    Q_OBJECT

public:
    // A read can be dropped when the window closes; a change the user asked for never is.
    enum class Kind
    {
        Read,
        Change
    };

    explicit SerialTasks(QObject *parent = nullptr);

    // Whether a task runs or waits.
    bool isBusy() const { return m_worker.isRunning() || !m_waiting.empty(); }
    template <typename Task, typename Receive> void enqueue(Kind kind, Task task, Receive receive);
    // For the window that closes: the reads waiting are dropped, the task running and the changes
    // waiting are done; returns when they are.
    void finishChanges();

private:
    struct Waiting
    {
        Kind kind;
        std::function<void()> start;
    };

    void startNext();

    Worker m_worker;
    std::deque<Waiting> m_waiting;
};

template <typename Task, typename Receive> void SerialTasks::enqueue(Kind kind, Task task, Receive receive)
{
    m_waiting.push_back({kind, [this, task = std::move(task), receive = std::move(receive)]() mutable {
                             m_worker.run(std::move(task), std::move(receive));
                         }});
    if (!m_worker.isRunning())
        startNext();
}
