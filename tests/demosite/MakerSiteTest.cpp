/*
 * Checks the pages the demo site serves about the program itself: its version, the message that
 * goes with it, and the welcome, help and download pages. Each test starts a site of its own, so
 * settings changed in one can't reach another. Version replies are compared whole, the other pages
 * only for a phrase they must hold.
 */
#include "DemoSite.h"
#include "HarvestReading.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(MakerSiteTest, VersionPageAnswersTheProgramsOwnVersionByDefault)
{
    DemoSite site;
    ASSERT_TRUE(site.start());
    // The bare number after the question mark has no key, and the reply must not depend on it.
    EXPECT_EQ(HarvestReading::fetchText(site.baseUrl() + u"/apps/vantorel/version.php?41234.5"_s),
              QString::fromLatin1(VANTOREL_VERSION));
    EXPECT_EQ(HarvestReading::fetchText(site.baseUrl() + u"/apps/vantorel/versionMessage.php?41234.5"_s),
              QString());
}

TEST(MakerSiteTest, VersionTextAndMessageAreConfigurable)
{
    DemoSiteOptions options;
    options.versionText = u"1.0.0.3"_s;
    options.versionMessage = u"<b>Faster harvests</b>"_s;
    DemoSite site(options);
    ASSERT_TRUE(site.start());
    EXPECT_EQ(HarvestReading::fetchText(site.baseUrl() + u"/apps/vantorel/version.php?1"_s), u"1.0.0.3"_s);
    EXPECT_EQ(HarvestReading::fetchText(site.baseUrl() + u"/apps/vantorel/versionMessage.php?1"_s),
              u"<b>Faster harvests</b>"_s);
    // Changed while the site is running: the next fetch must give the new values without a
    // restart.
    site.setVersionText(u"2.0.0.0"_s);
    site.setVersionMessage(QString());
    EXPECT_EQ(HarvestReading::fetchText(site.baseUrl() + u"/apps/vantorel/version.php?2"_s), u"2.0.0.0"_s);
    EXPECT_EQ(HarvestReading::fetchText(site.baseUrl() + u"/apps/vantorel/versionMessage.php?2"_s),
              QString());
}

TEST(MakerSiteTest, PagesOfTheMakersSite)
{
    DemoSite site;
    ASSERT_TRUE(site.start());
    // Each row checks one phrase, so the welcome page stands here twice. The download title has
    // blanks and parentheses left unescaped.
    const struct
    {
        const char16_t *path;
        const char16_t *holds;
    } pages[] = {
        {u"/", u"Orvalen"},
        {u"/apps/vantorel/welcome.php", u"built-in demonstration site"},
        {u"/apps/vantorel/welcome.php", u"What to try first"},
        {u"/apps/vantorel/help.php", u"Vantorel Help"},
        {u"/apps/vantorel/download.php?ver=1.0.0.2&title=Vantorel ( Version 1.0.0.2 )", u"version 1.0.0.2"},
    };
    for (const auto &p : pages) {
        const QString path = QStringView(p.path).toString();
        EXPECT_TRUE(HarvestReading::fetchText(site.baseUrl() + path).contains(QStringView(p.holds)))
            << path.toStdString();
    }
}

} // namespace
