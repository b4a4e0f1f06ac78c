#include "PageFetcher.h"

#include "CurlTransfer.h"
#include "FetchSession.h"
#include "PageDecoder.h"
#include "TextHelpers.h"

#include <QDateTime>
#include <QLocale>
#include <QRandomGenerator>
#include <QTimeZone>
#include <QUrl>

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

using namespace Qt::StringLiterals;
using namespace CurlTransfer;

namespace {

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
    download.maxBytes = MaxBodyBytes;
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
    download.maxBytes = MaxBodyBytes;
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

QString waitingText(int seconds, Wording wording)
{
    //: %1 is how many seconds the site asked to wait.
    return worded(wording, "HarvestRun", QT_TRANSLATE_NOOP("HarvestRun", "Waiting for the site (%1 s) ..."))
        .arg(seconds);
}
