#pragma once

#include "PageFetcher.h"
#include "Worker.h"

#include <QObject>

#include <functional>

// Reads one page at a time through MyGetContents on a worker, and hands the result to `done`
// on the owner's thread. Starting again, or destroying the fetch, drops the page being read:
// its reading stops at once, so closing a window never waits for a slow site.
class BackgroundFetch : public QObject
{
    Q_OBJECT

public:
    using Done = std::function<void(const FetchResult &)>;

    explicit BackgroundFetch(ProxySetting proxy, QObject *parent = nullptr);

    // Starts reading url, dropping a read still going from an earlier start.
    void start(const QString &url, Done done);
    // From the start until done is called.
    bool isPending() const { return m_pending; }
    // Off: one request a page, no fallback tier after a failed first one.
    void setFallback(bool fallback) { m_fallback = fallback; }

private:
    const ProxySetting m_proxy;
    bool m_fallback = true;
    Worker m_worker;
    quint64 m_generation = 0;
    bool m_pending = false;
};
