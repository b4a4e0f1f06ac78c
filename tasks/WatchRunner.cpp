#include "WatchRunner.h"

#include "HarvestListener.h"
#include "HarvestRun.h"
#include "WatchStore.h"

#include <QUuid>

using namespace Qt::StringLiterals;

namespace {

// One watch's harvest as its listener and recorder hear it: the rows go to the history only,
// and the page text names the watch.
class WatchListener : public HarvestListener
{
public:
    WatchListener(HarvestListener &shown, RunRecorder &recorder, const QString &watch)
        : m_shown(shown), m_recorder(recorder), m_prefix(watch + u": "_s)
    {
    }

    qint64 rows() const { return m_rows; }

    void pageTextChanged(const QString &text) override
    {
        m_shown.pageTextChanged(text.isEmpty() ? text : m_prefix + text);
    }
    void itemTextChanged(const QString &text) override { m_shown.itemTextChanged(text); }
    void progressStarted(int maximum) override { m_shown.progressStarted(maximum); }
    void progressChanged(int position) override { m_shown.progressChanged(position); }
    void progressStopped() override { m_shown.progressStopped(); }
    void rowReady(const HarvestRow &row) override
    {
        m_recorder.rowHarvested(row);
        ++m_rows;
    }
    void siteWaitChanged(int seconds) override { m_shown.siteWaitChanged(seconds); }

private:
    HarvestListener &m_shown;
    RunRecorder &m_recorder;
    const QString m_prefix;
    qint64 m_rows = 0;
};

// The first reason stands; what fails after it follows from it.
void keepFirst(std::optional<Problem> &first, const Problem &problem)
{
    if (!first)
        first = problem;
}

// A watch of several searches ends as the worst of them.
RunState worse(RunState a, RunState b)
{
    for (const RunState state : {RunState::ConnectionFailure, RunState::Aborted}) {
        if (a == state || b == state)
            return state;
    }
    return a;
}

} // namespace

WatchRunner::WatchRunner(Setup setup)
    : m_setup(std::move(setup)), m_claimant(QUuid::createUuid().toString(QUuid::WithoutBraces))
{
}

WatchesOutcome WatchRunner::run(const QList<Watch> &watches, bool onlyWhenDue, RunContext &whole,
                                HarvestListener &listener)
{
    WatchesOutcome outcome;
    const Result<std::unique_ptr<HistoryConnection>> connection =
        HistoryConnection::open(m_setup.history.database, m_setup.history.clock, m_setup.history.access);
    if (!connection) {
        outcome.notRecorded = connection.error();
        return outcome;
    }
    if ((*connection)->isReadOnly()) {
        outcome.notRecorded = (*connection)->newerHistory();
        return outcome;
    }
    WatchStore store(**connection);
    for (const Watch &watch : watches) {
        if (whole.cancelRequested()) {
            outcome.aborted = true;
            break;
        }
        outcome.watches.append(runWatch(store, watch, onlyWhenDue, whole, listener, outcome));
    }
    return outcome;
}

WatchResult WatchRunner::runWatch(WatchStore &store, const Watch &watch, bool onlyWhenDue, RunContext &whole,
                                  HarvestListener &listener, WatchesOutcome &outcome)
{
    WatchResult result;
    result.name = watch.name;
    const Result<bool> claimed = store.claimWatch(watch.id, m_claimant, onlyWhenDue);
    if (!claimed)
        keepFirst(outcome.notRecorded, claimed.error());
    if (!claimed || !*claimed)
        return result;
    const QDateTime started = m_setup.history.clock();
    RunState state = RunState::Done;
    for (const HarvestQuery &harvest : watch.harvests()) {
        RunStart start = RunStart::of(harvest, watch.site, watch.parallel, m_setup.history.clock());
        start.watch = watch.name;
        HistoryRecorder recorder(m_setup.history.database, start, m_setup.history.clock, m_setup.wording);
        WatchListener shown(listener, recorder, watch.name);
        RunContext context(&whole);
        const RunOutcome ended =
            HarvestRun(harvest, watch.site, context, watch.runOptions(m_setup.proxy)).run(shown);
        recorder.runEnded(ended);
        HarvestRun::showEnded(shown);
        result.rows += shown.rows();
        state = worse(state, runStateOf(ended.end));
        if (ended.end == RunEnd::ConnectionFailed && ended.problem && result.message.isEmpty())
            result.message = m_setup.wording(*ended.problem);
        if (const std::optional<Problem> notRecorded = recorder.problem())
            keepFirst(outcome.notRecorded, *notRecorded);
        if (whole.cancelRequested())
            break;
    }
    outcome.connectionFailed = outcome.connectionFailed || state == RunState::ConnectionFailure;
    outcome.aborted = outcome.aborted || state == RunState::Aborted;
    if (const Result<> finished = store.finishWatch(watch.id, m_claimant, started, state); !finished)
        keepFirst(outcome.notRecorded, finished.error());
    result.state = state;
    return result;
}
