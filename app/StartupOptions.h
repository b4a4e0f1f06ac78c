#pragma once

#include "BrowserView.h"
#include "ProxySetting.h"

#include <QString>
#include <QUrl>

// What the main window is created with: the folders for its files and the sites.
struct StartupOptions
{
    // Previews and the rest of the program's data.
    QString CurDir;
    // The INI file and the layout files; empty: CurDir, as for a portable copy.
    QString ConfigDir;
    QUrl site;
    QUrl makerSite;
    ProxySetting siteProxy;
    ProxySetting makerSiteProxy;
    // false: --no-version-check; the INI file's [SETTINGS] CheckVersion=0 turns it off too.
    bool checkVersion = true;
    // --history-db, else the INI file's [HISTORY] Database: a file or a postgresql:// address;
    // empty: history.sqlite in CurDir.
    QString historyDatabase;
    // --demo without a history named: the history is a file of the demonstration's own, filled
    // when first shown empty.
    bool demoHistory = false;
    // The ribbon's Pictures box when the INI file's [SETTINGS] Pictures says nothing. Test and
    // benchmark windows whose rows name pictures on no site of theirs start with it off.
    bool pictures = true;
    BrowserView::Kind browser = BrowserView::preferredKind();
};
