#pragma once

#include "CurlEasy.h"
#include "PageFetcher.h"

#include <QByteArray>
#include <QString>

#include <curl/curl.h>

#include <chrono>
#include <functional>
#include <memory>

// What the page fetcher and the resource fetcher share of libcurl beyond its handles (CurlEasy):
// one easy handle set up with the program's rules for reading (http(s) only, redirects to http(s)
// only, the time-outs, the size cap, the proxy) and one transfer loop that a drop ends at once.
// Internal to web/.
namespace CurlTransfer {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds ConnectTimeout{5000};
constexpr std::chrono::milliseconds ReadTimeout{4000}; // without a single byte arriving
// How often a wait or a transfer looks at the run's stop and drop requests.
constexpr int PollMs = 20;

using CurlHandle = CurlEasy::Handle;
using HeaderList = CurlEasy::List;
using CurlEasy::responseCode;

// One transfer's state, read by libcurl's callbacks.
struct Download
{
    CURL *handle = nullptr;
    QByteArray body;
    // The most the body may take, counted after libcurl decoded the content coding, so a small
    // compressed body that inflates past it stops there.
    qsizetype maxBytes = 0;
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
    // The validators and freshness of the last response, as sent.
    QByteArray etag;
    QByteArray lastModified;
    QByteArray cacheControl;
    Clock::time_point lastData;
};

// A handle for url with every rule set; its callbacks write into download. Null when libcurl
// could not make one.
CurlHandle newHandle(const QByteArray &url, const char *userAgent, long maxRedirects, Download &download,
                     const ProxySetting &proxy);

// Runs the transfer through the session's connection cache when shareConnections is set, so a
// kept-alive connection of an earlier call is reused; a fetch that can be dropped gets a transfer
// loop of its own, so that a drop ends it at once.
CURLcode perform(CURL *handle, const FetchControl &control, bool shareConnections);

QByteArray contentType(CURL *handle);
bool isDropped(const FetchControl &control);
// Callers pass URLs unencoded (category names keep their spaces); encode what the wire cannot
// carry and keep what is already percent-encoded.
QByteArray wireUrl(const QString &url);
// host:port, the unit that the run's politeness counts in.
QByteArray hostKey(const QByteArray &wire);

} // namespace CurlTransfer
