#pragma once

#include "ExportFormat.h"
#include "Result.h"
#include "RunComparison.h"

#include <QObject>

#include <functional>

class ExportCommands;
class LockedTask;
class MainStatusBar;
class QLabel;
class QStackedLayout;
class QVBoxLayout;
class QWidget;
class ResultGrid;
class ResultTable;
class RunHost;
class UserInteraction;
class WebpageOpener;
struct ProgramSettings;

// The trend table of two compared runs, under the History tab's runs: the result grids' sorting,
// grouping and filtering, links that open on a click, and Export in the six formats. The runs are
// compared on the worker, the window locked meanwhile.
class TrendPane : public QObject
{
    Q_OBJECT

public:
    struct Services
    {
        const ProgramSettings &settings;
        UserInteraction &interaction;
        WebpageOpener &opener;
        ExportCommands &exports;
        MainStatusBar &statusBar;
        RunHost &host;
        // Tells why the history or a run could not be had, once while it lasts.
        std::function<void(const Problem &)> tellProblem;
    };

    explicit TrendPane(Services services, QObject *parent = nullptr);
    ~TrendPane() override;

    // A trend table, or until two runs are compared (and once it is closed) a word on how to get one.
    QWidget &pane() const { return *m_pane; }
    bool showsTable() const { return m_grid != nullptr; }
    // The trend table's grid; nullptr before the first comparison.
    ResultGrid *grid() const { return m_grid; }
    bool isRunning() const;
    // The newer run of the trend table shown, and the identities of its selected rows.
    std::optional<RunSummary> shownRun() const { return m_shownRun; }
    QStringList selectedItems() const;

    // Compares the runs of the history (the older one as A) and shows their trend table.
    void compare(qint64 a, qint64 b);
    // Compares the run with its previous one.
    void compareWithPrevious(qint64 run);
    void exportTable(ExportFormat format);
    // Closes the trend table; the pane stays, for the next comparison.
    void close();

signals:
    // A trend table is shown, so that the tab gives it room.
    void shown();
    // "Report…": the report of the two runs shown is wanted.
    void reportWanted(const RunSummary &older, const RunSummary &newer);

private:
    QWidget *buildTitleStrip();
    // Runs the comparison on the worker and shows its trend table, or tells why there is none.
    template <typename Compare> void startComparison(const QString &statusText, Compare compare);
    void show(RunComparison::Trend trend);
    void tell(const Problem &problem);

    Services m_services;
    QWidget *m_pane;
    QStackedLayout *m_pages;
    QLabel *m_title;
    QVBoxLayout *m_gridFrame;
    ResultGrid *m_grid = nullptr;
    LockedTask *m_task;
    std::optional<RunSummary> m_shownRun;
    std::optional<RunSummary> m_shownOlderRun;
};
