#include "SiteAddresses.h"
#include "CommandLineOptions.h"
#include "FetchSettings.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(SiteAddressesTest, CommandLineWinsOverIniAndAnythingUnsetIsTheDemoSite)
{
    struct Case
    {
        const char *name;
        QStringList arguments;
        QString iniSite;
        QString iniMaker;
        QString site; // empty: the demonstration site
        QString maker;
    };
    const QList<Case> cases = {
        {"nothing configured", {}, {}, {}, {}, {}},
        {"INI only",
         {},
         u"http://stats.example/"_s,
         u"https://maker.example"_s,
         u"http://stats.example"_s,
         u"https://maker.example"_s},
        {"command line over INI",
         {u"--site"_s, u"http://other.example"_s},
         u"http://stats.example"_s,
         {},
         u"http://other.example"_s,
         {}},
        {"maker site from the command line",
         {u"--maker-site"_s, u"http://maker.example:8080"_s},
         {},
         {},
         {},
         u"http://maker.example:8080"_s},
        {"demo over everything",
         {u"--demo"_s, u"--site"_s, u"http://other.example"_s},
         u"http://stats.example"_s,
         u"http://maker.example"_s,
         {},
         {}},
        {"unusable INI value", {}, u"ftp://stats.example"_s, {}, {}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        QSettings ini(dir.filePath(u"vantorel.ini"_s), QSettings::IniFormat);
        if (!c.iniSite.isEmpty())
            ini.setValue(u"SETTINGS/SiteURL"_s, c.iniSite);
        if (!c.iniMaker.isEmpty())
            ini.setValue(u"SETTINGS/MakerURL"_s, c.iniMaker);

        const CommandLineOptions options =
            CommandLineOptions::parse(QStringList{u"vantorel"_s} + c.arguments);
        ASSERT_TRUE(options.error.isEmpty());
        SiteAddresses addresses = SiteAddresses::choose(options, ini);
        addresses.useDemoSite(QUrl(u"http://127.0.0.1:4242"_s));

        const QString demo = u"http://127.0.0.1:4242"_s;
        EXPECT_EQ(addresses.site.toString(), c.site.isEmpty() ? demo : c.site);
        EXPECT_EQ(addresses.makerSite.toString(), c.maker.isEmpty() ? demo : c.maker);
        EXPECT_EQ(addresses.needsDemoSite(), c.site.isEmpty() || c.maker.isEmpty());
    }
}

TEST(SiteAddressesTest, CommandLineRejectsAddressesThatAreNotWebAddresses)
{
    for (const QString &value : {u"file:///tmp"_s, u"example.com"_s, u"http://"_s}) {
        SCOPED_TRACE(value.toStdString());
        const CommandLineOptions options = CommandLineOptions::parse({u"vantorel"_s, u"--site"_s, value});
        EXPECT_FALSE(options.error.isEmpty());
    }
}

} // namespace

TEST(SiteAddressesTest, NoVersionCheckTurnsTheCheckOffFromTheCommandLine)
{
    EXPECT_FALSE(CommandLineOptions::parse({u"vantorel"_s, u"--demo"_s}).noVersionCheck);
    const CommandLineOptions options = CommandLineOptions::parse({u"vantorel"_s, u"--no-version-check"_s});
    EXPECT_TRUE(options.error.isEmpty());
    EXPECT_TRUE(options.noVersionCheck);
}

TEST(SiteAddressesTest, TheDemonstrationSiteInThisProcessIsNeverReachedThroughAProxy)
{
    const ProxySetting configured = *ProxySetting::parse(u"http://proxy.example:3128"_s);
    SiteAddresses addresses;
    addresses.siteIsDemo = true;
    EXPECT_EQ(addresses.siteProxy(configured), ProxySetting::direct());
    EXPECT_EQ(addresses.makerSiteProxy(configured), configured);
    addresses.siteIsDemo = false;
    addresses.makerSiteIsDemo = true;
    EXPECT_EQ(addresses.siteProxy(configured), configured);
    EXPECT_EQ(addresses.makerSiteProxy(ProxySetting::fromEnvironment()), ProxySetting::direct());
}

TEST(SiteAddressesTest, ProxyComesFromTheCommandLineElseTheIniFileElseTheVariables)
{
    QTemporaryDir dir;
    QSettings ini(dir.filePath(u"vantorel.ini"_s), QSettings::IniFormat);
    EXPECT_EQ(FetchSettings::proxy(ini), ProxySetting::fromEnvironment());
    ini.setValue(u"SETTINGS/Proxy"_s, u"not an address"_s);
    EXPECT_EQ(FetchSettings::proxy(ini), ProxySetting::fromEnvironment());
    ini.setValue(u"SETTINGS/Proxy"_s, u"none"_s);
    EXPECT_EQ(FetchSettings::proxy(ini), ProxySetting::direct());
    ini.setValue(u"SETTINGS/Proxy"_s, u"proxy.example:3128"_s);
    EXPECT_EQ(FetchSettings::proxy(ini), ProxySetting::parse(u"http://proxy.example:3128"_s));

    EXPECT_FALSE(CommandLineOptions::parse({u"vantorel"_s}).proxy);
    const CommandLineOptions options =
        CommandLineOptions::parse({u"vantorel"_s, u"--proxy"_s, u"http://other.example:8080"_s});
    EXPECT_TRUE(options.error.isEmpty());
    EXPECT_EQ(options.proxy, ProxySetting::parse(u"http://other.example:8080"_s));
    EXPECT_EQ(CommandLineOptions::parse({u"vantorel"_s, u"--proxy"_s, u"none"_s}).proxy,
              ProxySetting::direct());
}

TEST(SiteAddressesTest, HistoryDatabaseIsAFileFromTheStartFolderOrAServerAddressWithoutAPassword)
{
    EXPECT_EQ(CommandLineOptions::parse({u"vantorel"_s}).historyDatabase, QString());
    EXPECT_EQ(CommandLineOptions::parse({u"vantorel"_s, u"--history-db"_s, u"team.sqlite"_s}).historyDatabase,
              QDir::current().absoluteFilePath(u"team.sqlite"_s));
    const QString server = u"postgresql://ann@db.example.com:5432/team?sslmode=require"_s;
    EXPECT_EQ(CommandLineOptions::parse({u"vantorel"_s, u"--history-db"_s, server}).historyDatabase, server);

    const CommandLineOptions withPassword = CommandLineOptions::parse(
        {u"vantorel"_s, u"--history-db"_s, u"postgresql://ann:s3cret@db.example.com/team"_s});
    EXPECT_TRUE(withPassword.error.contains(u"~/.pgpass"_s)) << withPassword.error.toStdString();
    EXPECT_FALSE(withPassword.error.contains(u"s3cret"_s));
    EXPECT_EQ(withPassword.historyDatabase, QString());
}

TEST(SiteAddressesTest, TheHistoryComesFromTheCommandLineElseTheIniFileAndTheDemonstrationKeepsItsOwn)
{
    QTemporaryDir dir;
    QSettings ini(dir.filePath(u"vantorel.ini"_s), QSettings::IniFormat);
    const auto chosen = [&](const QStringList &arguments) {
        return CommandLineOptions::parse(QStringList{u"vantorel"_s} + arguments)
            .chosenHistoryDatabase(ini, u"/data"_s);
    };
    EXPECT_EQ(chosen({}), QString()) << "the window's own";
    ini.setValue(u"HISTORY/Database"_s, u"team/history.sqlite"_s);
    EXPECT_EQ(chosen({}), u"/data/team/history.sqlite"_s);
    const QString server = u"postgresql://ann@db.example.com/team"_s;
    ini.setValue(u"HISTORY/Database"_s, server);
    EXPECT_EQ(chosen({}), server);
    EXPECT_EQ(chosen({u"--demo"_s}), QString());
    EXPECT_EQ(chosen({u"--history-db"_s, u"/elsewhere.sqlite"_s}), u"/elsewhere.sqlite"_s);
}

TEST(SiteAddressesTest, ProxyThatIsNoAddressIsRefusedWithoutRepeatingIt)
{
    const CommandLineOptions options =
        CommandLineOptions::parse({u"vantorel"_s, u"--proxy"_s, u"ftp://ann:secret@proxy.example"_s});
    EXPECT_TRUE(options.error.startsWith(u"--proxy needs"_s)) << options.error.toStdString();
    EXPECT_FALSE(options.error.contains(u"secret"_s));
}
