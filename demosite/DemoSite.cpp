#include "DemoSite.h"

#include "RequestInterceptor.h"
#include "SiteRouter.h"

#include <httplib.h>

#include <QHash>
#include <QRandomGenerator>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

// The version text the site shows when its options give none.
const QString OwnVersion = QString::fromLatin1(VANTOREL_VERSION);

// Enough server threads for eight kept-alive connections of a run and a few more clients.
constexpr size_t ServerThreads = 24;

// The requests of one host being handled at this moment, and the highest such number since the
// last reset.
struct InFlight
{
    int now = 0;
    int most = 0;
};

// cpp-httplib compresses a body given whole whenever the request allows it; a body that a
// provider of known length hands out goes as it is.
void sendUncompressed(httplib::Response &response)
{
    // An empty body needs no provider, and a body with a Content-Encoding is already in the form
    // it is to be sent in.
    if (response.body.empty() || response.has_header("Content-Encoding"))
        return;
    // The provider is called after the handler has returned, so the lambda shares ownership of the
    // bytes instead of referring to the response.
    auto body = std::make_shared<std::string>(std::move(response.body));
    response.body.clear();
    const std::string type = response.get_header_value("Content-Type");
    // set_content_provider() adds this header itself; left in place, it would go out twice.
    response.headers.erase("Content-Type");
    response.set_content_provider(body->size(), type,
                                  [body](size_t offset, size_t length, httplib::DataSink &sink) {
                                      return sink.write(body->data() + offset, length);
                                  });
}

// What a response took on the wire once written: the status line ("HTTP/1.1 200 OK" for nearly
// all), the headers, the blank line and the body, compressed or handed out by a provider.
qint64 wireBytes(const httplib::Response &response)
{
    // sizeof counts the closing null, hence the - 1; the + 2 is the blank line after the headers.
    // That makes 19 bytes before headers and body.
    qint64 bytes = qint64(sizeof "HTTP/1.1 200 OK\r\n") - 1 + 2;
    for (const auto &[name, value] : response.headers)
        bytes += qint64(name.size() + sizeof ": \r\n" - 1 + value.size());
    // A body from a provider leaves response.body empty, and its length is in content_length_
    // instead.
    return bytes + qint64(response.body.empty() ? response.content_length_ : response.body.size());
}

qint64 steadyMs()
{
    // The steady clock does not jump when the system time is set, so differences between two
    // entries hold. The value is no time of day.
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

// The server behind DemoSite, and what an interceptor sees of it: the normal page, a pause and the
// port. handle() runs on several library threads at once, so whatever it touches is atomic,
// guarded by a mutex or left unchanged while the server runs.
class DemoSite::Server final : public InterceptedSite
{
public:
    Server(DemoSiteOptions options, std::shared_ptr<RequestInterceptor> interceptor);

    bool start(quint16 port);
    void stop();

    SiteResponse normalPage(const QByteArray &target) override;
    void pause(int ms) override;
    quint16 port() const override { return quint16(m_port.load()); }

    // Points to the shared default world or to m_ownWorld, and is set once in the constructor.
    const DemoWorld *m_world = nullptr;
    std::unique_ptr<DemoWorld> m_ownWorld;
    std::atomic<int> m_latencyMs{0};
    std::atomic<int> m_jitterMs{0};
    std::atomic<bool> m_compress{false};
    std::atomic<qint64> m_bytesSent{0};
    std::atomic<bool> m_running{false};
    std::atomic<int> m_port{0};

    mutable std::mutex m_mutex; // guards the texts and the log
    QString m_versionText;
    QString m_versionMessage;
    QList<DemoRequest> m_log;
    QHash<QString, InFlight> m_inFlight; // by Host header

private:
    void enter(const QString &host);
    void leave(const QString &host);
    httplib::Server::HandlerResponse handle(const httplib::Request &request, httplib::Response &response);
    void record(const httplib::Request &request);

    const std::shared_ptr<RequestInterceptor> m_interceptor; // null: every request gets its normal page
    httplib::Server m_http;
    std::thread m_thread;
    // Set when the accept loop returns, so that start() does not wait forever for a loop that
    // ended at once.
    std::atomic<bool> m_listenEnded{false};
    std::unique_ptr<SiteRouter> m_router;
    std::mutex m_waitMutex;
    std::condition_variable m_wake;
    // Guarded by m_waitMutex; m_wake tells waiting threads that it changed.
    bool m_stopping = false;
};

DemoSite::Server::Server(DemoSiteOptions options, std::shared_ptr<RequestInterceptor> interceptor)
    : m_latencyMs(options.latencyMs), m_jitterMs(options.jitterMs), m_compress(options.compress),
      m_versionText(options.versionText.isEmpty() ? OwnVersion : options.versionText),
      m_versionMessage(options.versionMessage), m_interceptor(std::move(interceptor))
{
    // The default world is shared between sites; any other seed or day gets a world of its own.
    if (options.seed == DemoWorld::DefaultSeed && options.day == 0) {
        m_world = &DemoWorld::instance();
    } else {
        m_ownWorld = std::make_unique<DemoWorld>(options.seed, options.day);
        m_world = m_ownWorld.get();
    }
    // Keep-alive connections left open by a client must not hold up stop() for long.
    m_http.set_keep_alive_timeout(1);
    m_http.set_keep_alive_max_count(1000);
    // Headers and body go out in two writes; on a kept-alive connection Nagle would hold
    // the second for the client's delayed ACK (40 ms).
    m_http.set_tcp_nodelay(true);
    // The library takes ownership of the pool and deletes it.
    m_http.new_task_queue = [] { return new httplib::ThreadPool(ServerThreads); };
    // The library's default adds SO_REUSEPORT, which would let a second site share a taken port.
    m_http.set_socket_options([](socket_t sock) {
        const int yes = 1;
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    // Runs ahead of the library's own routing. handle() returns Handled, so no routes need to be
    // registered.
    m_http.set_pre_routing_handler([this](const httplib::Request &request, httplib::Response &response) {
        return handle(request, response);
    });
    m_http.set_logger([this](const httplib::Request &, const httplib::Response &response) {
        m_bytesSent += wireBytes(response);
    });
}

bool DemoSite::Server::start(quint16 port)
{
    // False when the site already runs or the port cannot be bound. Binding happens here and not
    // on the new thread, so that the caller learns of a taken port.
    if (m_running)
        return false;
    const int bound = port == 0 ? m_http.bind_to_any_port("127.0.0.1")
                                : (m_http.bind_to_port("127.0.0.1", port) ? int(port) : -1);
    if (bound <= 0)
        return false;
    m_port = bound;
    // Made after binding, since the base URL needs the real port when 0 was asked for, and before
    // the thread that lets requests in.
    m_router = std::make_unique<SiteRouter>(*m_world, u"http://127.0.0.1:%1"_s.arg(bound));
    {
        const std::lock_guard lock(m_waitMutex);
        // Cleared for a start after a stop(); otherwise every pause would end at once.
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
        // Set under the mutex, so that a thread which has just checked m_stopping and is about to
        // sleep cannot miss the wake-up.
        const std::lock_guard lock(m_waitMutex);
        m_stopping = true;
    }
    // The pauses are woken before the server stops, as join() would otherwise wait for the delays
    // still running.
    m_wake.notify_all();
    m_http.stop();
    m_thread.join();
    m_running = false;
}

// Waits for the time given or until stop(), whichever comes first. The predicate covers false
// wake-ups and a stop that came before the wait.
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
    // Taken before the artificial delay, so it is the time of arrival and not of the answer.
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
    // Its destructor takes the request off the count however handle() is left, by an exception
    // too. It refers to host, which must be declared before it. The count ends with the handler,
    // before the response is written.
    struct Leave
    {
        Server *server;
        const QString &host;
        ~Leave() { server->leave(host); }
    } leaveAtEnd{this, host};
    const int jitter = m_jitterMs.load();
    // bounded() excludes its upper limit, hence the + 1: latency 100 with jitter 50 waits 100 to
    // 150 ms.
    pause(m_latencyMs + (jitter > 0 ? int(QRandomGenerator::global()->bounded(jitter + 1)) : 0));
    const QByteArray target = QByteArray::fromStdString(request.target);
    if (m_interceptor)
        m_interceptor->answer(target, request, response, *this);
    else
        sendPage(normalPage(target), request, response);
    // Comes after the answer is complete, so that it covers the interceptor's bodies as well as
    // the normal pages.
    if (!m_compress)
        sendUncompressed(response);
    return httplib::Server::HandlerResponse::Handled;
}

SiteResponse DemoSite::Server::normalPage(const QByteArray &target)
{
    // The texts are copied under the lock and the page is made without it, so that slow pages do
    // not hold up other requests.
    std::unique_lock lock(m_mutex);
    const QString versionText = m_versionText;
    const QString versionMessage = m_versionMessage;
    lock.unlock();
    return m_router->respond(target, versionText, versionMessage);
}

void DemoSite::Server::enter(const QString &host)
{
    const std::lock_guard lock(m_mutex);
    // operator[] adds a zero count for a host not seen before.
    InFlight &count = m_inFlight[host];
    ++count.now;
    count.most = std::max(count.most, count.now);
}

void DemoSite::Server::leave(const QString &host)
{
    const std::lock_guard lock(m_mutex);
    --m_inFlight[host].now;
}

DemoSite::DemoSite(DemoSiteOptions options) : DemoSite(std::move(options), nullptr) {}

DemoSite::DemoSite(DemoSiteOptions options, std::shared_ptr<RequestInterceptor> interceptor)
    : m_server(std::make_unique<Server>(std::move(options), std::move(interceptor)))
{
}

DemoSite::~DemoSite()
{
    // The listening thread must be joined before the Server goes: destroying a joinable
    // std::thread ends the program.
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
    // 0 before the first successful start. stop() does not reset it, so the last port, and with it
    // baseUrl(), stays readable.
    return m_server->port();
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

// The requests running now for the host; an empty host adds up all of them.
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

// With an empty host this is the highest peak of a single host, not a sum: peaks of 3 and 5 give
// 5.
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
    // Back to the running number and not to 0, as requests still under way count towards the next
    // peak.
    for (InFlight &count : m_server->m_inFlight)
        count.most = count.now;
}

void DemoSite::setCompression(bool on)
{
    m_server->m_compress = on;
}

void DemoSite::setVersionText(const QString &text)
{
    const std::lock_guard lock(m_server->m_mutex);
    // An empty text is kept as it is here, whereas the constructor replaces it with the site's own
    // version.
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

qint64 DemoSite::bytesSent() const
{
    // Grows after a response has been written, so it can lag behind the request log; clearing the
    // log leaves it alone.
    return m_server->m_bytesSent;
}

QStringList DemoSite::requestLog() const
{
    QStringList targets;
    // requests() takes the mutex itself. Locking it here as well would deadlock, since std::mutex
    // is not recursive.
    for (const DemoRequest &request : requests())
        targets.append(request.target);
    return targets;
}

QList<DemoRequest> DemoSite::requests() const
{
    const std::lock_guard lock(m_server->m_mutex);
    // Returns a copy made under the lock, so later requests do not alter the caller's list.
    return m_server->m_log;
}

void DemoSite::clearRequestLog()
{
    const std::lock_guard lock(m_server->m_mutex);
    m_server->m_log.clear();
}
