#pragma once

#include "HarvestPage.h"
#include "HarvestTab.h"
#include "MainFrm.h"
#include "MainStatusBar.h"
#include "ResultGrid.h"

#include <QAction>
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
    // The tests' rows name pictures on hosts that are not there.
    options.pictures = false;
    return options;
}

// The window shown and exposed, as the user first sees it; user answers what it asks.
inline std::unique_ptr<TMainForm>
shownTestWindow(const QString &curDir, UserInteraction &user,
                const QString &makerSite = QStringLiteral("http://127.0.0.1:1"))
{
    auto window = std::make_unique<TMainForm>(testWindowOptions(curDir, makerSite), user);
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    return window;
}

// A widget of the window by its object name.
template <typename Widget> Widget &child(const QObject &window, const QString &name)
{
    Widget *found = window.findChild<Widget *>(name);
    EXPECT_NE(found, nullptr) << name.toStdString();
    return *found;
}

inline MainStatusBar &statusBarOf(const TMainForm &window)
{
    return child<MainStatusBar>(window, QStringLiteral("MainStatusBar"));
}

// Waits until the work the window runs in the background (a save, an export, a preview) ended.
inline void waitUntilIdle(const TMainForm &window)
{
    EXPECT_TRUE(QTest::qWaitFor([&window] { return !window.isRunning(); }, 60000));
}

// Runs a page's menu entry (an action of its Save or Load menu) by its object name, and waits
// until the work it started in the background ended.
inline void triggerMenuEntry(const HarvestPage &page, const QString &entryName)
{
    child<QAction>(page.tab(), entryName).trigger();
    waitUntilIdle(*qobject_cast<const TMainForm *>(page.tab().window()));
}
