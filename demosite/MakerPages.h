#pragma once

#include "SiteQuery.h"
#include "SiteResponse.h"

#include <QString>

// The maker's site, Orvalen: home page, the program's welcome, help and download
// pages, and the two pages of the version check.
class MakerPages
{
public:
    static SiteResponse home();
    static SiteResponse welcome();
    static SiteResponse help();
    static SiteResponse download(const SiteQuery &query);
    // version.php: the available version as bare text.
    static SiteResponse version(const QString &versionText);
    // versionMessage.php: HTML text for the notice, or nothing.
    static SiteResponse versionMessage(const QString &message);
    static QByteArray styleSheet();
};
