// Harvests through a real proxy, Debian's tinyproxy started by the test: it forwards every
// request and the rows are those of a direct harvest. A proxy that refuses the connection, or
// asks for a password, ends the run with the connection message naming the proxy, never its
// password.
#include "HarvestSiteTest.h"
#include "TinyProxy.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QString connectionMessageThrough(const QString &proxy)
{
    return u"There was an error connecting to the internet through the proxy "_s + proxy +
           u". Please check your connection and try again."_s;
}

class ProxyHarvestTest : public HarvestSiteTest
{
protected:
    static HarvestQuery pinsQuery() { return makeQuery(TableKind::PopularPins, 0, 0, 0, 48); }

    static RunOptions through(const QString &address, int parallel)
    {
        const std::optional<ProxySetting> proxy = ProxySetting::parse(address);
        EXPECT_TRUE(proxy) << address.toStdString();
        return RunOptions{parallel, 0, proxy.value_or(ProxySetting::direct())};
    }

    // The request lines a proxy gets for the requests the site logged, sorted.
    static QStringList proxiedRequestLines()
    {
        QStringList lines;
        for (const QString &target : site().requestLog())
            lines.append(u"GET "_s + site().baseUrl() + target + u" HTTP/1.1"_s);
        lines.sort();
        return lines;
    }

    static QStringList sorted(QStringList lines)
    {
        lines.sort();
        return lines;
    }

    static QList<QStringList> directRows()
    {
        RecordingListener direct;
        EXPECT_EQ(harvest(pinsQuery(), direct, {}, nullptr, RunOptions{4, 0, ProxySetting::direct()}),
                  WordedOutcome{});
        site().clearRequestLog();
        return direct.rows;
    }
};

TEST_F(ProxyHarvestTest, ProxyForwardsEveryRequestAndTheRowsAreADirectHarvests)
{
    TinyProxy proxy;
    ASSERT_TRUE(proxy.start()) << proxy.error().toStdString();
    const QList<QStringList> rows = directRows();
    ASSERT_FALSE(rows.isEmpty());
    for (int parallel : {1, 4}) {
        SCOPED_TRACE(parallel);
        site().clearRequestLog();
        const QStringList before = proxy.requests();
        RecordingListener proxied;
        EXPECT_EQ(harvest(pinsQuery(), proxied, {}, nullptr, through(proxy.address(), parallel)),
                  WordedOutcome{});
        EXPECT_EQ(proxied.rows, rows);
        EXPECT_EQ(sorted(proxy.requests().mid(before.size())), proxiedRequestLines());
    }
}

TEST_F(ProxyHarvestTest, ProxyThatRefusesTheConnectionIsNamedWithoutItsPassword)
{
    const int port = freeLoopbackPort();
    RecordingListener listener;
    const WordedOutcome outcome = harvest(pinsQuery(), listener, {}, nullptr,
                                          through(u"http://ann:secret@127.0.0.1:%1"_s.arg(port), 4));
    EXPECT_EQ(outcome, (WordedOutcome{RunEnd::ConnectionFailed,
                                      connectionMessageThrough(u"http://127.0.0.1:%1"_s.arg(port))}));
    EXPECT_TRUE(listener.rows.isEmpty());
    EXPECT_TRUE(site().requestLog().isEmpty());
}

TEST_F(ProxyHarvestTest, ProxyThatAsksForAPasswordIsNamedAndTheRightOneLetsThrough)
{
    TinyProxy proxy(u"ann"_s, u"secret"_s);
    ASSERT_TRUE(proxy.start()) << proxy.error().toStdString();
    const QList<QStringList> rows = directRows();

    RecordingListener refused;
    EXPECT_EQ(harvest(pinsQuery(), refused, {}, nullptr, through(proxy.address(), 4)),
              (WordedOutcome{RunEnd::ConnectionFailed, connectionMessageThrough(proxy.address())}));
    EXPECT_TRUE(refused.rows.isEmpty());
    EXPECT_TRUE(site().requestLog().isEmpty());

    QString withPassword = proxy.address();
    withPassword.insert(withPassword.indexOf(u"127."_s), u"ann:secret@"_s);
    RecordingListener admitted;
    EXPECT_EQ(harvest(pinsQuery(), admitted, {}, nullptr, through(withPassword, 4)), WordedOutcome{});
    EXPECT_EQ(admitted.rows, rows);
}

} // namespace
