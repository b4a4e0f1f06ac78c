#include "InstalledPictures.h"

#include <QSettings>
#include <QStandardPaths>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int DefaultCacheMB = 500;

// The data folder that an installed window keeps too, so that both share the pictures they had.
QString dataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u"/Vantorel/"_s;
}

// An installed window's [SETTINGS] PictureCacheMB, else the default bound.
qint64 cacheBytes()
{
    const QSettings ini(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                            u"/Vantorel/vantorel.ini"_s,
                        QSettings::IniFormat);
    return qint64(std::max(1, ini.value(u"SETTINGS/PictureCacheMB"_s, DefaultCacheMB).toInt())) << 20;
}

} // namespace

PictureSettings installedPictureSettings()
{
    return PictureSettings{dataFolder() + u"pictures/"_s, cacheBytes(), ProxySetting::fromEnvironment(), 0};
}
