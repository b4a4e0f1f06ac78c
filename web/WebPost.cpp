#include "WebPost.h"

#include "CurlEasy.h"

#include <QUrl>

namespace {

constexpr char UserAgent[] = "Vantorel";

// A proxy's 407, for a plain request or for the tunnel to an https address.
long proxyRefusal(CURL *handle)
{
    long tunnelCode = 0;
    curl_easy_getinfo(handle, CURLINFO_HTTP_CONNECTCODE, &tunnelCode);
    return tunnelCode >= 400 ? tunnelCode : 0;
}

size_t dropBody(char *, size_t size, size_t count, void *)
{
    return size * count;
}

} // namespace

WebPostAnswer postToWeb(const WebPost &post)
{
    const QUrl url(post.url, QUrl::StrictMode);
    WebPostAnswer answer;
    answer.proxy = post.proxy.shownProxyFor(url);
    CurlEasy::Handle handle = CurlEasy::newHandle();
    if (!handle) {
        answer.failure = QString::fromLatin1(curl_easy_strerror(CURLE_OUT_OF_MEMORY));
        return answer;
    }
    CURL *h = handle.get();
    const QByteArray wire = url.toEncoded();
    // No "Expect: 100-continue": the body goes at once, as a webhook expects it.
    const CurlEasy::List headers(curl_slist_append(
        curl_slist_append(nullptr, QByteArray("Content-Type: " + post.contentType).constData()), "Expect:"));
    curl_easy_setopt(h, CURLOPT_URL, wire.constData());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_USERAGENT, UserAgent);
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, long(post.timeout.count()));
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(h, CURLOPT_POSTFIELDS, post.body.constData());
    curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(post.body.size()));
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, dropBody);
    CurlEasy::useProxy(h, post.proxy);
    const CURLcode code = curl_easy_perform(h);
    answer.status = proxyRefusal(h);
    if (answer.status == 0)
        answer.status = CurlEasy::responseCode(h);
    if (code != CURLE_OK && answer.status == 0) {
        answer.timedOut = code == CURLE_OPERATION_TIMEDOUT;
        answer.failure = QString::fromLatin1(curl_easy_strerror(code));
    }
    return answer;
}
