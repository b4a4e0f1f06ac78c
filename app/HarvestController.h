#pragma once

#include "HarvestJob.h"
#include "HarvestListener.h"
#include "HarvestQuery.h"
#include "RunOptions.h"
#include "RunningWork.h"

#include <QObject>
#include <QString>

#include <functional>

class HarvestTab;
class MainStatusBar;
class ResultGrid;
class RunHost;

// The Go command of one harvesting tab (PopularPinsGoBtnClick, BoardsGoBtnClick,
// TopGoBtnClick, SearchGoBtnClick): locks the window, runs the harvest on a worker
// thread and fills the tab's table on the GUI thread, row by row.
class HarvestController : public QObject, public RunningWork, private HarvestListener
{
    Q_OBJECT

public:
    struct Site
    {
        QString baseUrl;    // the statistics site, no trailing "/"
        QString layoutFile; // the table's designed layout
        // How a run fetches, read at each Go; none: the serial run.
        std::function<RunOptions()> runOptions;
    };

    HarvestController(HarvestTab &tab, ResultGrid &grid, MainStatusBar &statusBar, RunHost &host, Site site,
                      QObject *parent = nullptr);

    bool isRunning() const { return m_job.isRunning(); }
    // The query the tab's controls hold now.
    HarvestQuery query() const;
    void goClick();

    void requestCancel() override;
    void stopAndWait() override;

private:
    void connectJob();
    void lock();
    void restore();
    void runFinished(const RunOutcome &outcome);

    void pageTextChanged(const QString &text) override;
    void itemTextChanged(const QString &text) override;
    void progressStarted(int maximum) override;
    void progressChanged(int position) override;
    void progressStopped() override;
    void rowReady(const HarvestRow &row) override;

    HarvestTab &m_tab;
    ResultGrid &m_grid;
    MainStatusBar &m_statusBar;
    RunHost &m_host;
    Site m_site;
    HarvestJob m_job;
};
