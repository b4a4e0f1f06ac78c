#pragma once

#include "RunHost.h"
#include "RunningWork.h"
#include "Worker.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class MainStatusBar;

// Long work of a window pane (a comparison, a chart's data, a watch run, the demonstration's fill)
// run on the worker while the window is locked as during a harvest: Abort and closing reach it, and
// its result comes back typed once the window is unlocked again.
class LockedTask : public QObject, public RunningWork
{
    Q_OBJECT

public:
    LockedTask(RunHost &host, MainStatusBar &statusBar, QObject *parent = nullptr);

    bool isRunning() const { return m_worker.isRunning(); }
    // Locks the window, shows the text in the status bar's page panel (none: the task's own
    // progress does), and runs the task on the worker; receive gets its result once the window is
    // unlocked. False, and nothing started, while this or other work of the window runs.
    template <typename Task, typename Receive>
    bool run(const QString &statusText, Task task, Receive receive);

    void requestCancel() override { m_worker.requestCancel(); }
    void stopAndWait() override { m_worker.stop(); }

private:
    void lock(const QString &statusText);
    void unlock();

    RunHost &m_host;
    MainStatusBar &m_statusBar;
    bool m_showsDone = false;
    Worker m_worker;
    // The result's delivery, waiting for the unlock.
    std::function<void()> m_deliver;
};

template <typename Task, typename Receive>
bool LockedTask::run(const QString &statusText, Task task, Receive receive)
{
    if (m_worker.isRunning() || m_host.hasRunningWork())
        return false;
    lock(statusText);
    return m_worker.run(std::move(task), [this, receive = std::move(receive)](auto result) mutable {
        // Shared only to travel: the delivery is copied, the result is not.
        auto kept = std::make_shared<decltype(result)>(std::move(result));
        m_deliver = [receive = std::move(receive), kept]() mutable { receive(std::move(*kept)); };
    });
}
