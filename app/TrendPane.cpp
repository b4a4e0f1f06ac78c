#include "TrendPane.h"

#include "CommandButton.h"
#include "ExportCommands.h"
#include "HistoryTasks.h"
#include "KindDescription.h"
#include "LockedTask.h"
#include "MainStatusBar.h"
#include "ProblemText.h"
#include "ProgramSettings.h"
#include "ResultGrid.h"
#include "ResultTable.h"
#include "RunHost.h"
#include "UserInteraction.h"
#include "WebpageOpener.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QStackedLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// "Run 12, 2026-12-07 09:00"
QString runText(const RunSummary &run)
{
    return u"run %1 of %2"_s.arg(run.id).arg(run.start.started.toLocalTime().toString(u"yyyy-MM-dd HH:mm"_s));
}

} // namespace

TrendPane::TrendPane(Services services, QObject *parent)
    : QObject(parent), m_services(std::move(services)), m_pane(new QWidget),
      m_pages(new QStackedLayout(m_pane)), m_title(new QLabel), m_gridFrame(new QVBoxLayout),
      m_task(new LockedTask(m_services.host, m_services.statusBar, this))
{
    m_pane->setObjectName(u"TrendPane"_s);
    auto *empty = new QLabel(u"Compare two runs, or a run with the one before it, to see how their items "
                             "moved."_s);
    empty->setObjectName(u"TrendEmptyLabel"_s);
    empty->setAlignment(Qt::AlignCenter);
    empty->setWordWrap(true);
    m_pages->addWidget(empty);
    auto *shown = new QWidget;
    m_title->setObjectName(u"TrendTitle"_s);
    m_title->setWordWrap(true);
    auto *layout = new QVBoxLayout(shown);
    layout->setContentsMargins(6, 6, 6, 6);
    // The title shares its line with the buttons: the table keeps every line it can have.
    layout->addWidget(buildTitleStrip());
    layout->addLayout(m_gridFrame, 1);
    m_pages->addWidget(shown);
}

TrendPane::~TrendPane() = default;

QWidget *TrendPane::buildTitleStrip()
{
    auto *strip = new QWidget;
    auto *row = new QHBoxLayout(strip);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_title, 1);
    auto *exportButton = commandButton(u"TrendExportBtn"_s, u"Export"_s);
    auto *formats = new QMenu(exportButton);
    formats->setObjectName(u"TrendExportMenu"_s);
    for (ExportFormat format : allExportFormats) {
        const ExportFormatDescription &described = ExportFormatDescription::of(format);
        QAction *entry = formats->addAction(described.menuText);
        entry->setObjectName(u"Trend"_s + described.menuItemName);
        connect(entry, &QAction::triggered, this, [this, format] { exportTable(format); });
    }
    exportButton->setMenu(formats);
    auto *report = commandButton(u"TrendReportBtn"_s, u"Report…"_s);
    connect(report, &QPushButton::clicked, this, [this] {
        if (m_shownRun && m_shownOlderRun)
            emit reportWanted(*m_shownOlderRun, *m_shownRun);
    });
    auto *close = commandButton(u"TrendCloseBtn"_s, u"Close"_s);
    connect(close, &QPushButton::clicked, this, &TrendPane::close);
    row->addWidget(exportButton);
    row->addWidget(report);
    row->addWidget(close);
    return strip;
}

bool TrendPane::isRunning() const
{
    return m_task->isRunning();
}

template <typename Compare> void TrendPane::startComparison(const QString &statusText, Compare compare)
{
    m_task->run(
        statusText,
        [place = HistoryPlace{m_services.settings.historyDatabase}, compare](WorkerThread &thread) {
            Result<RunComparison::Trend> trend = compare(place);
            // The table is the window's once it arrives.
            if (trend)
                trend->table->moveToThread(thread.startingThread());
            return trend;
        },
        [this](Result<RunComparison::Trend> trend) {
            if (trend)
                show(std::move(*trend));
            else
                tell(trend.error());
        });
}

void TrendPane::tell(const Problem &problem)
{
    using What = Problem::What;
    switch (problem.what) {
    // A run without an earlier one is no failure: there is just nothing to compare.
    case What::NoEarlierRun:
        m_services.interaction.showWarning(problemText(problem));
        return;
    // The history's own trouble, or a run gone meanwhile, is told once while it lasts.
    case What::NoSuchRun:
    case What::HistoryFailed:
        m_services.tellProblem(problem);
        return;
    default:
        m_services.interaction.showError(problemText(problem));
    }
}

void TrendPane::compare(qint64 a, qint64 b)
{
    startComparison(u"Comparing runs %1 and %2 ..."_s.arg(a).arg(b),
                    [a, b](const HistoryPlace &place) { return HistoryTasks::compareRuns(place, a, b); });
}

void TrendPane::compareWithPrevious(qint64 run)
{
    startComparison(
        u"Comparing run %1 with the run before it ..."_s.arg(run),
        [run](const HistoryPlace &place) { return HistoryTasks::compareWithPrevious(place, run); });
}

void TrendPane::show(RunComparison::Trend trend)
{
    // A new grid each time: the table's columns are those of the runs' kind.
    delete m_grid;
    ResultTable *table = trend.table.release();
    m_grid = new ResultGrid(table);
    table->setParent(m_grid);
    m_grid->setObjectName(u"TrendGrid"_s);
    m_grid->setColumnsFitWidth(false);
    connect(m_grid, &ResultGrid::cellClicked, this, [this](int record, int column) {
        if (const QString link = m_grid->linkAt(record, column); !link.isEmpty())
            m_services.opener.ShowWebpage(link);
    });
    m_gridFrame->addWidget(m_grid);
    m_shownRun = trend.newer;
    m_shownOlderRun = trend.older;
    QString title = u"%1, \"%2\": %3 against %4"_s.arg(KindDescription::of(trend.newer.start.kind).tableName,
                                                       trend.newer.start.query.text(), runText(trend.newer),
                                                       runText(trend.older));
    if (const std::optional<RunComparison::Trend::Depths> depths = trend.differentDepths()) {
        title += u"\nThe runs went to different depths (Max Results %1 and %2): an item of the deeper run "
                 "ranked past the other's last row is \"outside\", not new or gone."_s.arg(depths->older)
                     .arg(depths->newer);
    }
    m_title->setText(title);
    m_pages->setCurrentIndex(1);
    emit shown();
}

void TrendPane::close()
{
    delete std::exchange(m_grid, nullptr);
    m_shownRun.reset();
    m_shownOlderRun.reset();
    m_pages->setCurrentIndex(0);
}

void TrendPane::exportTable(ExportFormat format)
{
    if (m_grid)
        m_services.exports.exportEveryColumn(*m_grid, format);
}

QStringList TrendPane::selectedItems() const
{
    if (!m_grid || !m_shownRun)
        return {};
    const ResultTable &table = *m_grid->table();
    int identity = 0;
    const QString caption = KindDescription::of(m_shownRun->start.kind)
                                .columns.at(KindDescription::of(m_shownRun->start.kind).identityColumn)
                                .caption;
    while (identity < table.columnCount() && table.column(identity).caption != caption)
        ++identity;
    return m_grid->selectedTexts(identity);
}
