/*
 * Reads a chart's data from the history on a worker and draws it in a pane with a list of counts
 * and a save menu. draw stores the request, locks the window and starts the worker; gather reads
 * the data there, and gatheringFinished unlocks the window and calls redraw. Choosing another
 * count redraws from the data already held, without reading again. m_chart, m_runs and m_data
 * belong together: buildChart picks the drawing by m_chart and relies on m_data having been
 * gathered for that same chart.
 */
#include "ChartPane.h"

#include "ChartFile.h"
#include "CommandButton.h"
#include "FileChoice.h"
#include "HistoryCharts.h"
#include "HistoryStore.h"
#include "KindDescription.h"
#include "MainStatusBar.h"
#include "ProblemText.h"
#include "ProgramSettings.h"
#include "RunHost.h"
#include "UserInteraction.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// The pane is created without a parent and the destructor does not delete it, so it belongs to the
// widget tree it is placed in. The count list has to exist before buildStrip, which puts it in the
// strip.
ChartPane::ChartPane(Services services, QObject *parent)
    : QObject(parent), m_services(std::move(services)), m_pane(new QGroupBox(u"Chart"_s)),
      m_countList(new QComboBox), m_view(new QChartView)
{
    m_pane->setObjectName(u"ChartPane"_s);
    m_countList->setObjectName(u"ChartCountCB"_s);
    m_view->setObjectName(u"ChartView"_s);
    m_view->setRenderHint(QPainter::Antialiasing);
    m_view->setMinimumHeight(200);
    auto *layout = new QVBoxLayout(m_pane);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(buildStrip());
    layout->addWidget(m_view, 1);
    m_pane->hide();
    connect(m_countList, &QComboBox::currentIndexChanged, this, &ChartPane::redraw);
    connect(&m_worker, &Worker::finished, this, &ChartPane::gatheringFinished);
}

ChartPane::~ChartPane() = default;

void ChartPane::requestCancel()
{
    m_worker.requestCancel();
}

void ChartPane::stopAndWait()
{
    m_worker.stop();
}

QWidget *ChartPane::buildStrip()
{
    auto *strip = new QWidget;
    auto *row = new QHBoxLayout(strip);
    row->setContentsMargins(0, 0, 0, 0);
    auto *countLabel = new QLabel(u"&By:"_s);
    countLabel->setBuddy(m_countList);
    auto *saveButton = commandButton(u"ChartSaveBtn"_s, u"Save"_s);
    auto *formats = new QMenu(saveButton);
    for (const QString &extension : {u"png"_s, u"svg"_s}) {
        QAction *entry = formats->addAction(u"Save as "_s + extension.toUpper() + u" ..."_s);
        entry->setObjectName(u"ChartSaveAs"_s + extension.toUpper());
        connect(entry, &QAction::triggered, this, [this, extension] { save(extension); });
    }
    saveButton->setMenu(formats);
    auto *close = commandButton(u"ChartCloseBtn"_s, u"Close"_s);
    connect(close, &QPushButton::clicked, m_pane, &QWidget::hide);
    row->addWidget(countLabel);
    row->addWidget(m_countList);
    row->addStretch();
    row->addWidget(saveButton);
    row->addWidget(close);
    return strip;
}

// runs must not be empty, and movers need two entries, since gather reads index 1. A call while an
// earlier read is still going is ignored.
void ChartPane::draw(Chart chart, const QList<RunSummary> &runs, const QStringList &items)
{
    if (m_worker.isRunning())
        return;
    m_chart = chart;
    m_runs = runs;
    m_items = items;
    // Refilling the list changes its current index, which would call redraw while m_chart is
    // already the new kind and m_data still the old one. Going from a top chart to movers, for
    // instance, would read a trend that is not there.
    const QSignalBlocker quiet(m_countList);
    const QString chosen = m_countList->currentText();
    m_countList->clear();
    for (const ColumnDef &column : KindDescription::of(runs.constFirst().start.kind).columns) {
        if (column.isCount)
            m_countList->addItem(column.caption);
    }
    // The count chosen before stays chosen where the kind has it; else the one the run sorted by.
    const int kept = m_countList->findText(chosen);
    const KindDescription &kind = KindDescription::of(runs.constFirst().start.kind);
    m_countList->setCurrentIndex(
        kept >= 0 ? kept : RunComparison::orderingCount(kind, runs.constLast().start.query));
    // The categories chart is built without a count, so the list has nothing to choose there.
    m_countList->setEnabled(chart != Chart::Categories);
    m_data.reset();
    m_problem.reset();
    m_services.host.lockWindow(true);
    m_services.host.setRunning(this);
    m_services.statusBar.setPageText(u"Reading the history for the chart ..."_s);
    // Copied here, so that the worker does not read the settings from its own thread.
    const QString database = m_services.settings.historyDatabase;
    m_worker.start([this, database, chart, runs, items, window = thread()](WorkerThread &thread) {
        // A store of the worker's own: a connection is used on the thread that opened it.
        std::optional<Problem> problem;
        std::optional<ChartData> gathered;
        if (const std::unique_ptr<HistoryStore> store =
                HistoryStore::open(database, HistoryStore::systemClock, problem)) {
            gathered = gather(*store, chart, runs, items);
            problem = store->takeProblem();
        }
        // An object can be moved only from the thread it lives in, so the worker has to hand the
        // trend's table over to the window's thread itself, before posting it.
        if (gathered && gathered->trend)
            gathered->trend->table->moveToThread(window);
        // Shared only to travel: the call posted is copied, the data is not.
        auto read = std::make_shared<std::optional<ChartData>>(std::move(gathered));
        thread.post([this, read, problem] {
            m_data = std::move(*read);
            m_problem = problem;
        });
    });
}

// Runs on the worker, and is static so that it cannot touch the pane's members. An empty result
// means that the store gave no data; the caller then fetches the reason with takeProblem.
std::optional<ChartPane::ChartData> ChartPane::gather(HistoryStore &store, Chart chart,
                                                      const QList<RunSummary> &runs, const QStringList &items)
{
    const RunSummary &run = runs.constFirst();
    ChartData data;
    if (chart == Chart::Movers) {
        data.trend = store.compare(runs.at(0), runs.at(1));
        if (!data.trend)
            return std::nullopt;
    } else if (chart == Chart::OverTime) {
        std::optional<QList<HistoryStore::ItemObservation>> seen = store.itemObservations(run, items);
        if (!seen)
            return std::nullopt;
        data.seen = std::move(*seen);
    } else {
        // The row count is 64 bits wide and is capped before the cast: 5,000,000,000 rows become
        // 2,147,483,647 instead of wrapping round. No failure is checked for here, as the caller's
        // takeProblem finds it.
        data.rows = store.rows(run, 1, int(std::min<qint64>(run.rows, INT_MAX)));
    }
    return data;
}

void ChartPane::gatheringFinished()
{
    m_services.host.lockWindow(false);
    m_services.host.setRunning(nullptr);
    m_services.statusBar.setPageText(u"Done"_s);
    // Data that came along with a problem is dropped as well, so that a later change of the count
    // does not draw from an incomplete read.
    if (m_problem || !m_data) {
        m_data.reset();
        showProblem(m_problem);
        return;
    }
    redraw();
}

// Makes a new chart on each call and gives it to the caller, which lets redraw and save each have
// their own. The movers branch may read the trend unchecked, because gather returns no data at all
// when the comparison fails.
std::unique_ptr<QChart> ChartPane::buildChart()
{
    if (!m_data || m_runs.isEmpty())
        return nullptr;
    const RunSummary &run = m_runs.constFirst();
    const QPalette palette = m_view->palette();
    // A caption that is not among the kind's counts falls back to the first one, index 0.
    const int count = HistoryCharts::countColumn(run.start.kind, m_countList->currentText()).value_or(0);
    std::unique_ptr<QChart> chart;
    if (m_chart == Chart::Movers)
        chart = HistoryCharts::movers(*m_data->trend, count, palette);
    else if (m_chart == Chart::OverTime)
        chart = HistoryCharts::overTime(run, m_data->seen, count, palette);
    else if (m_chart == Chart::Top)
        chart = HistoryCharts::top(run, m_data->rows, count, palette);
    else
        chart = HistoryCharts::categories(run, m_data->rows, palette);
    if (!chart)
        showProblem(std::nullopt);
    return chart;
}

void ChartPane::redraw()
{
    if (!m_data)
        return;
    std::unique_ptr<QChart> chart = buildChart();
    if (!chart)
        return;
    // setChart gives the view ownership of the new chart and releases the old one to the caller,
    // so the old pointer is fetched first and deleted after the exchange.
    QChart *shownBefore = m_view->chart();
    m_view->setChart(chart.release());
    delete shownBefore;
    m_pane->show();
    emit shown();
}

void ChartPane::showProblem(const std::optional<Problem> &problem)
{
    m_services.interaction.showError(problemText(problem.value_or(Problem{})));
}

void ChartPane::save(const QString &extension)
{
    const QString upper = extension.toUpper();
    // For png the filter reads "PNG Files (*.PNG)|*.png".
    const QString fileName =
        FileChoice::fileToWrite(m_services.interaction, upper + u" Files (*."_s + upper + u")|*."_s + upper,
                                m_services.settings.WorkingDir, extension);
    if (fileName.isEmpty())
        return;
    // A chart of its own, drawn at the file's size; the one shown stays as it is.
    const std::unique_ptr<QChart> chart = buildChart();
    if (!chart)
        return;
    if (const std::optional<Problem> problem = ChartFile::save(*chart, fileName)) {
        showProblem(problem);
        return;
    }
    // Remembered after a successful save, so a cancelled or failed one leaves the working folder
    // as it was.
    m_services.settings.WorkingDir = FileChoice::folderOf(fileName);
}
