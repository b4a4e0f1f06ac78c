#include "HarvestWork.h"

#include "HarvestListener.h"
#include "HarvestRun.h"

namespace {

// Hands each of the run's calls to the listener on the worker's starting thread.
class ForwardingListener : public HarvestListener
{
public:
    ForwardingListener(WorkerThread &thread, HarvestListener &listener)
        : m_thread(thread), m_listener(listener)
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
};

} // namespace

Worker::Work harvestWork(const HarvestQuery &query, const QString &baseUrl, RunOptions options,
                         HarvestListener &listener)
{
    return [query, baseUrl, options, &listener](WorkerThread &thread) {
        ForwardingListener forwarding(thread, listener);
        HarvestRun(query, baseUrl, thread.context(), options).run(forwarding);
    };
}
