#pragma once

#include "AlertDelivery.h"
#include "HarvestQuery.h"
#include "Problem.h"
#include "RunOptions.h"
#include "StatusBarListener.h"
#include "Watch.h"
#include "WatchRunner.h"
#include "WatchTasks.h"

#include <QObject>
#include <QSet>

#include <functional>
#include <memory>

class LockedTask;
class MainStatusBar;
class QWidget;
class ResultGrid;
class ResultTable;
class RunHost;
class SerialTasks;
class UserInteraction;
class WatchEditor;
struct ProgramSettings;

// The History tab's watch list: saved queries with their schedule (due ones marked), Add from tab,
// Edit and Delete, and Run now and Run due, which run the watches one after another on a worker as
// the window runs a harvest: the window locked, the watch's name with its page and entry in the
// status bar, Abort stopping the current watch and those queued after it. The rows go to the
// history only; the alerts the runs fire go where the user's settings say. The window never starts a watch by
// itself; the schedule is the timer's. The watches are read and changed on the history page's worker, fresh
// before each command.
class WatchListPane : public QObject, private StatusBarListener
{
    Q_OBJECT

public:
    struct Services
    {
        const ProgramSettings &settings;
        UserInteraction &interaction;
        MainStatusBar &statusBar;
        RunHost &host;
        // Where the watches are read and changed, after the runs' work queued before.
        SerialTasks *background;
        // Tells why the history could not be used, once while it lasts.
        std::function<void(const Problem &)> tellProblem;
        // The query a harvest tab's controls hold now.
        std::function<HarvestQuery(TableKind)> tabQuery;
        // How harvests fetch now: a new watch's Parallel and delay, and the proxy of every run.
        std::function<RunOptions()> runOptions;
        // After a run: the runs it recorded are to be listed.
        std::function<void()> runsRecorded;
        // Where a run's alerts go, made on the worker's thread as the run starts, from the user's
        // settings as they are then, with the history the run records into (a mail's report is
        // made from it); none: nowhere.
        std::function<std::unique_ptr<AlertDelivery>(const HistoryPlace &history)> alertDelivery;
    };

    WatchListPane(Services services, WatchEditor &editor, QObject *parent = nullptr);
    ~WatchListPane() override;

    QWidget &pane() const { return *m_pane; }
    ResultGrid &grid() const { return *m_grid; }
    bool isRunning() const;
    // Where Add from tab and Edit ask; the window's dialog unless a test answers.
    void setEditor(WatchEditor &editor) { m_editor = &editor; }

    // Reads the watches again.
    void refresh();
    void addFromTab(TableKind kind);
    void editSelected();
    void deleteSelected();
    void runSelected();
    void runDue();

private:
    QWidget *buildButtonStrip();
    HistoryPlace place() const;
    void show(const QList<Watch> &watches);
    // Reads the watches as the history has them now, then does the command with them; tells why
    // when they could not be read.
    void withWatches(std::function<void(const QList<Watch> &watches)> command);
    // The ids of the watches selected now: a command's, before its read shows the list anew.
    QSet<qint64> selectedIds() const;
    // The watches of those ids, of those read.
    static QList<Watch> selectedOf(const QList<Watch> &watches, const QSet<qint64> &ids);
    // Makes a change in the history, tells why it failed if it did, and shows the list again.
    void changeWatches(std::function<Result<>(const HistoryPlace &place)> change);
    void startRun(const WatchTasks::WatchChoice &choice);
    void runFinished(const Result<WatchesOutcome> &outcome);
    void reportRun(const WatchesOutcome &outcome);

    void rowReady(const HarvestRow &row) override;

    Services m_services;
    WatchEditor *m_editor;
    ResultTable *m_watches;
    ResultGrid *m_grid;
    QWidget *m_pane;
    LockedTask *m_task;
    // The watches as read last.
    QList<Watch> m_shown;
};
