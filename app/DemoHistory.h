#pragma once

#include "RunRecord.h"
#include "StatusBarListener.h"

#include <QObject>
#include <QString>

#include <functional>

class LockedTask;
class RunHost;

// The demonstration's history, so that Compare and the charts have something to show from the
// first start: when its file holds no run the fill recorded, two queries are harvested from demonstration
// sites of their own at days -21, -14, -7 and 0, each run recorded at its day's time. It runs on the worker,
// the window locked and the progress in the status bar, when the History tab is first shown.
class DemoHistory : public QObject, private StatusBarListener
{
    Q_OBJECT

public:
    static constexpr int Days[] = {-21, -14, -7, 0};

    // filled: runs on the window's thread once the history is filled.
    DemoHistory(QString file, MainStatusBar &statusBar, RunHost &host, std::function<void()> filled,
                QObject *parent = nullptr);

    bool isRunning() const;
    // Fills the history when the runs read from it hold none the fill recorded (the user's own
    // harvests stay beside them); once a program run, whatever it finds.
    void fillUnlessFilled(const QList<RunSummary> &listed);

private:
    void rowReady(const HarvestRow &row) override;

    const QString m_file;
    std::function<void()> m_filled;
    bool m_checked = false;
    LockedTask *m_task;
};
