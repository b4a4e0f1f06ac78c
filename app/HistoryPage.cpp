/*
 * Lists the runs recorded in the history and acts on the selected ones: opens them in a harvest
 * tab, deletes, compares, follows or charts them. Reads and deletions are queued on m_background,
 * and their results come back to functions that update the window. The last successful read is
 * kept in m_listed and m_listedCells, from which the kind list and the text filter choose without
 * reading again. The watch list and the alerts share that queue, and a recorded watch run makes
 * the page read its runs again. Runs opened into harvest tabs are remembered, so that items
 * selected there can be charted over time.
 */
#include "HistoryPage.h"

#include "CommandButton.h"
#include "HarvestPage.h"
#include "HistoryTasks.h"
#include "KindDescription.h"
#include "ProblemText.h"
#include "ProgramSettings.h"
#include "ProjectFileCommands.h"
#include "ResultGrid.h"
#include "ResultTable.h"
#include "SerialTasks.h"
#include "UserInteraction.h"
#include "WindowTexts.h"
#include "Wording.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int stripBorder = 8;

// The runs table's columns: messages and the command line name a run by its id.
enum RunColumn
{
    // The order has to match the columns in runsDesign() and the cells in cellsOf(), because an
    // enumerator serves as a column number, as Id does in selectedRuns().
    Id,
    Started,
    Kind,
    Query,
    Rows,
    Outcome,
    Duration,
    Watch,
    By
};

TableDesign runsDesign()
{
    // QT_TRANSLATE_NOOP only marks a caption for the translation tools; the text itself stays as
    // written here.
    const QList<ColumnDef> columns = {
        ColumnDef::listed(english(QT_TRANSLATE_NOOP("Kinds", "Id")), ValueType::LargeInt, 50, false),
        ColumnDef::listed(english(QT_TRANSLATE_NOOP("Kinds", "Started")), ValueType::String, 130, true),
        ColumnDef::listed(english(QT_TRANSLATE_NOOP("Kinds", "Kind")), ValueType::String, 100, true),
        ColumnDef::listed(english(QT_TRANSLATE_NOOP("Kinds", "Query")), ValueType::WideString, 220, true),
        ColumnDef::listed(english(QT_TRANSLATE_NOOP("Kinds", "Rows")), ValueType::LargeInt, 60, false),
        ColumnDef::listed(english(QT_TRANSLATE_NOOP("Kinds", "Outcome")), ValueType::String, 110, true),
        ColumnDef::listed(english(QT_TRANSLATE_NOOP("Kinds", "Duration")), ValueType::String, 70, false),
        ColumnDef::listed(english(QT_TRANSLATE_NOOP("Kinds", "Watch")), ValueType::String, 110, true),
        ColumnDef::listed(english(QT_TRANSLATE_NOOP("Kinds", "By")), ValueType::String, 130, true),
    };
    return {u"History"_s, TableDesign::numbered(columns), u"HistoryGrid"_s, u"HistoryTableView"_s};
}

// "0:01:05"; empty while the run goes on.
QString durationText(const RunSummary &run)
{
    if (!run.ended.isValid())
        return {};
    // An end before the start, as after a clock change, counts as zero. The hours are neither
    // padded nor wrapped at a day: 3725 seconds give "1:02:05", and 90000 give "25:00:00".
    const qint64 seconds = std::max<qint64>(0, run.start.started.secsTo(run.ended));
    return u"%1:%2:%3"_s.arg(seconds / 3600)
        .arg(seconds / 60 % 60, 2, 10, QChar(u'0'))
        .arg(seconds % 60, 2, 10, QChar(u'0'));
}

// One text per RunColumn, in that order. The worker task in refreshRuns() calls this, so it must
// not touch widgets or the page. The id is written as a plain number because selectedRuns() turns
// it back into one.
QStringList cellsOf(const RunSummary &run)
{
    return {QString::number(run.id),
            run.start.started.toLocalTime().toString(u"yyyy-MM-dd HH:mm:ss"_s),
            KindDescription::of(run.start.kind).tableName,
            run.start.query.text(),
            QString::number(run.rows),
            runStateWord(run.state),
            durationText(run),
            run.start.watch,
            run.start.runner()};
}

} // namespace

HistoryPage::HistoryPage(const ProgramSettings &settings, UserInteraction &interaction,
                         ProjectFileCommands &loads, ShowPage showPage, WatchListPane::Services watches,
                         WatchEditor &editor, TrendPane::Services trends, ChartPane::Services charts,
                         std::function<void()> editAlertDelivery, QObject *parent)
    : QObject(parent), m_settings(settings), m_interaction(interaction), m_loads(loads),
      m_showPage(std::move(showPage)), m_background(new SerialTasks(this)),
      m_refreshWaiting(std::make_shared<std::atomic_bool>(false)), m_runs(new ResultTable(runsDesign())),
      m_grid(new ResultGrid(m_runs)), m_tab(new QWidget)
{
    // Owned by its grid, so it is deleted after the grid's views stopped using it.
    m_runs->setParent(m_grid);
    m_tab->setObjectName(u"HistoryPage"_s);
    auto *layout = new QVBoxLayout(m_tab);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(buildFilterStrip());
    auto *runsArea = new QWidget;
    auto *runsFrame = new QVBoxLayout(runsArea);
    runsFrame->setContentsMargins(stripBorder, stripBorder, stripBorder, 0);
    runsFrame->addWidget(m_grid, 1);
    runsFrame->addWidget(buildButtonStrip());
    // The page supplies the queue and the problem reporting itself. These fields must be filled
    // before the struct is moved into the pane.
    watches.background = m_background;
    watches.tellProblem = [this](const Problem &problem) { tellProblem(problem); };
    trends.tellProblem = [this](const Problem &problem) { tellProblem(problem); };
    // A watch's run records runs, and the alerts they fired.
    watches.runsRecorded = [this] {
        // m_alerts is created after the watch list. The function reads the member only when it
        // runs, so no run may be reported before the constructor has finished.
        refreshRuns();
        m_alerts->refresh();
    };
    m_watchList = new WatchListPane(std::move(watches), editor, this);
    // Takes trends.opener, so it has to come before trends is moved into the trend pane. The
    // comparison function likewise uses m_trends, which is set only afterwards, and must not be
    // called until then.
    m_alerts =
        new AlertsPane({settings, interaction, trends.opener, m_background,
                        [this](const Problem &problem) { tellProblem(problem); },
                        [this](qint64 run, const QString &item) { m_trends->compareWithPrevious(run, item); },
                        std::move(editAlertDelivery)},
                       this);
    m_trends = new TrendPane(std::move(trends), this);
    m_charts = new ChartPane(std::move(charts), this);
    // Below the runs, each view in a tab of its own: none is ever out of reach.
    m_views = new QTabWidget;
    m_views->setObjectName(u"HistoryViews"_s);
    m_views->setDocumentMode(true);
    m_views->addTab(&m_trends->pane(), tr("Trends"));
    m_views->addTab(&m_charts->pane(), tr("Chart"));
    m_views->addTab(&m_watchList->pane(), tr("Watch list"));
    m_views->addTab(&m_alerts->pane(), tr("Alerts"));
    m_views->setCurrentWidget(&m_watchList->pane());
    // A pane that announces new content brings its own tab to the front, so a result asked for
    // from the runs table is not left behind another tab.
    connect(m_trends, &TrendPane::shown, m_views, [this] { m_views->setCurrentWidget(&m_trends->pane()); });
    connect(m_charts, &ChartPane::shown, m_views, [this] { m_views->setCurrentWidget(&m_charts->pane()); });
    m_split = new QSplitter(Qt::Vertical);
    m_split->setObjectName(u"HistorySplitter"_s);
    m_split->addWidget(runsArea);
    m_split->addWidget(m_views);
    // Neither part can be dragged shut, so the runs and the views both keep at least their minimum
    // height.
    m_split->setCollapsible(0, false);
    m_split->setCollapsible(1, false);
    // The views take the larger part until the user moves the handle; it is kept across starts.
    m_split->setSizes({450, 550});
    layout->addWidget(m_split, 1);
}

QByteArray HistoryPage::layoutState() const
{
    return m_split->saveState();
}

void HistoryPage::restoreLayoutState(const QByteArray &state)
{
    // The result is not looked at: a state the splitter cannot read, such as an empty one on a
    // first start, leaves the sizes set in the constructor.
    m_split->restoreState(state);
}

HistoryPage::~HistoryPage() = default;

QWidget *HistoryPage::buildFilterStrip()
{
    auto *strip = new QWidget;
    auto *row = new QHBoxLayout(strip);
    row->setContentsMargins(stripBorder, 6, stripBorder, 0);
    m_kindList = new QComboBox;
    m_kindList->setObjectName(u"HistoryKindCB"_s);
    // This entry carries no data, so currentData() is invalid for it, which showListedRuns() takes
    // as no restriction by kind.
    m_kindList->addItem(tr("All kinds"));
    for (TableKind kind : allTableKinds)
        m_kindList->addItem(WindowTexts::ofKinds(KindDescription::of(kind).tableName),
                            QVariant::fromValue(int(kind)));
    m_filterEdit = new QLineEdit;
    m_filterEdit->setObjectName(u"HistoryFilterEdit"_s);
    m_filterEdit->setPlaceholderText(tr("Query, kind, outcome or user ..."));
    m_filterEdit->setClearButtonEnabled(true);
    for (const auto &[caption, control] : {std::pair<QString, QWidget *>{tr("Kind:"), m_kindList},
                                           std::pair<QString, QWidget *>{tr("Filter:"), m_filterEdit}}) {
        auto *label = new QLabel(caption);
        label->setBuddy(control);
        row->addWidget(label);
        row->addWidget(control);
    }
    m_filterEdit->setMinimumWidth(260);
    row->addStretch();
    // Other people's runs arrive in a shared history while the tab is open.
    QPushButton *refreshButton = commandButton(u"HistoryRefreshBtn"_s, tr("Refresh"));
    row->addWidget(refreshButton);
    connect(refreshButton, &QPushButton::clicked, this, &HistoryPage::refresh);
    // The kind and the filter choose among the runs read: a keystroke asks the history nothing.
    connect(m_kindList, &QComboBox::currentIndexChanged, this, &HistoryPage::showListedRuns);
    connect(m_filterEdit, &QLineEdit::textChanged, this, &HistoryPage::showListedRuns);
    return strip;
}

QWidget *HistoryPage::buildButtonStrip()
{
    auto *strip = new QWidget;
    auto *row = new QHBoxLayout(strip);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch();
    // The buttons are not tied to the selection; each command checks for itself how many runs are
    // selected when it is clicked.
    const std::pair<QPushButton *, void (HistoryPage::*)()> commands[] = {
        {commandButton(u"HistoryOpenBtn"_s, tr("Open")), &HistoryPage::openSelectedRun},
        {commandButton(u"HistoryAppendBtn"_s, tr("Append")), &HistoryPage::appendSelectedRun},
        {commandButton(u"HistoryDeleteBtn"_s, tr("Delete")), &HistoryPage::deleteSelectedRuns},
        {commandButton(u"HistoryCompareBtn"_s, tr("Compare")), &HistoryPage::compareSelectedRuns},
        {commandButton(u"HistoryComparePreviousBtn"_s, tr("Compare with previous")),
         &HistoryPage::compareWithPrevious},
        {commandButton(u"HistoryTrendOverRunsBtn"_s, tr("Trend over runs…")), &HistoryPage::trendOverRuns},
    };
    for (const auto &[button, command] : commands) {
        row->addWidget(button);
        connect(button, &QPushButton::clicked, this, command);
    }
    row->addWidget(buildChartButton());
    return strip;
}

// Made afresh for each use and captured by value in the queued tasks, which therefore need not
// reach back into the page from the worker.
HistoryPlace HistoryPage::place() const
{
    return {m_settings.historyDatabase};
}

bool HistoryPage::isBusy() const
{
    // Covers the tasks of the watch list and alert panes too, as they were given the same queue.
    return m_background->isBusy();
}

void HistoryPage::finishChanges()
{
    m_background->finishChanges();
}

void HistoryPage::tellProblem(const Problem &problem)
{
    // Told once; the tab is shown often, and the history's trouble does not change by it.
    const QString text = translatedProblemText(problem);
    // Only the latest text is remembered: the same trouble twice in a row is shown once, but A, B,
    // A is shown three times. A successful read of the runs clears it.
    if (text == m_lastProblemShown)
        return;
    m_lastProblemShown = text;
    m_interaction.showWarning(text);
}

void HistoryPage::refresh()
{
    refreshRuns();
    m_watchList->refresh();
    m_alerts->refresh();
}

// m_refreshWaiting is true from the moment a read is queued until it starts, and exchange() tests
// and sets it in one step. Five calls before the worker gets to the read thus lead to one read.
void HistoryPage::refreshRuns()
{
    // One read that has not started yet is enough: it sees whatever those asked for meanwhile would.
    if (m_refreshWaiting->exchange(true))
        return;
    // The task holds the flag through a shared pointer and has its own copy of the place, so it
    // uses nothing of the page while it runs on the worker.
    m_background->enqueue(
        SerialTasks::Kind::Read,
        [place = place(), waiting = m_refreshWaiting](WorkerThread &) {
            // Lowered before reading, not after: a refresh asked for during the read then queues
            // another one. Lowered afterwards, a run recorded in between could stay unseen.
            waiting->store(false);
            // The cells are made here too: for thousands of runs that is time the window keeps.
            return HistoryTasks::listRuns(place).transform([](HistoryTasks::RunList listed) {
                QList<QStringList> cells;
                cells.reserve(listed.runs.size());
                for (const RunSummary &run : std::as_const(listed.runs))
                    cells.append(cellsOf(run));
                // Cell row i belongs to run i; showListedRuns() relies on the two lists keeping
                // the same order and length.
                return std::pair{std::move(listed), std::move(cells)};
            });
        },
        [this](Result<std::pair<HistoryTasks::RunList, QList<QStringList>>> listed) {
            // After a failed read the earlier list stays on show and runsRead is not emitted.
            if (!listed) {
                tellProblem(listed.error());
                return;
            }
            // The history works again: its next trouble is news.
            m_lastProblemShown.clear();
            // The exchange is reached only when there is a notice, so the flag is not used up by a
            // read without one; later notices are not shown again.
            if (listed->first.notice && !std::exchange(m_readOnlyTold, true))
                m_interaction.showWarning(translatedProblemText(*listed->first.notice));
            // Both lists are replaced together before the table is filled, since they are read
            // with one index.
            m_listed = std::move(listed->first.runs);
            m_listedCells = std::move(listed->second);
            showListedRuns();
            // Comes last, so receivers find the new runs already in the list and the table.
            emit runsRead();
        });
}

void HistoryPage::showListedRuns()
{
    const QVariant kind = m_kindList->currentData();
    const QString filter = m_filterEdit->text();
    QList<QStringList> rows;
    for (qsizetype i = 0; i < m_listed.size(); ++i) {
        const RunSummary &run = m_listed.at(i);
        // A run has to pass both tests. Without a kind chosen, the first one passes for every run
        // and toInt() is not evaluated.
        if ((!kind.isValid() || run.start.kind == TableKind(kind.toInt())) &&
            HistoryTasks::matchesFilter(run, filter))
            rows.append(m_listedCells.at(i));
    }
    m_runs->beginUpdate();
    m_runs->clear();
    m_runs->appendRows(rows);
    m_runs->endUpdate();
}

// The ids come from the table's cells because a record number is no index into m_listed: if the
// filter hides the first run read, record 0 shows the second one.
QList<qint64> HistoryPage::selectedRuns() const
{
    QList<qint64> ids;
    for (const int record : m_grid->selectedRecords())
        ids.append(m_runs->cellValue(record, Id).toLongLong());
    return ids;
}

// Looks among all runs of the last read, including those the filter hides. It returns a copy,
// which stays valid when a refresh replaces m_listed; an id that is not in the list gives nullopt.
std::optional<RunSummary> HistoryPage::listedRun(qint64 id) const
{
    const auto found = std::find_if(m_listed.cbegin(), m_listed.cend(),
                                    [id](const RunSummary &run) { return run.id == id; });
    return found == m_listed.cend() ? std::nullopt : std::optional(*found);
}

void HistoryPage::openSelectedRun()
{
    loadSelectedRun(true);
}

void HistoryPage::appendSelectedRun()
{
    loadSelectedRun(false);
}

void HistoryPage::loadSelectedRun(bool replacing)
{
    const QList<qint64> ids = selectedRuns();
    // With several runs selected, only the first id is loaded. A run missing from the last read is
    // treated like no selection.
    const std::optional<RunSummary> run = ids.isEmpty() ? std::nullopt : listedRun(ids.constFirst());
    if (!run) {
        m_interaction.showWarning(tr("Select the run to open"));
        return;
    }
    const auto mode =
        replacing ? ProjectFileCommands::LoadMode::Replace : ProjectFileCommands::LoadMode::Append;
    // The run's kind decides which harvest page takes it. The page is asked for before loading, so
    // this happens even if the load then fails.
    HarvestPage &page = m_showPage(run->start.kind);
    if (!m_loads.loadRun(page, mode, place(), run->id))
        return;
    // Each page keeps at most one entry, for the run last loaded into it, appended ones included.
    // Removing the old entry and adding the new one at the end keeps the list in order of opening,
    // which itemsOverTime() depends on. The entries hold plain pointers, so the harvest pages must
    // outlive them.
    m_openedRuns.removeIf([&page](const OpenedRun &opened) { return opened.page == &page; });
    m_openedRuns.append({*run, &page});
}

void HistoryPage::deleteSelectedRuns()
{
    const QList<qint64> ids = selectedRuns();
    // Without a selection the command ends silently, unlike the others here, which say what to
    // select.
    if (ids.isEmpty())
        return;
    const QString question = ids.size() == 1 ? tr("Delete the selected run?")
                                             //: Asked for two runs or more.
                                             : tr("Delete the %n selected runs?", nullptr, int(ids.size()));
    if (!m_interaction.askYesNo(question))
        return;
    // The ids are captured by value: a refresh or a new selection before the task starts does not
    // alter what the user agreed to delete.
    m_background->enqueue(
        SerialTasks::Kind::Change,
        [place = place(), ids](WorkerThread &) { return HistoryTasks::deleteRuns(place, ids); },
        [this](const Result<> &deleted) {
            // Shown directly and not through tellProblem(), so a deletion that fails again with
            // the same text is reported again.
            if (!deleted)
                m_interaction.showError(translatedProblemText(deleted.error()));
        });
    // A read queued before the change would not see it.
    m_refreshWaiting->store(false);
    // Queued behind the deletion, and relies on the queue running its tasks in order. It does not
    // depend on the outcome, so the list is read again after a failed deletion too.
    refreshRuns();
}

void HistoryPage::compareSelectedRuns()
{
    const QList<qint64> ids = selectedRuns();
    // Only the number is checked here. The ids are passed on in the order the grid gives its
    // selection, not sorted by time as for charts.
    if (ids.size() != 2) {
        m_interaction.showWarning(tr("Select two runs of one kind to compare"));
        return;
    }
    m_trends->compare(ids.at(0), ids.at(1));
}

void HistoryPage::compareWithPrevious()
{
    const QList<qint64> ids = selectedRuns();
    // Exactly one run is needed, because the other side of the comparison is found from it and not
    // from the selection.
    if (ids.size() != 1) {
        m_interaction.showWarning(tr("Select the run to compare with the one before it"));
        return;
    }
    m_trends->compareWithPrevious(ids.constFirst());
}

void HistoryPage::trendOverRuns()
{
    const QList<qint64> ids = selectedRuns();
    if (ids.size() != 1) {
        m_interaction.showWarning(tr("Select the run to follow over the runs before it"));
        return;
    }
    m_trends->trendOverRuns(ids.constFirst());
}

QPushButton *HistoryPage::buildChartButton()
{
    auto *button = commandButton(u"HistoryChartBtn"_s, tr("Chart"));
    QMenu *menu = commandMenu(button);
    menu->setObjectName(u"HistoryChartMenu"_s);
    // The type is captured by value, so each entry keeps its own after the loop has moved on.
    for (const ChartType type : allChartTypes)
        connect(menu->addAction(WindowTexts::ofChartTypes(ChartTypeDescription::of(type).caption)),
                &QAction::triggered, this, [this, type] { chart(type); });
    return button;
}

std::optional<QList<RunSummary>> HistoryPage::selectedRunsForChart(int count)
{
    const QList<qint64> ids = selectedRuns();
    QList<RunSummary> runs;
    for (const qint64 id : ids) {
        if (const std::optional<RunSummary> run = listedRun(id))
            runs.append(*run);
    }
    // Two ways to fail: the wrong number selected, or a selected run missing from the last read.
    // With count 2, two ids of which one is no longer listed give a single run, and the warning is
    // shown.
    if (ids.size() != count || runs.size() != count) {
        m_interaction.showWarning(count == 1 ? tr("Select the run to chart")
                                             : tr("Select the two runs to chart"));
        return std::nullopt;
    }
    // Oldest first, whatever the order of selection; runs started at the same moment are ordered
    // by id, so the result does not vary.
    std::sort(runs.begin(), runs.end(), [](const RunSummary &a, const RunSummary &b) {
        return std::pair(a.start.started, a.id) < std::pair(b.start.started, b.id);
    });
    return runs;
}

void HistoryPage::chart(ChartType type)
{
    const ChartTypeDescription &chart = ChartTypeDescription::of(type);
    // These charts follow selected items and not selected runs, so they must branch off before the
    // selection in the runs table is checked.
    if (chart.takesItems) {
        chartItems(type);
        return;
    }
    const std::optional<QList<RunSummary>> runs = selectedRunsForChart(chart.runs);
    if (!runs)
        return;
    // Taking the first run is valid because the list holds exactly chart.runs entries. With two
    // runs, it is the kind of the earlier one that is tested.
    if (const std::optional<Problem> refused = chart.refusal(runs->constFirst().start.kind)) {
        m_interaction.showWarning(translatedProblemText(*refused));
        return;
    }
    m_charts->draw(type, *runs);
}

void HistoryPage::chartItems(ChartType type)
{
    const std::optional<std::pair<RunSummary, QStringList>> chosen = itemsOverTime();
    if (!chosen) {
        //: %1 is the most items a chart follows (10).
        m_interaction.showWarning(tr("Select 1 to %1 items with a Pinterest link in the trend table, or in a "
                                     "tab a run was opened into")
                                      .arg(ChartFigureMaking::MostItemsOverTime));
        return;
    }
    m_charts->draw(type, {chosen->first}, chosen->second);
}

// Looks for selected items first in the trend table, then in the harvest pages that runs were
// opened into, the latest opened first. A source without selected items passes the search on. One
// with too many selected rows ends it with nullopt, so that the user is told instead of getting a
// chart of some other tab's items.
std::optional<std::pair<RunSummary, QStringList>> HistoryPage::itemsOverTime() const
{
    const auto fewEnough = [](const ResultGrid &grid) {
        // The limit itself is allowed: with a limit of 10, ten rows pass and eleven do not.
        return grid.selectedRowCount() <= ChartFigureMaking::MostItemsOverTime;
    };
    if (const std::optional<RunSummary> run = m_trends->shownRun(); run && m_trends->showsTable()) {
        // The trend pane may have no grid; the row limit is then not tested here.
        if (m_trends->grid() && !fewEnough(*m_trends->grid()))
            return std::nullopt;
        if (const QStringList items = m_trends->selectedItems(); !items.isEmpty())
            return std::pair{*run, items};
    }
    // Walked from the end, where loadSelectedRun() puts the run opened last.
    for (auto opened = m_openedRuns.crbegin(); opened != m_openedRuns.crend(); ++opened) {
        const ResultGrid &grid = opened->page->grid();
        if (!fewEnough(grid))
            return std::nullopt;
        // The column that identifies an item differs by kind, so it is taken from the kind of the
        // run opened into that page.
        const int identity = KindDescription::of(opened->run.start.kind).identityColumn;
        if (const QStringList items = grid.selectedTexts(identity); !items.isEmpty())
            return std::pair{opened->run, items};
    }
    return std::nullopt;
}
