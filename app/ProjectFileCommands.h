#pragma once

#include "BackgroundWrite.h"
#include "HistoryPlace.h"
#include "RunningWork.h"
#include "Worker.h"

#include <QObject>
#include <QString>

#include <memory>

class HarvestPage;
class MainStatusBar;
class TableLoad;
class RunHost;
class UserInteraction;
struct ProgramSettings;

// Saving a page's table to a project file, and loading or appending one or a recorded run of the
// history, each running on a worker while the window is locked as during a harvest.
class ProjectFileCommands : public QObject, public RunningWork
{
    Q_OBJECT

public:
    enum class LoadMode
    {
        Replace, // "Load project file": the table's rows go first
        Append   // "Append project file"
    };

    ProjectFileCommands(ProgramSettings &settings, UserInteraction &interaction, MainStatusBar &statusBar,
                        RunHost &host, QObject *parent = nullptr);
    ~ProjectFileCommands() override;

    void SaveData(HarvestPage &page);
    void LoadData(HarvestPage &page, LoadMode mode);
    // A run of the history, with the same question, progress and Abort; false when it did not
    // start (the user kept the rows, or other work runs).
    bool loadRun(HarvestPage &page, LoadMode mode, const HistoryPlace &history, qint64 run);

    void requestCancel() override;
    void stopAndWait() override;

private:
    // Asks before rows would be replaced; false when the user keeps them.
    bool mayReplace(HarvestPage &page, LoadMode mode);
    // folder: the next WorkingDir once the load read everything; empty to keep it.
    void startLoad(HarvestPage &page, LoadMode mode, TableLoad load, const QString &text,
                   const QString &folder);
    void showProgress(qint64 read, qint64 total);
    void loadFinished(const RunOutcome &outcome);

    ProgramSettings &m_settings;
    UserInteraction &m_interaction;
    MainStatusBar &m_statusBar;
    RunHost &m_host;
    Worker m_worker;
    BackgroundWrite m_write;
    HarvestPage *m_loadingPage = nullptr;
    QString m_folderAfterLoad;
    std::unique_ptr<TableLoad> m_load;
};
