#pragma once

#include "ProxySetting.h"

#include <QString>
#include <QUrl>

// The maker's pages, all on the maker's site.
struct MakerAddresses
{
    QString WelcomeURL;
    QString HelpURL;
    QString DownloadURL;
    QString VersionURL;
    QString VersionMessageURL;
    // The maker's home page: the site's root.
    QString OrvalenURL;
    // How the pages are read.
    ProxySetting proxy{};

    static MakerAddresses onSite(const QUrl &makerSite, const ProxySetting &proxy);
};
