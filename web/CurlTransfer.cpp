/*
 * Sets up one easy handle for reading an http(s) URL and runs it to its end. newHandle ties the
 * handle to the caller's Download, whose callbacks keep the read clock, collect the last
 * response's headers, gather the body up to its cap and end a stalled or dropped transfer. perform
 * drives the handle either with one blocking call or with a multi loop. The Download must outlive
 * the transfer and stay at its address, since libcurl holds a bare pointer to it.
 */
#include "CurlTransfer.h"

#include "FetchSession.h"

#include <QUrl>

using namespace Qt::StringLiterals;

namespace CurlTransfer {

namespace {

// libcurl calls this once a connection stands and before each request goes out, redirected ones
// included. The first connection is therefore left to the connect time-out alone.
int requestStarting(void *userData, char *, char *, int, int)
{
    auto *download = static_cast<Download *>(userData);
    download->awaitingData = true;
    download->redirecting = false;
    download->lastData = Clock::now();
    return CURL_PREREQFUNC_OK;
}

// The value of a header line "name: value" when its name is the one given, in any letter case.
bool takeHeader(QByteArrayView line, QByteArrayView name, QByteArray &value)
{
    // The size check guarantees a character at name.size(), and the colon there keeps a longer
    // name with the same beginning from matching.
    if (line.size() <= name.size() || qstrnicmp(line.data(), name.size(), name.data(), name.size()) != 0 ||
        line.at(name.size()) != ':')
        return false;
    value = line.sliced(name.size() + 1).toByteArray().trimmed();
    return true;
}

size_t headerArrived(char *data, size_t size, size_t count, void *userData)
{
    auto *download = static_cast<Download *>(userData);
    const size_t bytes = size * count;
    download->lastData = Clock::now();
    const QByteArrayView line(data, qsizetype(bytes));
    if (bytes >= 9 && qstrnicmp(data, "location:", 9) == 0)
        download->sawLocation = true;
    if (line.startsWith("HTTP/")) {
        // Each response of a redirect chain brings its own headers.
        download->retryAfter.clear();
        download->etag.clear();
        download->lastModified.clear();
        download->cacheControl.clear();
    }
    takeHeader(line, "retry-after", download->retryAfter) || takeHeader(line, "etag", download->etag) ||
        takeHeader(line, "last-modified", download->lastModified) ||
        takeHeader(line, "cache-control", download->cacheControl);
    // The blank line closes a response's headers, so its status is known. A 302 with a Location
    // sets redirecting until requestStarting clears it; a 304 without one does not.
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
    // Taking fewer bytes than offered makes libcurl end the transfer with a write error. What body
    // already holds stays there.
    if (download->stopWith && download->stopWith->cancelRequested())
        return 0;
    // A chunk is taken whole or not at all: with a cap of 100 and 90 bytes held, 10 more fit and
    // 11 are refused.
    if (download->body.size() + qsizetype(bytes) > download->maxBytes) {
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
    // That is 4 s of silence, or 4 + 5 = 9 s while a redirect is being followed. Before the first
    // request awaitingData is false and this check never fires.
    const auto limit = download->redirecting ? ReadTimeout + ConnectTimeout : ReadTimeout;
    return download->awaitingData && Clock::now() - download->lastData > limit ? 1 : 0;
}

} // namespace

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
    curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(download.maxBytes));
    CurlEasy::useProxy(h, proxy);
    // headerArrived asks this handle for the status, so it must be set before the transfer starts.
    download.handle = h;
    curl_easy_setopt(h, CURLOPT_PREREQFUNCTION, requestStarting);
    curl_easy_setopt(h, CURLOPT_PREREQDATA, &download);
    curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, headerArrived);
    curl_easy_setopt(h, CURLOPT_HEADERDATA, &download);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, appendBody);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &download);
    // Progress calls are off by default; without this, checkReadTimeout would never run.
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, checkReadTimeout);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, &download);
    return handle;
}

QByteArray contentType(CURL *handle)
{
    char *type = nullptr;
    curl_easy_getinfo(handle, CURLINFO_CONTENT_TYPE, &type);
    // libcurl owns the string and frees it with the handle, so it is copied; it is null when no
    // Content-Type came.
    return type ? QByteArray(type) : QByteArray();
}

bool isDropped(const FetchControl &control)
{
    return control.dropped && control.dropped();
}

QByteArray wireUrl(const QString &url)
{
    return QUrl(url, QUrl::TolerantMode).toEncoded();
}

QByteArray hostKey(const QByteArray &wire)
{
    const QUrl url = QUrl::fromEncoded(wire);
    // A URL that spells out its scheme's default port gets the same key as one that leaves it out.
    return url.host().toUtf8() + ':' + QByteArray::number(url.port(url.scheme() == u"https"_s ? 443 : 80));
}

CURLcode perform(CURL *handle, const FetchControl &control, bool shareConnections)
{
    const bool shared = shareConnections && control.session;
    // With no connections to share and no drop to watch for, the blocking call does; the callbacks
    // still apply.
    if (!shared && !control.dropped)
        return curl_easy_perform(handle);
    auto *multi = static_cast<CURLM *>(shared ? control.session->borrowConnections() : curl_multi_init());
    if (!multi)
        return CURLE_OUT_OF_MEMORY;
    curl_multi_add_handle(multi, handle);
    // Stays the result when the loop ends without a finished transfer, so a drop is never taken
    // for success.
    CURLcode result = CURLE_ABORTED_BY_CALLBACK;
    int running = 1;
    while (running > 0) {
        if (curl_multi_perform(multi, &running) != CURLM_OK)
            break;
        if (running == 0) {
            int left = 0;
            // The transfer's own result comes only through this queue; curl_multi_perform reports
            // on the multi handle.
            while (CURLMsg *message = curl_multi_info_read(multi, &left)) {
                if (message->msg == CURLMSG_DONE && message->easy_handle == handle)
                    result = message->data.result;
            }
            break;
        }
        if (isDropped(control))
            break;
        // Returns early on network activity, else after 20 ms, which bounds how long a drop goes
        // unnoticed.
        curl_multi_poll(multi, nullptr, 0, PollMs, nullptr);
    }
    // Must come before the multi handle is passed on, or its next borrower would find this
    // transfer still attached.
    curl_multi_remove_handle(multi, handle);
    if (shared)
        control.session->returnConnections(multi);
    else
        curl_multi_cleanup(multi);
    return result;
}

} // namespace CurlTransfer
