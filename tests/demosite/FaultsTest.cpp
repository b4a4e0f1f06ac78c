// The site's faults on demand and its request log, seen by a plain HTTP client.
#include "FaultInjectingDemoSite.h"
#include "HarvestReading.h"

#include <httplib.h>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// GoogleTest builds a new fixture for each test, so faults set and requests logged in one test do
// not reach the next.
class FaultsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(site.start());
        // The client can only be made after start(), since the site has its port from then on.
        client = std::make_unique<httplib::Client>("127.0.0.1", site.port());
    }

    // The page as the site serves it without faults.
    std::string normalBody(const std::string &path)
    {
        const auto result = client->Get(path);
        return result ? result->body : std::string();
    }

    // Members are destroyed in reverse order, so the client closes its connection before the site
    // goes away.
    FaultInjectingDemoSite site;
    std::unique_ptr<httplib::Client> client;
};

TEST_F(FaultsTest, StartsOnAFreePortOfItsOwn)
{
    DemoSite second;
    ASSERT_TRUE(second.start());
    EXPECT_NE(site.port(), 0);
    EXPECT_NE(second.port(), site.port());
    EXPECT_EQ(site.baseUrl(), u"http://127.0.0.1:"_s + QString::number(site.port()));
    DemoSite third;
    // The port is still held by the fixture's site, so a start that names it must fail and not
    // move to another port.
    EXPECT_FALSE(third.start(site.port()));
    second.stop();
    EXPECT_FALSE(second.isRunning());
    EXPECT_TRUE(site.isRunning());
}

TEST_F(FaultsTest, RequestLogKeepsTheRawTargetAndTheUserAgent)
{
    // The %20 must reach the log undecoded: the trailing blanks belong to the category, and a
    // decoded target would hide how the client wrote them.
    const std::string target = "/popular_pins.aspx?p=1&by=repins&t=0&cat=Art%20%20%20";
    ASSERT_TRUE(client->Get(target, {{"User-Agent", "SoftApp"}}));
    ASSERT_TRUE(client->Get("/pin/4/"));
    EXPECT_EQ(site.requestLog(), (QStringList{QString::fromStdString(target), u"/pin/4/"_s}));
    EXPECT_EQ(site.requests().first().userAgent, u"SoftApp"_s);
    site.clearRequestLog();
    EXPECT_TRUE(site.requestLog().isEmpty());
}

TEST_F(FaultsTest, ServesSeveralClientsAtOnce)
{
    std::vector<std::thread> clients;
    std::atomic<int> served{0};
    for (int c = 0; c < 4; ++c) {
        clients.emplace_back([&, c] {
            httplib::Client own("127.0.0.1", site.port());
            for (int i = 1; i <= 20; ++i) {
                // Thread c asks for pins c * 20 + 1 to c * 20 + 20, so the four threads together
                // ask for pins 1 to 80, each once.
                const auto result = own.Get("/pin/" + std::to_string(c * 20 + i) + "/");
                if (result && result->status == 200)
                    ++served;
            }
        });
    }
    // Joining first makes both counts final; read earlier, they could miss requests still under
    // way.
    for (std::thread &t : clients)
        t.join();
    EXPECT_EQ(served, 80);
    EXPECT_EQ(site.requestLog().size(), 80);
}

TEST_F(FaultsTest, LatencyComesBeforeEveryResponse)
{
    site.setLatency(120);
    const auto started = std::chrono::steady_clock::now();
    const auto result = client->Get("/apps/vantorel/version.php");
    const auto waited = std::chrono::steady_clock::now() - started;
    ASSERT_TRUE(result);
    EXPECT_EQ(result->status, 200);
    // Only a lower bound is checked, so a slow machine cannot fail the test.
    EXPECT_GE(waited, std::chrono::milliseconds(120));
}

TEST_F(FaultsTest, ErrorStatusHitsOnlyItsPrefix)
{
    site.setErrorStatus(u"/pin/"_s, 503);
    // The prefix ends in "&" so that it stops at page 2: "p=20&" does not begin with "p=2&", and
    // page 20 is still served.
    site.setErrorStatus(u"/popular_pins.aspx?p=2&"_s, 404);
    const struct
    {
        const char *target;
        int status;
    } cases[] = {{"/pin/1/", 503},
                 {"/board/1/", 200},
                 {"/popular_pins.aspx?p=2&by=repins&t=0&cat=", 404},
                 {"/popular_pins.aspx?p=20&by=repins&t=0&cat=", 200}};
    for (const auto &c : cases) {
        const auto result = client->Get(c.target);
        ASSERT_TRUE(result) << c.target;
        EXPECT_EQ(result->status, c.status) << c.target;
    }
    site.clearFaults();
    EXPECT_EQ(client->Get("/pin/1/")->status, 200);
}

TEST_F(FaultsTest, RedirectChainLeadsToThePageAfterItsHops)
{
    site.setRedirectChain(u"/pin/3/"_s, 3);
    const auto first = client->Get("/pin/3/");
    ASSERT_TRUE(first);
    // The plain client does not follow redirects unless told to, so it sees the first 302 itself.
    EXPECT_EQ(first->status, 302);
    EXPECT_EQ(first->get_header_value("Location"), site.baseUrl().toStdString() + "/pin/3/?__hop=1");

    // Without this the request just made would stand in the log too. A chain of 3 hops then shows
    // four requests, the address itself and hops 1 to 3, the last of which brings the page.
    site.clearRequestLog();
    const QString text = HarvestReading::fetchText(site.baseUrl() + u"/pin/3/"_s);
    EXPECT_EQ(site.requestLog(),
              (QStringList{u"/pin/3/"_s, u"/pin/3/?__hop=1"_s, u"/pin/3/?__hop=2"_s, u"/pin/3/?__hop=3"_s}));
    EXPECT_EQ(HarvestReading::readPin(text).repins, QString::number(site.world().pin(3)->repins));
}

TEST_F(FaultsTest, DroppedConnectionSendsNothing)
{
    site.setDroppedConnection(u"/board/"_s);
    const auto dropped = client->Get("/board/2/");
    // No response at all gives an empty result, unlike an error status. The request is logged all
    // the same, and the same client can go on to fetch another page.
    EXPECT_FALSE(dropped);
    EXPECT_EQ(site.requestLog().last(), u"/board/2/"_s);
    const auto served = client->Get("/pin/3/");
    ASSERT_TRUE(served);
    EXPECT_EQ(served->status, 200);
}

TEST_F(FaultsTest, StalledBodyArrivesWhole)
{
    // The body for comparison is fetched before the fault is set, as the fault covers this very
    // address.
    const std::string plain = normalBody("/pin/1/");
    site.setStall(u"/pin/1/"_s, 80);
    const auto result = client->Get("/pin/1/");
    ASSERT_TRUE(result);
    EXPECT_EQ(result->body, plain);
}

TEST_F(FaultsTest, OversizedBodyHasTheAskedLength)
{
    site.setOversizedBody(u"/popular_boards.aspx"_s, 300000);
    const auto result = client->Get("/popular_boards.aspx?p=1&by=foll&cat=");
    ASSERT_TRUE(result);
    EXPECT_EQ(result->body.size(), 300000u);
}

TEST_F(FaultsTest, ZeroBytesFollowEveryLineBreak)
{
    const std::string plain = normalBody("/pinner/5/");
    site.setZeroBytes(u"/pinner/"_s);
    const auto result = client->Get("/pinner/5/");
    ASSERT_TRUE(result);
    std::string body = result->body;
    // A page of "a\nb\n" would arrive as "a\n\0b\n\0": as many zero bytes as line breaks, and the
    // plain page again once they are taken out.
    EXPECT_EQ(size_t(std::count(body.begin(), body.end(), '\0')),
              size_t(std::count(plain.begin(), plain.end(), '\n')));
    std::erase(body, '\0');
    EXPECT_EQ(body, plain);
}

TEST_F(FaultsTest, EmptyBodyIsAnEmptySuccess)
{
    site.setEmptyBody(u"/search.aspx"_s);
    const auto result = client->Get("/search.aspx?q=cake&p=1&by=repins&t=0");
    ASSERT_TRUE(result);
    // The status tells this fault from a dropped connection: the client gets a valid 200 that
    // merely has nothing in it.
    EXPECT_EQ(result->status, 200);
    EXPECT_TRUE(result->body.empty());
}

TEST_F(FaultsTest, UnknownPagesAndRecordsAreNotFound)
{
    // The targets fail for different reasons: no such page, an id past the last record, id 0 below
    // the first, and an id that is no number.
    for (const char *target : {"/nothing.aspx", "/pin/999999/", "/pinner/0/", "/img/pin/x.svg"})
        EXPECT_EQ(client->Get(target)->status, 404) << target;
}

} // namespace
