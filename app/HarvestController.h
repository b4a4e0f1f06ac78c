#pragma once

#include "HarvestQuery.h"
#include "HistoryRecorder.h"
#include "RunOptions.h"
#include "RunningWork.h"
#include "StatusBarListener.h"
#include "Worker.h"

#include <QObject>
#include <QString>

#include <functional>

class HarvestPage;
class MainStatusBar;
class RunHost;
class UserInteraction;

// The Go command of one harvesting tab (PopularPinsGoBtnClick, BoardsGoBtnClick,
// TopGoBtnClick, SearchGoBtnClick): locks the window, runs the harvest on a worker
// and fills the tab's table on the window's thread, row by row, recording the run in the
// history when asked to.
class HarvestController : public QObject, public RunningWork, private StatusBarListener
{
    Q_OBJECT

public:
    struct Site
    {
        QString baseUrl; // the statistics site, no trailing "/"
        // How a run fetches, read at each Go; none: the serial run.
        std::function<RunOptions()> runOptions;
        // The history the run is recorded in, read at each Go; empty: not recorded.
        std::function<QString()> recordingHistory;
    };

    HarvestController(HarvestPage &page, MainStatusBar &statusBar, RunHost &host,
                      UserInteraction &interaction, Site site, QObject *parent = nullptr);

    bool isRunning() const { return m_worker.isRunning(); }
    // The query the tab's controls hold now.
    HarvestQuery query() const;
    void goClick();

    void requestCancel() override;
    void stopAndWait() override;

private:
    void lock();
    void restore();
    void runFinished(const RunOutcome &outcome);

    void rowReady(const HarvestRow &row) override;

    HarvestPage &m_page;
    RunHost &m_host;
    UserInteraction &m_interaction;
    Site m_site;
    std::unique_ptr<HistoryRecorder> m_recorder;
    Worker m_worker;
};
