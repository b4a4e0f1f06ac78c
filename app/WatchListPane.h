#pragma once

#include "HarvestQuery.h"
#include "RunOptions.h"
#include "RunningWork.h"
#include "StatusBarListener.h"
#include "Watch.h"
#include "WatchRunner.h"
#include "Worker.h"

#include <QObject>

#include <functional>

class HistoryStore;
class MainStatusBar;
class QWidget;
class ResultGrid;
class ResultTable;
class RunHost;
class UserInteraction;
class WatchEditor;
struct ProgramSettings;

// The History tab's watch list: saved queries with their schedule (due ones marked), Add from tab,
// Edit and Delete, and Run now and Run due, which run the watches one after another on a worker as
// the window runs a harvest: the window locked, the watch's name with its page and entry in the
// status bar, Abort stopping the current watch and those queued after it. The rows go to the
// history only. The window never starts a watch by itself; the schedule is the timer's.
class WatchListPane : public QObject, public RunningWork, private StatusBarListener
{
    Q_OBJECT

public:
    struct Services
    {
        const ProgramSettings &settings;
        UserInteraction &interaction;
        MainStatusBar &statusBar;
        RunHost &host;
        // The history's store, opened on first use; nullptr when it cannot be used (already told).
        std::function<HistoryStore *()> store;
        // The query a harvest tab's controls hold now.
        std::function<HarvestQuery(TableKind)> tabQuery;
        // How harvests fetch now: a new watch's Parallel and delay, and the proxy of every run.
        std::function<RunOptions()> runOptions;
        // After a run: the runs it recorded are to be listed.
        std::function<void()> runsRecorded;
    };

    WatchListPane(Services services, WatchEditor &editor, QObject *parent = nullptr);
    ~WatchListPane() override;

    QWidget &pane() const { return *m_pane; }
    ResultGrid &grid() const { return *m_grid; }
    bool isRunning() const { return m_worker.isRunning(); }
    // Where Add from tab and Edit ask; the window's dialog unless a test answers.
    void setEditor(WatchEditor &editor) { m_editor = &editor; }

    // Reads the watches again.
    void refresh();
    void addFromTab(TableKind kind);
    void editSelected();
    void deleteSelected();
    void runSelected();
    void runDue();

    void requestCancel() override;
    void stopAndWait() override;

private:
    // The watches as the store has them; none after telling why they could not be read.
    std::optional<QList<Watch>> readWatches();
    // Makes a change in the store, tells why it failed if it did, and shows the list again.
    void changeWatches(const std::function<bool(HistoryStore &store)> &change);
    QWidget *buildButtonStrip();
    // The selected watches as the store has them; none after telling why they could not be read.
    std::optional<QList<Watch>> selectedWatches();
    void startRun(const QList<Watch> &watches, bool onlyWhenDue);
    void runFinished();
    void reportRun(const WatchesOutcome &outcome);

    void rowReady(const HarvestRow &row) override;

    Services m_services;
    WatchEditor *m_editor;
    ResultTable *m_watches;
    ResultGrid *m_grid;
    QWidget *m_pane;
    Worker m_worker;
    WatchesOutcome m_outcome;
};
