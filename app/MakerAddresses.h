#pragma once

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

    static MakerAddresses onSite(const QUrl &makerSite);
};
