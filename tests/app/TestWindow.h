#pragma once

#include "MainFrm.h"

#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>

// A window for tests: its files in curDir, no site that answers (the welcome page fails
// at once and quietly), the text browser, and no version check.
inline StartupOptions testWindowOptions(const QString &curDir,
                                        const QString &makerSite = QStringLiteral("http://127.0.0.1:1"))
{
    StartupOptions options;
    options.CurDir = curDir;
    options.site = QUrl(QStringLiteral("http://127.0.0.1:1"));
    options.makerSite = QUrl(makerSite);
    options.browser = BrowserView::Kind::Text;
    options.checkVersion = false;
    return options;
}

// The window shown and exposed, as the user first sees it.
inline std::unique_ptr<TMainForm>
shownTestWindow(const QString &curDir, const QString &makerSite = QStringLiteral("http://127.0.0.1:1"))
{
    auto window = std::make_unique<TMainForm>(testWindowOptions(curDir, makerSite));
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    return window;
}
