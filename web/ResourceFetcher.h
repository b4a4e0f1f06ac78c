#pragma once

#include "PageFetcher.h"

#include <QByteArray>
#include <QString>

// One resource (a picture) fetched as bytes, through the same libcurl rules as the pages: http(s)
// only, redirects to http(s) only, the time-outs, a size cap, the proxy and, with a session, the
// run's politeness. A copy kept elsewhere is revalidated by its validators.
struct ResourceRequest
{
    QString url;
    // The validators of the copy kept; empty when there is none.
    QByteArray ifNoneMatch;
    QByteArray ifModifiedSince;
    // The most the body may take once its content coding is decoded.
    qsizetype maxBytes = 0;
};

struct ResourceResponse
{
    enum class End
    {
        // The body arrived whole with a 2xx status.
        Received,
        // 304: the copy kept is still the resource.
        NotModified,
        // The address is no http(s) address.
        NotWebAddress,
        // No response: the host could not be reached, or a proxy asked for a password.
        NotReached,
        // The site stopped sending for longer than the read time-out.
        Stalled,
        // The body announced or reached more than maxBytes.
        TooLarge,
        // A redirect to anything but http(s), or too many of them.
        BadRedirect,
        // Any other status, `status` says which.
        Refused,
        // The control's drop request ended it.
        Dropped
    };

    End end = End::NotReached;
    long status = 0;
    QByteArray body;
    QByteArray contentType;
    QByteArray etag;
    QByteArray lastModified;
    QByteArray cacheControl;
};

// One request, one try: a throttled site's 429 or 503 is Refused like any status. Never raises.
ResourceResponse fetchResource(const ResourceRequest &request, const FetchControl &control);
