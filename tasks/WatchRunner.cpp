/*
 * Runs a list of watches one after another, recording their harvests, checking finished runs for
 * alerts and handing those to the delivery channels. run opens the history and returns at once if
 * it cannot be written; runWatch claims a watch, harvests its searches, finishes the claim and
 * then calls deliver. All of them add to one WatchesOutcome, which keeps the first recording
 * problem and whose flags are only ever turned on. Between claiming a watch and finishing it there
 * must be no early return, or the claim would stay unfinished.
 */
#include "WatchRunner.h"

#include "AlertCheck.h"
#include "AlertRules.h"
#include "AlertStore.h"
#include "HarvestListener.h"
#include "HarvestRun.h"
#include "RunReader.h"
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
        // An empty text goes on without the prefix so that it stays empty; "Page 3" of a watch
        // named cats becomes "cats: Page 3".
        m_shown.pageTextChanged(text.isEmpty() ? text : m_prefix + text);
    }
    void itemTextChanged(const QString &text) override { m_shown.itemTextChanged(text); }
    void progressStarted(int maximum) override { m_shown.progressStarted(maximum); }
    void progressChanged(int position) override { m_shown.progressChanged(position); }
    void progressStopped() override { m_shown.progressStopped(); }
    void rowReady(const HarvestRow &row) override
    {
        m_recorder.rowHarvested(row);
        // Counts what was harvested, whatever the recorder made of the row.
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

// The watch's rules that this program reads; a rule it cannot read (a newer program's) is left out.
QList<AlertRule> readableRules(const Watch &watch)
{
    QList<AlertRule> rules;
    for (const QString &text : watch.alertRules) {
        // A rule written twice is kept once, so that it is not checked twice.
        if (const Result<AlertRule> rule = AlertRules::read(text, watch.kind); rule && !rules.contains(*rule))
            rules.append(*rule);
    }
    return rules;
}

// A watch of several searches ends as the worst of them.
RunState worse(RunState a, RunState b)
{
    // The order of this list is the ranking: a connection failure outranks an abort, whichever
    // argument holds it. When neither state occurs, the first argument is returned.
    for (const RunState state : {RunState::ConnectionFailure, RunState::Aborted}) {
        if (a == state || b == state)
            return state;
    }
    return a;
}

} // namespace

// The random claimant id is drawn once per runner and used for both claiming and finishing, which
// tells this runner's claims from another's.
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
    for (const Watch &watch : watches) {
        // Asked before each watch, so a cancelled pass keeps the results of the watches already
        // run.
        if (whole.cancelRequested()) {
            outcome.aborted = true;
            break;
        }
        outcome.watches.append(runWatch(**connection, watch, onlyWhenDue, whole, listener, outcome));
    }
    return outcome;
}

WatchResult WatchRunner::runWatch(HistoryConnection &connection, const Watch &watch, bool onlyWhenDue,
                                  RunContext &whole, HarvestListener &listener, WatchesOutcome &outcome)
{
    WatchResult result;
    result.name = watch.name;
    WatchStore store(connection);
    // There are three answers: a problem, which is noted; false, which is passed over silently;
    // and true, which alone lets the watch run. The first two return a result with little more
    // than the name.
    const Result<bool> claimed = store.claimWatch(watch.id, m_claimant, onlyWhenDue);
    if (!claimed)
        keepFirst(outcome.notRecorded, claimed.error());
    if (!claimed || !*claimed)
        return result;
    // Taken before the first harvest, so finishWatch gets the time the watch began, however long
    // its searches take.
    const QDateTime started = m_setup.history.clock();
    RunState state = RunState::Done;
    QString runner;
    QList<RunAlerts> fired;
    for (const HarvestQuery &harvest : watch.harvests()) {
        RunStart start = RunStart::of(harvest, watch.site, watch.parallel, m_setup.history.clock());
        start.watch = watch.name;
        runner = start.runner();
        // Each search has its own recorder, listener and context, and so becomes a run of its own
        // in the history.
        HistoryRecorder recorder(m_setup.history.database, start, m_setup.history.clock, m_setup.wording);
        WatchListener shown(listener, recorder, watch.name);
        RunContext context(&whole);
        RunOptions options = watch.runOptions(m_setup.proxy);
        options.wording = m_setup.runWording;
        const RunOutcome ended = HarvestRun(harvest, watch.site, context, options).run(shown);
        // The recorder must hear of the end before its problem and recordedRun are asked for
        // below.
        recorder.runEnded(ended);
        HarvestRun::showEnded(shown, m_setup.runWording);
        result.rows += shown.rows();
        state = worse(state, runStateOf(ended.end));
        // Only the first connection failure with a problem gives the message; later ones leave it
        // as it is.
        if (ended.end == RunEnd::ConnectionFailed && ended.problem && result.message.isEmpty())
            result.message = m_setup.wording(*ended.problem);
        if (const std::optional<Problem> notRecorded = recorder.problem())
            keepFirst(outcome.notRecorded, *notRecorded);
        // Alerts are checked only for a run that was both recorded and Done, so an aborted or
        // failed harvest raises none.
        if (const std::optional<qint64> run = recorder.recordedRun();
            run && runStateOf(ended.end) == RunState::Done) {
            result.doneRuns.append(*run);
            const Result<RunAlerts> alerts = checkRun(connection, watch, *run);
            if (!alerts)
                keepFirst(outcome.notRecorded, alerts.error());
            else if (!alerts->alerts.isEmpty())
                fired.append(*alerts);
        }
        // Stands after the recording and the alert check, so the search just ended is dealt with
        // in full and only the remaining ones are skipped.
        if (whole.cancelRequested())
            break;
    }
    // Counts alerts and not runs: two runs with 3 and 1 alerts add 4.
    for (const RunAlerts &run : std::as_const(fired))
        result.alerts += run.alerts.size();
    outcome.connectionFailed = outcome.connectionFailed || state == RunState::ConnectionFailure;
    outcome.aborted = outcome.aborted || state == RunState::Aborted;
    // The watch is finished before anything is delivered, so a failed delivery cannot change the
    // state stored for it.
    if (const Result<> finished = store.finishWatch(watch.id, m_claimant, started, state); !finished)
        keepFirst(outcome.notRecorded, finished.error());
    result.state = state;
    // runner is empty when the watch had no searches. An empty fired does not prevent the call,
    // since deliveries that failed earlier may still be waiting.
    if (!runner.isEmpty())
        deliver(connection, watch.name, runner, fired, result, outcome);
    return result;
}

// Reads the run back, checks it against the readable rules and stores the alerts before returning
// them. If storing fails the caller gets the problem instead, so alerts that were not kept are not
// sent either.
Result<RunAlerts> WatchRunner::checkRun(HistoryConnection &connection, const Watch &watch, qint64 run)
{
    const Result<RunSummary> recorded = RunReader(connection).run(run);
    if (!recorded)
        return failure(recorded.error());
    return AlertCheck::check(connection, readableRules(watch), *recorded, m_setup.history.clock())
        .and_then([&](QList<Alert> alerts) -> Result<RunAlerts> {
            if (Result<> kept = AlertStore(connection).addAlerts(alerts); !kept)
                return failure(kept.error());
            return RunAlerts{watch.name, run, std::move(alerts)};
        });
}

void WatchRunner::deliver(HistoryConnection &connection, const QString &watch, const QString &runner,
                          const QList<RunAlerts> &fired, WatchResult &result, WatchesOutcome &outcome)
{
    AlertDelivery *delivery = m_setup.delivery;
    // Without a delivery the alerts are still stored and counted, but nothing is sent or tried
    // again.
    if (!delivery)
        return;
    AlertStore store(connection);
    const auto kept = [&outcome](const Result<> &done) {
        if (!done)
            keepFirst(outcome.notRecorded, done.error());
    };
    const auto told = [&](const ChannelOutcome &failed) {
        result.undelivered.append(AlertChannelDescription::of(failed.channel).caption + u": "_s +
                                  failed.reason);
        outcome.deliveryFailed = true;
    };
    const auto noted = [&result](const RunDelivery &delivered) {
        for (const ChannelOutcome &sent : delivered.outcomes) {
            if (!sent.note.isEmpty())
                result.notes.append(AlertChannelDescription::of(sent.channel).caption + u": "_s + sent.note);
        }
    };
    // What failed after an earlier run goes again through the channel that failed, with that run's alerts.
    const Result<QList<AlertStore::FailedDelivery>> pending = store.failedDeliveries(watch, runner);
    if (!pending)
        keepFirst(outcome.notRecorded, pending.error());
    // Each entry is a copy because its reason and time are rewritten below before it is stored
    // again.
    for (AlertStore::FailedDelivery failed : pending.value_or(QList<AlertStore::FailedDelivery>{})) {
        const Result<QList<Alert>> alerts = store.alertsOfRun(failed.run);
        if (!alerts) {
            keepFirst(outcome.notRecorded, alerts.error());
            continue;
        }
        // A channel no longer known has nothing to try again.
        const std::optional<AlertChannel> channel = AlertChannelDescription::fromWord(failed.channel);
        // For an unknown channel the empty RunDelivery has no failed channels, so the entry is
        // forgotten just as after a success.
        const RunDelivery again =
            channel ? delivery->deliver({watch, failed.run, *alerts}, {*channel}) : RunDelivery{};
        noted(again);
        if (again.failedChannels().isEmpty()) {
            kept(store.forgetFailedDelivery(failed));
            continue;
        }
        // Only one channel was asked, so the first outcome is the one that failed.
        told(again.outcomes.constFirst());
        failed.reason = again.outcomes.constFirst().reason;
        failed.failed = m_setup.history.clock();
        kept(store.keepFailedDelivery(failed));
    }
    // New alerts go out after the pending list was read, so a delivery that fails here is not
    // tried again in the same pass.
    for (const RunAlerts &run : fired) {
        const RunDelivery delivered = delivery->deliver(run, delivery->channels());
        noted(delivered);
        for (const ChannelOutcome &sent : delivered.outcomes) {
            if (sent.end != ChannelOutcome::End::Failed)
                continue;
            told(sent);
            // One entry is kept for each failed channel: if one of three fails, only that one is
            // tried again. The runner is stored too, because failedDeliveries looks entries up by
            // watch and runner.
            kept(store.keepFailedDelivery({watch, run.run, AlertChannelDescription::of(sent.channel).word,
                                           runner, sent.reason, m_setup.history.clock()}));
        }
    }
}
