/*
 * Gathers history data for a chart, turns it into figures, and shows or saves the drawing. draw
 * reads on a background task, whose handler fills the count list, keeps the data and then calls
 * makeFigures and redraw. Another count repeats these two steps, another scale needs redraw alone,
 * and save draws a second chart from the same figures. m_data tells whether there is a chart:
 * without it, makeFigures, redraw and save return at once.
 */
#include "ChartPane.h"

#include "ChartFile.h"
#include "CommandButton.h"
#include "FileChoice.h"
#include "HistoryCharts.h"
#include "KindDescription.h"
#include "LockedTask.h"
#include "MainStatusBar.h"
#include "ProblemText.h"
#include "ProgramSettings.h"
#include "RunHost.h"
#include "UserInteraction.h"
#include "WindowTexts.h"

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QStackedLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

ChartPane::ChartPane(Services services, QObject *parent)
    : QObject(parent), m_services(std::move(services)), m_pane(new QWidget),
      m_pages(new QStackedLayout(m_pane)), m_countList(new QComboBox),
      m_logarithmic(new QCheckBox(tr("&Logarithmic scale"))), m_scroll(new QScrollArea),
      m_view(new QChartView), m_task(new LockedTask(m_services.host, m_services.statusBar, this))
{
    m_pane->setObjectName(u"ChartPane"_s);
    auto *empty = new QLabel(tr("Choose a chart from the Chart menu beside the runs."));
    empty->setObjectName(u"ChartEmptyLabel"_s);
    empty->setAlignment(Qt::AlignCenter);
    empty->setWordWrap(true);
    // Added first, so the hint is page 0 and the chart's page below is 1; close and redraw switch
    // by these numbers.
    m_pages->addWidget(empty);
    m_countList->setObjectName(u"ChartCountCB"_s);
    m_logarithmic->setObjectName(u"ChartLogarithmicCheck"_s);
    m_view->setObjectName(u"ChartView"_s);
    m_view->setRenderHint(QPainter::Antialiasing);
    m_view->setMinimumHeight(200);
    // The scroll area takes the focus and the keys that scroll a tall chart: one tab stop.
    m_view->setFocusPolicy(Qt::NoFocus);
    // A chart of many bars grows taller than the pane, so that every bar keeps its label.
    m_scroll->setObjectName(u"ChartScroll"_s);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    // The scroll area takes ownership of the view. Being resizable, it stretches the view with the
    // pane but not below the view's minimum height, where scrolling begins.
    m_scroll->setWidget(m_view);
    auto *shown = new QWidget;
    auto *layout = new QVBoxLayout(shown);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(buildStrip());
    layout->addWidget(m_scroll, 1);
    m_pages->addWidget(shown);
    // The figures depend on the count, so they are made anew before drawing; the scale's box below
    // needs only the drawing.
    connect(m_countList, &QComboBox::currentIndexChanged, this, [this] {
        makeFigures();
        redraw();
    });
    connect(m_logarithmic, &QCheckBox::toggled, this, &ChartPane::redraw);
}

ChartPane::~ChartPane() = default;

bool ChartPane::isRunning() const
{
    return m_task->isRunning();
}

QWidget *ChartPane::buildStrip()
{
    auto *strip = new QWidget;
    auto *row = new QHBoxLayout(strip);
    row->setContentsMargins(0, 0, 0, 0);
    auto *countLabel = new QLabel(tr("&By:"));
    countLabel->setBuddy(m_countList);
    auto *saveButton = commandButton(u"ChartSaveBtn"_s, tr("Save"));
    QMenu *formats = commandMenu(saveButton);
    for (const QString &extension : {u"png"_s, u"svg"_s}) {
        //: %1 is PNG or SVG.
        QAction *entry = formats->addAction(tr("Save as %1 ...").arg(extension.toUpper()));
        entry->setObjectName(u"ChartSaveAs"_s + extension.toUpper());
        // The extension is captured by value, because the loop's variable is gone by the time the
        // entry is chosen.
        connect(entry, &QAction::triggered, this, [this, extension] { save(extension); });
    }
    auto *closeButton = commandButton(u"ChartCloseBtn"_s, tr("Close"));
    connect(closeButton, &QPushButton::clicked, this, &ChartPane::close);
    row->addWidget(countLabel);
    row->addWidget(m_countList);
    row->addWidget(m_logarithmic);
    row->addStretch();
    row->addWidget(saveButton);
    row->addWidget(closeButton);
    return strip;
}

// Refills the list with the counts of the runs' kind, taken from the first run, so runs must not
// be empty. Signals are blocked because clearing and filling change the current index, which would
// draw from the former data with the new type.
void ChartPane::chooseCounts(const QList<RunSummary> &runs)
{
    const QSignalBlocker quiet(m_countList);
    // Read before the list is cleared. The text is remembered rather than the position, as another
    // kind may have the same count in another column.
    const QString chosen = m_countList->currentText();
    const KindDescription &kind = KindDescription::of(runs.constFirst().start.kind);
    m_countList->clear();
    for (const ColumnDef &column : kind.columns) {
        // The column's position goes along as the entry's data; makeFigures reads it back to pick
        // the values.
        if (column.isCount)
            m_countList->addItem(WindowTexts::ofColumn(column), column.position);
    }
    // The count chosen before stays chosen where the kind has it; else the one the run sorted by.
    const int kept = m_countList->findText(chosen);
    // findText gives -1 when the new kind lacks the count, and also on the first chart, when
    // nothing was chosen yet; then the default column is looked up by its position.
    m_countList->setCurrentIndex(
        kept >= 0 ? kept : m_countList->findData(ChartFigureMaking::defaultCountColumn(runs)));
    m_countList->setEnabled(ChartTypeDescription::of(m_type).needsCount);
}

void ChartPane::draw(ChartType type, const QList<RunSummary> &runs, const QStringList &items)
{
    // A second request during a read is dropped, not queued.
    if (m_task->isRunning())
        return;
    QList<qint64> ids;
    for (const RunSummary &run : runs)
        ids.append(run.id);
    m_task->run(
        tr("Reading the history for the chart ..."),
        [place = HistoryPlace{m_services.settings.historyDatabase}, type, ids, items](WorkerThread &thread) {
            // Runs on the worker. Qt lets an object be moved only from the thread it lives in, so
            // a trend's table is sent over here, before the result is handed on, and not by the
            // handler.
            Result<ChartData> data = ChartTasks::gather(place, type, ids, items);
            // A trend's table is the window's once it arrives.
            if (data && data->trend)
                data->trend->table->moveToThread(thread.startingThread());
            return data;
        },
        [this, type, runs](Result<ChartData> data) {
            if (!data) {
                m_services.interaction.showError(translatedProblemText(data.error()));
                return;
            }
            // The chart shown keeps its type and counts until the new one's data is there.
            m_type = type;
            // The order matters: chooseCounts reads m_type to enable the list, and makeFigures
            // needs the type, the chosen count and the new data, so it comes after all three.
            chooseCounts(runs);
            m_data = std::move(*data);
            makeFigures();
            redraw();
        });
}

void ChartPane::makeFigures()
{
    if (!m_data)
        return;
    m_figures = ChartTypeDescription::of(m_type).figures(*m_data, m_countList->currentData().toInt(),
                                                         Wording::Translated);
    // Setting the box would otherwise trigger redraw, which the callers run themselves afterwards.
    // The box returns to the figures' natural scale here, so choosing another count also drops a
    // scale the user had set.
    const QSignalBlocker quiet(m_logarithmic);
    m_logarithmic->setEnabled(m_figures.canBeLogarithmic());
    m_logarithmic->setChecked(m_figures.naturalScale() == ChartFigures::Scale::Logarithmic);
}

ChartFigures::Scale ChartPane::chosenScale() const
{
    return m_logarithmic->isChecked() ? ChartFigures::Scale::Logarithmic : ChartFigures::Scale::Linear;
}

// Makes a new chart at each call, owned by the caller, from the current figures, scale and the
// view's colours; null while there is no data.
std::unique_ptr<QChart> ChartPane::buildChart() const
{
    if (!m_data)
        return nullptr;
    return HistoryCharts::draw(m_figures, chosenScale(), m_view->palette());
}

void ChartPane::redraw()
{
    std::unique_ptr<QChart> chart = buildChart();
    if (!chart)
        return;
    // The view owns the chart it shows, but setChart gives the former one back to the caller. It
    // is therefore remembered here and deleted after the exchange, or each redraw would leave a
    // chart behind.
    QChart *shownBefore = m_view->chart();
    m_view->setChart(chart.release());
    delete shownBefore;
    // A screen reader tells the chart by its title, and what its values measure on which scale.
    for (QWidget *shown : std::initializer_list<QWidget *>{m_scroll, m_view}) {
        shown->setAccessibleName(m_figures.title);
        shown->setAccessibleDescription(m_figures.valueAxisTitle(chosenScale()));
    }
    // Lets the view outgrow the pane when the figures need it: for a needed height of 900 in a
    // pane of 400, the scroll area shows a part and scrolls.
    m_view->setMinimumHeight(HistoryCharts::neededHeight(m_figures, 200));
    m_pages->setCurrentIndex(1);
    emit shown();
}

void ChartPane::close()
{
    // Without the data, later changes of count or scale draw nothing, so the hint stays in front.
    // The list keeps its choice for the next chart.
    m_data.reset();
    m_pages->setCurrentIndex(0);
}

void ChartPane::save(const QString &extension)
{
    if (!m_data)
        return;
    const QString upper = extension.toUpper();
    // One arg() call fills all three places of the filter: for png it reads "PNG Files
    // (*.PNG)|*.PNG". The folder used last is suggested, with a file name made from the chart's
    // type and runs.
    const QString fileName = FileChoice::fileToWrite(
        //: The file dialog's filter: %1 is PNG or SVG; keep "|*.%1" at the end as it is.
        m_services.interaction, tr("%1 Files (*.%1)|*.%1").arg(upper), m_services.settings.WorkingDir,
        extension, ChartTypeDescription::of(m_type).fileStem(m_data->runs));
    if (fileName.isEmpty())
        return;
    // A chart of its own, drawn at the file's size; the one shown stays as it is.
    const std::unique_ptr<QChart> chart = buildChart();
    // The width is fixed, while the height grows with the figures as it does in the pane, so a
    // chart of many bars is not squeezed in the file.
    const QSize size(ChartFile::DrawnSize.width(),
                     HistoryCharts::neededHeight(m_figures, ChartFile::DrawnSize.height()));
    // A value here means failure: the error is shown, and neither the folder nor the status bar
    // changes.
    if (const std::optional<Problem> problem = ChartFile::save(*chart, fileName, size)) {
        m_services.interaction.showError(translatedProblemText(*problem));
        return;
    }
    // Kept only after a successful save, so the next choice of a file starts in a folder that
    // could be written to.
    m_services.settings.WorkingDir = FileChoice::folderOf(fileName);
    m_services.statusBar.setItemText(tr("Chart saved to %1").arg(QDir::toNativeSeparators(fileName)));
}
