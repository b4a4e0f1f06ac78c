#pragma once

#include "DemoWorld.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class RequestInterceptor;

struct DemoSiteOptions
{
    quint64 seed = DemoWorld::DefaultSeed;
    // The world this many days after today's (before, when negative).
    int day = 0;
    int latencyMs = 0;
    // A random 0..jitterMs more before every response, so that responses overtake each other.
    int jitterMs = 0;
    // Body of version.php; empty: the program's own version, so that no notice shows.
    QString versionText;
    // Body of versionMessage.php; empty: no message.
    QString versionMessage;
    // Pages go compressed (br or gzip) to a client that asks for it; otherwise always as they are.
    bool compress = false;
};

// One request as the site received it.
struct DemoRequest
{
    QString target; // path and query exactly as sent, still percent-encoded
    QString userAgent;
    qint64 receivedMs = 0; // when it arrived, in ms of a steady clock
    int remotePort = 0;    // the client's end of the connection: equal for a reused connection
};

// The demonstration site: the statistics site and the maker's site, served by
// cpp-httplib on 127.0.0.1 from a thread of its own. Every setter is thread-safe and
// takes effect with the next request; FaultInjectingDemoSite adds faults on demand.
class DemoSite
{
public:
    explicit DemoSite(DemoSiteOptions options = {});
    virtual ~DemoSite();
    DemoSite(const DemoSite &) = delete;
    DemoSite &operator=(const DemoSite &) = delete;

    // Listens on 127.0.0.1:port, or on a free port when port is 0. False when the port is taken.
    bool start(quint16 port = 0);
    // Ends the waits of stalls and latency, then closes the server.
    void stop();
    bool isRunning() const;
    quint16 port() const;
    // "http://127.0.0.1:PORT", no trailing "/".
    QString baseUrl() const;
    const DemoWorld &world() const;

    // Delay before every response.
    void setLatency(int ms);
    // A random 0..ms added to each response's delay.
    void setJitter(int ms);
    // See DemoSiteOptions::compress.
    void setCompression(bool on);

    // Requests being answered at this moment, and the most at once since the last
    // reset, for one host (the Host header, e.g. "127.0.0.1:8080") or, empty, over all hosts.
    int requestsInFlight(const QString &host = {}) const;
    int mostRequestsInFlight(const QString &host = {}) const;
    void resetMostRequestsInFlight();

    void setVersionText(const QString &text);
    void setVersionMessage(const QString &message);
    QString versionText() const;
    QString versionMessage() const;

    // The bytes of the responses sent so far, status line and headers included, as they went
    // on the wire (compressed where they were).
    qint64 bytesSent() const;

    // Targets of the requests received so far, oldest first.
    QStringList requestLog() const;
    QList<DemoRequest> requests() const;
    void clearRequestLog();

protected:
    // Every request, once logged and delayed, goes to the interceptor, which answers it.
    DemoSite(DemoSiteOptions options, std::shared_ptr<RequestInterceptor> interceptor);

private:
    class Server;
    std::unique_ptr<Server> m_server;
};
