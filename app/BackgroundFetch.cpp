/*
 * Runs one page read at a time on a worker and posts the result back to the owner's thread. Each
 * start takes a new generation number, by which a result posted for an earlier start is recognised
 * and discarded.
 */
#include "BackgroundFetch.h"

BackgroundFetch::BackgroundFetch(ProxySetting proxy, QObject *parent)
    : QObject(parent), m_proxy(std::move(proxy))
{
}

void BackgroundFetch::start(const QString &url, Done done)
{
    // A read still going is dropped: its reading stops at once and its page is not handed on.
    const quint64 generation = ++m_generation;
    m_worker.stop();
    m_pending = true;
    m_worker.start([this, generation, url, done = std::move(done)](WorkerThread &thread) {
        const RunContext &context = thread.context();
        FetchControl control;
        control.proxy = m_proxy;
        control.fallback = m_fallback;
        control.dropped = [&context] { return context.cancelRequested(); };
        FetchResult result = MyGetContents(url, context, control);
        if (result.dropped)
            return;
        thread.post([this, generation, done, result = std::move(result)] {
            // A result may already be posted when the next start comes: posted as generation 1, it
            // finds m_generation at 2 and is ignored.
            if (generation != m_generation)
                return;
            // Cleared before the call, because done may start the next read, whose pending flag
            // would otherwise be wiped.
            m_pending = false;
            done(result);
        });
    });
}
