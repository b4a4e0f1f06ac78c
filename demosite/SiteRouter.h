#pragma once

#include "DemoWorld.h"
#include "SiteResponse.h"
#include "StatisticsPages.h"

#include <QByteArray>
#include <QString>

// Maps a request target to the page the site answers with.
class SiteRouter
{
public:
    SiteRouter(const DemoWorld &world, const QString &baseUrl);

    SiteResponse respond(const QByteArray &target, const QString &versionText,
                         const QString &versionMessage) const;
    // A short error page with the given status.
    static SiteResponse errorPage(int status);

private:
    SiteResponse recordPage(const QString &path) const;
    static SiteResponse picture(const QString &path);

    StatisticsPages m_statistics;
};
