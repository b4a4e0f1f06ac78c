#pragma once

#include "ExportFormat.h"
#include "HistoryPlace.h"
#include "ReportTasks.h"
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

// The trend table of two compared runs, or the trend over many runs (a small line drawn in each
// row), under the History tab's runs: the result grids' sorting, grouping and filtering, links
// that open on a click, and Export in the six formats. The runs are compared on the worker, the
// window locked meanwhile.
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

    // A table to show, with its newest run, its title and what its report is of.
    struct ShownTable
    {
        std::unique_ptr<ResultTable> table;
        RunSummary newer;
        QString title;
        ReportRuns report;
    };
    // Asks how many runs before the chosen one a trend over runs takes; none when the user cancels.
    using EarlierRunsQuestion = std::function<std::optional<int>(int suggested)>;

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
    // Compares the run with its previous one, and selects the item of that identity when one is given.
    void compareWithPrevious(qint64 run, const QString &selectedItem = {});
    // Asks how many runs before the run to take, then shows the trend over them.
    void trendOverRuns(qint64 run);
    // Where trendOverRuns asks; a dialog over the window unless a test answers.
    void setEarlierRunsQuestion(EarlierRunsQuestion question) { m_earlierRuns = std::move(question); }
    void exportTable(ExportFormat format);
    // Closes the trend table; the pane stays, for the next comparison.
    void close();

signals:
    // A trend table is shown, so that the tab gives it room.
    void shown();
    // "Report…": the report of the runs shown is wanted: of the two runs compared, or of the oldest
    // and the newest of a trend over runs, with that trend's "Rising fastest".
    void reportWanted(const ReportRuns &runs);

private:
    QWidget *buildTitleStrip();
    // Makes the table on the worker and shows it, selecting the item given, or tells why there is none.
    void startTable(const QString &statusText, std::function<Result<ShownTable>(const HistoryPlace &)> make,
                    const QString &selectedItem = {});
    void show(ShownTable table, const QString &selectedItem);
    void select(const QString &item);
    void tell(const Problem &problem);

    Services m_services;
    QWidget *m_pane;
    QStackedLayout *m_pages;
    QLabel *m_title;
    QVBoxLayout *m_gridFrame;
    ResultGrid *m_grid = nullptr;
    LockedTask *m_task;
    std::optional<RunSummary> m_shownRun;
    std::optional<ReportRuns> m_shownReport;
    EarlierRunsQuestion m_earlierRuns;
};
