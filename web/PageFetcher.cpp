#include "PageFetcher.h"

#include "CurlEasy.h"
#include "FetchSession.h"
#include "PageDecoder.h"
#include "TextHelpers.h"

#include <QDateTime>
#include <QLocale>
#include <QRandomGenerator>
#include <QTimeZone>
#include <QUrl>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

constexpr std::chrono::milliseconds ConnectTimeout{5000};
constexpr std::chrono::milliseconds ReadTimeout{4000}; // without a single byte arriving
constexpr long MaxRedirects = 20;
// The system internet layer follows longer chains than the primary tier allows.
constexpr long FallbackMaxRedirects = 50;
constexpr qsizetype MaxBodyBytes = 64 * 1024 * 1024;
constexpr char PrimaryUserAgent[] =
    "Mozilla/5.0 (Windows NT 6.1; WOW64) AppleWebKit/535.2 (KHTML, like Gecko) "
    "Chrome/15.0.874.121 Safari/535.2";
constexpr char FallbackUserAgent[] = "SoftApp";
// A throttled site (429, 503) gets this many tries of the primary tier in all.
constexpr int ThrottledTries = 3;
constexpr std::chrono::seconds LongestRetryAfter{60};
constexpr std::chrono::milliseconds FirstBackoff{1000};
// How often a wait or a transfer looks at the run's stop and drop requests.
constexpr int PollMs = 20;

using CurlEasy::responseCode;
using CurlHandle = CurlEasy::Handle;
using HeaderList = CurlEasy::List;

using Clock = std::chrono::steady_clock;

struct Download
{
    CURL *handle = nullptr;
    QByteArray body;
    // Counted after libcurl decoded the content coding, so a small compressed body that
    // inflates past the limit stops there.
    bool tooLarge = false;
    // The fallback stops reading once its run is asked to stop.
    const RunContext *stopWith = nullptr;
    // A fetch made ahead stops as soon as it is dropped.
    const std::function<bool()> *dropWith = nullptr;
    // The read time-out runs from the moment a request is sent. Between a redirect's
    // headers and the next request the next connection is due too, so that stretch
    // gets the connect time-out on top.
    bool awaitingData = false;
    bool sawLocation = false;
    bool redirecting = false;
    QByteArray retryAfter; // of the last response
    Clock::time_point lastData;
};

int requestStarting(void *userData, char *, char *, int, int)
{
    auto *download = static_cast<Download *>(userData);
    download->awaitingData = true;
    download->redirecting = false;
    download->lastData = Clock::now();
    return CURL_PREREQFUNC_OK;
}

size_t headerArrived(char *data, size_t size, size_t count, void *userData)
{
    auto *download = static_cast<Download *>(userData);
    const size_t bytes = size * count;
    download->lastData = Clock::now();
    const QByteArrayView line(data, qsizetype(bytes));
    if (bytes >= 9 && qstrnicmp(data, "location:", 9) == 0)
        download->sawLocation = true;
    if (bytes >= 12 && qstrnicmp(data, "retry-after:", 12) == 0)
        download->retryAfter = QByteArray(data + 12, qsizetype(bytes) - 12).trimmed();
    else if (line.startsWith("HTTP/"))
        download->retryAfter.clear();
    if (line.trimmed().isEmpty()) {
        const long code = responseCode(download->handle);
        download->redirecting = code >= 300 && code < 400 && download->sawLocation;
        download->sawLocation = false;
    }
    return bytes;
}

size_t appendBody(char *data, size_t size, size_t count, void *userData)
{
    auto *download = static_cast<Download *>(userData);
    const size_t bytes = size * count;
    download->lastData = Clock::now();
    if (download->stopWith && download->stopWith->cancelRequested())
        return 0;
    if (download->body.size() + qsizetype(bytes) > MaxBodyBytes) {
        download->tooLarge = true;
        return 0;
    }
    download->body.append(data, qsizetype(bytes));
    return bytes;
}

// Called about once a second while nothing arrives; a non-zero result ends the transfer.
int checkReadTimeout(void *userData, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    const auto *download = static_cast<const Download *>(userData);
    if (download->dropWith && (*download->dropWith)())
        return 1;
    const auto limit = download->redirecting ? ReadTimeout + ConnectTimeout : ReadTimeout;
    return download->awaitingData && Clock::now() - download->lastData > limit ? 1 : 0;
}

// Callers pass URLs unencoded (category names keep their spaces); encode what the
// wire cannot carry and keep what is already percent-encoded.
QByteArray wireUrl(const QString &url)
{
    return QUrl(url, QUrl::TolerantMode).toEncoded();
}

CurlHandle newHandle(const QByteArray &url, const char *userAgent, long maxRedirects, Download &download,
                     const ProxySetting &proxy)
{
    CurlHandle handle = CurlEasy::newHandle();
    if (!handle)
        return handle;
    CURL *h = handle.get();
    curl_easy_setopt(h, CURLOPT_URL, url.constData());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(h, CURLOPT_MAXREDIRS, maxRedirects);
    curl_easy_setopt(h, CURLOPT_USERAGENT, userAgent);
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, long(ConnectTimeout.count()));
    // Every coding this libcurl decodes (deflate, gzip, br, zstd); the body arrives decoded.
    curl_easy_setopt(h, CURLOPT_ACCEPT_ENCODING, "");
    // A body that announces more than the cap is refused before any of it is read.
    curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(MaxBodyBytes));
    CurlEasy::useProxy(h, proxy);
    download.handle = h;
    curl_easy_setopt(h, CURLOPT_PREREQFUNCTION, requestStarting);
    curl_easy_setopt(h, CURLOPT_PREREQDATA, &download);
    curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, headerArrived);
    curl_easy_setopt(h, CURLOPT_HEADERDATA, &download);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, appendBody);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &download);
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, checkReadTimeout);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, &download);
    return handle;
}

QByteArray contentType(CURL *handle)
{
    char *type = nullptr;
    curl_easy_getinfo(handle, CURLINFO_CONTENT_TYPE, &type);
    return type ? QByteArray(type) : QByteArray();
}

bool isDropped(const FetchControl &control)
{
    return control.dropped && control.dropped();
}

// host:port, the unit that the run's politeness counts in.
QByteArray hostKey(const QByteArray &wire)
{
    const QUrl url = QUrl::fromEncoded(wire);
    return url.host().toUtf8() + ':' + QByteArray::number(url.port(url.scheme() == u"https"_s ? 443 : 80));
}

// Runs the transfer through the session's connection cache when shareConnections
// is set, so a kept-alive connection of an earlier call is reused; a fetch that can
// be dropped gets a transfer loop of its own, so that a drop ends it at once.
CURLcode perform(CURL *handle, const FetchControl &control, bool shareConnections)
{
    const bool shared = shareConnections && control.session;
    if (!shared && !control.dropped)
        return curl_easy_perform(handle);
    auto *multi = static_cast<CURLM *>(shared ? control.session->borrowConnections() : curl_multi_init());
    if (!multi)
        return CURLE_OUT_OF_MEMORY;
    curl_multi_add_handle(multi, handle);
    CURLcode result = CURLE_ABORTED_BY_CALLBACK;
    int running = 1;
    while (running > 0) {
        if (curl_multi_perform(multi, &running) != CURLM_OK)
            break;
        if (running == 0) {
            int left = 0;
            while (CURLMsg *message = curl_multi_info_read(multi, &left)) {
                if (message->msg == CURLMSG_DONE && message->easy_handle == handle)
                    result = message->data.result;
            }
            break;
        }
        if (isDropped(control))
            break;
        curl_multi_poll(multi, nullptr, 0, PollMs, nullptr);
    }
    curl_multi_remove_handle(multi, handle);
    if (shared)
        control.session->returnConnections(multi);
    else
        curl_multi_cleanup(multi);
    return result;
}

enum class PrimaryEnd
{
    Read,
    Failed,
    Throttled,
    Dropped
};

struct PrimaryTry
{
    PrimaryEnd end = PrimaryEnd::Failed;
    // The wait the site asked for (Retry-After), negative without one.
    std::chrono::milliseconds retryAfter{-1};
};

// Retry-After holds seconds or an HTTP date; anything else counts as not given.
std::chrono::milliseconds retryAfterWait(const QByteArray &value)
{
    bool isNumber = false;
    const qlonglong seconds = value.toLongLong(&isNumber);
    if (isNumber)
        return std::chrono::milliseconds(seconds < 0 ? -1 : std::min<qlonglong>(seconds, 24 * 3600) * 1000);
    // The HTTP date: "Sun, 06 Nov 1994 08:49:37 GMT", always in UTC.
    QDateTime date =
        QLocale::c().toDateTime(QString::fromLatin1(value), u"ddd, dd MMM yyyy hh:mm:ss 'GMT'"_s);
    date.setTimeZone(QTimeZone::utc());
    if (!date.isValid())
        return std::chrono::milliseconds(-1);
    return std::chrono::milliseconds(std::max<qint64>(0, QDateTime::currentDateTimeUtc().msecsTo(date)));
}

// One try of the primary tier. Every failure (no connection, time-out, an HTTP
// error status, too many redirects, an oversized body or one that does not decode) is Failed,
// except the statuses that ask the client to come back later.
PrimaryTry tryPrimary(const QByteArray &wire, QString &text, const FetchControl &control)
{
    Download download;
    if (control.dropped)
        download.dropWith = &control.dropped;
    CurlHandle handle = newHandle(wire, PrimaryUserAgent, MaxRedirects, download, control.proxy);
    if (!handle)
        return {};
    CURL *h = handle.get();
    curl_easy_setopt(h, CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_1));
    curl_easy_setopt(h, CURLOPT_COOKIEFILE, ""); // a cookie engine that dies with this handle
    const CURLcode code = perform(h, control, true);
    if (isDropped(control))
        return {PrimaryEnd::Dropped};
    if (code != CURLE_OK)
        return {};
    const long status = responseCode(h);
    if (status == 429 || status == 503)
        return {PrimaryEnd::Throttled, retryAfterWait(download.retryAfter)};
    if (status >= 400)
        return {};
    text = decodePage(download.body, contentType(h));
    return {PrimaryEnd::Read};
}

// Without Retry-After: 1 s, then 2 s, each between half and one and a half times that.
std::chrono::milliseconds backoff(int tryNumber)
{
    const double base = double(FirstBackoff.count()) * std::pow(2.0, tryNumber - 1);
    return std::chrono::milliseconds(qint64(base * (0.5 + QRandomGenerator::global()->generateDouble())));
}

// Sleeps until the deadline; false when stop turned true first.
bool waitUnless(std::chrono::milliseconds length, const std::function<bool()> &stop)
{
    const auto deadline = Clock::now() + length;
    while (Clock::now() < deadline) {
        if (stop())
            return false;
        std::this_thread::sleep_for(std::min(std::chrono::milliseconds(PollMs),
                                             std::chrono::duration_cast<std::chrono::milliseconds>(
                                                 deadline - Clock::now() + std::chrono::milliseconds(1))));
    }
    return true;
}

enum class PrimaryResult
{
    Read,
    Failed,
    Dropped
};

// The primary tier, with the waits and tries a throttled site gets within a run.
PrimaryResult fetchPrimary(const QString &url, QString &text, const RunContext &run,
                           const FetchControl &control)
{
    const QByteArray wire = wireUrl(url);
    const QByteArray host = hostKey(wire);
    const int tries = control.session ? ThrottledTries : 1;
    const auto dropped = [&control] { return isDropped(control); };
    for (int tryNumber = 1;; ++tryNumber) {
        if (control.session && !control.session->enter(host, dropped))
            return PrimaryResult::Dropped;
        const PrimaryTry attempt = tryPrimary(wire, text, control);
        if (control.session)
            control.session->leave(host);
        switch (attempt.end) {
        case PrimaryEnd::Read:
            return PrimaryResult::Read;
        case PrimaryEnd::Dropped:
            return PrimaryResult::Dropped;
        case PrimaryEnd::Failed:
            return PrimaryResult::Failed;
        case PrimaryEnd::Throttled:
            break;
        }
        if (tryNumber >= tries)
            return PrimaryResult::Failed;
        const std::chrono::milliseconds pause =
            attempt.retryAfter.count() >= 0
                ? std::min<std::chrono::milliseconds>(attempt.retryAfter, LongestRetryAfter)
                : backoff(tryNumber);
        const int seconds = int((pause.count() + 999) / 1000);
        if (control.waiting && seconds > 0)
            control.waiting(seconds);
        const bool waited = waitUnless(pause, [&] { return run.cancelRequested() || isDropped(control); });
        if (control.waiting && seconds > 0)
            control.waiting(0);
        if (isDropped(control))
            return PrimaryResult::Dropped;
        // An abort ends the wait; the page then goes to the fallback like any failure.
        if (!waited)
            return PrimaryResult::Failed;
    }
}

} // namespace

namespace {

// A proxy's 407, for a plain request or for the tunnel to an https site.
bool proxyAsksForPassword(CURL *handle)
{
    long tunnelCode = 0;
    curl_easy_getinfo(handle, CURLINFO_HTTP_CONNECTCODE, &tunnelCode);
    return responseCode(handle) == 407 || tunnelCode == 407;
}

// The URL counts as opened once a response arrived, whatever its status, unless a proxy
// asked for a password. A body over the size limit (once decoded) is no text: it reads as empty.
bool downloadSource(const QString &Url, QString &s, const RunContext &run, const FetchControl &control)
{
    s.clear();
    Download download;
    download.stopWith = &run;
    if (control.dropped)
        download.dropWith = &control.dropped;
    CurlHandle handle =
        newHandle(wireUrl(Url), FallbackUserAgent, FallbackMaxRedirects, download, control.proxy);
    if (!handle)
        return false;
    CURL *h = handle.get();
    const HeaderList noCache(
        curl_slist_append(curl_slist_append(nullptr, "Cache-Control: no-cache"), "Pragma: no-cache"));
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, noCache.get());
    // The other tier keeps no connections; it only stops at once when dropped.
    perform(h, control, false);
    if (responseCode(h) == 0 || proxyAsksForPassword(h))
        return false;
    if (download.tooLarge)
        return true;
    // Whatever arrived before an abort, a time-out or a dropped connection is kept.
    s = decodePage(download.body, contentType(h));
    return true;
}

RunOutcome notOpened(const QString &curl, const RunContext &run, const FetchControl &control)
{
    if (run.cancelRequested())
        return RunOutcome{RunEnd::Cancelled, Problem::of(Problem::What::Aborted)};
    return RunOutcome{RunEnd::ConnectionFailed, Problem::connectionFailed(control.proxy.shownProxyFor(
                                                    QUrl::fromEncoded(wireUrl(curl))))};
}

FetchResult download(const QString &curl, const RunContext &run, const FetchControl &control)
{
    FetchResult result;
    if (!downloadSource(curl, result.text, run, control))
        result.failure = notOpened(curl, run, control);
    return result;
}

} // namespace

bool DownloadSource(const QString &Url, QString &s, const RunContext &run)
{
    return downloadSource(Url, s, run, FetchControl{});
}

FetchResult MyDownload(const QString &ftype, const QString &curl, const RunContext &run)
{
    Q_UNUSED(ftype);
    return download(curl, run, FetchControl{});
}

FetchResult MyGetContents(const QString &curl, const RunContext &run)
{
    return MyGetContents(curl, run, FetchControl{});
}

FetchResult MyGetContents(const QString &curl, const RunContext &run, const FetchControl &control)
{
    FetchResult result;
    const PrimaryResult read = fetchPrimary(curl, result.text, run, control);
    if (read == PrimaryResult::Read)
        return result;
    if (read == PrimaryResult::Dropped || isDropped(control))
        return FetchResult{{}, std::nullopt, true};
    if (!control.fallback)
        return FetchResult{{}, notOpened(curl, run, control)};
    // Whatever made the first tier fail, the second one is tried; within a run it
    // counts against the host's places like any request.
    const QByteArray host = hostKey(wireUrl(curl));
    if (control.session && !control.session->enter(host, [&control] { return isDropped(control); }))
        return FetchResult{{}, std::nullopt, true};
    result = download(curl, run, control);
    if (control.session)
        control.session->leave(host);
    if (isDropped(control))
        return FetchResult{{}, std::nullopt, true};
    return result;
}

QString waitingText(int seconds)
{
    return u"Waiting for the site (%1 s) ..."_s.arg(seconds);
}
