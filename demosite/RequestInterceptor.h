#pragma once

#include "SiteResponse.h"

#include <httplib.h>

#include <QByteArray>

#include <string>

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

inline void sendPage(const SiteResponse &page, httplib::Response &response)
{
    response.status = page.status;
    response.set_content(toStdString(page.body), toStdString(page.contentType));
}
