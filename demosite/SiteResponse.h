#pragma once

#include <QByteArray>

// What the site answers to one request, before any fault is applied.
struct SiteResponse
{
    int status = 200;
    QByteArray contentType = "text/html; charset=utf-8";
    QByteArray body;
    // A picture's validators and freshness; a conditional request that names the ETag gets 304.
    QByteArray etag{};
    QByteArray lastModified{};
    QByteArray cacheControl{};
};
