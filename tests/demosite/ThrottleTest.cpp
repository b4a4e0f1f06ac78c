// A run's fetches against a site that throttles: the waits, the tries, the fallback
// after them, and the waits and fetches that an abort or a drop ends at once.
#include "FaultInjectingDemoSite.h"
#include "FetchSession.h"
#include "PageFetcher.h"
#include "RunContext.h"

#include <QDateTime>
#include <QLocale>
#include <QSet>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>
#include <vector>

using namespace Qt::StringLiterals;
using Clock = std::chrono::steady_clock;

namespace {

// Tells the two kinds of request apart: a user agent that doesn't start like this counts as the
// fallback's.
constexpr char PrimaryAgentStart[] = "Mozilla/5.0";

class ThrottleTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(site.start()); }

    // onWait runs as a wait for the site begins.
    FetchResult fetch(const QString &path, RunContext &run, const std::function<void()> &onWait = {})
    {
        FetchControl control;
        control.session = &session;
        // Each wait is reported with its seconds at the start and with 0 at its end. Both are
        // recorded, but onWait runs only for the start. Holding onWait by reference is fine as the
        // control lives no longer than this call.
        control.waiting = [this, &onWait](int seconds) {
            waits.append(seconds);
            if (seconds > 0 && onWait)
                onWait();
        };
        return MyGetContents(site.baseUrl() + path, run, control);
    }

    QStringList agents() const
    {
        QStringList found;
        for (const DemoRequest &request : site.requests())
            found.append(request.userAgent.startsWith(QLatin1String(PrimaryAgentStart)) ? u"primary"_s
                                                                                        : u"fallback"_s);
        return found;
    }

    FaultInjectingDemoSite site;
    FetchSession session{4, std::chrono::milliseconds(0)};
    QList<int> waits;
};

// The C locale keeps day and month names English on any machine, as HTTP dates require, and the
// time is taken in UTC to match the "GMT" at the end.
QString httpDateIn(int seconds)
{
    return QLocale::c().toString(QDateTime::currentDateTimeUtc().addSecs(seconds),
                                 u"ddd, dd MMM yyyy hh:mm:ss 'GMT'"_s);
}

TEST_F(ThrottleTest, RetryAfterIsWaitedForBeforeTheNextTry)
{
    struct Case
    {
        int status;
        QString retryAfter; // empty: an HTTP date 2 s ahead
    };
    for (const Case &c : {Case{429, u"1"_s}, Case{503, u"1"_s}, Case{429, QString()}}) {
        const QString retryAfter = c.retryAfter.isEmpty() ? httpDateIn(2) : c.retryAfter;
        SCOPED_TRACE(retryAfter.toStdString());
        site.clearRequestLog();
        waits.clear();
        // The last argument limits the throttling to one request, so the second try gets the real
        // page.
        site.setThrottle(u"/pin/3/"_s, c.status, retryAfter, 1);
        RunContext run;
        const FetchResult result = fetch(u"/pin/3/"_s, run);
        EXPECT_TRUE(result.text.contains(u"cont_l"_s));
        EXPECT_FALSE(result.failure);
        const QList<DemoRequest> requests = site.requests();
        ASSERT_EQ(requests.size(), 2);
        // Holds for the date case too. Dates carry whole seconds, so 2 s ahead can shrink to
        // little more than 1 s: from 10.9 s the target 12.9 s is written as 12, which is 1.1 s
        // away.
        EXPECT_GE(requests.at(1).receivedMs - requests.at(0).receivedMs, 1000);
        EXPECT_EQ(agents(), (QStringList{u"primary"_s, u"primary"_s}));
        ASSERT_EQ(waits.size(), 2);
        EXPECT_GE(waits.at(0), 1);
        EXPECT_EQ(waits.at(1), 0);
    }
    EXPECT_EQ(waitingText(5), u"Waiting for the site (5 s) ..."_s);
}

TEST_F(ThrottleTest, AlwaysBusySiteGetsThreeTriesThenTheFallback)
{
    // Without a count the throttling doesn't end, so all the tries meet it.
    site.setThrottle(u"/pin/3/"_s, 503);
    RunContext run;
    const FetchResult result = fetch(u"/pin/3/"_s, run);
    // The fallback reads the error page like any other page, silently.
    EXPECT_FALSE(result.failure);
    EXPECT_FALSE(result.text.isEmpty());
    EXPECT_EQ(agents(), (QStringList{u"primary"_s, u"primary"_s, u"primary"_s, u"fallback"_s}));
    const QList<DemoRequest> requests = site.requests();
    ASSERT_EQ(requests.size(), 4);
    // Backoff without Retry-After: about 1 s, then about 2 s, with jitter.
    EXPECT_GE(requests.at(1).receivedMs - requests.at(0).receivedMs, 500);
    EXPECT_GE(requests.at(2).receivedMs - requests.at(1).receivedMs, 1000);
    // Two waits lie between the three tries, each reported at its start and its end: 2 x 2 = 4.
    // The fallback follows the third try without another wait.
    EXPECT_EQ(waits.size(), 4);
}

TEST_F(ThrottleTest, AbortEndsTheWaitAtOnce)
{
    site.setThrottle(u"/pin/3/"_s, 429, u"30"_s);
    RunContext run;
    const auto started = Clock::now();
    // Abort as the 30 s wait begins.
    const FetchResult result = fetch(u"/pin/3/"_s, run, [&run] { run.requestCancel(); });
    EXPECT_LT(Clock::now() - started, std::chrono::milliseconds(1500));
    // A wait that is cut short still reports its end with 0. An abort also isn't the same as a
    // drop, so dropped stays false.
    EXPECT_EQ(waits, (QList<int>{30, 0}));
    EXPECT_FALSE(result.dropped);
}

TEST_F(ThrottleTest, DroppedFetchStopsAtOnceWithoutTheFallback)
{
    // Longer than the 1500 ms allowed below, so a fetch that waited for its answer would fail the
    // test.
    site.setLatency(3000);
    std::atomic<bool> dropped{false};
    FetchControl control;
    control.session = &session;
    control.dropped = [&dropped] { return dropped.load(); };
    // Dropped once the site holds the request.
    std::thread dropper([this, &dropped] {
        // The deadline keeps this thread from spinning forever if no request arrives, so the join
        // below can return.
        const auto deadline = Clock::now() + std::chrono::seconds(10);
        while (site.requests().isEmpty() && Clock::now() < deadline)
            std::this_thread::yield();
        dropped = true;
    });
    RunContext run;
    const auto started = Clock::now();
    const FetchResult result = MyGetContents(site.baseUrl() + u"/pin/3/"_s, run, control);
    // Must come before the locals go out of scope, since the thread uses dropped by reference, and
    // a thread destroyed unjoined ends the program.
    dropper.join();
    EXPECT_LT(Clock::now() - started, std::chrono::milliseconds(1500));
    EXPECT_TRUE(result.dropped);
    EXPECT_FALSE(result.failure);
    EXPECT_TRUE(result.text.isEmpty());
    EXPECT_EQ(agents(), QStringList{u"primary"_s});
}

TEST_F(ThrottleTest, SessionKeepsToItsRequestsPerHostAndReusesConnections)
{
    site.setLatency(30);
    FetchSession three(3, std::chrono::milliseconds(0));
    std::vector<std::thread> callers;
    std::atomic<int> read{0};
    for (int c = 0; c < 8; ++c) {
        // The index is captured by value because the loop changes it while the threads run. Each
        // caller has its own run and control; the session is what they share.
        callers.emplace_back([&, c] {
            RunContext run;
            FetchControl control;
            control.session = &three;
            for (int i = 1; i <= 3; ++i) {
                // Gives the callers separate pins: caller 0 reads 1 to 3, caller 7 reads 22 to 24,
                // 24 in all.
                if (!MyGetContents(site.baseUrl() + u"/pin/%1/"_s.arg(c * 3 + i), run, control)
                         .text.isEmpty())
                    ++read;
            }
        });
    }
    for (std::thread &caller : callers)
        caller.join();
    EXPECT_EQ(read, 24);
    // Exactly three: the limit is kept, and it is also reached, as eight callers compete and the
    // latency makes their requests overlap.
    EXPECT_EQ(site.mostRequestsInFlight(), 3);
    QSet<int> ports;
    for (const DemoRequest &request : site.requests())
        ports.insert(request.remotePort);
    // Three connections at most carry all 24 requests; a call of its own opens a new one.
    EXPECT_LE(ports.size(), 3);
    RunContext run;
    MyGetContents(site.baseUrl() + u"/pin/1/"_s, run);
    MyGetContents(site.baseUrl() + u"/pin/2/"_s, run);
    const QList<DemoRequest> requests = site.requests();
    // Positions 24 and 25 are the two fetches made without a session, after the 24 of the callers.
    EXPECT_NE(requests.at(24).remotePort, requests.at(25).remotePort);
}

} // namespace
