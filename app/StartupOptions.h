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
    BrowserView::Kind browser = BrowserView::preferredKind();
};
