// vantorel-cli takes its requests through the proxy that the proxy variables name, as
// libcurl reads them, unless no_proxy covers the site or --proxy overrides them. The proxy
// is Debian's tinyproxy, started by the test; the variables go to the child process only.
#include "DemoSite.h"
#include "TinyProxy.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Runs harvests in a child process under chosen proxy variables and works out from the request
// logs which way the requests went. Each test has a demonstration site and a proxy of its own, and
// harvest returns the exit code, the stderr text and the bytes of the file written. Most tests
// first take a direct harvest, whose rows are what the other runs must reproduce. The site's log
// has to be cleared after that harvest wherever its size is compared with the proxy's.
struct CliRun
{
    // Stays -1 for a process that didn't end normally, which no test takes for success.
    int exitCode = -1;
    QString errorOutput;
    QByteArray rows;
};

class ProxyCliTest : public ::testing::Test
{
protected:
    // Site and proxy start anew for each test, so the proxy's request list begins empty.
    void SetUp() override
    {
        ASSERT_TRUE(m_site.start());
        ASSERT_TRUE(m_proxy.start()) << m_proxy.error().toStdString();
    }

    // A 48-entry Popular Pins harvest with only the given proxy variables set.
    CliRun harvest(std::initializer_list<std::pair<QString, QString>> variables,
                   const QStringList &options = {})
    {
        // The child keeps the rest of the environment and loses only the proxy variables, in both
        // spellings. Otherwise a proxy set on the machine running the tests would change the
        // outcome.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const QString &name : {u"http_proxy"_s, u"HTTP_PROXY"_s, u"https_proxy"_s, u"HTTPS_PROXY"_s,
                                    u"all_proxy"_s, u"ALL_PROXY"_s, u"no_proxy"_s, u"NO_PROXY"_s})
            environment.remove(name);
        for (const auto &[name, value] : variables)
            environment.insert(name, value);
        // Each run writes a file of its own, pins1.pppf, pins2.pppf and so on, so a failed run
        // can't pass by reading the rows of an earlier one.
        const QString output = m_dir.filePath(u"pins%1.pppf"_s.arg(++m_runs));
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(VANTOREL_CLI_PATH),
                      QStringList{u"harvest"_s, u"pins"_s, u"--site"_s, m_site.baseUrl(), u"--max"_s, u"48"_s,
                                  u"-o"_s, output} +
                          options);
        // EXPECT and not ASSERT, because ASSERT can't be used in a function that returns a value.
        EXPECT_TRUE(process.waitForFinished(120000));
        QFile rows(output);
        // QProcess gives a meaningful exit code only after a normal exit, so a crash is reported
        // as -1. An output file that can't be opened gives empty rows.
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromLocal8Bit(process.readAllStandardError()),
                rows.open(QIODevice::ReadOnly) ? rows.readAll() : QByteArray()};
    }

    CliRun directHarvest() { return harvest({}, {u"--proxy"_s, u"none"_s}); }

    // The port is a free one with nothing listening, so connecting to it is refused. The
    // credentials must bring their own "@", as in "user:password@".
    QString refusingProxy(const QString &credentials = {}) const
    {
        return u"http://"_s + credentials + u"127.0.0.1:%1"_s.arg(freeLoopbackPort());
    }

    DemoSite m_site;
    TinyProxy m_proxy;
    QTemporaryDir m_dir;
    int m_runs = 0;
};

TEST_F(ProxyCliTest, ProxyVariableTakesEveryRequestThroughTheProxy)
{
    const CliRun direct = directHarvest();
    ASSERT_EQ(direct.exitCode, 0) << direct.errorOutput.toStdString();
    // The direct harvest must not have touched the proxy, or the counts below would be off.
    EXPECT_TRUE(m_proxy.requests().isEmpty());
    m_site.clearRequestLog();

    const CliRun proxied = harvest({{u"http_proxy"_s, m_proxy.address()}});
    EXPECT_EQ(proxied.exitCode, 0) << proxied.errorOutput.toStdString();
    EXPECT_EQ(proxied.rows, direct.rows);
    // Equal counts mean that no request went round the proxy. The check after it rules out both
    // being zero.
    EXPECT_EQ(m_proxy.requests().size(), m_site.requestLog().size());
    EXPECT_FALSE(m_site.requestLog().isEmpty());
}

TEST_F(ProxyCliTest, NoProxyCoveringTheSiteKeepsTheProxyOutOfIt)
{
    const CliRun direct = directHarvest();
    // The site's address is covered in three ways: by itself, by a network range in a list with a
    // space after the comma, and by the wildcard.
    for (const QString &noProxy : {u"127.0.0.1"_s, u"localhost, 127.0.0.0/8"_s, u"*"_s}) {
        SCOPED_TRACE(noProxy.toStdString());
        const CliRun run = harvest({{u"http_proxy"_s, m_proxy.address()}, {u"no_proxy"_s, noProxy}});
        EXPECT_EQ(run.exitCode, 0) << run.errorOutput.toStdString();
        EXPECT_EQ(run.rows, direct.rows);
    }
    const CliRun upper = harvest({{u"http_proxy"_s, m_proxy.address()}, {u"NO_PROXY"_s, u"127.0.0.1"_s}});
    EXPECT_EQ(upper.rows, direct.rows);
    // One check at the end is enough for all the runs above, since the proxy's list is never
    // cleared.
    EXPECT_TRUE(m_proxy.requests().isEmpty());
}

TEST_F(ProxyCliTest, ProxyOptionOverridesTheVariables)
{
    const CliRun direct = directHarvest();
    m_site.clearRequestLog();
    // Both variables would lead elsewhere: http_proxy to a refused connection, no_proxy straight
    // to the site. In the second case the rows would still be right, so it is the equal request
    // counts that prove the option won.
    const CliRun proxied = harvest({{u"http_proxy"_s, refusingProxy()}, {u"no_proxy"_s, u"127.0.0.1"_s}},
                                   {u"--proxy"_s, m_proxy.address()});
    EXPECT_EQ(proxied.exitCode, 0) << proxied.errorOutput.toStdString();
    EXPECT_EQ(proxied.rows, direct.rows);
    EXPECT_EQ(m_proxy.requests().size(), m_site.requestLog().size());

    // Without no_proxy this time, so the run could only fail if "none" left http_proxy in force.
    const CliRun straight = harvest({{u"http_proxy"_s, refusingProxy()}}, {u"--proxy"_s, u"none"_s});
    EXPECT_EQ(straight.exitCode, 0) << straight.errorOutput.toStdString();
    EXPECT_EQ(straight.rows, direct.rows);
}

TEST_F(ProxyCliTest, RefusingProxyOfTheVariablesIsNamedWithoutItsPassword)
{
    const QString proxy = refusingProxy(u"ann:secret@"_s);
    const CliRun run = harvest({{u"http_proxy"_s, proxy}});
    EXPECT_EQ(run.exitCode, 1);
    QString shown = proxy;
    shown.remove(u"ann:secret@"_s);
    EXPECT_TRUE(
        run.errorOutput.contains(u"There was an error connecting to the internet through the proxy "_s +
                                 shown + u". Please check your connection and try again."_s))
        << run.errorOutput.toStdString();
    // Looks through the whole of stderr, not just the message above.
    EXPECT_FALSE(run.errorOutput.contains(u"secret"_s));
    // A refused proxy must not make the harvest fall back to a direct connection.
    EXPECT_TRUE(m_site.requestLog().isEmpty());
}

} // namespace
