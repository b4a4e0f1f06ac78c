#pragma once

#include "ChartTypes.h"
#include "RunRecord.h"

#include <QObject>
#include <QStringList>

#include <memory>
#include <optional>

class LockedTask;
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

// The History tab's chart pane: a chart of the chart table (a run's top 20 by a count, the movers
// between two runs, a run's items per category, chosen items' count over the runs of their query);
// the count chosen in the pane, the chart saved as PNG or SVG. What a chart shows is read from the
// history on the worker, the window locked meanwhile. The harvest tabs' menus stay as they are.
class ChartPane : public QObject
{
    Q_OBJECT

public:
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

    bool isRunning() const;
    // Draws the chart of the runs (oldest first), of the items for a chart of items, once the
    // worker has read them.
    void draw(ChartType type, const QList<RunSummary> &runs, const QStringList &items = {});
    // Save as PNG or SVG, through the save dialog.
    void save(const QString &extension);

signals:
    // A chart is shown, so that the tab gives it room.
    void shown();

private:
    QWidget *buildStrip();
    void chooseCounts(const QList<RunSummary> &runs);
    // The chart the pane's choices ask for, from the data read.
    std::unique_ptr<QChart> buildChart() const;
    void redraw();

    Services m_services;
    QWidget *m_pane;
    QComboBox *m_countList;
    QChartView *m_view;
    ChartType m_type = ChartType::Top;
    LockedTask *m_task;
    // What the worker read for the chart shown.
    std::optional<ChartData> m_data;
};
