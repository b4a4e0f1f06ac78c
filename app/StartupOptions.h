#pragma once

#include "BrowserView.h"

#include <QString>
#include <QUrl>

// What the main window is created with: the folder for its files and the sites.
struct StartupOptions
{
    QString CurDir;
    QUrl site;
    QUrl makerSite;
    // false: --no-version-check; the INI file's [SETTINGS] CheckVersion=0 turns it off too.
    bool checkVersion = true;
    BrowserView::Kind browser = BrowserView::preferredKind();
};
