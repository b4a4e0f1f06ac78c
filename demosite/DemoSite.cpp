#include "DemoSite.h"

#include "ConnectionDropper.h"
#include "FaultTable.h"
#include "SiteRouter.h"

#include <httplib.h>

#include <QHash>
#include <QMap>
#include <QRandomGenerator>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

const QString OwnVersion = QString::fromLatin1(VANTOREL_VERSION);

constexpr size_t FillerChunk = 64 * 1024;
// Enough server threads for eight kept-alive connections of a run and a few more clients.
constexpr size_t ServerThreads = 24;

struct Throttle
{
    int status = 0;
    QString retryAfter;
    int remaining = 0; // 0: every request
};

struct InFlight
{
    int now = 0;
    int most = 0;
};

qint64 steadyMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::string toStd(const QByteArray &bytes)
{
    return std::string(bytes.constData(), size_t(bytes.size()));
}

// The target of the next redirect hop: the original target with "__hop=N" at its end.
QByteArray nextHop(const QByteArray &target, int hop)
{
    QByteArray original = target;
    const qsizetype mark = original.indexOf("__hop=");
    if (mark > 0)
        original.truncate(mark - 1);
    return original + (original.contains('?') ? '&' : '?') + "__hop=" + QByteArray::number(hop);
}

int currentHop(const QByteArray &target)
{
    const qsizetype mark = target.indexOf("__hop=");
    return mark < 0 ? 0 : target.mid(mark + 6).toInt();
}

QByteArray fillerMarkup()
{
    QByteArray line = "<p>PinRank filler line for an oversized page.</p>\n";
    return line.repeated(int(FillerChunk / size_t(line.size())) + 1).left(qsizetype(FillerChunk));
}

} // namespace

class DemoSite::Server
{
public:
    explicit Server(DemoSiteOptions options);

    bool start(quint16 port);
    void stop();

    const DemoWorld *m_world = nullptr;
    std::unique_ptr<DemoWorld> m_ownWorld;
    FaultTable m_faults;
    std::atomic<int> m_latencyMs{0};
    std::atomic<int> m_jitterMs{0};
    std::atomic<bool> m_running{false};
    std::atomic<int> m_port{0};

    mutable std::mutex m_mutex; // guards the texts and the log
    QString m_versionText;
    QString m_versionMessage;
    QList<DemoRequest> m_log;
    QMap<QString, Throttle> m_throttles; // by target prefix
    QHash<QString, InFlight> m_inFlight; // by Host header

private:
    // The status and Retry-After of a throttle that answers this request, if any.
    std::optional<Throttle> takeThrottle(const QString &target);
    void enter(const QString &host);
    void leave(const QString &host);
    httplib::Server::HandlerResponse handle(const httplib::Request &request, httplib::Response &response);
    void record(const httplib::Request &request);
    void pause(int ms);
    void serve(const QByteArray &target, const FaultSet &faults, httplib::Response &response);
    void sendStalled(const QByteArray &body, const std::string &type, int ms, httplib::Response &response);
    static void sendOversized(qint64 bytes, httplib::Response &response);

    httplib::Server m_http;
    std::thread m_thread;
    std::atomic<bool> m_listenEnded{false};
    std::unique_ptr<SiteRouter> m_router;
    std::mutex m_waitMutex;
    std::condition_variable m_wake;
    bool m_stopping = false;
};

DemoSite::Server::Server(DemoSiteOptions options)
    : m_latencyMs(options.latencyMs), m_jitterMs(options.jitterMs),
      m_versionText(options.versionText.isEmpty() ? OwnVersion : options.versionText),
      m_versionMessage(options.versionMessage)
{
    if (options.seed == DemoWorld::DefaultSeed) {
        m_world = &DemoWorld::instance();
    } else {
        m_ownWorld = std::make_unique<DemoWorld>(options.seed);
        m_world = m_ownWorld.get();
    }
    // Keep-alive connections left open by a client must not hold up stop() for long.
    m_http.set_keep_alive_timeout(1);
    m_http.set_keep_alive_max_count(1000);
    // Headers and body go out in two writes; on a kept-alive connection Nagle would hold
    // the second for the client's delayed ACK (40 ms).
    m_http.set_tcp_nodelay(true);
    m_http.new_task_queue = [] { return new httplib::ThreadPool(ServerThreads); };
    // The library's default adds SO_REUSEPORT, which would let a second site share a taken port.
    m_http.set_socket_options([](socket_t sock) {
        const int yes = 1;
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    m_http.set_pre_routing_handler([this](const httplib::Request &request, httplib::Response &response) {
        return handle(request, response);
    });
}

bool DemoSite::Server::start(quint16 port)
{
    if (m_running)
        return false;
    const int bound = port == 0 ? m_http.bind_to_any_port("127.0.0.1")
                                : (m_http.bind_to_port("127.0.0.1", port) ? int(port) : -1);
    if (bound <= 0)
        return false;
    m_port = bound;
    m_router = std::make_unique<SiteRouter>(*m_world, u"http://127.0.0.1:%1"_s.arg(bound));
    {
        const std::lock_guard lock(m_waitMutex);
        m_stopping = false;
    }
    m_listenEnded = false;
    m_thread = std::thread([this] {
        m_http.listen_after_bind();
        m_listenEnded = true;
    });
    // stop() only reaches a server whose accept loop runs; the socket already listens, so this is short.
    while (!m_http.is_running() && !m_listenEnded)
        std::this_thread::yield();
    m_running = true;
    return true;
}

void DemoSite::Server::stop()
{
    if (!m_running)
        return;
    {
        const std::lock_guard lock(m_waitMutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    m_http.stop();
    m_thread.join();
    m_running = false;
}

void DemoSite::Server::pause(int ms)
{
    if (ms <= 0)
        return;
    std::unique_lock lock(m_waitMutex);
    m_wake.wait_for(lock, std::chrono::milliseconds(ms), [this] { return m_stopping; });
}

void DemoSite::Server::record(const httplib::Request &request)
{
    DemoRequest entry;
    entry.target = QString::fromUtf8(request.target.data(), qsizetype(request.target.size()));
    entry.userAgent = QString::fromStdString(request.get_header_value("User-Agent"));
    entry.receivedMs = steadyMs();
    entry.remotePort = request.remote_port;
    const std::lock_guard lock(m_mutex);
    m_log.append(entry);
}

httplib::Server::HandlerResponse DemoSite::Server::handle(const httplib::Request &request,
                                                          httplib::Response &response)
{
    record(request);
    const QString host = QString::fromStdString(request.get_header_value("Host"));
    enter(host);
    struct Leave
    {
        Server *server;
        const QString &host;
        ~Leave() { server->leave(host); }
    } leaveAtEnd{this, host};
    const int jitter = m_jitterMs.load();
    pause(m_latencyMs + (jitter > 0 ? int(QRandomGenerator::global()->bounded(jitter + 1)) : 0));
    const QByteArray target = QByteArray::fromStdString(request.target);
    if (const auto throttle = takeThrottle(QString::fromUtf8(target))) {
        const SiteResponse page = SiteRouter::errorPage(throttle->status);
        response.status = page.status;
        if (!throttle->retryAfter.isEmpty())
            response.set_header("Retry-After", throttle->retryAfter.toStdString());
        response.set_content(toStd(page.body), toStd(page.contentType));
        return httplib::Server::HandlerResponse::Handled;
    }
    const FaultSet faults = m_faults.faultsFor(QString::fromUtf8(target));
    if (faults.dropConnection) {
        ConnectionDropper::drop(request.local_port, request.remote_port);
        return httplib::Server::HandlerResponse::Handled;
    }
    const int hop = currentHop(target);
    if (hop < faults.redirectHops) {
        const QByteArray next = nextHop(target, hop + 1);
        response.set_redirect(toStd(u"http://127.0.0.1:%1"_s.arg(m_port.load()).toLatin1() + next));
        return httplib::Server::HandlerResponse::Handled;
    }
    serve(target, faults, response);
    return httplib::Server::HandlerResponse::Handled;
}

std::optional<Throttle> DemoSite::Server::takeThrottle(const QString &target)
{
    const std::lock_guard lock(m_mutex);
    // The longest prefix that matches: map order puts it last.
    auto found = m_throttles.end();
    for (auto it = m_throttles.begin(); it != m_throttles.end(); ++it) {
        if (target.startsWith(it.key()))
            found = it;
    }
    if (found == m_throttles.end() || found->status == 0)
        return std::nullopt;
    Throttle throttle = *found;
    if (found->remaining > 0 && --found->remaining == 0)
        m_throttles.erase(found);
    return throttle;
}

void DemoSite::Server::enter(const QString &host)
{
    const std::lock_guard lock(m_mutex);
    InFlight &count = m_inFlight[host];
    ++count.now;
    count.most = std::max(count.most, count.now);
}

void DemoSite::Server::leave(const QString &host)
{
    const std::lock_guard lock(m_mutex);
    --m_inFlight[host].now;
}

void DemoSite::Server::serve(const QByteArray &target, const FaultSet &faults, httplib::Response &response)
{
    if (faults.oversizedBytes > 0) {
        sendOversized(faults.oversizedBytes, response);
        return;
    }
    SiteResponse page;
    if (faults.errorStatus > 0) {
        page = SiteRouter::errorPage(faults.errorStatus);
    } else {
        std::unique_lock lock(m_mutex);
        const QString versionText = m_versionText;
        const QString versionMessage = m_versionMessage;
        lock.unlock();
        page = m_router->respond(target, versionText, versionMessage);
    }
    if (faults.emptyBody)
        page.body.clear();
    if (faults.zeroBytes)
        page.body.replace("\n", QByteArray("\n\0", 2));
    response.status = page.status;
    const std::string type = toStd(page.contentType);
    if (faults.stallMs > 0)
        sendStalled(page.body, type, faults.stallMs, response);
    else
        response.set_content(toStd(page.body), type);
}

void DemoSite::Server::sendStalled(const QByteArray &body, const std::string &type, int ms,
                                   httplib::Response &response)
{
    const auto text = std::make_shared<std::string>(toStd(body));
    const size_t half = text->size() / 2;
    response.set_content_provider(
        text->size(), type, [this, text, half, ms](size_t offset, size_t length, httplib::DataSink &sink) {
            if (offset == 0 && half > 0) {
                sink.write(text->data(), half);
                pause(ms);
                return true;
            }
            if (offset == 0)
                pause(ms);
            sink.write(text->data() + offset, length);
            return true;
        });
}

void DemoSite::Server::sendOversized(qint64 bytes, httplib::Response &response)
{
    response.status = 200;
    const auto filler = std::make_shared<QByteArray>(fillerMarkup());
    response.set_content_provider(size_t(bytes), "text/html; charset=utf-8",
                                  [filler](size_t, size_t length, httplib::DataSink &sink) {
                                      sink.write(filler->constData(), std::min(length, FillerChunk));
                                      return true;
                                  });
}

DemoSite::DemoSite(DemoSiteOptions options) : m_server(std::make_unique<Server>(std::move(options))) {}

DemoSite::~DemoSite()
{
    stop();
}

bool DemoSite::start(quint16 port)
{
    return m_server->start(port);
}

void DemoSite::stop()
{
    m_server->stop();
}

bool DemoSite::isRunning() const
{
    return m_server->m_running;
}

quint16 DemoSite::port() const
{
    return quint16(m_server->m_port.load());
}

QString DemoSite::baseUrl() const
{
    return u"http://127.0.0.1:%1"_s.arg(port());
}

const DemoWorld &DemoSite::world() const
{
    return *m_server->m_world;
}

void DemoSite::setLatency(int ms)
{
    m_server->m_latencyMs = ms;
}

void DemoSite::setJitter(int ms)
{
    m_server->m_jitterMs = ms;
}

void DemoSite::setThrottle(const QString &targetPrefix, int status, const QString &retryAfter, int times)
{
    const std::lock_guard lock(m_server->m_mutex);
    m_server->m_throttles[targetPrefix] = Throttle{status, retryAfter, times};
}

int DemoSite::requestsInFlight(const QString &host) const
{
    const std::lock_guard lock(m_server->m_mutex);
    int total = 0;
    for (auto it = m_server->m_inFlight.cbegin(); it != m_server->m_inFlight.cend(); ++it) {
        if (host.isEmpty() || it.key() == host)
            total += it->now;
    }
    return total;
}

int DemoSite::mostRequestsInFlight(const QString &host) const
{
    const std::lock_guard lock(m_server->m_mutex);
    int most = 0;
    for (auto it = m_server->m_inFlight.cbegin(); it != m_server->m_inFlight.cend(); ++it) {
        if (host.isEmpty() || it.key() == host)
            most = std::max(most, it->most);
    }
    return most;
}

void DemoSite::resetMostRequestsInFlight()
{
    const std::lock_guard lock(m_server->m_mutex);
    for (InFlight &count : m_server->m_inFlight)
        count.most = count.now;
}

void DemoSite::setErrorStatus(const QString &targetPrefix, int status)
{
    m_server->m_faults.change(targetPrefix, [status](FaultSet &f) { f.errorStatus = status; });
}

void DemoSite::setRedirectChain(const QString &targetPrefix, int hops)
{
    m_server->m_faults.change(targetPrefix, [hops](FaultSet &f) { f.redirectHops = hops; });
}

void DemoSite::setDroppedConnection(const QString &targetPrefix)
{
    m_server->m_faults.change(targetPrefix, [](FaultSet &f) { f.dropConnection = true; });
}

void DemoSite::setStall(const QString &targetPrefix, int ms)
{
    m_server->m_faults.change(targetPrefix, [ms](FaultSet &f) { f.stallMs = ms; });
}

void DemoSite::setOversizedBody(const QString &targetPrefix, qint64 bytes)
{
    m_server->m_faults.change(targetPrefix, [bytes](FaultSet &f) { f.oversizedBytes = bytes; });
}

void DemoSite::setZeroBytes(const QString &targetPrefix)
{
    m_server->m_faults.change(targetPrefix, [](FaultSet &f) { f.zeroBytes = true; });
}

void DemoSite::setEmptyBody(const QString &targetPrefix)
{
    m_server->m_faults.change(targetPrefix, [](FaultSet &f) { f.emptyBody = true; });
}

void DemoSite::clearFaults()
{
    m_server->m_faults.clear();
    const std::lock_guard lock(m_server->m_mutex);
    m_server->m_throttles.clear();
}

void DemoSite::setVersionText(const QString &text)
{
    const std::lock_guard lock(m_server->m_mutex);
    m_server->m_versionText = text;
}

void DemoSite::setVersionMessage(const QString &message)
{
    const std::lock_guard lock(m_server->m_mutex);
    m_server->m_versionMessage = message;
}

QString DemoSite::versionText() const
{
    const std::lock_guard lock(m_server->m_mutex);
    return m_server->m_versionText;
}

QString DemoSite::versionMessage() const
{
    const std::lock_guard lock(m_server->m_mutex);
    return m_server->m_versionMessage;
}

QStringList DemoSite::requestLog() const
{
    QStringList targets;
    for (const DemoRequest &request : requests())
        targets.append(request.target);
    return targets;
}

QList<DemoRequest> DemoSite::requests() const
{
    const std::lock_guard lock(m_server->m_mutex);
    return m_server->m_log;
}

void DemoSite::clearRequestLog()
{
    const std::lock_guard lock(m_server->m_mutex);
    m_server->m_log.clear();
}
