/*
 * Serves a test's routes from a real loopback server and records each request before routing. The
 * constructor sets up the recording and then starts the server. Requests arrive on the server's
 * threads while the test reads the log, so m_mutex guards it.
 */
#include "LocalHttpServer.h"

#include "FreeLoopbackPort.h"

#include <stdexcept>

LocalHttpServer::LocalHttpServer()
{
    // One request per connection, so a client has to connect again for the next.
    m_server.set_keep_alive_max_count(1);
    m_server.set_pre_routing_handler([this](const httplib::Request &req, httplib::Response &) {
        std::lock_guard lock(m_mutex);
        m_requests.push_back({req.target, req.version, req.get_header_value("User-Agent"),
                              req.get_header_value("Cache-Control"), req.get_header_value("Pragma"),
                              req.get_header_value("Cookie")});
        // Unhandled passes the request on to the test's routes.
        return httplib::Server::HandlerResponse::Unhandled;
    });
    // Started last, so that the settings and the recording are in place before a request can
    // arrive.
    m_running.emplace(m_server);
}

LocalHttpServer::~LocalHttpServer() = default;

QString LocalHttpServer::url(const QString &pathAndQuery) const
{
    return QStringLiteral("http://127.0.0.1:") + QString::number(m_running->port()) + pathAndQuery;
}

std::vector<LocalHttpServer::Request> LocalHttpServer::requests() const
{
    std::lock_guard lock(m_mutex);
    return m_requests;
}

std::vector<std::string> LocalHttpServer::userAgents() const
{
    std::vector<std::string> agents;
    // Walks the copy that requests() made under its lock; locking here as well would deadlock.
    for (const Request &request : requests())
        agents.push_back(request.userAgent);
    return agents;
}

void LocalHttpServer::holdUntilShutdown()
{
    m_running->holdUntilShutdown();
}

int closedPort()
{
    const int port = freeLoopbackPort();
    if (port <= 0)
        throw std::runtime_error("no free port on 127.0.0.1");
    return port;
}
