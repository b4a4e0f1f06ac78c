#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

// Runs a configured httplib::Server on a free port of 127.0.0.1 in a thread of its own
// until destroyed. Handlers that stall wait in holdUntilShutdown, which the destructor
// ends before it stops the server.
class LoopbackServerThread
{
public:
    explicit LoopbackServerThread(httplib::Server &server) : m_server(server)
    {
        m_port = m_server.bind_to_any_port("127.0.0.1");
        if (m_port <= 0)
            throw std::runtime_error("no free port on 127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        // stop() does nothing until the server runs, and would then leave it running.
        while (!m_server.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    ~LoopbackServerThread()
    {
        {
            std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_shutdown.notify_all();
        m_server.stop();
        m_thread.join();
    }

    LoopbackServerThread(const LoopbackServerThread &) = delete;
    LoopbackServerThread &operator=(const LoopbackServerThread &) = delete;

    int port() const { return m_port; }

    // Blocks a handler until the server shuts down, or at most `limit`.
    void holdUntilShutdown(std::chrono::milliseconds limit = std::chrono::hours(1))
    {
        std::unique_lock lock(m_mutex);
        m_shutdown.wait_for(lock, limit, [this] { return m_stopping; });
    }

private:
    httplib::Server &m_server;
    int m_port = -1;
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_shutdown;
    bool m_stopping = false;
};
