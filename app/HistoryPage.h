#pragma once

#include "AlertsPane.h"
#include "ChartPane.h"
#include "ChartTypes.h"
#include "HistoryPlace.h"
#include "RunRecord.h"
#include "TrendPane.h"
#include "WatchListPane.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class HarvestPage;
class ProjectFileCommands;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSplitter;
class QTabWidget;
class QWidget;
class ResultGrid;
class ResultTable;
class SerialTasks;
class UserInteraction;
struct ProgramSettings;
struct Problem;
enum class TableKind;

// The History tab: every recorded run, newest first, in a grid with the result grids' sorting and
// filtering, a Kind selector and a text filter above it. Open fills the run's kind tab with its
// rows as "Load project file" does, Append adds them, Delete removes runs, Compare and Trend over
// runs show a trend table below them. Below the runs too: the chart, the watch list and the alerts.
// The runs, watches and alerts are read and changed on a worker, so that a history on a server
// never holds the window.
class HistoryPage : public QObject
{
    Q_OBJECT

public:
    // Brings a kind's tab to the front and gives its page.
    using ShowPage = std::function<HarvestPage &(TableKind kind)>;

    // watches: what the watch list needs beside the history's reads, which it shares with the runs;
    // editAlertDelivery: the Alerts… dialog, where the user's alert messages go.
    HistoryPage(const ProgramSettings &settings, UserInteraction &interaction, ProjectFileCommands &loads,
                ShowPage showPage, WatchListPane::Services watches, WatchEditor &editor,
                TrendPane::Services trends, ChartPane::Services charts,
                std::function<void()> editAlertDelivery, QObject *parent = nullptr);
    ~HistoryPage() override;

    QWidget &tab() const { return *m_tab; }
    ResultGrid &grid() const { return *m_grid; }
    WatchListPane &watchList() const { return *m_watchList; }
    TrendPane &trends() const { return *m_trends; }
    ChartPane &charts() const { return *m_charts; }
    AlertsPane &alerts() const { return *m_alerts; }
    // The sizes of the runs list and the views below it, kept across starts.
    QByteArray layoutState() const;
    void restoreLayoutState(const QByteArray &state);
    // Whether the runs or the watches are being read or changed.
    bool isBusy() const;
    // For the window that closes: the changes asked for (deletions, the watch list's) are made.
    void finishChanges();
    // The runs as read last, newest first.
    const QList<RunSummary> &listedRuns() const { return m_listed; }

    // Reads the runs and the watches again; the window does so whenever the tab is shown.
    void refresh();
    void openSelectedRun();
    void appendSelectedRun();
    void deleteSelectedRuns();
    // Compare: two selected runs of one kind, the older as A.
    void compareSelectedRuns();
    // Compare with previous: the selected run and its previous one.
    void compareWithPrevious();
    // Trend over runs: the selected run and the runs before it, each the previous run of the next.
    void trendOverRuns();
    // The Chart menu: a chart of the selected runs, or, for a chart of items, of the items selected
    // in the trend table, or in a tab a run was opened into.
    void chart(ChartType type);

signals:
    // The runs were read again and are shown.
    void runsRead();

private:
    QWidget *buildFilterStrip();
    QWidget *buildButtonStrip();
    QPushButton *buildChartButton();
    HistoryPlace place() const;
    void refreshRuns();
    // The runs read last, of the kind chosen and under the filter's text.
    void showListedRuns();
    void tellProblem(const Problem &problem);
    QList<qint64> selectedRuns() const;
    std::optional<RunSummary> listedRun(qint64 id) const;
    void loadSelectedRun(bool replacing);
    // The selected runs when there are `count` of them, oldest first; none after saying what to select.
    std::optional<QList<RunSummary>> selectedRunsForChart(int count);
    void chartItems(ChartType type);
    // The items to chart over time and the run whose query they follow: those selected in the
    // trend table shown, else in the tab a run was last opened into; none when none is selected,
    // or more than a chart takes.
    std::optional<std::pair<RunSummary, QStringList>> itemsOverTime() const;

    struct OpenedRun
    {
        RunSummary run;
        HarvestPage *page;
    };

    const ProgramSettings &m_settings;
    UserInteraction &m_interaction;
    ProjectFileCommands &m_loads;
    ShowPage m_showPage;
    SerialTasks *m_background;
    // The runs as read last, newest first, and their cells in the runs list.
    QList<RunSummary> m_listed;
    QList<QStringList> m_listedCells;
    // Set while a read of the runs waits to start; cleared by the worker as it starts.
    std::shared_ptr<std::atomic_bool> m_refreshWaiting;
    bool m_readOnlyTold = false;
    // The runs opened into tabs, the latest last.
    QList<OpenedRun> m_openedRuns;
    QString m_lastProblemShown;
    ResultTable *m_runs;
    ResultGrid *m_grid;
    QWidget *m_tab;
    QComboBox *m_kindList = nullptr;
    QLineEdit *m_filterEdit = nullptr;
    WatchListPane *m_watchList = nullptr;
    TrendPane *m_trends = nullptr;
    ChartPane *m_charts = nullptr;
    AlertsPane *m_alerts = nullptr;
    QTabWidget *m_views = nullptr;
    QSplitter *m_split = nullptr;
};
