#include "WatchListPane.h"

#include "CommandButton.h"
#include "ForwardingListener.h"
#include "HarvestRun.h"
#include "KindDescription.h"
#include "LockedTask.h"
#include "MainStatusBar.h"
#include "ProblemText.h"
#include "ProgramSettings.h"
#include "ResultGrid.h"
#include "ResultTable.h"
#include "RunHost.h"
#include "SerialTasks.h"
#include "UserInteraction.h"
#include "WatchEditor.h"
#include "WatchTasks.h"
#include "WindowTexts.h"
#include "Wording.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The watch list's columns; the hidden last one holds the watch's id.
enum WatchColumn
{
    Due,
    Name,
    Kind,
    Query,
    MaxResults,
    Every,
    LastRun,
    NextDue,
    LastOutcome,
    Id
};

TableDesign watchesDesign()
{
    QList<ColumnDef> columns = {
        ColumnDef::listed(english(QT_TRANSLATE_NOOP("Kinds", "Due")), ValueType::String, 40, true),
        ColumnDef::listed(english(QT_TRANSLATE_NOOP("Kinds", "Name")), ValueType::WideString, 150, false),
        ColumnDef::listed(english(QT_TRANSLATE_NOOP("Kinds", "Kind")), ValueType::String, 100, true),
        ColumnDef::listed(english(QT_TRANSLATE_NOOP("Kinds", "Query")), ValueType::WideString, 200, false),
        ColumnDef::listed(english(QT_TRANSLATE_NOOP("Kinds", "Max results")), ValueType::LargeInt, 80, false),
        ColumnDef::listed(english(QT_TRANSLATE_NOOP("Kinds", "Every (days)")), ValueType::LargeInt, 70, true),
        ColumnDef::listed(english(QT_TRANSLATE_NOOP("Kinds", "Last run")), ValueType::String, 120, false),
        ColumnDef::listed(english(QT_TRANSLATE_NOOP("Kinds", "Next due")), ValueType::String, 120, false),
        ColumnDef::listed(english(QT_TRANSLATE_NOOP("Kinds", "Last outcome")), ValueType::String, 110, true),
        ColumnDef::listed(english(QT_TRANSLATE_NOOP("Kinds", "Id")), ValueType::LargeInt, 40, false),
    };
    columns[Id].visible = false;
    return {u"Watch list"_s, TableDesign::numbered(columns), u"WatchGrid"_s, u"WatchTableView"_s};
}

// An invalid time gives an empty cell instead of a date.
QString localTime(const QDateTime &time)
{
    return time.isValid() ? time.toLocalTime().toString(u"yyyy-MM-dd HH:mm"_s) : QString();
}

QStringList cellsOf(const Watch &watch, const QDateTime &now)
{
    return {watch.isDueAt(now) ? QCoreApplication::translate("WatchListPane", "due") : QString(),
            watch.name,
            WindowTexts::ofKinds(KindDescription::of(watch.kind).tableName),
            watch.queryText(),
            QString::number(watch.maxResults),
            QString::number(watch.everyDays),
            localTime(watch.lastRun),
            watch.everyDays > 0 ? localTime(watch.nextDue)
                                : QCoreApplication::translate("WatchListPane", "when asked"),
            watch.lastOutcome ? runStateWord(*watch.lastOutcome) : QString(),
            QString::number(watch.id)};
}

} // namespace

WatchListPane::WatchListPane(Services services, WatchEditor &editor, QObject *parent)
    : QObject(parent), StatusBarListener(services.statusBar), m_services(std::move(services)),
      m_editor(&editor), m_watches(new ResultTable(watchesDesign())), m_grid(new ResultGrid(m_watches)),
      m_pane(new QWidget), m_task(new LockedTask(m_services.host, m_services.statusBar, this))
{
    // Owned by its grid, so it is deleted after the grid's views stopped using it.
    m_watches->setParent(m_grid);
    m_grid->setGroupingAndFilterShown(false);
    m_pane->setObjectName(u"WatchListPane"_s);
    auto *layout = new QVBoxLayout(m_pane);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(m_grid, 1);
    layout->addWidget(buildButtonStrip());
}

WatchListPane::~WatchListPane() = default;

QWidget *WatchListPane::buildButtonStrip()
{
    auto *strip = new QWidget;
    auto *row = new QHBoxLayout(strip);
    row->setContentsMargins(0, 0, 0, 0);
    auto *add = commandButton(u"WatchAddBtn"_s, tr("Add from tab"));
    QMenu *tabs = commandMenu(add);
    tabs->setObjectName(u"WatchAddMenu"_s);
    for (TableKind kind : allTableKinds) {
        connect(tabs->addAction(WindowTexts::ofKinds(KindDescription::of(kind).tableName)),
                &QAction::triggered, this, [this, kind] { addFromTab(kind); });
    }
    row->addWidget(add);
    const std::pair<QPushButton *, void (WatchListPane::*)()> commands[] = {
        {commandButton(u"WatchEditBtn"_s, tr("Edit")), &WatchListPane::editSelected},
        {commandButton(u"WatchDeleteBtn"_s, tr("Delete")), &WatchListPane::deleteSelected},
        {commandButton(u"WatchRunNowBtn"_s, tr("Run now")), &WatchListPane::runSelected},
        {commandButton(u"WatchRunDueBtn"_s, tr("Run due")), &WatchListPane::runDue},
    };
    for (const auto &[button, command] : commands) {
        row->addWidget(button);
        connect(button, &QPushButton::clicked, this, command);
    }
    row->addStretch();
    return strip;
}

bool WatchListPane::isRunning() const
{
    return m_task->isRunning();
}

HistoryPlace WatchListPane::place() const
{
    return {m_services.settings.historyDatabase};
}

void WatchListPane::withWatches(std::function<void(const QList<Watch> &watches)> command)
{
    m_services.background->enqueue(
        SerialTasks::Kind::Read, [place = place()](WorkerThread &) { return WatchTasks::watches(place); },
        [this, command = std::move(command)](const Result<QList<Watch>> &watches) {
            if (!watches) {
                m_services.tellProblem(watches.error());
                return;
            }
            show(*watches);
            command(*watches);
        });
}

void WatchListPane::changeWatches(std::function<Result<>(const HistoryPlace &place)> change)
{
    m_services.background->enqueue(
        SerialTasks::Kind::Change,
        [place = place(), change = std::move(change)](WorkerThread &) { return change(place); },
        [this](const Result<> &changed) {
            if (!changed)
                m_services.interaction.showError(translatedProblemText(changed.error()));
        });
    refresh();
}

void WatchListPane::refresh()
{
    withWatches([](const QList<Watch> &) {});
}

void WatchListPane::show(const QList<Watch> &watches)
{
    m_shown = watches;
    const QDateTime now = HistoryConnection::systemClock();
    QList<QStringList> rows;
    for (const Watch &watch : watches)
        rows.append(cellsOf(watch, now));
    m_watches->beginUpdate();
    m_watches->clear();
    m_watches->appendRows(rows);
    m_watches->endUpdate();
}

QSet<qint64> WatchListPane::selectedIds() const
{
    QSet<qint64> ids;
    for (const int record : m_grid->selectedRecords())
        ids.insert(m_watches->cellValue(record, Id).toLongLong());
    return ids;
}

QList<Watch> WatchListPane::selectedOf(const QList<Watch> &watches, const QSet<qint64> &ids)
{
    QList<Watch> selected = watches;
    selected.removeIf([&ids](const Watch &watch) { return !ids.contains(watch.id); });
    return selected;
}

void WatchListPane::addFromTab(TableKind kind)
{
    const HarvestQuery query = m_services.tabQuery(kind);
    Watch watch = Watch::of(KindDescription::of(kind).tableName + u": "_s + QueryWords::of(query).text(),
                            query, m_services.settings.siteUrl, m_services.runOptions());
    // The name is asked only of a history that can take the watch.
    withWatches([this, watch](const QList<Watch> &) mutable {
        if (!m_editor->edit(watch, tr("Add watch")))
            return;
        changeWatches([watch](const HistoryPlace &place) { return WatchTasks::addWatch(place, watch); });
    });
}

void WatchListPane::editSelected()
{
    withWatches([this, ids = selectedIds()](const QList<Watch> &watches) {
        const QList<Watch> selected = selectedOf(watches, ids);
        if (selected.isEmpty()) {
            m_services.interaction.showWarning(tr("Select the watch to edit"));
            return;
        }
        Watch watch = selected.constFirst();
        if (!m_editor->edit(watch, tr("Edit watch")))
            return;
        changeWatches([watch](const HistoryPlace &place) { return WatchTasks::changeWatch(place, watch); });
    });
}

void WatchListPane::deleteSelected()
{
    withWatches([this, ids = selectedIds()](const QList<Watch> &watches) {
        const QList<Watch> selected = selectedOf(watches, ids);
        if (selected.isEmpty())
            return;
        const QString question = selected.size() == 1
                                     ? tr("Delete the watch \"%1\"?").arg(selected.constFirst().name)
                                     //: Asked for two watches or more.
                                     : tr("Delete the %n selected watches?", nullptr, int(selected.size()));
        if (!m_services.interaction.askYesNo(question))
            return;
        QList<qint64> removed;
        for (const Watch &watch : selected)
            removed.append(watch.id);
        changeWatches(
            [removed](const HistoryPlace &place) { return WatchTasks::removeWatches(place, removed); });
    });
}

void WatchListPane::runSelected()
{
    const QSet<qint64> ids = selectedIds();
    if (ids.isEmpty()) {
        m_services.interaction.showWarning(tr("Select the watches to run"));
        return;
    }
    startRun({.names = {}, .ids = QList<qint64>(ids.cbegin(), ids.cend()), .onlyDue = false});
}

void WatchListPane::runDue()
{
    // The list as read last tells whether any is due; the runner reads each as it is now.
    const QDateTime now = HistoryConnection::systemClock();
    if (std::none_of(m_shown.cbegin(), m_shown.cend(),
                     [&now](const Watch &watch) { return watch.isDueAt(now); })) {
        m_services.interaction.showWarning(tr("No watch is due"));
        return;
    }
    startRun({.names = {}, .ids = {}, .onlyDue = true});
}

void WatchListPane::startRun(const WatchTasks::WatchChoice &choice)
{
    const WatchRunner::Setup setup{place(), translatedProblemText, m_services.runOptions().proxy, nullptr,
                                   Wording::Translated};
    m_task->run(
        QString(),
        [this, setup, choice, makeDelivery = m_services.alertDelivery](WorkerThread &thread) {
            ForwardingListener shown(thread, *this, nullptr);
            const std::unique_ptr<AlertDelivery> delivery =
                makeDelivery ? makeDelivery(setup.history) : nullptr;
            WatchRunner::Setup delivering = setup;
            delivering.delivery = delivery.get();
            return WatchTasks::runWatches(delivering, choice, thread.context(), shown);
        },
        [this](const Result<WatchesOutcome> &outcome) { runFinished(outcome); });
}

void WatchListPane::runFinished(const Result<WatchesOutcome> &outcome)
{
    HarvestRun::showEnded(*this, Wording::Translated);
    refresh();
    m_services.runsRecorded();
    if (outcome)
        reportRun(*outcome);
    else
        m_services.tellProblem(outcome.error());
}

void WatchListPane::reportRun(const WatchesOutcome &outcome)
{
    QStringList failures;
    for (const WatchResult &result : outcome.watches) {
        if (!result.message.isEmpty())
            failures.append(result.name + u": "_s + result.message);
        for (const QString &undelivered : result.undelivered)
            //: %1 is the watch's name, %2 why the alerts did not go out (may be English).
            failures.append(tr("%1: the alerts did not go out. %2").arg(result.name, undelivered));
        for (const QString &note : result.notes)
            failures.append(result.name + u": "_s + note);
    }
    if (!failures.isEmpty())
        m_services.interaction.showWarning(failures.join(u'\n'));
    if (outcome.notRecorded)
        m_services.interaction.showWarning(translatedProblemText(*outcome.notRecorded));
}

void WatchListPane::rowReady(const HarvestRow &)
{
    // A watch's rows go to the history only.
}
