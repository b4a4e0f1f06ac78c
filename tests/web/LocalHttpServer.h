#pragma once

#include "LoopbackServerThread.h"

#include <QString>

#include <httplib.h>

#include <mutex>
#include <optional>
#include <string>
#include <vector>

// A real HTTP server on 127.0.0.1 for the fetching tests. It listens on a free port
// from construction on and logs every request before it is routed.
class LocalHttpServer
{
public:
    struct Request
    {
        std::string target;
        std::string version;
        std::string userAgent;
        std::string cacheControl;
        std::string pragma;
        std::string cookie;
    };

    LocalHttpServer();
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer &) = delete;
    LocalHttpServer &operator=(const LocalHttpServer &) = delete;

    // Routes must be added before the first request arrives.
    httplib::Server &routes() { return m_server; }
    QString url(const QString &pathAndQuery) const;
    std::vector<Request> requests() const;
    std::vector<std::string> userAgents() const;

    // Blocks a handler until the server shuts down.
    void holdUntilShutdown();

private:
    httplib::Server m_server;
    mutable std::mutex m_mutex;
    std::vector<Request> m_requests;
    // Last, so that it stops before the log it writes to goes.
    std::optional<LoopbackServerThread> m_running;
};

// A port on 127.0.0.1 where nothing listens, so connections are refused.
int closedPort();
