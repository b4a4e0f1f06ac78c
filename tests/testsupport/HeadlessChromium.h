#pragma once

#include <QFile>
#include <QProcess>
#include <QString>
#include <QUrl>

#include <gtest/gtest.h>

// A page as headless Chromium builds it from a file, with the network off: every host resolves to
// nothing and every request would go through a proxy on the discard port, where nothing listens.
// The DOM it serialises after loading; empty after failing the test when Chromium gave none.
inline QString chromiumDom(const QString &fileName)
{
    using namespace Qt::StringLiterals;
    const QString chromium = u"/usr/bin/chromium"_s;
    EXPECT_TRUE(QFile::exists(chromium)) << "scripts/install-deps.sh installs chromium";
    QProcess browser;
    browser.start(chromium, {u"--headless"_s, u"--no-sandbox"_s, u"--disable-gpu"_s,
                             u"--host-resolver-rules=MAP * ~NOTFOUND"_s, u"--proxy-server=127.0.0.1:9"_s,
                             u"--dump-dom"_s, QUrl::fromLocalFile(fileName).toString()});
    // A page whose script opened an alert() holds --dump-dom open: that would be a finding too.
    EXPECT_TRUE(browser.waitForFinished(60000)) << "chromium did not finish: script may have run";
    return QString::fromUtf8(browser.readAllStandardOutput());
}
