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
    explicit SerialTasks(QObject *parent = nullptr);

    // Whether a task runs or waits.
    bool isBusy() const { return m_worker.isRunning() || !m_waiting.empty(); }
    template <typename Task, typename Receive> void enqueue(Task task, Receive receive);

signals:
    // The last task queued has delivered its result.
    void idle();

private:
    void startNext();

    Worker m_worker;
    std::deque<std::function<void()>> m_waiting;
};

template <typename Task, typename Receive> void SerialTasks::enqueue(Task task, Receive receive)
{
    m_waiting.push_back([this, task = std::move(task), receive = std::move(receive)]() mutable {
        m_worker.run(std::move(task), std::move(receive));
    });
    if (!m_worker.isRunning())
        startNext();
}
