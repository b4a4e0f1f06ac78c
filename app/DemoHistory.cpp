/*
 * Fills an empty history with harvests of the demonstration site, dated on several days, so that
 * there are runs to look at and compare. fillIfEmpty checks the store, locks the window and starts
 * a worker, which runs a site for each day and records each query's harvest. fillFinished then
 * unlocks the window and calls the callback, also after a cancelled or failed fill.
 */
#include "DemoHistory.h"

#include "DemoSite.h"
#include "ForwardingListener.h"
#include "HarvestRun.h"
#include "HistoryRecorder.h"
#include "KindDescription.h"
#include "MainStatusBar.h"
#include "ProblemText.h"
#include "RunHost.h"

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

} // namespace

DemoHistory::DemoHistory(QString file, MainStatusBar &statusBar, RunHost &host, std::function<void()> filled,
                         QObject *parent)
    : QObject(parent), StatusBarListener(statusBar), m_file(std::move(file)), m_host(host),
      m_filled(std::move(filled))
{
    connect(&m_worker, &Worker::finished, this, &DemoHistory::fillFinished);
}

void DemoHistory::fillIfEmpty()
{
    // Marked before the checks, so the attempt is made once per object, even if the store could
    // not be opened.
    if (std::exchange(m_checked, true))
        return;
    std::optional<Problem> problem;
    const std::unique_ptr<HistoryStore> store =
        HistoryStore::open(m_file, HistoryStore::systemClock, problem);
    // A history that already holds runs is left alone, as is one that cannot be opened or written;
    // nothing is reported and the callback is not called.
    if (!store || store->isReadOnly() || !store->runs().isEmpty())
        return;
    m_host.lockWindow(true);
    m_host.setRunning(this);
    const QString file = m_file;
    m_worker.start([this, file](WorkerThread &thread) {
        const QDateTime today = HistoryStore::systemClock();
        for (const int day : Days) {
            DemoSiteOptions options;
            options.day = day;
            DemoSite site(options);
            // A site that does not start ends the whole fill; the runs recorded for earlier days
            // stay.
            if (!site.start())
                return;
            for (const HarvestQuery &query : demonstrationQueries()) {
                if (thread.context().cancelRequested())
                    return;
                const QDateTime started = today.addDays(day);
                // The recorder's clock is fixed at the run's start, so that the run is stored
                // under its demonstration day and not the present time. A day of -7 would date it
                // a week back.
                HistoryRecorder recorder(
                    file, RunStart::of(query, site.baseUrl(), Parallel, started),
                    [started] { return started; }, problemText);
                ForwardingListener shown(thread, *this, &recorder);
                shown.pageTextChanged(u"Preparing the demonstration history: %1, day %2"_s
                                          .arg(KindDescription::of(query.kind).tableName)
                                          .arg(day));
                // Linked to the worker's context, so that a cancel reaches a harvest under way;
                // the check above covers the time between two harvests.
                RunContext context(&thread.context());
                const RunOutcome outcome =
                    HarvestRun(query, site.baseUrl(), context, RunOptions{Parallel, 0, {}}).run(shown);
                recorder.runEnded(outcome);
            }
        }
    });
}

void DemoHistory::fillFinished()
{
    m_host.lockWindow(false);
    m_host.setRunning(nullptr);
    HarvestRun::showEnded(*this);
    // Called last, when the window is unlocked and this object is no longer registered as the
    // running work.
    m_filled();
}

void DemoHistory::rowReady(const HarvestRow &)
{
    // The rows went to the history as they came.
}

void DemoHistory::requestCancel()
{
    m_worker.requestCancel();
}

void DemoHistory::stopAndWait()
{
    m_worker.stop();
}
