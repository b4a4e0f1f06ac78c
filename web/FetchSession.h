#pragma once

#include "ProxySetting.h"

#include <QByteArray>
#include <QHash>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <vector>

// What the fetches of one run share so that the run stays polite: at most
// `perHost` requests to one host at a time, their starts spaced by `spacing`,
// and connections kept alive between calls; and the proxy they go through. Cookies are not shared: every call
// keeps its own cookie engine. Thread-safe; it must outlive every call using it.
class FetchSession
{
public:
    FetchSession(int perHost, std::chrono::milliseconds spacing, ProxySetting proxy = {});
    ~FetchSession();
    FetchSession(const FetchSession &) = delete;
    FetchSession &operator=(const FetchSession &) = delete;

    int perHost() const { return m_perHost; }
    const ProxySetting &proxy() const { return m_proxy; }

    // Takes one of the host's places once one is free and its start is due;
    // false when giveUp turned true first (it is asked again every few ms).
    bool enter(const QByteArray &host, const std::function<bool()> &giveUp);
    void leave(const QByteArray &host);

    // A libcurl multi handle that no other call uses meanwhile; its connection
    // cache is what lets a later call reuse a kept-alive connection.
    void *borrowConnections();
    void returnConnections(void *multi);

private:
    struct HostState
    {
        int inFlight = 0;
        std::chrono::steady_clock::time_point nextStart;
    };

    const int m_perHost;
    const std::chrono::milliseconds m_spacing;
    const ProxySetting m_proxy;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    QHash<QByteArray, HostState> m_hosts;
    std::vector<void *> m_idleMultis;
};
