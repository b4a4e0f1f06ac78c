// The options both front ends take, through each front end's own parsing: one rule decides,
// and each keeps the form of an address and the words of a refusal it always had.
#include "SharedOptions.h"
#include "CliArguments.h"
#include "CommandLineOptions.h"
#include "WebAddress.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

CommandLineOptions windowOptions(const QStringList &arguments)
{
    return CommandLineOptions::parse(QStringList{u"vantorel"_s} + arguments);
}

// The command line's harvest, or its usage error's message.
struct CliHarvest
{
    HarvestCommandLine line;
    QString error;
};

CliHarvest cliHarvest(const QStringList &options)
{
    CliHarvest result;
    try {
        result.line =
            CliArguments::parse(QStringList{u"harvest"_s, u"pins"_s, u"-o"_s, u"out.csv"_s} + options)
                .harvest;
    } catch (const UsageError &error) {
        result.error = error.message();
    }
    return result;
}

CliHarvest cliHarvestOfSite(const QString &site)
{
    return cliHarvest({u"--site"_s, site});
}

TEST(SharedOptionsTest, ASiteIsAnHttpAddressReadStrictlyAndEachFrontEndKeepsItsForm)
{
    struct Case
    {
        QString text;
        bool link;                  // a cell's link, read tolerantly
        QString window;             // the window's URL; empty: refused
        std::optional<QString> cli; // the command line's text; none: refused
    };
    const QString site = u"http://stats.example"_s;
    const QList<Case> cases = {
        {site, true, site, site},
        {u"https://stats.example/"_s, true, u"https://stats.example"_s, u"https://stats.example"_s},
        {u"http://stats.example///"_s, true, site, site},
        {u"http://stats.example/top//"_s, true, u"http://stats.example/top"_s, u"http://stats.example/top"_s},
        {u"http://ann@127.0.0.1:8080/"_s, true, u"http://ann@127.0.0.1:8080"_s,
         u"http://ann@127.0.0.1:8080"_s},
        // The window keeps Qt's URL, the command line the letters as given.
        {u"HTTP://Stats.Example/"_s, true, site, u"HTTP://Stats.Example"_s},
        // Only the window trims, as it does the settings file's addresses.
        {u" http://stats.example "_s, false, site, std::nullopt},
        // The window takes the trailing "/" off the path, the command line off the text.
        {u"http://stats.example/?page=2/"_s, true, u"http://stats.example?page=2/"_s,
         u"http://stats.example/?page=2"_s},
        // Strict reading refuses what a cell's link may hold.
        {u"http://stats.example/a b"_s, true, {}, std::nullopt},
        {u"http://stats.example/%zz"_s, true, {}, std::nullopt},
        {u"ftp://stats.example"_s, false, {}, std::nullopt},
        {u"http://"_s, false, {}, std::nullopt},
        {u"http:///top"_s, false, {}, std::nullopt},
        {u"stats.example"_s, false, {}, std::nullopt},
        {QString(), false, {}, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(isWebAddress(c.text), c.link);
        EXPECT_EQ(SharedOptions::siteAddress(c.text.trimmed()).has_value(), !c.window.isEmpty());

        const CommandLineOptions window = windowOptions({u"--site"_s, c.text});
        EXPECT_EQ(window.site.toString(), c.window);
        EXPECT_EQ(window.error, c.window.isEmpty()
                                    ? u"--site needs an http or https address, not: "_s + c.text
                                    : QString());
        EXPECT_EQ(windowOptions({u"--maker-site"_s, c.text}).makerSite.toString(), c.window);

        const CliHarvest cli = cliHarvestOfSite(c.text);
        EXPECT_EQ(cli.line.site, c.cli.value_or(QString()));
        EXPECT_EQ(cli.error.startsWith(u"--site takes the site's http:// or https:// address; \""_s),
                  !c.cli.has_value())
            << cli.error.toStdString();
    }
    // The command line shows the address as it read it, without its trailing "/".
    EXPECT_EQ(cliHarvestOfSite(u"ftp://stats.example//"_s).error,
              u"--site takes the site's http:// or https:// address; \"ftp://stats.example\" is not one"_s);
}

TEST(SharedOptionsTest, AProxyIsCheckedAlikeAndARefusalNeverRepeatsIt)
{
    const QString site = u"http://stats.example"_s;
    for (const QString &text : {u"http://proxy.example:3128"_s, u" None "_s, u"proxy.example:3128"_s}) {
        SCOPED_TRACE(text.toStdString());
        const std::optional<ProxySetting> window = windowOptions({u"--proxy"_s, text}).proxy;
        ASSERT_TRUE(window);
        EXPECT_EQ(window, SharedOptions::proxy(text));
        EXPECT_EQ(cliHarvest({u"--site"_s, site, u"--proxy"_s, text}).line.options.proxy, *window);
    }
    const QString refused = u"ftp://ann:secret@proxy.example"_s;
    const CommandLineOptions window = windowOptions({u"--proxy"_s, refused});
    EXPECT_FALSE(window.proxy);
    EXPECT_EQ(window.error,
              u"--proxy needs \"none\" or a proxy's address, such as http://proxy.example:3128"_s);
    EXPECT_EQ(cliHarvest({u"--site"_s, site, u"--proxy"_s, refused}).error,
              u"--proxy takes \"none\" or a proxy's address, such as http://proxy.example:3128"_s);
}

TEST(SharedOptionsTest, AHistoryAddressIsCheckedAlikeAndItsPasswordNeverShown)
{
    const QString site = u"http://stats.example"_s;
    const QString withPassword = u"postgresql://ann:s3cret@db.example.com/team"_s;
    const std::optional<QString> problem = SharedOptions::historyProblem(withPassword);
    ASSERT_TRUE(problem);
    EXPECT_TRUE(problem->contains(u"~/.pgpass"_s)) << problem->toStdString();
    EXPECT_FALSE(problem->contains(u"s3cret"_s));
    EXPECT_EQ(windowOptions({u"--history-db"_s, withPassword}).error, *problem);
    EXPECT_EQ(cliHarvest({u"--site"_s, site, u"--history"_s, withPassword}).error, *problem);
    try {
        CliArguments::parse({u"history"_s, u"--db"_s, withPassword, u"list"_s});
        ADD_FAILURE() << "a password in --db was taken";
    } catch (const UsageError &error) {
        EXPECT_EQ(error.message(), *problem);
    }

    // What is taken: the window makes a file absolute, the command line keeps it as given.
    const QString server = u"postgresql://ann@db.example.com:5432/team?sslmode=require"_s;
    EXPECT_FALSE(SharedOptions::historyProblem(server));
    EXPECT_FALSE(SharedOptions::historyProblem(QString()));
    EXPECT_EQ(windowOptions({u"--history-db"_s, server}).historyDatabase, server);
    EXPECT_EQ(cliHarvest({u"--site"_s, site, u"--history"_s, server}).line.history, server);
    EXPECT_EQ(windowOptions({u"--history-db"_s, u"team.sqlite"_s}).historyDatabase,
              QDir::current().absoluteFilePath(u"team.sqlite"_s));
    EXPECT_EQ(cliHarvest({u"--site"_s, site, u"--history"_s, u"team.sqlite"_s}).line.history,
              u"team.sqlite"_s);
}

} // namespace
