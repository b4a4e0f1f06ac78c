// The welcome tab's embedded browser, offscreen: a clicked link goes to the window to open in the
// user's browser, and the tab stays on its page.
#include "WebEngineBrowserView.h"

#include <QSignalSpy>
#include <QTest>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

class WelcomeBrowserTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Chromium refuses to start as root with its sandbox on, and has no GPU offscreen.
        if (geteuid() == 0)
            qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
    }

    // Shows the page and waits until it has loaded.
    void show(const QString &html)
    {
        QSignalSpy loaded(engine(), &QWebEngineView::loadFinished);
        m_view.setHtml(html);
        m_view.resize(400, 300);
        m_view.show();
        ASSERT_TRUE(loaded.wait(30000));
        m_shownUrl = engine()->url();
    }

    void click(const QString &id)
    {
        engine()->page()->runJavaScript(u"document.getElementById('"_s + id + u"').click()"_s);
    }

    QWebEngineView *engine() { return m_view.findChild<QWebEngineView *>(); }

    WebEngineBrowserView m_view;
    QUrl m_shownUrl;
};

TEST_F(WelcomeBrowserTest, AClickedLinkGoesToTheWindowAndThePageStays)
{
    show(u"<a id='same' href='https://maker.example/more'>more</a>"
         u"<a id='new' href='https://maker.example/tab' target='_blank'>tab</a>"_s);
    QSignalSpy clicked(&m_view, &BrowserView::linkClicked);

    click(u"same"_s);
    ASSERT_TRUE(clicked.wait(30000));
    EXPECT_EQ(clicked.takeFirst().at(0).toString(), u"https://maker.example/more"_s);

    click(u"new"_s);
    ASSERT_TRUE(clicked.count() > 0 || clicked.wait(30000));
    EXPECT_EQ(clicked.takeFirst().at(0).toString(), u"https://maker.example/tab"_s);
    EXPECT_EQ(engine()->url(), m_shownUrl);
}

} // namespace
