#include "ChartPane.h"

#include "ChartFile.h"
#include "CommandButton.h"
#include "FileChoice.h"
#include "HistoryCharts.h"
#include "HistoryStore.h"
#include "KindDescription.h"
#include "ProblemText.h"
#include "ProgramSettings.h"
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

void ChartPane::draw(Chart chart, const QList<RunSummary> &runs, const QStringList &items)
{
    m_chart = chart;
    m_runs = runs;
    m_items = items;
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
    m_countList->setEnabled(chart != Chart::Categories);
    redraw();
}

std::unique_ptr<QChart> ChartPane::buildChart()
{
    HistoryStore *store = m_services.store();
    if (!store || m_runs.isEmpty())
        return nullptr;
    const RunSummary &run = m_runs.constFirst();
    const QPalette palette = m_view->palette();
    const int count = HistoryCharts::countColumn(run.start.kind, m_countList->currentText()).value_or(0);
    std::unique_ptr<QChart> chart;
    if (m_chart == Chart::Movers) {
        if (const auto trend = store->compare(m_runs.at(0), m_runs.at(1)))
            chart = HistoryCharts::movers(*trend, count, palette);
    } else if (m_chart == Chart::OverTime) {
        if (const auto seen = store->itemObservations(run, m_items))
            chart = HistoryCharts::overTime(run, *seen, count, palette);
    } else {
        const QList<QStringList> rows = store->rows(run, 1, int(std::min<qint64>(run.rows, INT_MAX)));
        chart = m_chart == Chart::Top ? HistoryCharts::top(run, rows, count, palette)
                                      : HistoryCharts::categories(run, rows, palette);
    }
    if (const std::optional<Problem> problem = store->takeProblem(); problem || !chart) {
        showProblem(problem);
        return nullptr;
    }
    return chart;
}

void ChartPane::redraw()
{
    std::unique_ptr<QChart> chart = buildChart();
    if (!chart)
        return;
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
    m_services.settings.WorkingDir = FileChoice::folderOf(fileName);
}
