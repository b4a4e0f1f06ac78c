#pragma once

#include "ProxySetting.h"

#include <QUrl>

class QSettings;
struct CommandLineOptions;

// The statistics site and the maker's site the program talks to. The command
// line wins over the INI file; an address configured nowhere is the
// demonstration site's, which the program then starts itself.
struct SiteAddresses
{
    QUrl site;
    QUrl makerSite;
    bool siteIsDemo = false;
    bool makerSiteIsDemo = false;

    static SiteAddresses choose(const CommandLineOptions &options, const QSettings &ini);
    // The text trimmed, as an http or https address (SharedOptions::siteAddress) without trailing
    // slash; empty when it is none.
    static QUrl parseAddress(const QString &text);

    bool needsDemoSite() const { return siteIsDemo || makerSiteIsDemo; }
    // The configured proxy, except for the demonstration site in this process, which is
    // always reached directly.
    ProxySetting siteProxy(const ProxySetting &configured) const;
    ProxySetting makerSiteProxy(const ProxySetting &configured) const;
    void useDemoSite(const QUrl &demoBase);
};
