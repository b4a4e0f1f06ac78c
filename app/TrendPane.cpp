/*
 * Shows one table at a time, either two runs compared or a trend over several, and an explaining
 * text while there is none. Each command hands startTable() a function that builds the table and
 * its title on the worker; back on the window's thread, show() puts the result into a new grid or
 * tell() reports the problem. The grid, the shown run and the runs for the report are set together
 * by show() and cleared together by close(), and the buttons and selectedItems() check them before
 * use.
 */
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
#include "RowProjection.h"
#include "RunHost.h"
#include "SparklineDelegate.h"
#include "UserInteraction.h"
#include "WebpageOpener.h"
#include "WindowTexts.h"

#include <QHBoxLayout>
#include <QInputDialog>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QStackedLayout>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Made on the worker with the table: the texts are the window's, translated there.
QString paneText(const char *text, int n = -1)
{
    // The context is named because these free functions have no tr() of their own; it must be the
    // class name for the translations to be found. An n of -1 means a text without plural forms.
    return QCoreApplication::translate("TrendPane", text, nullptr, n);
}

// "run 12 of 2026-12-07 09:00"
QString runText(const RunSummary &run)
{
    //: %1 is the run's id, %2 when it started.
    return paneText(QT_TRANSLATE_NOOP("TrendPane", "run %1 of %2"))
        .arg(QString::number(run.id), run.start.started.toLocalTime().toString(u"yyyy-MM-dd HH:mm"_s));
}

// "Popular Pins, "All Categories, repins, All Time""
QString queryTitle(const RunSummary &run)
{
    return u"%1, \"%2\""_s.arg(WindowTexts::ofKinds(KindDescription::of(run.start.kind).tableName),
                               run.start.query.text());
}

// Turns a finished comparison into what the pane shows. The title names the newer run first,
// whereas ReportRuns takes the older one first.
TrendPane::ShownTable comparisonShown(RunComparison::Trend trend)
{
    //: %1 is the kind and query, %2 and %3 the two runs ("run 12 of 2026-12-07 09:00").
    QString title = paneText(QT_TRANSLATE_NOOP("TrendPane", "%1: %2 against %3"))
                        .arg(queryTitle(trend.newer), runText(trend.newer), runText(trend.older));
    // Empty when the depths do not differ; the title then stays a single line.
    if (const std::optional<RunComparison::Trend::Depths> depths = trend.differentDepths()) {
        //: "outside", "new" and "gone" are the Status column's words, which stay English.
        title +=
            paneText(QT_TRANSLATE_NOOP("TrendPane",
                                       "\nThe runs went to different depths (Max Results %1 and %2): an item "
                                       "of the deeper run ranked past the other's last row is \"outside\", "
                                       "not new or gone."))
                .arg(depths->older)
                .arg(depths->newer);
    }
    return {std::move(trend.table), trend.newer, title, ReportRuns{trend.older, trend.newer}};
}

// The runs have to be in order from oldest to newest, and there must be at least one, as the first
// and last are read unchecked.
TrendPane::ShownTable trendShown(RunsTrend::Trend trend)
{
    const RunSummary &newest = trend.runs.constLast();
    //: %1 is the kind and query, %2 the count, %n how many runs (two or more), %3 and %4 the newest and
    //: the oldest run.
    const QString title = paneText(QT_TRANSLATE_N_NOOP("TrendPane", "%1: %2 over %n runs, %3 back to %4"),
                                   int(trend.runs.size()))
                              .arg(queryTitle(newest), WindowTexts::ofKinds(trend.countCaption()),
                                   runText(newest), runText(trend.runs.constFirst()));
    // The last number counts the runs before the newest: a trend over five runs gives 4.
    return {std::move(trend.table), newest, title,
            ReportRuns{trend.runs.constFirst(), newest, int(trend.runs.size()) - 1}};
}

// The table's column of this caption; -1 when it has none.
int columnOf(const ResultTable &table, const QString &caption)
{
    for (int column = 0; column < table.columnCount(); ++column) {
        if (table.column(column).caption == caption)
            return column;
    }
    return -1;
}

// Gives the identity column by its caption rather than its number, because the tables shown here
// are searched for it with columnOf() and may have it at another place than the kind's own table.
QString identityCaption(TableKind kind)
{
    const KindDescription &description = KindDescription::of(kind);
    return description.columns.at(description.identityColumn).caption;
}

// Asks in a dialog over the pane's window.
std::optional<int> askInDialog(QWidget *pane, int suggested)
{
    // Stays false when the dialog is cancelled, which is told apart from any number by returning
    // nullopt. The dialog itself keeps the number between 1 and 1000.
    bool ok = false;
    const int earlier = QInputDialog::getInt(
        pane->window(), paneText(QT_TRANSLATE_NOOP("TrendPane", "Trend over runs")),
        paneText(QT_TRANSLATE_NOOP("TrendPane", "How many runs before the chosen one to follow:")), suggested,
        1, 1000, 1, &ok);
    return ok ? std::optional(earlier) : std::nullopt;
}

} // namespace

// The initialisers for the task read m_services and not the parameter, which has been moved from
// by then. The question for the number of runs is kept as a function, with the dialog as its
// default.
TrendPane::TrendPane(Services services, QObject *parent)
    : QObject(parent), m_services(std::move(services)), m_pane(new QWidget),
      m_pages(new QStackedLayout(m_pane)), m_title(new QLabel), m_gridFrame(new QVBoxLayout),
      m_task(new LockedTask(m_services.host, m_services.statusBar, this)),
      m_earlierRuns([this](int suggested) { return askInDialog(m_pane, suggested); })
{
    m_pane->setObjectName(u"TrendPane"_s);
    auto *empty = new QLabel(tr("Compare two runs, or a run with the one before it, or follow a run's trend "
                                "over the runs before it, to see how their items moved."));
    empty->setObjectName(u"TrendEmptyLabel"_s);
    empty->setAlignment(Qt::AlignCenter);
    empty->setWordWrap(true);
    // This is page 0 and the one added below is page 1; close() and show() switch by these
    // numbers.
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
    // The title takes all the width the buttons leave, and wraps within it.
    row->addWidget(m_title, 1);
    auto *exportButton = commandButton(u"TrendExportBtn"_s, tr("Export"));
    QMenu *formats = commandMenu(exportButton);
    formats->setObjectName(u"TrendExportMenu"_s);
    for (ExportFormat format : allExportFormats) {
        const ExportFormatDescription &described = ExportFormatDescription::of(format);
        QAction *entry = formats->addAction(WindowTexts::ofExportFormats(described.menuText));
        entry->setObjectName(u"Trend"_s + described.menuItemName);
        connect(entry, &QAction::triggered, this, [this, format] { exportTable(format); });
    }
    auto *report = commandButton(u"TrendReportBtn"_s, tr("Report…"));
    connect(report, &QPushButton::clicked, this, [this] {
        // Nothing is reported while the pane is empty.
        if (m_shownReport)
            emit reportWanted(*m_shownReport);
    });
    auto *close = commandButton(u"TrendCloseBtn"_s, tr("Close"));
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

// Runs make on the worker behind the locked window. make must therefore work from its own captures
// and the place it is given, not from the pane; the database setting is copied here, before the
// worker starts. An object can be moved to another thread only from the one it lives in, so the
// worker itself hands the table over before returning it. A failed result carries no table and
// goes to tell().
void TrendPane::startTable(const QString &statusText,
                           std::function<Result<ShownTable>(const HistoryPlace &)> make,
                           const QString &selectedItem)
{
    m_task->run(
        statusText,
        [place = HistoryPlace{m_services.settings.historyDatabase}, make](WorkerThread &thread) {
            Result<ShownTable> shown = make(place);
            // The table is the window's once it arrives.
            if (shown)
                shown->table->moveToThread(thread.startingThread());
            return shown;
        },
        [this, selectedItem](Result<ShownTable> shown) {
            if (shown)
                show(std::move(*shown), selectedItem);
            else
                tell(shown.error());
        });
}

// Sorts problems by how loudly they are told: a warning, a notice through the window's own
// function, or an error for everything else.
void TrendPane::tell(const Problem &problem)
{
    using What = Problem::What;
    switch (problem.what) {
    // A run without an earlier one is no failure: there is just nothing to compare.
    case What::NoEarlierRun:
        m_services.interaction.showWarning(translatedProblemText(problem));
        return;
    // The history's own trouble, or a run gone meanwhile, is told once while it lasts.
    case What::NoSuchRun:
    case What::HistoryFailed:
        m_services.tellProblem(problem);
        return;
    default:
        m_services.interaction.showError(translatedProblemText(problem));
    }
}

// The two runs may be given in either order as far as the title goes, since it follows the newer
// and older run named in the result. An error passes through transform() untouched and reaches
// tell().
void TrendPane::compare(qint64 a, qint64 b)
{
    startTable(tr("Comparing runs %1 and %2 ...").arg(a).arg(b), [a, b](const HistoryPlace &place) {
        return HistoryTasks::compareRuns(place, a, b).transform(comparisonShown);
    });
}

// The item travels along until the table has arrived, so that show() can select its row; empty
// means no selection is wanted.
void TrendPane::compareWithPrevious(qint64 run, const QString &selectedItem)
{
    startTable(
        tr("Comparing run %1 with the run before it ...").arg(run),
        [run](const HistoryPlace &place) {
            return HistoryTasks::compareWithPrevious(place, run).transform(comparisonShown);
        },
        selectedItem);
}

void TrendPane::trendOverRuns(qint64 run)
{
    // Asked on the window's thread before any work starts, so cancelling leaves the table shown so
    // far in place.
    const std::optional<int> earlier = m_earlierRuns(HistoryTasks::DefaultEarlierRuns);
    if (!earlier)
        return;
    startTable(tr("Following run %1 over the runs before it ...").arg(run),
               [run, earlier](const HistoryPlace &place) {
                   return HistoryTasks::trendOverRuns(place, run, *earlier).transform(trendShown);
               });
}

void TrendPane::show(ShownTable made, const QString &selectedItem)
{
    // A new grid each time: the table's columns are those of the runs' kind.
    delete m_grid;
    // Ownership passes from the result to the grid, which becomes the table's parent: deleting the
    // grid later deletes the table with it.
    ResultTable *table = made.table.release();
    m_grid = new ResultGrid(table);
    table->setParent(m_grid);
    m_grid->setObjectName(u"TrendGrid"_s);
    m_grid->setColumnsFitWidth(false);
    connect(m_grid, &ResultGrid::cellClicked, this, [this](int record, int column) {
        if (const QString link = m_grid->linkAt(record, column); !link.isEmpty())
            m_services.opener.ShowWebpage(link);
    });
    // A table without this column keeps the usual drawing. The view does not own its delegates, so
    // the grid is made the parent.
    if (const int values = columnOf(*table, u"Values"_s); values >= 0)
        m_grid->tableView()->setItemDelegateForColumn(values, new SparklineDelegate(m_grid));
    m_gridFrame->addWidget(m_grid);
    // Has to be set before select() below, which takes the identity column from this run's kind.
    m_shownRun = made.newer;
    m_shownReport = made.report;
    m_title->setText(made.title);
    m_pages->setCurrentIndex(1);
    if (!selectedItem.isEmpty())
        select(selectedItem);
    // Sent last, so that receivers find the grid, the title and the selection in place.
    emit shown();
}

// Looks for the first record whose identity text equals the item exactly, and brings its row into
// view. When there is none, the selection is left alone.
void TrendPane::select(const QString &item)
{
    const int identity = columnOf(*m_grid->table(), identityCaption(m_shownRun->start.kind));
    const ResultTable &table = *m_grid->table();
    for (int record = 0; record < table.recordCount(); ++record) {
        if (table.cellText(record, identity) != item)
            continue;
        // Records are numbered as stored, rows as the view sorts and groups them, so the number
        // has to be translated.
        const int row = m_grid->projection()->rowOfRecord(record);
        QTableView &view = *m_grid->tableView();
        const QModelIndex cell = view.model()->index(row, identity);
        view.setCurrentIndex(cell);
        // Selects the whole row, replacing what setCurrentIndex() selected.
        view.selectionModel()->select(cell, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        view.scrollTo(cell, QAbstractItemView::PositionAtCenter);
        return;
    }
}

void TrendPane::close()
{
    // m_grid is already null while the grid is being destroyed, so nothing called meanwhile can
    // reach it. With no grid, deleting null does nothing.
    delete std::exchange(m_grid, nullptr);
    m_shownRun.reset();
    m_shownReport.reset();
    m_pages->setCurrentIndex(0);
}

void TrendPane::exportTable(ExportFormat format)
{
    if (m_grid)
        m_services.exports.exportEveryColumn(*m_grid, format);
}

// The identity texts of the selected rows, by which the same items can be found in another table;
// empty while the pane shows none.
QStringList TrendPane::selectedItems() const
{
    if (!m_grid || !m_shownRun)
        return {};
    return m_grid->selectedTexts(columnOf(*m_grid->table(), identityCaption(m_shownRun->start.kind)));
}
