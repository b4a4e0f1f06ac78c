#pragma once

#include "SiteResponse.h"

#include <httplib.h>

#include <QByteArray>

#include <string>
#include <utility>

// What an interceptor may use of the site it answers for.
class InterceptedSite
{
public:
    // The site's own answer to target.
    virtual SiteResponse normalPage(const QByteArray &target) = 0;
    // Waits up to ms, less once the site stops.
    virtual void pause(int ms) = 0;
    virtual quint16 port() const = 0;

protected:
    ~InterceptedSite() = default;
};

// Answers every request in the site's place. The site knows only this interface, so
// that a program which never injects faults carries none of that code.
class RequestInterceptor
{
public:
    virtual ~RequestInterceptor() = default;
    // target: as received, path and query still percent-encoded.
    virtual void answer(const QByteArray &target, const httplib::Request &request,
                        httplib::Response &response, InterceptedSite &site) = 0;
};

inline std::string toStdString(const QByteArray &bytes)
{
    return std::string(bytes.constData(), size_t(bytes.size()));
}

// The page as the response, or 304 without a body when the request names the page's ETag.
inline void sendPage(const SiteResponse &page, const httplib::Request &request, httplib::Response &response)
{
    for (const auto &[name, value] :
         {std::pair{"ETag", &page.etag}, std::pair{"Last-Modified", &page.lastModified},
          std::pair{"Cache-Control", &page.cacheControl}}) {
        if (!value->isEmpty())
            response.set_header(name, toStdString(*value));
    }
    const std::string ifNoneMatch = request.get_header_value("If-None-Match");
    if (!page.etag.isEmpty() &&
        (ifNoneMatch == "*" || QByteArray::fromStdString(ifNoneMatch).split(',').contains(page.etag))) {
        response.status = 304;
        return;
    }
    response.status = page.status;
    response.set_content(toStdString(page.body), toStdString(page.contentType));
}
