#include "DemoHistory.h"

#include "DemoSite.h"
#include "ForwardingListener.h"
#include "HarvestRun.h"
#include "HistoryRecorder.h"
#include "HistoryTasks.h"
#include "KindDescription.h"
#include "LockedTask.h"
#include "MainStatusBar.h"
#include "ProblemText.h"
#include "WindowTexts.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace {

// The queries of the demonstration's history: the first page and two more of two kinds.
QList<HarvestQuery> demonstrationQueries()
{
    HarvestQuery pins;
    pins.kind = TableKind::PopularPins;
    pins.totItems = 48;
    // Copied from pins, so both queries ask for the same 48 items.
    HarvestQuery boards = pins;
    boards.kind = TableKind::PopularBoards;
    return {pins, boards};
}

constexpr int Parallel = 4;

// Whether any of the runs is one the fill recorded.
bool holdsFilledRuns(const QList<RunSummary> &runs)
{
    return std::any_of(runs.cbegin(), runs.cend(),
                       [](const RunSummary &run) { return run.start.demonstration; });
}

// Harvests each query at each day into the file, each run recorded at its day's time, beside the
// user's own runs, unless the file holds the fill's runs by now (another program filled it) or
// cannot be written.
void fill(const QString &file, WorkerThread &thread, HarvestListener &listener)
{
    const Result<HistoryTasks::RunList> listed = HistoryTasks::listRuns(HistoryPlace{file});
    if (!listed || listed->notice || holdsFilledRuns(listed->runs))
        return;
    const QDateTime today = HistoryConnection::systemClock();
    for (const int day : DemoHistory::Days) {
        DemoSiteOptions options;
        options.day = day;
        DemoSite site(options);
        if (!site.start())
            return;
        for (const HarvestQuery &query : demonstrationQueries()) {
            if (thread.context().cancelRequested())
                return;
            const QDateTime started = today.addDays(day);
            HistoryRecorder recorder(
                file, RunStart::of(query, site.baseUrl(), Parallel, started).markedAsDemonstration(),
                [started] { return started; }, translatedProblemText);
            ForwardingListener shown(thread, listener, &recorder);
            //: %1 is a kind's table name, e.g. "Popular Pins"; %2 the day, from -21 to 0.
            shown.pageTextChanged(
                QCoreApplication::translate("DemoHistory", "Preparing the demonstration history: %1, day %2")
                    .arg(WindowTexts::ofKinds(KindDescription::of(query.kind).tableName))
                    .arg(day));
            RunContext context(&thread.context());
            const RunOutcome outcome =
                HarvestRun(query, site.baseUrl(), context, RunOptions{Parallel, 0, {}, Wording::Translated})
                    .run(shown);
            recorder.runEnded(outcome);
        }
    }
}

} // namespace

DemoHistory::DemoHistory(QString file, MainStatusBar &statusBar, RunHost &host, std::function<void()> filled,
                         QObject *parent)
    : QObject(parent), StatusBarListener(statusBar), m_file(std::move(file)), m_filled(std::move(filled)),
      m_task(new LockedTask(host, statusBar, this))
{
}

bool DemoHistory::isRunning() const
{
    return m_task->isRunning();
}

void DemoHistory::fillUnlessFilled(const QList<RunSummary> &listed)
{
    if (m_checked || holdsFilledRuns(listed))
        return;
    // Other work of the window may run: the next reading of the runs asks again.
    m_checked = m_task->run(
        QString(),
        [this, file = m_file](WorkerThread &thread) {
            fill(file, thread, *this);
            return true;
        },
        [this](bool) {
            HarvestRun::showEnded(*this, Wording::Translated);
            m_filled();
        });
}

void DemoHistory::rowReady(const HarvestRow &)
{
    // The rows went to the history as they came.
}
