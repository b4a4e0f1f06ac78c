#pragma once

#include "HistoryStore.h"
#include "RunRecord.h"
#include "RunningWork.h"
#include "Worker.h"

#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class MainStatusBar;
class QChart;
class QChartView;
class QComboBox;
class QLabel;
class QWidget;
class RunHost;
class UserInteraction;
struct ProgramSettings;
struct Problem;

// The History tab's chart pane: a run's top 20 by a count, the movers between two runs, a run's
// items per category, or chosen items' count over the runs of their query; the count chosen in
// the pane, the chart saved as PNG or SVG. What a chart shows is read from the history on the
// worker, the window locked meanwhile. The harvest tabs' menus stay as they are.
class ChartPane : public QObject, public RunningWork
{
    Q_OBJECT

public:
    enum class Chart
    {
        Top,
        Movers,
        Categories,
        OverTime
    };

    struct Services
    {
        ProgramSettings &settings;
        UserInteraction &interaction;
        MainStatusBar &statusBar;
        RunHost &host;
    };

    explicit ChartPane(Services services, QObject *parent = nullptr);
    ~ChartPane() override;

    // Hidden until a chart is drawn.
    QWidget &pane() const { return *m_pane; }
    QChartView &view() const { return *m_view; }

    bool isRunning() const { return m_worker.isRunning(); }
    // Draws the chart of the runs (two for movers, the older first), of the items for over time,
    // once the worker has read them.
    void draw(Chart chart, const QList<RunSummary> &runs, const QStringList &items = {});
    // Save as PNG or SVG, through the save dialog.
    void save(const QString &extension);

    void requestCancel() override;
    void stopAndWait() override;

signals:
    // A chart is shown, so that the tab gives it room.
    void shown();

private:
    // What a chart is drawn from: a run's rows, two runs' trend, or items' observations.
    struct ChartData
    {
        QList<QStringList> rows;
        std::optional<RunComparison::Trend> trend;
        QList<HistoryStore::ItemObservation> seen;
    };

    QWidget *buildStrip();
    static std::optional<ChartData> gather(HistoryStore &store, Chart chart, const QList<RunSummary> &runs,
                                           const QStringList &items);
    void gatheringFinished();
    // The chart the pane's choices ask for, from the data read; none after telling why.
    std::unique_ptr<QChart> buildChart();
    void redraw();
    void showProblem(const std::optional<Problem> &problem);

    Services m_services;
    QWidget *m_pane;
    QComboBox *m_countList;
    QChartView *m_view;
    Chart m_chart = Chart::Top;
    QList<RunSummary> m_runs;
    QStringList m_items;
    Worker m_worker;
    // What the worker read for the chart shown, or why it could not.
    std::optional<ChartData> m_data;
    std::optional<Problem> m_problem;
};
