/*
 * Turns each listener call into a closure that carries its argument by value and is posted through
 * the WorkerThread, so the caller's strings and rows may be gone when it runs. Rows take one extra
 * step first: the recorder gets them directly, before the post. The thread, listener and recorder
 * are borrowed, not owned, and must outlive their use here.
 */
#pragma once

#include "HarvestListener.h"
#include "RunRecorder.h"
#include "Worker.h"

// Hands each of a run's calls to a listener on the worker's starting thread; a recorder, when
// given, hears of each row on the worker's thread.
class ForwardingListener : public HarvestListener
{
public:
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
        // Captures the listener itself, not this object, so a posted call needs only the listener
        // to be still alive when it runs.
        m_thread.post([&listener = m_listener, call] { call(listener); });
    }

    WorkerThread &m_thread;
    HarvestListener &m_listener;
    RunRecorder *m_recorder;
};
