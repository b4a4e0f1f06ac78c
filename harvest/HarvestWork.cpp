#include "HarvestWork.h"

#include "HarvestListener.h"
#include "HarvestRun.h"
#include "RunRecorder.h"

namespace {

// Hands each of the run's calls to the listener on the worker's starting thread.
class ForwardingListener : public HarvestListener
{
public:
    // The recorder, when given, hears of each row on the worker's thread.
    ForwardingListener(WorkerThread &thread, HarvestListener &listener, RunRecorder *recorder)
        : m_thread(thread), m_listener(listener), m_recorder(recorder)
    {
    }

    void pageTextChanged(const QString &text) override
    {
        forward([text](HarvestListener &to) { to.pageTextChanged(text); });
    }
    void itemTextChanged(const QString &text) override
    {
        forward([text](HarvestListener &to) { to.itemTextChanged(text); });
    }
    void progressStarted(int maximum) override
    {
        forward([maximum](HarvestListener &to) { to.progressStarted(maximum); });
    }
    void progressChanged(int position) override
    {
        forward([position](HarvestListener &to) { to.progressChanged(position); });
    }
    void progressStopped() override
    {
        forward([](HarvestListener &to) { to.progressStopped(); });
    }
    void rowReady(const HarvestRow &row) override
    {
        if (m_recorder)
            m_recorder->rowHarvested(row);
        forward([row](HarvestListener &to) { to.rowReady(row); });
    }
    void siteWaitChanged(int seconds) override
    {
        forward([seconds](HarvestListener &to) { to.siteWaitChanged(seconds); });
    }

private:
    template <typename Call> void forward(Call call)
    {
        m_thread.post([&listener = m_listener, call] { call(listener); });
    }

    WorkerThread &m_thread;
    HarvestListener &m_listener;
    RunRecorder *m_recorder;
};

} // namespace

Worker::Work harvestWork(const HarvestQuery &query, const QString &baseUrl, RunOptions options,
                         HarvestListener &listener, RunRecorder *recorder)
{
    return [query, baseUrl, options, &listener, recorder](WorkerThread &thread) {
        ForwardingListener forwarding(thread, listener, recorder);
        const RunOutcome outcome = HarvestRun(query, baseUrl, thread.context(), options).run(forwarding);
        if (recorder)
            recorder->runEnded(outcome);
    };
}
