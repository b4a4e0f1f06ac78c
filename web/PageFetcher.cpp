#include "PageFetcher.h"

#include "PageDecoder.h"
#include "TextHelpers.h"

#include <QUrl>

#include <curl/curl.h>

#include <chrono>
#include <memory>
#include <stdexcept>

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

struct CurlDeleter
{
    void operator()(CURL *handle) const { curl_easy_cleanup(handle); }
};
using CurlHandle = std::unique_ptr<CURL, CurlDeleter>;

struct SlistDeleter
{
    void operator()(curl_slist *list) const { curl_slist_free_all(list); }
};
using HeaderList = std::unique_ptr<curl_slist, SlistDeleter>;

using Clock = std::chrono::steady_clock;

struct Download
{
    CURL *handle = nullptr;
    QByteArray body;
    bool tooLarge = false;
    // The fallback stops reading once its run is asked to stop.
    const RunContext *stopWith = nullptr;
    // The read time-out runs from the moment a request is sent. Between a redirect's
    // headers and the next request the next connection is due too, so that stretch
    // gets the connect time-out on top.
    bool awaitingData = false;
    bool sawLocation = false;
    bool redirecting = false;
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

long responseCode(CURL *handle)
{
    long code = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &code);
    return code;
}

size_t headerArrived(char *data, size_t size, size_t count, void *userData)
{
    auto *download = static_cast<Download *>(userData);
    const size_t bytes = size * count;
    download->lastData = Clock::now();
    const QByteArrayView line(data, qsizetype(bytes));
    if (bytes >= 9 && qstrnicmp(data, "location:", 9) == 0)
        download->sawLocation = true;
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
    const auto limit = download->redirecting ? ReadTimeout + ConnectTimeout : ReadTimeout;
    return download->awaitingData && Clock::now() - download->lastData > limit ? 1 : 0;
}

void initialiseCurlOnce()
{
    static const bool initialised = [] { return curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; }();
    (void)initialised;
}

// Callers pass URLs unencoded (category names keep their spaces); encode what the
// wire cannot carry and keep what is already percent-encoded.
QByteArray wireUrl(const QString &url)
{
    return QUrl(url, QUrl::TolerantMode).toEncoded();
}

CurlHandle newHandle(const QByteArray &url, const char *userAgent, long maxRedirects, Download &download)
{
    initialiseCurlOnce();
    CurlHandle handle(curl_easy_init());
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

// The primary tier. Returns false for every failure: no connection, time-out,
// an HTTP error status, too many redirects or an oversized body.
bool fetchPrimary(const QString &url, QString &text)
{
    Download download;
    CurlHandle handle = newHandle(wireUrl(url), PrimaryUserAgent, MaxRedirects, download);
    if (!handle)
        return false;
    CURL *h = handle.get();
    curl_easy_setopt(h, CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_1));
    curl_easy_setopt(h, CURLOPT_COOKIEFILE, ""); // a cookie engine that dies with this handle
    curl_easy_setopt(h, CURLOPT_FAILONERROR, 1L);
    if (curl_easy_perform(h) != CURLE_OK)
        return false;
    text = decodePage(download.body, contentType(h));
    return true;
}

} // namespace

bool DownloadSource(const QString &Url, QString &s, const RunContext &run)
{
    s.clear();
    Download download;
    download.stopWith = &run;
    CurlHandle handle = newHandle(wireUrl(Url), FallbackUserAgent, FallbackMaxRedirects, download);
    if (!handle)
        return false;
    CURL *h = handle.get();
    const HeaderList noCache(
        curl_slist_append(curl_slist_append(nullptr, "Cache-Control: no-cache"), "Pragma: no-cache"));
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, noCache.get());
    curl_easy_perform(h);
    long status = 0;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
    // The URL counts as opened once a response arrived, whatever its status.
    if (status == 0)
        return false;
    if (download.tooLarge)
        throw std::length_error("page larger than 64 MiB");
    // Whatever arrived before an abort, a time-out or a dropped connection is kept.
    s = decodePage(download.body, contentType(h));
    return true;
}

FetchResult MyDownload(const QString &ftype, const QString &curl, const RunContext &run)
{
    Q_UNUSED(ftype);
    FetchResult result;
    if (!DownloadSource(curl, result.text, run)) {
        if (run.cancelRequested())
            result.failure = RunOutcome{RunEnd::Cancelled, u"The process has been aborted."_s};
        else
            result.failure = RunOutcome{
                RunEnd::ConnectionFailed,
                u"There was an error connecting to the internet. Please check your connection and try again."_s};
    }
    return result;
}

FetchResult MyGetContents(const QString &curl, const RunContext &run)
{
    FetchResult result;
    bool read = false;
    try {
        read = fetchPrimary(curl, result.text);
    } catch (...) {
        read = false;
    }
    if (read)
        return result;
    // Whatever made the first tier fail, the second one is tried.
    try {
        return MyDownload(u"NORMAL"_s, curl, run);
    } catch (...) {
        return {};
    }
}
