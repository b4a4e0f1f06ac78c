// The version check against the demonstration site's version pages, through the
// window as the user meets it, and the check on its own for installed versions
// other than the build's.
#include "VersionCheck.h"
#include "FaultInjectingDemoSite.h"
#include "GradientBox.h"
#include "MainFrm.h"
#include "ResultTable.h"
#include "ScriptedUserInteraction.h"
#include "TestWindow.h"
#include "VersionFrm.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Upper bound in milliseconds for the waits on the network and on the event loop. A wait returns
// as soon as its condition holds, so the full time is spent only where a test is about to fail.
constexpr int waitMs = 30000;
// The paths serve two ends: versionPath names the page to break or stall on the site, and both are
// looked up in the site's request log.
const QString versionPath = u"/apps/vantorel/version.php"_s;
const QString messagePath = u"/apps/vantorel/versionMessage.php"_s;
// The version compiled into the build, which the tests expect to see sent with the download link
// and announced by the site when no other text is set.
const QString ownVersion = QStringLiteral(VANTOREL_VERSION);

// Each test gets its own folder, its own running site and its own scripted user. The order inside
// a test matters: first set what the site serves, then createForm(), then showForm(), because the
// first activation of the window already sends the request. The windows are locals of the test
// bodies, so they are gone before the m_user they were given.
class VersionCheckTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so the bodies can take the
        // folder and the site's address for granted.
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(m_site.start());
    }

    // Builds the window without showing it, so no check has started on return. Only makerSite
    // leads to the version pages; the other address is a local port where nothing answers.
    // checkVersion is the switch from the options, which the INI file in CurDir can still turn
    // off.
    std::unique_ptr<TMainForm> createForm(const QString &makerSite, bool checkVersion = true)
    {
        StartupOptions options;
        options.CurDir = m_dir.path() + u'/';
        options.site = QUrl(u"http://127.0.0.1:1"_s);
        options.makerSite = QUrl(makerSite);
        options.browser = BrowserView::Kind::Text;
        options.checkVersion = checkVersion;
        return std::make_unique<TMainForm>(options, m_user);
    }

    std::unique_ptr<TMainForm> createForm() { return createForm(m_site.baseUrl()); }

    static VersionCheck &checkOf(const TMainForm &form)
    {
        // Found by object name in the window's object tree. The reference is the window's own
        // object and ends with it, so it must not be kept beyond the form.
        return child<VersionCheck>(form, u"VersionCheck"_s);
    }
    static TVersionForm &noticeOf(const TMainForm &form)
    {
        return child<TVersionForm>(form, u"VersionForm"_s);
    }

    // Shows the window; its first activation starts the check.
    static void showForm(TMainForm &form)
    {
        form.show();
        form.activateWindow();
        // Waiting for the activation, not just for the exposure, matters here because it is the
        // activation that starts the check.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    // The window becomes the active window again, as after a modal box closed.
    static void activateAgain(TMainForm &form)
    {
        // The event is sent, not posted: the window has handled it when sendEvent returns, so
        // callers may look at attempts() right after. It stays on the stack because sendEvent
        // takes no ownership.
        QEvent activation(QEvent::ActivationChange);
        QCoreApplication::sendEvent(&form, &activation);
    }

    // Activates the window and waits until the check judged the page it read.
    static void activateAndWaitForTheCheck(TMainForm &form)
    {
        // The spy must stand before the activation, and the helper may be used only while an
        // attempt is still to come. Once the checks are over no signal follows, and the wait would
        // run its full time and fail.
        QSignalSpy ended(&checkOf(form), &VersionCheck::attemptEnded);
        activateAgain(form);
        ASSERT_TRUE(ended.wait(waitMs));
    }

    // The logged requests for one page, in the order of the log. The "?" belongs to the match, so
    // a path that merely begins alike is left out, and so is a request without a query.
    QStringList requestsTo(const QString &path) const
    {
        QStringList found;
        for (const QString &target : m_site.requestLog())
            if (target.startsWith(path + u'?'))
                found.append(target);
        return found;
    }

    // Waits until the notice is showing with its message page read.
    static void waitForTheNotice(TMainForm &form)
    {
        ASSERT_TRUE(QTest::qWaitFor([&form] { return noticeOf(form).isVisible(); }, waitMs));
    }

    QTemporaryDir m_dir;
    FaultInjectingDemoSite m_site;
    // Stands in for the person at the window: it gives the prepared answers and records questions,
    // warnings, errors and opened addresses.
    ScriptedUserInteraction m_user;
};

// Follows one check from the request to the closed notice. The count of completed checks stays 0
// while the notice is open, becomes 1 on closing it, and then a further activation sends nothing.
TEST_F(VersionCheckTest, ANewerVersionOpensTheNoticeWithBothVersions)
{
    m_site.setVersionText(u"1.0.0.9"_s);
    const auto form = createForm();
    showForm(*form);
    waitForTheNotice(*form);

    TVersionForm &notice = noticeOf(*form);
    EXPECT_EQ(notice.windowTitle(), u"A New Software Version is Available ..."_s);
    // Spelled out instead of built from ownVersion, so this text has to move together with
    // VANTOREL_VERSION.
    EXPECT_EQ(notice.installedLabel()->text(), u"Installed Version: 1.0.0.0"_s);
    EXPECT_EQ(notice.availableLabel()->text(), u"Available Version: 1.0.0.9"_s);
    EXPECT_EQ(notice.versionsLabel()->text(), u"Click Here to Close Software and go to the  Download Page"_s);
    EXPECT_TRUE(notice.versionsLabel()->font().bold());
    EXPECT_TRUE(notice.versionsLabel()->font().underline());
    EXPECT_EQ(notice.versionsLabel()->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_TRUE(notice.isModal());
    EXPECT_EQ(checkOf(*form).SOFTCHECKEDVERSION(), u"1.0.0.9"_s);
    // Counted once the notice is closed, not before.
    EXPECT_EQ(checkOf(*form).VersionCheckCount(), 0);

    // Each request carries the time token after "?".
    const QRegularExpression tokenized(u"^/apps/vantorel/version\\.php\\?[0-9][0-9E-]*$"_s);
    // Exactly one entry is asserted first, since first() on an empty list is not allowed.
    ASSERT_EQ(requestsTo(versionPath).size(), 1);
    // A token such as 45123 or 45123E-5 matches; an empty one, or one with a decimal point, does
    // not.
    EXPECT_TRUE(tokenized.match(requestsTo(versionPath).first()).hasMatch())
        << requestsTo(versionPath).first().toStdString();
    EXPECT_EQ(requestsTo(messagePath).size(), 1);

    notice.closeButton()->click();
    EXPECT_FALSE(notice.isVisible());
    EXPECT_EQ(checkOf(*form).VersionCheckCount(), 1);
    // The event is handled at once, so a second attempt would already show in attempts() on the
    // next line.
    activateAgain(*form);
    EXPECT_EQ(checkOf(*form).attempts(), 1) << "a completed check starts no other";
    EXPECT_EQ(requestsTo(versionPath).size(), 1);
    EXPECT_TRUE(m_user.openedUrls().isEmpty());
}

// The notice keeps its width of 434 and is 335 high without a message, 520 high with one. A page
// of blanks and line ends counts as no message.
TEST_F(VersionCheckTest, TheMessagePageDecidesTheNoticesHeight)
{
    const struct
    {
        QString message;
        int height;
    } cases[] = {
        {u""_s, 335},
        {u" \r\n "_s, 335},
        {u"<p><b>Version 1.0.0.9</b> reads <i>twice</i> as fast.</p>"_s, 520},
    };
    // A new window for each case, because a completed check starts no other in the same window.
    // The site stays the same, so its texts are set again before the window is built.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        m_site.setVersionText(u"1.0.0.9"_s);
        m_site.setVersionMessage(c.message);
        const auto form = createForm();
        showForm(*form);
        waitForTheNotice(*form);
        TVersionForm &notice = noticeOf(*form);
        EXPECT_EQ(notice.size(), QSize(434, c.height));
        // Derived from the height: 335 gives false, 520 gives true, and the label and its panel
        // must both agree with it.
        const bool shown = c.height == 520;
        EXPECT_EQ(notice.messageLabel()->isVisible(), shown);
        EXPECT_EQ(notice.messagePanel()->isVisible(), shown);
        if (shown) {
            // Compared at the end only, which leaves room for markup that the label puts in front
            // of the page's text.
            EXPECT_TRUE(notice.messageLabel()->text().endsWith(c.message))
                << notice.messageLabel()->text().toStdString();
            EXPECT_EQ(notice.messageLabel()->textFormat(), Qt::RichText);
        }
        // The modal notice is closed before its window goes at the end of the round.
        notice.closeButton()->click();
    }
}

// An equal version completes the check without a notice: the count goes to 1 at once, and the
// message page is not even requested.
TEST_F(VersionCheckTest, AnEqualVersionShowsNothingAndEndsTheChecks)
{
    // The demonstration site announces the program's own version by default.
    const auto form = createForm();
    QSignalSpy ended(&checkOf(*form), &VersionCheck::attemptEnded);
    showForm(*form);
    // The attempt may have ended while showForm() was still waiting for the activation. The wait
    // sees only signals that come after it starts, so the spy's count is looked at first.
    ASSERT_TRUE(ended.count() > 0 || ended.wait(waitMs));
    EXPECT_EQ(checkOf(*form).SOFTCHECKEDVERSION(), ownVersion);
    EXPECT_EQ(checkOf(*form).VersionCheckCount(), 1);
    for (int i = 0; i < 3; ++i)
        activateAgain(*form);
    EXPECT_EQ(checkOf(*form).attempts(), 1) << "a completed check starts no other";
    EXPECT_FALSE(noticeOf(*form).isVisible());
    EXPECT_EQ(requestsTo(versionPath).size(), 1);
    EXPECT_TRUE(requestsTo(messagePath).isEmpty());
}

// Three ways to fail, each of which must leave the user undisturbed: no notice, no warning, no
// error, no question. A failed attempt does not count as a completed check, so later activations
// try again until the limit is reached.
TEST_F(VersionCheckTest, AFailedCheckIsSilentAndTriedAtMostThreeTimes)
{
    enum class Fault
    {
        HtmlPage,
        ErrorStatus,
        NoServer
    };
    for (Fault fault : {Fault::HtmlPage, Fault::ErrorStatus, Fault::NoServer}) {
        SCOPED_TRACE(int(fault));
        // The site is shared by the rounds, so the 404 and the log of the round before must go, or
        // the request count below would include old entries.
        m_site.clearFaults();
        m_site.clearRequestLog();
        // The page holds "1.0" in its heading on purpose: a number somewhere inside HTML must not
        // be taken for a version.
        m_site.setVersionText(
            u"<!DOCTYPE html>\n<html><head><title>Site suspended</title></head><body><h1>1.0 "
            u"Site suspended</h1></body></html>"_s);
        if (fault == Fault::ErrorStatus)
            m_site.setErrorStatus(versionPath, 404);
        const auto form = fault == Fault::NoServer ? createForm(u"http://127.0.0.1:1"_s) : createForm();
        showForm(*form);
        // Five rounds are more than the limit allows. While attempts remain, each round waits for
        // one to end; after that it only activates, since there is no further attemptEnded to wait
        // for.
        for (int i = 0; i < 5; ++i) {
            if (checkOf(*form).attempts() < VersionCheck::maxAttempts)
                activateAndWaitForTheCheck(*form);
            else
                activateAgain(*form);
        }
        // The literal 3 pins the limit itself, so a changed VersionCheck::maxAttempts shows up
        // here.
        EXPECT_EQ(checkOf(*form).attempts(), 3);
        EXPECT_EQ(checkOf(*form).VersionCheckCount(), 0);
        EXPECT_FALSE(noticeOf(*form).isVisible());
        EXPECT_TRUE(m_user.warnings().isEmpty());
        EXPECT_TRUE(m_user.errors().isEmpty());
        EXPECT_TRUE(m_user.questions().isEmpty());
        // An error status is one request too: no fallback reads the page again.
        if (fault != Fault::NoServer) {
            // Three attempts make three requests. Without a server the window asks a dead port
            // instead, and this site's log has nothing to count.
            EXPECT_EQ(requestsTo(versionPath).size(), 3);
        }
        EXPECT_TRUE(requestsTo(messagePath).isEmpty());
    }
}

// Clicking the link opens the download page, ends the notice and then closes the window as the
// user would. With a row in a table the window asks first, and the prepared answer keeps it open;
// with empty tables it closes without a question.
TEST_F(VersionCheckTest, TheDownloadLinkOpensTheEncodedAddressAndClosesThroughTheNormalPath)
{
    for (const bool rows : {true, false}) {
        SCOPED_TRACE(rows);
        m_site.setVersionText(u"1.0.0.9"_s);
        const auto form = createForm();
        if (rows)
            form->page(TableKind::PopularPins)
                .table()
                .appendRow({u"Art"_s, u"anna"_s, u"A pin"_s, u"1"_s, u"2"_s, u"3"_s, u"http://s"_s,
                            u"http://p"_s, u"http://i"_s});
        showForm(*form);
        waitForTheNotice(*form);
        // m_user lives through both rounds, so questions and opened addresses are compared with
        // the counts from before the click.
        const qsizetype questionsBefore = m_user.questions().size();
        const qsizetype openedBefore = m_user.openedUrls().size();
        // Yes keeps the window open to save first.
        m_user.setNextAnswer(true);
        QTest::mouseClick(noticeOf(*form).versionsLabel(), Qt::LeftButton);

        ASSERT_EQ(m_user.openedUrls().size(), openedBefore + 1);
        const QUrl opened = m_user.openedUrls().last();
        // The address is taken apart: the page without its query here, then both values decoded,
        // then the raw query, which decoding alone could not vouch for.
        EXPECT_EQ(opened.toString(QUrl::RemoveQuery), m_site.baseUrl() + u"/apps/vantorel/download.php"_s);
        const QUrlQuery query(opened);
        EXPECT_EQ(query.queryItemValue(u"ver"_s, QUrl::FullyDecoded), ownVersion);
        EXPECT_EQ(query.queryItemValue(u"title"_s, QUrl::FullyDecoded), form->windowTitle());
        // Spaces must travel as %20 while the parentheses stay as they are, so "Vantorel (
        // Version" becomes "Vantorel%20%28%20Version" only if the window encodes them as well: the
        // expected text has %28 and %29.
        EXPECT_EQ(opened.query(QUrl::FullyEncoded), u"ver="_s + ownVersion +
                                                        u"&title=Vantorel%20%28%20Version%20"_s + ownVersion +
                                                        u"%20%29"_s);
        EXPECT_FALSE(noticeOf(*form).isVisible());
        EXPECT_EQ(checkOf(*form).VersionCheckCount(), 1);

        // The close comes after the click has finished.
        if (rows) {
            // The question appears from the event loop, after mouseClick has returned, so it has
            // to be waited for.
            ASSERT_TRUE(QTest::qWaitFor([&] { return m_user.questions().size() > questionsBefore; }, waitMs));
            ASSERT_EQ(m_user.questions().size(), questionsBefore + 1);
            EXPECT_EQ(m_user.questions().last(), TMainForm::closeQuestion());
            EXPECT_TRUE(form->isVisible());
        } else {
            ASSERT_TRUE(QTest::qWaitFor([&form] { return !form->isVisible(); }, waitMs));
            EXPECT_EQ(m_user.questions().size(), questionsBefore);
        }
        // The settings are written only when the window really closes.
        EXPECT_EQ(QFileInfo::exists(form->SoftIniFile()), !rows);
        // Leaves no INI file behind for another window in the same folder. The path comes from the
        // form, which is still alive here.
        QFile::remove(form->SoftIniFile());
    }
}

// The page is held back for 20 seconds while close and destruction together must take less than
// one, so a window that waited for the answer could not pass.
TEST_F(VersionCheckTest, ClosingTheWindowNeverWaitsForAPendingCheck)
{
    m_site.setStall(versionPath, 20000);
    auto form = createForm();
    showForm(*form);
    // Closing makes sense as a test only once the request has reached the site; before that no
    // check would be pending.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !requestsTo(versionPath).isEmpty(); }, waitMs));
    QElapsedTimer elapsed;
    elapsed.start();
    EXPECT_TRUE(form->close());
    // The destructor belongs to the timed span, since a wait could hide there as well as in
    // close().
    form.reset();
    EXPECT_LT(elapsed.elapsed(), 1000);
}

// The check can be turned off by the option or by the INI file. In the second case the option is
// on, so the setting alone must stop the check.
TEST_F(VersionCheckTest, TheOffSwitchSendsNothing)
{
    const struct
    {
        bool option;
        QString ini;
    } cases[] = {
        {false, QString()},
        {true, u"[SETTINGS]\nCheckVersion=0\n"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.ini.toStdString());
        m_site.setVersionText(u"1.0.0.9"_s);
        m_site.clearRequestLog();
        auto form = createForm(m_site.baseUrl(), c.option);
        // The form shown to the test must read the INI file when it is built. The first one, never
        // shown, is destroyed before the file is written, and a second is built after it.
        if (!c.ini.isEmpty()) {
            form.reset();
            // The file is named after the running test program, without its last suffix: a program
            // app_tests reads app_tests.ini in the window's folder.
            QFile ini(m_dir.filePath(QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() +
                                     u".ini"_s));
            ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
            ini.write(c.ini.toUtf8());
            ini.close();
            form = createForm(m_site.baseUrl(), c.option);
        }
        EXPECT_FALSE(checkOf(*form).isEnabled());
        showForm(*form);
        for (int i = 0; i < 3; ++i)
            activateAgain(*form);
        // The activations are handled synchronously, so an attempt started by one of them would be
        // counted by now.
        EXPECT_EQ(checkOf(*form).attempts(), 0);
        EXPECT_TRUE(requestsTo(versionPath).isEmpty());
        EXPECT_FALSE(noticeOf(*form).isVisible());
        form->close();
        // Closing keeps the switch in the INI file.
        if (!c.ini.isEmpty()) {
            const QSettings ini(form->SoftIniFile(), QSettings::IniFormat);
            EXPECT_EQ(ini.value(u"SETTINGS/CheckVersion"_s).toString(), u"0"_s);
        }
    }
}

// Installed versions other than the build's, against the same pages.
TEST_F(VersionCheckTest, TheCheckComparesTheLeadingVersionNumberByNumber)
{
    const struct
    {
        QString page;
        QString installed;
        QString available;
        bool newer;
    } cases[] = {
        {u" 1.0.0.30 "_s, u"1.0.0.4"_s, u"1.0.0.30"_s, true},
        {u"1.0.1.0"_s, u"1.0.0.12"_s, u"1.0.1.0"_s, true},
        {u"1.0.0.12\r\n"_s, u"1.0.0.1"_s, u"1.0.0.12"_s, true},
        {u"1.0.0.12"_s, u"1.0.1.0"_s, u"1.0.0.12"_s, false},
        {u"1.0.0.3"_s, u"1.0.0.30"_s, u"1.0.0.3"_s, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.page.toStdString() + " / " + c.installed.toStdString());
        m_site.setVersionText(c.page);
        // The check runs here without a window, which allows any installed version; nobody opens a
        // notice, so the test calls noticeClosed() itself.
        VersionCheck check(m_site.baseUrl() + versionPath, ProxySetting::direct(), c.installed, true);
        QSignalSpy ended(&check, &VersionCheck::attemptEnded);
        QSignalSpy newer(&check, &VersionCheck::newerVersionFound);
        check.CheckVersion();
        ASSERT_TRUE(ended.wait(waitMs));
        EXPECT_EQ(check.SOFTCHECKEDVERSION(), c.available);
        EXPECT_EQ(newer.size(), c.newer ? 1 : 0);
        // A newer version leaves the check open until its notice is closed, so the count is still
        // 0; otherwise the check is complete as soon as the attempt ends.
        EXPECT_EQ(check.VersionCheckCount(), c.newer ? 0 : 1);
        if (c.newer) {
            EXPECT_EQ(newer.first().first().toString(), c.available);
            check.noticeClosed();
            EXPECT_EQ(check.VersionCheckCount(), 1);
        }
    }
}

} // namespace
