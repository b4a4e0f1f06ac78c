#include "ResourceFetcher.h"

#include "CurlTransfer.h"
#include "FetchSession.h"
#include "WebAddress.h"

#include <QUrl>

using namespace CurlTransfer;

namespace {

constexpr long MaxRedirects = 10;
constexpr char UserAgent[] = "Mozilla/5.0 (X11; Linux x86_64) Vantorel";
constexpr char AcceptPictures[] =
    "Accept: image/webp,image/jpeg,image/png,image/gif,image/svg+xml;q=0.9,*/*;q=0.5";

using End = ResourceResponse::End;

End endOfFailure(CURLcode code, const Download &download)
{
    if (download.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
        return End::TooLarge;
    switch (code) {
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_TOO_MANY_REDIRECTS:
        return End::BadRedirect;
    case CURLE_ABORTED_BY_CALLBACK:
    case CURLE_OPERATION_TIMEDOUT:
        return download.awaitingData ? End::Stalled : End::NotReached;
    default:
        return End::NotReached;
    }
}

ResourceResponse endedWith(End end)
{
    ResourceResponse response;
    response.end = end;
    return response;
}

HeaderList requestHeaders(const ResourceRequest &request)
{
    curl_slist *list = curl_slist_append(nullptr, AcceptPictures);
    if (!request.ifNoneMatch.isEmpty())
        list = curl_slist_append(list, QByteArray("If-None-Match: " + request.ifNoneMatch).constData());
    if (!request.ifModifiedSince.isEmpty())
        list =
            curl_slist_append(list, QByteArray("If-Modified-Since: " + request.ifModifiedSince).constData());
    return HeaderList(list);
}

ResourceResponse transfer(const QByteArray &wire, const ResourceRequest &request, const FetchControl &control)
{
    ResourceResponse response;
    Download download;
    download.maxBytes = request.maxBytes;
    if (control.dropped)
        download.dropWith = &control.dropped;
    CurlHandle handle = newHandle(wire, UserAgent, MaxRedirects, download, control.proxy);
    if (!handle)
        return response;
    CURL *h = handle.get();
    const HeaderList headers = requestHeaders(request);
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(h, CURLOPT_COOKIEFILE, ""); // a cookie engine that dies with this handle
    const CURLcode code = perform(h, control, true);
    if (isDropped(control)) {
        response.end = End::Dropped;
        return response;
    }
    response.status = responseCode(h);
    if (code != CURLE_OK) {
        response.end = endOfFailure(code, download);
        return response;
    }
    response.contentType = contentType(h);
    response.etag = download.etag;
    response.lastModified = download.lastModified;
    response.cacheControl = download.cacheControl;
    if (response.status == 304) {
        response.end = End::NotModified;
    } else if (response.status >= 200 && response.status < 300) {
        response.end = End::Received;
        response.body = std::move(download.body);
    } else {
        response.end = End::Refused;
    }
    return response;
}

} // namespace

ResourceResponse fetchResource(const ResourceRequest &request, const FetchControl &control)
{
    if (!isWebAddress(request.url))
        return endedWith(End::NotWebAddress);
    const QByteArray wire = wireUrl(request.url);
    const QByteArray host = hostKey(wire);
    if (control.session && !control.session->enter(host, [&control] { return isDropped(control); }))
        return endedWith(End::Dropped);
    ResourceResponse response = transfer(wire, request, control);
    if (control.session)
        control.session->leave(host);
    return response;
}
