#pragma once

#include "RunningWork.h"
#include "StatusBarListener.h"
#include "Worker.h"

#include <QObject>
#include <QString>

#include <functional>

class RunHost;

// The demonstration's history, so that Compare and the charts have something to show from the
// first start: when its file holds no run, two queries are harvested from demonstration sites of
// their own at days -21, -14, -7 and 0, each run recorded at its day's time. It runs on the worker,
// the window locked and the progress in the status bar, when the History tab is first shown.
class DemoHistory : public QObject, public RunningWork, private StatusBarListener
{
    Q_OBJECT

public:
    static constexpr int Days[] = {-21, -14, -7, 0};

    // filled: runs on the window's thread once the history is filled.
    DemoHistory(QString file, MainStatusBar &statusBar, RunHost &host, std::function<void()> filled,
                QObject *parent = nullptr);

    bool isRunning() const { return m_worker.isRunning(); }
    // Fills the history when it holds no run yet; once a program run, whatever it finds.
    void fillIfEmpty();

    void requestCancel() override;
    void stopAndWait() override;

private:
    void fillFinished();
    void rowReady(const HarvestRow &row) override;

    const QString m_file;
    RunHost &m_host;
    std::function<void()> m_filled;
    bool m_checked = false;
    Worker m_worker;
};
