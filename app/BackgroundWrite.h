#pragma once

#include "ExportResult.h"
#include "RunningWork.h"
#include "Worker.h"
#include "WriteWatch.h"

#include <QObject>
#include <QString>

#include <functional>

class HarvestTab;
class MainStatusBar;
class RunHost;

// Writes a file on a worker while the window is locked as during a load, so that the rows cannot
// change under the writer and the window answers: the status bar shows the text and the progress,
// and Abort stops the write, leaving the file it would have replaced as it was.
class BackgroundWrite : public QObject, public RunningWork
{
    Q_OBJECT

public:
    // Runs on the worker; the table and the view it reads stay untouched while the window is locked.
    using Write = std::function<ExportResult(const WriteWatch &watch)>;
    // Runs on the window's thread once the write ended; "aborted" when the user stopped it.
    using Done = std::function<void(const ExportResult &result)>;

    BackgroundWrite(MainStatusBar &statusBar, RunHost &host, QObject *parent = nullptr);

    bool isRunning() const { return m_worker.isRunning(); }
    // text: what the status bar says meanwhile, e.g. "Saving harvest.pppf ...". The tab whose
    // table is written is locked with the window; nullptr for a table of no harvest tab.
    void start(HarvestTab *tab, const QString &text, Write write, Done whenDone);

    void requestCancel() override;
    void stopAndWait() override;

private:
    void lock(bool locked);
    void showProgress(qint64 done, qint64 total);
    void writeFinished();

    MainStatusBar &m_statusBar;
    RunHost &m_host;
    Worker m_worker;
    HarvestTab *m_tab = nullptr;
    ExportResult m_result;
    Done m_done;
};
