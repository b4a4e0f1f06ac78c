/*
 * Lists recorded runs in a filtered grid and hands the selected ones on to a harvest tab, the
 * trend table, a chart or deletion. The runs come from a store that is opened on first need and
 * dropped after a failed read, so commands go through openStore before they use it. The grid holds
 * only text: a command takes the run ids from the selected rows and reads the runs afresh by id.
 * Runs loaded into tabs are remembered, so that the chart over time can later use the items
 * selected there.
 */
#include "HistoryPage.h"

#include "CommandButton.h"
#include "HarvestPage.h"
#include "HistoryCharts.h"
#include "HistoryStore.h"
#include "KindDescription.h"
#include "ProblemText.h"
#include "ProgramSettings.h"
#include "ProjectFileCommands.h"
#include "ResultGrid.h"
#include "ResultTable.h"
#include "UserInteraction.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int stripBorder = 8;

// The runs table's columns; the hidden last one holds the run's id.
enum RunColumn
{
    // These values index both the columns of runsDesign and the cells of cellsOf, so all three
    // lists must keep the same order.
    Started,
    Kind,
    Query,
    Rows,
    Outcome,
    Duration,
    Watch,
    By,
    Run
};

TableDesign runsDesign()
{
    QList<ColumnDef> columns = {
        ColumnDef::listed(u"Started"_s, ValueType::String, 130, true),
        ColumnDef::listed(u"Kind"_s, ValueType::String, 100, true),
        ColumnDef::listed(u"Query"_s, ValueType::WideString, 220, true),
        ColumnDef::listed(u"Rows"_s, ValueType::LargeInt, 60, false),
        ColumnDef::listed(u"Outcome"_s, ValueType::String, 110, true),
        ColumnDef::listed(u"Duration"_s, ValueType::String, 70, false),
        ColumnDef::listed(u"Watch"_s, ValueType::String, 110, true),
        ColumnDef::listed(u"By"_s, ValueType::String, 130, true),
        ColumnDef::listed(u"Run"_s, ValueType::LargeInt, 50, false),
    };
    // Hidden rather than left out: selectedRuns reads the id back from this cell, which is what
    // ties a grid row to its stored run.
    columns[Run].visible = false;
    return {u"History"_s, TableDesign::numbered(columns), u"HistoryGrid"_s, u"HistoryTableView"_s};
}

// "0:01:05"; empty while the run goes on.
QString durationText(const RunSummary &run)
{
    if (!run.ended.isValid())
        return {};
    // A clock set back during a run can put its end before its start; such a run shows 0:00:00
    // instead of a negative time.
    const qint64 seconds = std::max<qint64>(0, run.start.started.secsTo(run.ended));
    // Hours are neither padded nor wrapped at a day, minutes and seconds take two digits. For 3725
    // seconds the parts are 1, 62 % 60 = 2 and 5, which gives "1:02:05".
    return u"%1:%2:%3"_s.arg(seconds / 3600)
        .arg(seconds / 60 % 60, 2, 10, QChar(u'0'))
        .arg(seconds % 60, 2, 10, QChar(u'0'));
}

// "ann@studio-laptop": who ran it, in a history several people share.
QString runnerText(const RunSummary &run)
{
    // Without a machine name the user stands alone, with no "@" left hanging.
    if (run.start.machine.isEmpty())
        return run.start.user;
    return run.start.user + u'@' + run.start.machine;
}

QStringList cellsOf(const RunSummary &run)
{
    // The Started column is declared as text, and with the year first and padded parts the order
    // of the texts follows the order of the local times.
    return {run.start.started.toLocalTime().toString(u"yyyy-MM-dd HH:mm:ss"_s),
            KindDescription::of(run.start.kind).tableName,
            run.start.query.text(),
            QString::number(run.rows),
            runStateWord(run.state),
            durationText(run),
            run.start.watch,
            runnerText(run),
            QString::number(run.id)};
}

} // namespace

// The page keeps references to the settings, the interaction and the load commands, so these must
// outlive it. m_runs is declared before m_grid in the class and is therefore made first, as the
// grid is built on it. m_tab starts without a parent; it gets one when the caller adds it to a tab
// widget.
HistoryPage::HistoryPage(const ProgramSettings &settings, UserInteraction &interaction,
                         ProjectFileCommands &loads, ShowPage showPage, WatchListPane::Services watches,
                         WatchEditor &editor, TrendPane::Services trends, ChartPane::Services charts,
                         QObject *parent)
    : QObject(parent), m_settings(settings), m_interaction(interaction), m_loads(loads),
      m_showPage(std::move(showPage)), m_runs(new ResultTable(runsDesign())), m_grid(new ResultGrid(m_runs)),
      m_tab(new QWidget)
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
    // Asked for anew at each use, so the watch list works on the same store as the runs and also
    // gets one that was reopened. The pointer is borrowed and ends when refreshRuns drops the
    // store; null means that none could be opened.
    watches.store = [this] { return openStore() ? m_store.get() : nullptr; };
    watches.runsRecorded = [this] { refreshRuns(); };
    m_watchList = new WatchListPane(std::move(watches), editor, this);
    auto *watchArea = new QWidget;
    auto *watchFrame = new QVBoxLayout(watchArea);
    watchFrame->setContentsMargins(stripBorder, 0, stripBorder, stripBorder);
    watchFrame->addWidget(&m_watchList->pane());
    m_trends = new TrendPane(std::move(trends), this);
    auto *trendArea = new QWidget;
    auto *trendFrame = new QVBoxLayout(trendArea);
    trendFrame->setContentsMargins(stripBorder, 0, stripBorder, 0);
    trendFrame->addWidget(&m_trends->pane());
    m_charts = new ChartPane(std::move(charts), this);
    auto *chartArea = new QWidget;
    auto *chartFrame = new QVBoxLayout(chartArea);
    chartFrame->setContentsMargins(stripBorder, 0, stripBorder, 0);
    chartFrame->addWidget(&m_charts->pane());
    auto *split = new QSplitter(Qt::Vertical);
    split->setObjectName(u"HistorySplitter"_s);
    // This order fixes the indexes used below: 0 runs, 1 trend table, 2 charts, 3 watch list.
    for (QWidget *area : {runsArea, trendArea, chartArea, watchArea})
        split->addWidget(area);
    // The runs cannot be dragged shut, as the selection every pane depends on is made there.
    split->setCollapsible(0, false);
    // A trend table or a chart takes the room of the panes below the runs; they come back by
    // their handles.
    connect(m_trends, &TrendPane::shown, split, [split] {
        // Of 1000 pixels the runs get 300 and the trend table 700. The multiplication has to come
        // first, since 3 / 10 alone is 0 in integers.
        const int height = split->height();
        split->setSizes({height * 3 / 10, height * 7 / 10, 0, 0});
    });
    connect(m_charts, &ChartPane::shown, split, [split] {
        // Of 1000 pixels the runs get 250 and the chart 750, while the trend table and the watch
        // list close.
        const int height = split->height();
        split->setSizes({height / 4, 0, height * 3 / 4, 0});
    });
    layout->addWidget(split, 1);
}

// Defined here because the unique_ptr needs the complete HistoryStore to delete it, and the header
// only declares that class.
HistoryPage::~HistoryPage() = default;

QWidget *HistoryPage::buildFilterStrip()
{
    auto *strip = new QWidget;
    auto *row = new QHBoxLayout(strip);
    row->setContentsMargins(stripBorder, 6, stripBorder, 0);
    m_kindList = new QComboBox;
    m_kindList->setObjectName(u"HistoryKindCB"_s);
    // This entry carries no data, so currentData is an invalid QVariant for it, which refreshRuns
    // takes as no limit on the kind.
    m_kindList->addItem(u"All kinds"_s);
    // The kind travels in the entry's data and not in its position, so refreshRuns does not depend
    // on the order of the list.
    for (TableKind kind : allTableKinds)
        m_kindList->addItem(KindDescription::of(kind).tableName, QVariant::fromValue(int(kind)));
    m_filterEdit = new QLineEdit;
    m_filterEdit->setObjectName(u"HistoryFilterEdit"_s);
    m_filterEdit->setPlaceholderText(u"Query, kind, outcome or user ..."_s);
    m_filterEdit->setClearButtonEnabled(true);
    for (const auto &[caption, control] : {std::pair<QString, QWidget *>{u"Kind:"_s, m_kindList},
                                           std::pair<QString, QWidget *>{u"Filter:"_s, m_filterEdit}}) {
        auto *label = new QLabel(caption);
        label->setBuddy(control);
        row->addWidget(label);
        row->addWidget(control);
    }
    m_filterEdit->setMinimumWidth(260);
    row->addStretch();
    // Other people's runs arrive in a shared history while the tab is open.
    QPushButton *refreshButton = commandButton(u"HistoryRefreshBtn"_s, u"Refresh"_s);
    row->addWidget(refreshButton);
    connect(refreshButton, &QPushButton::clicked, this, &HistoryPage::refresh);
    // Connected only after the list is filled: adding the first entry changes the current index,
    // and refreshRuns would then run while m_filterEdit is still null.
    connect(m_kindList, &QComboBox::currentIndexChanged, this, &HistoryPage::refreshRuns);
    // Every change of the text reads the runs from the store again, since the text filter is
    // applied after reading.
    connect(m_filterEdit, &QLineEdit::textChanged, this, &HistoryPage::refreshRuns);
    return strip;
}

QWidget *HistoryPage::buildButtonStrip()
{
    auto *strip = new QWidget;
    auto *row = new QHBoxLayout(strip);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch();
    // One loop places and connects the buttons, so the order here is their order on the strip.
    const std::pair<QPushButton *, void (HistoryPage::*)()> commands[] = {
        {commandButton(u"HistoryOpenBtn"_s, u"Open"_s), &HistoryPage::openSelectedRun},
        {commandButton(u"HistoryAppendBtn"_s, u"Append"_s), &HistoryPage::appendSelectedRun},
        {commandButton(u"HistoryDeleteBtn"_s, u"Delete"_s), &HistoryPage::deleteSelectedRuns},
        {commandButton(u"HistoryCompareBtn"_s, u"Compare"_s), &HistoryPage::compareSelectedRuns},
        {commandButton(u"HistoryComparePreviousBtn"_s, u"Compare with previous"_s),
         &HistoryPage::compareWithPrevious},
    };
    for (const auto &[button, command] : commands) {
        row->addWidget(button);
        connect(button, &QPushButton::clicked, this, command);
    }
    row->addWidget(buildChartButton());
    return strip;
}

// Returns whether a store is at hand. A failed attempt leaves m_store null, so the next call tries
// again.
bool HistoryPage::openStore()
{
    if (m_store)
        return true;
    std::optional<Problem> problem;
    m_store = HistoryStore::open(m_settings.historyDatabase, HistoryStore::systemClock, problem);
    // The result hangs on the store alone: a problem reported together with an open store is shown
    // but does not stop the caller.
    if (problem)
        showProblem(*problem);
    return m_store != nullptr;
}

void HistoryPage::showProblem(const Problem &problem)
{
    // Told once; the tab is shown often, and the file's trouble does not change by it.
    const QString text = problemText(problem);
    // Only a repeat of the last text is held back. A different problem is shown and takes its
    // place, and refreshRuns empties the memory after a good read.
    if (text == m_lastProblemShown)
        return;
    m_lastProblemShown = text;
    m_interaction.showWarning(text);
}

void HistoryPage::refresh()
{
    // The watch list asks for the store by its own callback, so it is refreshed even when the runs
    // could not be read.
    refreshRuns();
    m_watchList->refresh();
}

// The store narrows the runs by kind, and the text filter then works on the cells as displayed.
// The grid is touched only at the end, so after a failed read the former rows stay.
void HistoryPage::refreshRuns()
{
    if (!openStore())
        return;
    const QVariant kind = m_kindList->currentData();
    const QList<RunSummary> runs =
        m_store->runs(kind.isValid() ? std::optional<TableKind>(TableKind(kind.toInt())) : std::nullopt);
    // The list alone cannot tell a failed read from an empty history, so the problem is asked for
    // before the runs are used.
    if (const std::optional<Problem> problem = m_store->takeProblem()) {
        showProblem(*problem);
        // A server that went away is connected to afresh by the next refresh.
        m_store.reset();
        return;
    }
    // The history works again: its next trouble is news.
    m_lastProblemShown.clear();
    // Trimmed, so that blanks alone do not hide every run.
    const QString filter = m_filterEdit->text().trimmed();
    QList<QStringList> rows;
    for (const RunSummary &run : runs) {
        QStringList cells = cellsOf(run);
        // The filter is sought as one piece, not word by word: "ann pins" needs a cell with just
        // that sequence. Start, rows, duration and watch are not searched.
        const bool shown = filter.isEmpty() || cells.at(Query).contains(filter, Qt::CaseInsensitive) ||
                           cells.at(Kind).contains(filter, Qt::CaseInsensitive) ||
                           cells.at(Outcome).contains(filter, Qt::CaseInsensitive) ||
                           cells.at(By).contains(filter, Qt::CaseInsensitive);
        if (shown)
            rows.append(std::move(cells));
    }
    m_runs->beginUpdate();
    m_runs->clear();
    m_runs->appendRows(rows);
    m_runs->endUpdate();
}

// Commands work with ids because a row's position changes with each refresh and filter.
QList<qint64> HistoryPage::selectedRuns() const
{
    QList<qint64> ids;
    for (const int record : m_grid->selectedRecords())
        ids.append(m_runs->cellValue(record, Run).toLongLong());
    return ids;
}

void HistoryPage::openSelectedRun()
{
    loadSelectedRun(true);
}

void HistoryPage::appendSelectedRun()
{
    loadSelectedRun(false);
}

// Takes the first selected run and ignores further ones. The run is read before a tab is shown, as
// its kind decides which tab that is.
void HistoryPage::loadSelectedRun(bool replacing)
{
    const QList<qint64> ids = selectedRuns();
    if (ids.isEmpty()) {
        m_interaction.showWarning(u"Select the run to open"_s);
        return;
    }
    const std::optional<QList<RunSummary>> runs = runsOf(ids.mid(0, 1));
    if (!runs)
        return;
    const RunSummary &run = runs->constFirst();
    const auto mode =
        replacing ? ProjectFileCommands::LoadMode::Replace : ProjectFileCommands::LoadMode::Append;
    // The tab comes to the front before loading starts, and it stays there when the load does not
    // succeed.
    HarvestPage &page = m_showPage(run.start.kind);
    if (!m_loads.loadRun(page, mode, m_settings.historyDatabase, run.id))
        return;
    // Each page has at most one entry, moved to the end when used again: after runs 5 and 7 were
    // opened into one tab only 7 is left. Appending replaces the entry too, so the tab's items
    // then follow the newer run's query.
    m_openedRuns.removeIf([&page](const OpenedRun &opened) { return opened.page == &page; });
    m_openedRuns.append({run, &page});
}

void HistoryPage::deleteSelectedRuns()
{
    // Read before the question, so the runs deleted are those selected when it was asked.
    const QList<qint64> ids = selectedRuns();
    if (ids.isEmpty() || !openStore())
        return;
    const QString question =
        ids.size() == 1 ? u"Delete the selected run?"_s : u"Delete the %1 selected runs?"_s.arg(ids.size());
    if (!m_interaction.askYesNo(question))
        return;
    // Goes to showError and not through showProblem, so that each failed attempt is told, even
    // with the same text as before.
    if (!m_store->deleteRuns(ids)) {
        if (const std::optional<Problem> problem = m_store->takeProblem())
            m_interaction.showError(problemText(*problem));
    }
    // Also after a failure, so the grid shows what the store still holds.
    refreshRuns();
}

// All or nothing: the result has one run for each id in the order given, so callers may index it
// as they would their ids.
std::optional<QList<RunSummary>> HistoryPage::runsOf(const QList<qint64> &ids)
{
    if (!openStore())
        return std::nullopt;
    QList<RunSummary> runs;
    for (const qint64 id : ids) {
        const std::optional<RunSummary> run = m_store->run(id);
        if (!run) {
            // No run can mean a failed read or an id that is gone, for instance deleted by another
            // user since the last refresh. The store's own problem is told first, if it has one.
            showProblem(m_store->takeProblem().value_or(Problem{
                .what = Problem::What::NoSuchRun, .file = m_store->shown(), .text = QString::number(id)}));
            return std::nullopt;
        }
        runs.append(*run);
    }
    return runs;
}

void HistoryPage::compareSelectedRuns()
{
    const QList<qint64> ids = selectedRuns();
    if (ids.size() != 2) {
        m_interaction.showWarning(u"Select two runs of one kind to compare"_s);
        return;
    }
    // Nothing more is said on failure, since runsOf has already reported it.
    if (const std::optional<QList<RunSummary>> runs = runsOf(ids))
        m_trends->compare(runs->at(0), runs->at(1));
}

void HistoryPage::compareWithPrevious()
{
    const QList<qint64> ids = selectedRuns();
    if (ids.size() != 1) {
        m_interaction.showWarning(u"Select the run to compare with the one before it"_s);
        return;
    }
    const std::optional<QList<RunSummary>> runs = runsOf(ids);
    if (!runs)
        return;
    // m_store is set here, because runsOf succeeds only with an open store.
    const std::optional<RunSummary> previous = m_store->previousRun(runs->constFirst());
    if (!previous) {
        // Shown directly and not by showProblem, so that a second click on the same run gets an
        // answer too. A read problem goes before the plain statement that no earlier run exists.
        m_interaction.showWarning(
            problemText(m_store->takeProblem().value_or(Problem{.what = Problem::What::NoEarlierRun,
                                                                .file = m_store->shown(),
                                                                .text = QString::number(ids.first())})));
        return;
    }
    m_trends->compare(*previous, runs->constFirst());
}

QPushButton *HistoryPage::buildChartButton()
{
    auto *button = commandButton(u"HistoryChartBtn"_s, u"Chart"_s);
    // The button is made the menu's parent because QPushButton::setMenu does not take ownership.
    auto *menu = new QMenu(button);
    menu->setObjectName(u"HistoryChartMenu"_s);
    const std::pair<QString, void (HistoryPage::*)()> entries[] = {
        {u"Top 20 of the run"_s, &HistoryPage::chartTop},
        {u"Movers between the two runs"_s, &HistoryPage::chartMovers},
        {u"Items per category"_s, &HistoryPage::chartCategories},
        {u"Selected items over time"_s, &HistoryPage::chartOverTime},
    };
    for (const auto &[caption, command] : entries)
        connect(menu->addAction(caption), &QAction::triggered, this, command);
    button->setMenu(menu);
    return button;
}

std::optional<QList<RunSummary>> HistoryPage::selectedRunsForChart(int count)
{
    const QList<qint64> ids = selectedRuns();
    if (ids.size() != count) {
        m_interaction.showWarning(count == 1 ? u"Select the run to chart"_s
                                             : u"Select the two runs to chart"_s);
        return std::nullopt;
    }
    std::optional<QList<RunSummary>> runs = runsOf(ids);
    if (runs)
        std::sort(runs->begin(), runs->end(), [](const RunSummary &a, const RunSummary &b) {
            // The selection comes in the grid's order, so the runs are put in order of time here.
            // The id settles equal start times: of runs 9 and 4 started at the same moment, 4
            // comes first.
            return std::pair(a.start.started, a.id) < std::pair(b.start.started, b.id);
        });
    return runs;
}

void HistoryPage::chartTop()
{
    if (const auto runs = selectedRunsForChart(1))
        m_charts->draw(ChartPane::Chart::Top, *runs);
}

void HistoryPage::chartMovers()
{
    if (const auto runs = selectedRunsForChart(2))
        m_charts->draw(ChartPane::Chart::Movers, *runs);
}

void HistoryPage::chartCategories()
{
    const auto runs = selectedRunsForChart(1);
    if (!runs)
        return;
    const TableKind kind = runs->constFirst().start.kind;
    // Checked after the run is read, as only then its kind is known; without categories there is
    // nothing to draw.
    if (!HistoryCharts::hasCategories(kind)) {
        m_interaction.showWarning(
            u"Runs of %1 have no categories to chart."_s.arg(KindDescription::of(kind).tableName));
        return;
    }
    m_charts->draw(ChartPane::Chart::Categories, *runs);
}

void HistoryPage::chartOverTime()
{
    const std::optional<std::pair<RunSummary, QStringList>> chosen = itemsOverTime();
    // No selection and too large a selection get the same warning. Exactly MostItemsOverTime items
    // are still accepted.
    if (!chosen || chosen->second.size() > HistoryCharts::MostItemsOverTime) {
        m_interaction.showWarning(u"Select 1 to %1 items with a Pinterest link in the trend table, or in a "
                                  "tab a run was opened into"_s.arg(HistoryCharts::MostItemsOverTime));
        return;
    }
    m_charts->draw(ChartPane::Chart::OverTime, {chosen->first}, chosen->second);
}

std::optional<std::pair<RunSummary, QStringList>> HistoryPage::itemsOverTime() const
{
    // Items selected in a trend table that is not visible do not count, as the user could not see
    // what is being charted.
    if (const std::optional<RunSummary> run = m_trends->shownRun(); run && m_trends->pane().isVisible()) {
        if (const QStringList items = m_trends->selectedItems(); !items.isEmpty())
            return std::pair{*run, items};
    }
    // Goes back from the latest opened run to the first tab with selected items, so a tab without
    // a selection gives way to the one opened before it.
    for (auto opened = m_openedRuns.crbegin(); opened != m_openedRuns.crend(); ++opened) {
        // The column that identifies an item differs with the kind, so it is looked up for each
        // opened run.
        const int identity = KindDescription::of(opened->run.start.kind).identityColumn;
        if (const QStringList items = opened->page->grid().selectedTexts(identity); !items.isEmpty())
            return std::pair{opened->run, items};
    }
    return std::nullopt;
}
