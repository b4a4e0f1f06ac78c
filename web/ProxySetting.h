#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <optional>

// Which proxy a fetch goes through. Left alone, libcurl's own rule applies: the variables
// http_proxy, https_proxy (or HTTPS_PROXY), all_proxy and no_proxy (or NO_PROXY). A setting
// (the INI file's Proxy, --proxy) overrides them: "none" goes direct, an address takes every
// request through that proxy.
class ProxySetting
{
public:
    enum class Route
    {
        FromEnvironment,
        Direct,
        Through
    };

    static ProxySetting fromEnvironment() { return {}; }
    static ProxySetting direct();
    // "none", or a proxy's address (http:// when it names no scheme); nullopt for anything else.
    static std::optional<ProxySetting> parse(const QString &text);

    Route route() const { return m_route; }
    // For libcurl, with the user and password it may need.
    QByteArray curlAddress() const;
    // The proxy a request to url goes through, as a message may show it; empty when it goes direct.
    QString shownProxyFor(const QUrl &url) const;

    bool operator==(const ProxySetting &) const = default;

private:
    Route m_route = Route::FromEnvironment;
    QUrl m_address;
};

// scheme://host:port of a proxy's address, never its user or password; empty when it names no host.
QString shownProxyAddress(const QString &address);
