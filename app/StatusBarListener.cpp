/*
 * Passes a run's progress notifications straight on to the status bar, which is held by reference
 * and so must outlive the listener.
 */
#include "StatusBarListener.h"

#include "MainStatusBar.h"

void StatusBarListener::pageTextChanged(const QString &text)
{
    m_statusBar.setPageText(text);
}

void StatusBarListener::itemTextChanged(const QString &text)
{
    m_statusBar.setItemText(text);
}

void StatusBarListener::progressStarted(int maximum)
{
    m_statusBar.startProgress(maximum);
}

void StatusBarListener::progressChanged(int position)
{
    m_statusBar.setProgress(position);
}

void StatusBarListener::progressStopped()
{
    m_statusBar.stopProgress();
}
