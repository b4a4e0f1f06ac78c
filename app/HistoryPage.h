#pragma once

#include "ChartPane.h"
#include "TrendPane.h"
#include "WatchListPane.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class HarvestPage;
class HistoryStore;
class ProjectFileCommands;
class QComboBox;
class QLineEdit;
class QPushButton;
class QWidget;
class ResultGrid;
class ResultTable;
class UserInteraction;
struct ProgramSettings;
struct Problem;
enum class TableKind;

// The History tab: every recorded run, newest first, in a grid with the result grids' sorting and
// filtering, a Kind selector and a text filter above it. Open fills the run's kind tab with its
// rows as "Load project file" does, Append adds them, Delete removes runs, and Compare shows the
// trend table of two runs below them. Last, the watch list.
class HistoryPage : public QObject
{
    Q_OBJECT

public:
    // Brings a kind's tab to the front and gives its page.
    using ShowPage = std::function<HarvestPage &(TableKind kind)>;

    // watches: what the watch list needs beside the store, which it shares with the runs.
    HistoryPage(const ProgramSettings &settings, UserInteraction &interaction, ProjectFileCommands &loads,
                ShowPage showPage, WatchListPane::Services watches, WatchEditor &editor,
                TrendPane::Services trends, ChartPane::Services charts, QObject *parent = nullptr);
    ~HistoryPage() override;

    QWidget &tab() const { return *m_tab; }
    ResultGrid &grid() const { return *m_grid; }
    WatchListPane &watchList() const { return *m_watchList; }
    TrendPane &trends() const { return *m_trends; }
    ChartPane &charts() const { return *m_charts; }

    // Reads the runs and the watches again; the window does so whenever the tab is shown.
    void refresh();
    void openSelectedRun();
    void appendSelectedRun();
    void deleteSelectedRuns();
    // Compare: two selected runs of one kind, the older as A.
    void compareSelectedRuns();
    // Compare with previous: the selected run and the latest earlier run of its kind and query.
    void compareWithPrevious();
    // The Chart menu: the selected run's top 20 or items per category, the two selected runs'
    // movers, or the items selected in the trend table, or in a tab a run was opened into, over time.
    void chartTop();
    void chartMovers();
    void chartCategories();
    void chartOverTime();

private:
    QWidget *buildFilterStrip();
    QWidget *buildButtonStrip();
    QPushButton *buildChartButton();
    // The selected runs when there are `count` of them, oldest first; none after saying what to select.
    std::optional<QList<RunSummary>> selectedRunsForChart(int count);
    bool openStore();
    void refreshRuns();
    void showProblem(const Problem &problem);
    QList<qint64> selectedRuns() const;
    void loadSelectedRun(bool replacing);
    // The runs of these ids; none after telling of one that could not be read.
    std::optional<QList<RunSummary>> runsOf(const QList<qint64> &ids);
    // The items to chart over time and the run whose query they follow: those selected in the
    // trend table shown, else in the tab a run was last opened into; none when none is selected.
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
    // The runs opened into tabs, the latest last.
    QList<OpenedRun> m_openedRuns;
    std::unique_ptr<HistoryStore> m_store;
    QString m_lastProblemShown;
    ResultTable *m_runs;
    ResultGrid *m_grid;
    QWidget *m_tab;
    QComboBox *m_kindList = nullptr;
    QLineEdit *m_filterEdit = nullptr;
    WatchListPane *m_watchList = nullptr;
    TrendPane *m_trends = nullptr;
    ChartPane *m_charts = nullptr;
};
