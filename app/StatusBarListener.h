#pragma once

#include "HarvestListener.h"

class MainStatusBar;

// Shows a run in the window's status bar: the page and item panels and the progress bar. What
// becomes of the rows is the command's that derives from it.
class StatusBarListener : public HarvestListener
{
public:
    explicit StatusBarListener(MainStatusBar &statusBar) : m_statusBar(statusBar) {}

    void pageTextChanged(const QString &text) override;
    void itemTextChanged(const QString &text) override;
    void progressStarted(int maximum) override;
    void progressChanged(int position) override;
    void progressStopped() override;

private:
    MainStatusBar &m_statusBar;
};
