#include "LocalHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

LocalHttpServer::LocalHttpServer()
{
    m_server.set_keep_alive_max_count(1);
    m_server.set_pre_routing_handler([this](const httplib::Request &req, httplib::Response &) {
        std::lock_guard lock(m_mutex);
        m_requests.push_back({req.target, req.version, req.get_header_value("User-Agent"),
                              req.get_header_value("Cache-Control"), req.get_header_value("Pragma"),
                              req.get_header_value("Cookie")});
        return httplib::Server::HandlerResponse::Unhandled;
    });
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
    const int sock = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = -1;
    if (::bind(sock, reinterpret_cast<sockaddr *>(&address), length) == 0 &&
        ::getsockname(sock, reinterpret_cast<sockaddr *>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    ::close(sock);
    if (port <= 0)
        throw std::runtime_error("no free port on 127.0.0.1");
    return port;
}
