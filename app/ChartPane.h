#pragma once

#include "RunRecord.h"

#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class HistoryStore;
class QChart;
class QChartView;
class QComboBox;
class QLabel;
class QWidget;
class UserInteraction;
struct ProgramSettings;
struct Problem;

// The History tab's chart pane: a run's top 20 by a count, the movers between two runs, a run's
// items per category, or chosen items' count over the runs of their query; the count chosen in
// the pane, the chart saved as PNG or SVG. The harvest tabs' menus stay as they are.
class ChartPane : public QObject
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
        // The history's store, opened on first use; nullptr when it cannot be used (already told).
        std::function<HistoryStore *()> store;
    };

    explicit ChartPane(Services services, QObject *parent = nullptr);

    // Hidden until a chart is drawn.
    QWidget &pane() const { return *m_pane; }
    QChartView &view() const { return *m_view; }

    // Draws the chart of the runs (two for movers, the older first), of the items for over time.
    void draw(Chart chart, const QList<RunSummary> &runs, const QStringList &items = {});
    // Save as PNG or SVG, through the save dialog.
    void save(const QString &extension);

signals:
    // A chart is shown, so that the tab gives it room.
    void shown();

private:
    QWidget *buildStrip();
    // The chart the pane's choices ask for; none after telling why.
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
};
