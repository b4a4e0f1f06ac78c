/*
 * Derives the page addresses by appending fixed paths to the site's address. The values fill the
 * struct by position, so their order must match its fields.
 */
#include "MakerAddresses.h"

using namespace Qt::StringLiterals;

MakerAddresses MakerAddresses::onSite(const QUrl &makerSite, const ProxySetting &proxy)
{
    const QString root = makerSite.toString(QUrl::StripTrailingSlash);
    const QString apps = root + u"/apps/vantorel/"_s;
    return {apps + u"welcome.php"_s,
            apps + u"help.php"_s,
            apps + u"download.php"_s,
            apps + u"version.php"_s,
            apps + u"versionMessage.php"_s,
            root,
            proxy};
}
