#include "WebAddress.h"

#include <QUrl>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The URL as the fetcher hands it to the HTTP layer, read back strictly.
QUrl onTheWire(const QString &text)
{
    return QUrl::fromEncoded(QUrl(text, QUrl::TolerantMode).toEncoded(), QUrl::StrictMode);
}

int portOf(const QUrl &url)
{
    // An absent port counts as the scheme's usual one, so "host" and "host:443" agree under https.
    return url.port(url.scheme() == "https"_L1 ? 443 : 80);
}

} // namespace

bool isWebAddress(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == "http"_L1 || scheme == "https"_L1) && !url.host().isEmpty();
}

bool isWebAddress(const QString &text)
{
    return isWebAddress(QUrl(text, QUrl::TolerantMode));
}

bool staysOnSite(const QString &baseUrl, const QString &url)
{
    const QUrl base = onTheWire(baseUrl);
    const QUrl target = onTheWire(url);
    // A relative link has no host and is refused.
    return isWebAddress(baseUrl) && target.isValid() && !target.host().isEmpty() &&
           target.scheme() == base.scheme() && target.host() == base.host() &&
           portOf(target) == portOf(base) && target.userInfo() == base.userInfo();
}

bool isLoopbackHost(const QString &host)
{
    const QString name = host.toLower();
    if (name == "localhost"_L1 || name == "::1"_L1 || name == "[::1]"_L1)
        return true;
    const QList<QStringView> parts = QStringView(name).split(u'.');
    const auto isByte = [](QStringView part) {
        bool ok = false;
        return !part.isEmpty() && part.toUInt(&ok) <= 255 && ok;
    };
    return parts.size() == 4 && parts.first() == u"127" && std::all_of(parts.begin(), parts.end(), isByte);
}
