/*
 * Decides which proxy a request uses and how that proxy may be named in a message. parse turns a
 * setting's text into a route and an address; curlAddress passes the address on with its
 * credentials, while shownProxyFor gives it without them. With no setting, curlAddress stays empty
 * and shownProxyFor repeats the environment lookup, no_proxy first and then the proxy variables.
 * Addresses from both sources are read by proxyUrl.
 */
#include "ProxySetting.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

// The proxy kinds libcurl speaks.
bool isProxyScheme(const QString &scheme)
{
    static const QStringList schemes = {u"http"_s,    u"https"_s,  u"socks4"_s,
                                        u"socks4a"_s, u"socks5"_s, u"socks5h"_s};
    return schemes.contains(scheme.toLower());
}

// libcurl reads "host:port" as an http proxy.
QUrl proxyUrl(const QString &text)
{
    const QString trimmed = text.trimmed();
    const QUrl url(trimmed.contains(u"://"_s) ? trimmed : u"http://"_s + trimmed, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || !isProxyScheme(url.scheme()))
        return {};
    return url;
}

// Keeps unset apart from set but empty: an empty http_proxy still counts as a value, so all_proxy
// is not consulted and no proxy is shown.
std::optional<QString> variable(const char *name)
{
    if (!qEnvironmentVariableIsSet(name))
        return std::nullopt;
    return qEnvironmentVariable(name);
}

std::optional<QString> eitherVariable(const char *lower, const char *upper)
{
    if (std::optional<QString> value = variable(lower))
        return value;
    return variable(upper);
}

// As libcurl chooses: <scheme>_proxy, its upper-case name except for http (a CGI program gets
// HTTP_PROXY from a request's "Proxy:" header), then all_proxy.
QString environmentProxy(const QString &scheme)
{
    const QByteArray lower = scheme.toLower().toLatin1() + "_proxy";
    const QByteArray upper = lower.toUpper();
    std::optional<QString> proxy = lower == "http_proxy"
                                       ? variable(lower.constData())
                                       : eitherVariable(lower.constData(), upper.constData());
    if (!proxy)
        proxy = eitherVariable("all_proxy", "ALL_PROXY");
    return proxy.value_or(QString());
}

std::optional<quint32> ipv4Address(QStringView text)
{
    const QList<QStringView> parts = text.split(u'.');
    if (parts.size() != 4)
        return std::nullopt;
    quint32 address = 0;
    for (QStringView part : parts) {
        bool ok = false;
        const uint value = part.toUInt(&ok);
        if (!ok || value > 255)
            return std::nullopt;
        address = address << 8 | value;
    }
    return address;
}

// "a.b.c.d" or "a.b.c.d/bits"; no bits, or 0, ask for the same address.
bool inAddressRange(const QString &host, QStringView range)
{
    const qsizetype slash = range.indexOf(u'/');
    const std::optional<quint32> base = ipv4Address(slash < 0 ? range : range.first(slash));
    const std::optional<quint32> address = ipv4Address(host);
    if (!base || !address)
        return false;
    bool ok = true;
    const int bits = slash < 0 ? 32 : range.sliced(slash + 1).toInt(&ok);
    if (!ok || bits < 0 || bits > 32)
        return false;
    const quint32 mask = bits == 0 || bits == 32 ? ~quint32(0) : ~quint32(0) << (32 - bits);
    return (*address & mask) == (*base & mask);
}

// Lets ".example.com" and "example.com." count as "example.com"; at most one dot is dropped at
// each end.
QStringView withoutDots(QStringView name)
{
    if (name.startsWith(u'.'))
        name = name.sliced(1);
    if (name.endsWith(u'.'))
        name.chop(1);
    return name;
}

// A name covers itself and its subdomains.
bool coversName(QStringView entry, QStringView host)
{
    entry = withoutDots(entry);
    host = withoutDots(host);
    if (entry.isEmpty())
        return false;
    if (entry.size() == host.size())
        return entry.compare(host, Qt::CaseInsensitive) == 0;
    return entry.size() < host.size() && host.at(host.size() - entry.size() - 1) == u'.' &&
           host.sliced(host.size() - entry.size()).compare(entry, Qt::CaseInsensitive) == 0;
}

// no_proxy as libcurl reads it: "*" covers every host, else names and IPv4 addresses or
// ranges, separated by commas or blanks. (IPv6 ranges are left out: a host they cover would
// only be named wrongly in a message.)
bool noProxyCovers(const QString &host)
{
    const QString list = eitherVariable("no_proxy", "NO_PROXY").value_or(QString()).trimmed();
    if (list == u"*"_s)
        return true;
    static const QRegularExpression separators(u"[,\\s]+"_s);
    const bool isAddress = ipv4Address(host).has_value();
    for (const QString &entry : list.split(separators, Qt::SkipEmptyParts)) {
        if (isAddress ? inAddressRange(host, entry) : coversName(entry, host))
            return true;
    }
    return false;
}

} // namespace

ProxySetting ProxySetting::direct()
{
    ProxySetting setting;
    setting.m_route = Route::Direct;
    return setting;
}

std::optional<ProxySetting> ProxySetting::parse(const QString &text)
{
    // "none" has to be tested first, since proxyUrl would accept it as a host name.
    if (text.trimmed().compare(u"none"_s, Qt::CaseInsensitive) == 0)
        return direct();
    const QUrl address = proxyUrl(text);
    if (address.isEmpty())
        return std::nullopt;
    ProxySetting setting;
    setting.m_route = Route::Through;
    setting.m_address = address;
    return setting;
}

// Empty for both Direct and FromEnvironment, so a caller has to read route() to tell them apart.
QByteArray ProxySetting::curlAddress() const
{
    return m_route == Route::Through ? m_address.toEncoded() : QByteArray();
}

QString ProxySetting::shownProxyFor(const QUrl &url) const
{
    switch (m_route) {
    case Route::Direct:
        return {};
    case Route::Through:
        return shownProxyAddress(m_address.toString());
    case Route::FromEnvironment:
        break;
    }
    if (noProxyCovers(url.host()))
        return {};
    return shownProxyAddress(environmentProxy(url.scheme()));
}

QString shownProxyAddress(const QString &address)
{
    const QUrl url = proxyUrl(address);
    // Text that is no proxy address gives an empty result instead of being echoed, as it may hold
    // a password.
    if (url.isEmpty())
        return {};
    return url.adjusted(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment)
        .toString();
}
