/*
 * Holds the window locked from just before a task starts until its worker finishes, then unlocks
 * and hands over the stored result.
 */
#include "LockedTask.h"

#include "MainStatusBar.h"

using namespace Qt::StringLiterals;

LockedTask::LockedTask(RunHost &host, MainStatusBar &statusBar, QObject *parent)
    : QObject(parent), m_host(host), m_statusBar(statusBar)
{
    connect(&m_worker, &Worker::finished, this, &LockedTask::unlock);
}

void LockedTask::lock(const QString &statusText)
{
    m_host.lockWindow(true);
    m_host.setRunning(this);
    m_showsDone = !statusText.isEmpty();
    if (m_showsDone)
        m_statusBar.setPageText(statusText);
}

void LockedTask::unlock()
{
    m_host.lockWindow(false);
    m_host.setRunning(nullptr);
    if (m_showsDone)
        m_statusBar.setPageText(tr("Done"));
    // Emptied before the call, so a receiver that starts another run can store its own delivery.
    if (std::function<void()> deliver = std::exchange(m_deliver, {}))
        deliver();
}
