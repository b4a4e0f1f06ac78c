/*
 * Keeps an on-screen list of saved queries in step with a history store and runs them on a worker.
 * The edit, delete and run commands read the store afresh and map the selection back to watches
 * through a hidden id column, so the grid's texts are never the source of a watch's values. After
 * a change the grid is rebuilt from the store. startRun locks the window and starts the worker,
 * whose finished signal leads to runFinished, which unlocks the window and reports what m_outcome
 * holds. A std::nullopt from the reading methods means the user was already told, so callers just
 * return.
 */
#include "WatchListPane.h"

#include "CommandButton.h"
#include "ForwardingListener.h"
#include "HarvestRun.h"
#include "HistoryStore.h"
#include "KindDescription.h"
#include "MainStatusBar.h"
#include "ProblemText.h"
#include "ProgramSettings.h"
#include "ResultGrid.h"
#include "ResultTable.h"
#include "RunHost.h"
#include "UserInteraction.h"
#include "WatchEditor.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The watch list's columns; the hidden last one holds the watch's id.
enum WatchColumn
{
    // The order must match the lists in watchesDesign and cellsOf, which are filled by position.
    // Id is 8, the ninth entry of both.
    Due,
    Name,
    Kind,
    Query,
    Every,
    LastRun,
    NextDue,
    LastOutcome,
    Id
};

TableDesign watchesDesign()
{
    QList<ColumnDef> columns = {
        ColumnDef::listed(u"Due"_s, ValueType::String, 40, true),
        ColumnDef::listed(u"Name"_s, ValueType::WideString, 150, false),
        ColumnDef::listed(u"Kind"_s, ValueType::String, 100, true),
        ColumnDef::listed(u"Query"_s, ValueType::WideString, 200, false),
        ColumnDef::listed(u"Every (days)"_s, ValueType::LargeInt, 70, true),
        ColumnDef::listed(u"Last run"_s, ValueType::String, 120, false),
        ColumnDef::listed(u"Next due"_s, ValueType::String, 120, false),
        ColumnDef::listed(u"Last outcome"_s, ValueType::String, 110, true),
        ColumnDef::listed(u"Id"_s, ValueType::LargeInt, 40, false),
    };
    columns[Id].visible = false;
    return {u"Watch list"_s, TableDesign::numbered(columns), u"WatchGrid"_s, u"WatchTableView"_s};
}

// An invalid time gives an empty cell instead of a date.
QString localTime(const QDateTime &time)
{
    return time.isValid() ? time.toLocalTime().toString(u"yyyy-MM-dd HH:mm"_s) : QString();
}

// Makes one row in WatchColumn order. With everyDays 7 the Next due cell shows nextDue in local
// time; with 0 it reads "when asked", whatever nextDue holds. A watch with no outcome yet gets an
// empty cell there.
QStringList cellsOf(const Watch &watch, const QDateTime &now)
{
    return {watch.isDueAt(now) ? u"due"_s : QString(),
            watch.name,
            KindDescription::of(watch.kind).tableName,
            watch.queryText(),
            QString::number(watch.everyDays),
            localTime(watch.lastRun),
            watch.everyDays > 0 ? localTime(watch.nextDue) : u"when asked"_s,
            watch.lastOutcome ? runStateWord(*watch.lastOutcome) : QString(),
            QString::number(watch.id)};
}

} // namespace

WatchListPane::WatchListPane(Services services, WatchEditor &editor, QObject *parent)
    : QObject(parent), StatusBarListener(services.statusBar), m_services(std::move(services)),
      m_editor(&editor), m_watches(new ResultTable(watchesDesign())), m_grid(new ResultGrid(m_watches)),
      m_pane(new QGroupBox(u"Watch list"_s))
{
    // Owned by its grid, so it is deleted after the grid's views stopped using it.
    m_watches->setParent(m_grid);
    m_grid->setGroupingAndFilterShown(false);
    m_pane->setObjectName(u"WatchListPane"_s);
    auto *layout = new QVBoxLayout(m_pane);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(m_grid, 1);
    layout->addWidget(buildButtonStrip());
    // The window is unlocked again only through this connection, so a run that ends without it
    // would leave the window locked.
    connect(&m_worker, &Worker::finished, this, &WatchListPane::runFinished);
}

WatchListPane::~WatchListPane() = default;

QWidget *WatchListPane::buildButtonStrip()
{
    auto *strip = new QWidget;
    auto *row = new QHBoxLayout(strip);
    row->setContentsMargins(0, 0, 0, 0);
    auto *add = commandButton(u"WatchAddBtn"_s, u"Add from tab"_s);
    auto *tabs = new QMenu(add);
    tabs->setObjectName(u"WatchAddMenu"_s);
    // One menu entry for each table kind; the lambda copies kind because the loop variable is gone
    // by the time an entry is chosen.
    for (TableKind kind : allTableKinds) {
        connect(tabs->addAction(KindDescription::of(kind).tableName), &QAction::triggered, this,
                [this, kind] { addFromTab(kind); });
    }
    add->setMenu(tabs);
    row->addWidget(add);
    const std::pair<QPushButton *, void (WatchListPane::*)()> commands[] = {
        {commandButton(u"WatchEditBtn"_s, u"Edit"_s), &WatchListPane::editSelected},
        {commandButton(u"WatchDeleteBtn"_s, u"Delete"_s), &WatchListPane::deleteSelected},
        {commandButton(u"WatchRunNowBtn"_s, u"Run now"_s), &WatchListPane::runSelected},
        {commandButton(u"WatchRunDueBtn"_s, u"Run due"_s), &WatchListPane::runDue},
    };
    for (const auto &[button, command] : commands) {
        row->addWidget(button);
        connect(button, &QPushButton::clicked, this, command);
    }
    row->addStretch();
    return strip;
}

std::optional<QList<Watch>> WatchListPane::readWatches()
{
    HistoryStore *store = m_services.store();
    if (!store)
        return std::nullopt;
    QList<Watch> watches = store->watches();
    // A failed read shows only in the store's problem, so it must be asked for before the list is
    // used. Otherwise a failure could pass for an empty watch list.
    if (const std::optional<Problem> problem = store->takeProblem()) {
        m_services.interaction.showWarning(problemText(*problem));
        return std::nullopt;
    }
    return watches;
}

void WatchListPane::changeWatches(const std::function<bool(HistoryStore &store)> &change)
{
    // A change that returns false without leaving a problem behind is still reported, with a
    // default Problem. The refresh follows in either case, so the list shows what the store really
    // holds after a failure too.
    HistoryStore *store = m_services.store();
    if (store && !change(*store))
        m_services.interaction.showError(problemText(store->takeProblem().value_or(Problem{})));
    refresh();
}

// When the watches cannot be read, the method returns before the table is cleared and the old rows
// stay on screen.
void WatchListPane::refresh()
{
    const std::optional<QList<Watch>> watches = readWatches();
    if (!watches)
        return;
    // Taken once, so that all rows are judged due or not against the same moment.
    const QDateTime now = HistoryStore::systemClock();
    QList<QStringList> rows;
    for (const Watch &watch : *watches)
        rows.append(cellsOf(watch, now));
    m_watches->beginUpdate();
    m_watches->clear();
    m_watches->appendRows(rows);
    m_watches->endUpdate();
}

// Collects the ids of the selected rows and keeps the stored watches that have them. The result is
// in the store's order, not the order of selection, and a watch that is no longer stored drops
// out. An empty list means there is nothing to work on, while std::nullopt means that reading
// failed.
std::optional<QList<Watch>> WatchListPane::selectedWatches()
{
    QSet<qint64> ids;
    for (const int record : m_grid->selectedRecords())
        ids.insert(m_watches->cellValue(record, Id).toLongLong());
    if (ids.isEmpty())
        return QList<Watch>{};
    std::optional<QList<Watch>> selected = readWatches();
    if (selected)
        selected->removeIf([&ids](const Watch &watch) { return !ids.contains(watch.id); });
    return selected;
}

void WatchListPane::addFromTab(TableKind kind)
{
    // The query is taken from the tab before the editor opens, and it also supplies the suggested
    // name: the table name, a colon and the query's words.
    const HarvestQuery query = m_services.tabQuery(kind);
    Watch watch = Watch::of(KindDescription::of(kind).tableName + u": "_s + QueryWords::of(query).text(),
                            query, m_services.settings.siteUrl, m_services.runOptions());
    // The name is asked only of a history that can take the watch.
    if (!m_services.store() || !m_editor->edit(watch, u"Add watch"_s))
        return;
    changeWatches([&watch](HistoryStore &store) { return store.addWatch(watch); });
}

void WatchListPane::editSelected()
{
    const std::optional<QList<Watch>> selected = selectedWatches();
    if (!selected)
        return;
    if (selected->isEmpty()) {
        m_services.interaction.showWarning(u"Select the watch to edit"_s);
        return;
    }
    // With several watches selected, only the first in the store's order is edited. The editor
    // works on a copy, so when it returns false the changes are simply dropped.
    Watch watch = selected->constFirst();
    if (!m_editor->edit(watch, u"Edit watch"_s))
        return;
    changeWatches([&watch](HistoryStore &store) { return store.changeWatch(watch); });
}

void WatchListPane::deleteSelected()
{
    const std::optional<QList<Watch>> selected = selectedWatches();
    if (!selected || selected->isEmpty())
        return;
    const QString question = selected->size() == 1
                                 ? u"Delete the watch \"%1\"?"_s.arg(selected->constFirst().name)
                                 : u"Delete the %1 selected watches?"_s.arg(selected->size());
    if (!m_services.interaction.askYesNo(question))
        return;
    // Stops at the first watch that cannot be removed, so those after it are not tried.
    // changeWatches then reports that one failure and lists what is left.
    changeWatches([&selected](HistoryStore &store) {
        return std::all_of(selected->cbegin(), selected->cend(),
                           [&store](const Watch &watch) { return store.removeWatch(watch.id); });
    });
}

void WatchListPane::runSelected()
{
    const std::optional<QList<Watch>> selected = selectedWatches();
    if (!selected)
        return;
    if (selected->isEmpty()) {
        m_services.interaction.showWarning(u"Select the watches to run"_s);
        return;
    }
    // Selected watches are passed on without an isDueAt check, unlike in runDue.
    startRun(*selected, false);
}

void WatchListPane::runDue()
{
    std::optional<QList<Watch>> watches = readWatches();
    if (!watches)
        return;
    QList<Watch> due = std::move(*watches);
    const QDateTime now = HistoryStore::systemClock();
    // Works on the whole stored list and ignores the selection; only the watches due at this one
    // moment are kept.
    due.removeIf([&now](const Watch &watch) { return !watch.isDueAt(now); });
    if (due.isEmpty()) {
        m_services.interaction.showWarning(u"No watch is due"_s);
        return;
    }
    startRun(due, true);
}

void WatchListPane::startRun(const QList<Watch> &watches, bool onlyWhenDue)
{
    // Must come before the lines below: a second start would otherwise clear m_outcome and lock
    // the window again in the middle of a run.
    if (m_worker.isRunning())
        return;
    m_services.host.lockWindow(true);
    m_services.host.setRunning(this);
    // Clears the last run's result, so that a run which hands over no outcome does not repeat the
    // old warnings.
    m_outcome = {};
    const WatchRunner::Setup setup{m_services.settings.historyDatabase, HistoryStore::systemClock,
                                   problemText, m_services.runOptions().proxy};
    // The setup and the watches are captured by copy, because startRun returns while the worker
    // still uses them.
    m_worker.start([this, setup, watches, onlyWhenDue](WorkerThread &thread) {
        ForwardingListener shown(thread, *this, nullptr);
        WatchesOutcome outcome = WatchRunner(setup).run(watches, onlyWhenDue, thread.context(), shown);
        // The outcome is handed over through the thread's post instead of being assigned to
        // m_outcome by the worker's function itself. runFinished reads it from there.
        thread.post([this, outcome = std::move(outcome)] { m_outcome = outcome; });
    });
}

// Releases the window first, then updates the watch list and the list of runs. The report comes
// last, so its warnings appear over lists that already show the run.
void WatchListPane::runFinished()
{
    m_services.host.lockWindow(false);
    m_services.host.setRunning(nullptr);
    HarvestRun::showEnded(*this);
    refresh();
    m_services.runsRecorded();
    reportRun(m_outcome);
}

void WatchListPane::reportRun(const WatchesOutcome &outcome)
{
    // Failures are gathered into a single warning with one "name: message" line for each watch,
    // instead of one warning after another. A result that could not be recorded gets its own
    // warning.
    QStringList failures;
    for (const WatchResult &result : outcome.watches) {
        if (!result.message.isEmpty())
            failures.append(result.name + u": "_s + result.message);
    }
    if (!failures.isEmpty())
        m_services.interaction.showWarning(failures.join(u'\n'));
    if (outcome.notRecorded)
        m_services.interaction.showWarning(problemText(*outcome.notRecorded));
}

void WatchListPane::requestCancel()
{
    m_worker.requestCancel();
}

void WatchListPane::stopAndWait()
{
    m_worker.stop();
}

void WatchListPane::rowReady(const HarvestRow &)
{
    // A watch's rows go to the history only.
}
