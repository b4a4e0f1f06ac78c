/*
 * Decides for each of the two sites whether a configured address or the demonstration site is
 * used. choose() sets the flags, useDemoSite() later fills in the address of the running
 * demonstration site, and the proxy methods go by the flags alone.
 */
#include "SiteAddresses.h"

#include "CommandLineOptions.h"
#include "SharedOptions.h"

#include <QSettings>

using namespace Qt::StringLiterals;

namespace {

QUrl configured(const QUrl &fromCommandLine, const QSettings &ini, const QString &key)
{
    if (!fromCommandLine.isEmpty())
        return fromCommandLine;
    return SiteAddresses::parseAddress(ini.value(u"SETTINGS/"_s + key).toString());
}

} // namespace

SiteAddresses SiteAddresses::choose(const CommandLineOptions &options, const QSettings &ini)
{
    SiteAddresses addresses;
    if (!options.demo) {
        addresses.site = configured(options.site, ini, u"SiteURL"_s);
        addresses.makerSite = configured(options.makerSite, ini, u"MakerURL"_s);
    }
    // With the demo option both addresses are still empty here, so both flags become true.
    addresses.siteIsDemo = addresses.site.isEmpty();
    addresses.makerSiteIsDemo = addresses.makerSite.isEmpty();
    return addresses;
}

QUrl SiteAddresses::parseAddress(const QString &text)
{
    const std::optional<QUrl> url = SharedOptions::siteAddress(text.trimmed());
    if (!url)
        return {};
    QUrl base = url->adjusted(QUrl::StripTrailingSlash);
    // StripTrailingSlash turns "/stats/" into "/stats" but leaves a path of just "/", which is
    // emptied here.
    if (base.path() == u"/"_s)
        base.setPath(QString());
    return base;
}

ProxySetting SiteAddresses::siteProxy(const ProxySetting &configured) const
{
    return siteIsDemo ? ProxySetting::direct() : configured;
}

ProxySetting SiteAddresses::makerSiteProxy(const ProxySetting &configured) const
{
    return makerSiteIsDemo ? ProxySetting::direct() : configured;
}

// The flags stay set, so the proxies remain direct afterwards.
void SiteAddresses::useDemoSite(const QUrl &demoBase)
{
    if (siteIsDemo)
        site = demoBase;
    if (makerSiteIsDemo)
        makerSite = demoBase;
}
