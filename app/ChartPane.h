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
class QCheckBox;
class QComboBox;
class QScrollArea;
class QStackedLayout;
class QWidget;
class RunHost;
class UserInteraction;
struct ProgramSettings;
struct Problem;

// The History tab's chart pane: a chart of the chart table (a run's top 20 by a count, the movers
// between two runs, a run's items per category, chosen items' count over the runs of their query);
// the count chosen in the pane, the scale linear or logarithmic (chosen by the values, and by the
// user over that), a label at every bar (a chart of many bars grows and scrolls), the chart saved as
// PNG or SVG as it is shown. What a chart shows is read from the history on the worker, the window
// locked meanwhile. The harvest tabs' menus stay as they are.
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

    // A chart, or until one is drawn (and once it is closed) a word on how to get one.
    QWidget &pane() const { return *m_pane; }
    QChartView &view() const { return *m_view; }
    bool showsChart() const { return m_data.has_value(); }

    bool isRunning() const;
    // Draws the chart of the runs (oldest first), of the items for a chart of items, once the
    // worker has read them.
    void draw(ChartType type, const QList<RunSummary> &runs, const QStringList &items = {});
    // Save as PNG or SVG, through the save dialog.
    void save(const QString &extension);
    // Closes the chart; the pane stays, for the next one.
    void close();

signals:
    // A chart is shown, so that the tab brings it to the front.
    void shown();

private:
    QWidget *buildStrip();
    void chooseCounts(const QList<RunSummary> &runs);
    // The figures of the data read, for the count chosen; their scale chosen anew.
    void makeFigures();
    std::unique_ptr<QChart> buildChart() const;
    void redraw();
    ChartFigures::Scale chosenScale() const;

    Services m_services;
    QWidget *m_pane;
    QStackedLayout *m_pages;
    QComboBox *m_countList;
    QCheckBox *m_logarithmic;
    QScrollArea *m_scroll;
    QChartView *m_view;
    ChartType m_type = ChartType::Top;
    LockedTask *m_task;
    // What the worker read for the chart shown, and its figures.
    std::optional<ChartData> m_data;
    ChartFigures m_figures;
};
