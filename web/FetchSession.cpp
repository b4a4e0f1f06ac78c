/*
 * Limits how many requests run against a host and how closely they start, and keeps idle libcurl
 * handles for reuse. Each successful enter needs one leave, and borrowed handles must be back
 * before destruction, which frees only idle ones. One mutex guards both.
 */
#include "FetchSession.h"

#include <curl/curl.h>

#include <algorithm>

namespace {

// How often a waiting call looks at its giveUp condition.
constexpr std::chrono::milliseconds PollInterval{10};

} // namespace

FetchSession::FetchSession(int perHost, std::chrono::milliseconds spacing, ProxySetting proxy)
    : m_perHost(std::max(1, perHost)), m_spacing(std::max(std::chrono::milliseconds(0), spacing)),
      m_proxy(std::move(proxy))
{
}

FetchSession::~FetchSession()
{
    for (void *multi : m_idleMultis)
        curl_multi_cleanup(static_cast<CURLM *>(multi));
}

bool FetchSession::enter(const QByteArray &host, const std::function<bool()> &giveUp)
{
    using Clock = std::chrono::steady_clock;
    std::unique_lock lock(m_mutex);
    for (;;) {
        // giveUp runs with the mutex held, so it must not call enter or leave itself.
        if (giveUp && giveUp())
            return false;
        // Looked up again each round, because the wait releases the lock and another thread's
        // insertion may move the entries.
        HostState &state = m_hosts[host];
        const auto now = Clock::now();
        if (state.inFlight < m_perHost && now >= state.nextStart) {
            ++state.inFlight;
            state.nextStart = now + m_spacing;
            return true;
        }
        const auto wake =
            state.inFlight < m_perHost ? std::min(state.nextStart, now + PollInterval) : now + PollInterval;
        m_changed.wait_until(lock, wake);
    }
}

void FetchSession::leave(const QByteArray &host)
{
    {
        const std::lock_guard lock(m_mutex);
        HostState &state = m_hosts[host];
        state.inFlight = std::max(0, state.inFlight - 1);
    }
    // Waiters for different hosts share this condition, so waking just one could wake the wrong
    // one.
    m_changed.notify_all();
}

void *FetchSession::borrowConnections()
{
    {
        const std::lock_guard lock(m_mutex);
        if (!m_idleMultis.empty()) {
            void *multi = m_idleMultis.back();
            m_idleMultis.pop_back();
            return multi;
        }
    }
    return curl_multi_init();
}

void FetchSession::returnConnections(void *multi)
{
    if (!multi)
        return;
    const std::lock_guard lock(m_mutex);
    m_idleMultis.push_back(multi);
}
