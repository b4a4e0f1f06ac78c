// Pages fetched ahead: the run shows exactly what the serial run shows, stays
// within its requests per host and drops what it fetched ahead on an abort.
#include "HarvestSiteTest.h"

#include "PageFetcher.h"

#include <chrono>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

const QString ConnectionMessage =
    u"There was an error connecting to the internet. Please check your connection and try again."_s;

struct Shown
{
    WordedOutcome outcome;
    RecordingListener listener;
};

class ParallelHarvestTest : public HarvestSiteTest
{
protected:
    static Shown harvestAt(const HarvestQuery &query, int parallel, int delayMs = 0)
    {
        Shown shown;
        shown.outcome = harvest(query, shown.listener, {}, nullptr, RunOptions{parallel, delayMs});
        return shown;
    }

    static void expectSame(const Shown &parallel, const Shown &serial)
    {
        EXPECT_EQ(parallel.outcome, serial.outcome);
        EXPECT_EQ(parallel.listener.rows, serial.listener.rows);
        EXPECT_EQ(parallel.listener.pageTexts, serial.listener.pageTexts);
        EXPECT_EQ(parallel.listener.itemTexts, serial.listener.itemTexts);
        EXPECT_EQ(parallel.listener.positions, serial.listener.positions);
        EXPECT_EQ(parallel.listener.maximum, serial.listener.maximum);
        EXPECT_EQ(parallel.listener.messages, serial.listener.messages);
    }

    static bool nothingInFlightWithin(std::chrono::milliseconds limit)
    {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (site().requestsInFlight() > 0 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return site().requestsInFlight() == 0;
    }
};

struct HarvesterCase
{
    const char *name;
    TableKind kind;
    int totItems;
    bool twoPagePhrase;
};

class ParallelEqualityTest : public ParallelHarvestTest, public ::testing::WithParamInterface<HarvesterCase>
{
};

TEST_P(ParallelEqualityTest, ShowsWhatTheSerialRunShowsAgainstAJitteringSite)
{
    const HarvesterCase &c = GetParam();
    const QString phrase = c.twoPagePhrase ? phraseWithTwoPagesOfResults(site().world()) : QString();
    const HarvestQuery query = makeQuery(c.kind, 0, 0, 0, c.totItems, phrase);
    site().setLatency(1);
    site().setJitter(15);
    const Shown serial = harvestAt(query, 1);
    EXPECT_EQ(site().mostRequestsInFlight(), 1);
    site().resetMostRequestsInFlight();
    const Shown parallel = harvestAt(query, 4);
    expectSame(parallel, serial);
    EXPECT_LE(site().mostRequestsInFlight(), 4);
    EXPECT_FALSE(serial.listener.rows.isEmpty());
    if (c.twoPagePhrase) {
        EXPECT_EQ(parallel.outcome.end, RunEnd::NoResults);
    }
}

INSTANTIATE_TEST_SUITE_P(
    FourHarvesters, ParallelEqualityTest,
    ::testing::Values(HarvesterCase{"PopularPins", TableKind::PopularPins, 48, false},
                      HarvesterCase{"PopularBoards", TableKind::PopularBoards, 48, false},
                      HarvesterCase{"TopPinners", TableKind::TopPinners, 48, false},
                      HarvesterCase{"KeywordSearch", TableKind::KeywordSearch, 80, true}),
    [](const auto &testCase) { return std::string(testCase.param.name); });

TEST_F(ParallelHarvestTest, FailureInTheMiddleEndsTheRunAsSerialDoes)
{
    const HarvestQuery query = makeQuery(TableKind::PopularPins, 0, 0, 0, 48);
    const auto ranked = site().world().popularPins(0, PinOrder::Repins, PinPeriod::AllTime);
    // An entry in the middle of page 2, and page 3, which is fetched ahead of its turn.
    for (const QString &target : {ranked.at(19)->detailPath, u"/popular_pins.aspx?p=3&"_s}) {
        SCOPED_TRACE(target.toStdString());
        site().clearFaults();
        site().setDroppedConnection(target);
        site().setJitter(10);
        const Shown serial = harvestAt(query, 1);
        EXPECT_EQ(serial.outcome, (WordedOutcome{RunEnd::ConnectionFailed, ConnectionMessage}));
        const Shown parallel = harvestAt(query, 4);
        expectSame(parallel, serial);
    }
}

TEST_F(ParallelHarvestTest, AbortDropsThePagesFetchedAheadAtOnce)
{
    const HarvestQuery query = makeQuery(TableKind::PopularPins, 0, 0, 0, 80);
    // Slow pages: an abort that waited for the pages fetched ahead would take seconds.
    site().setLatency(400);
    RunContext context;
    std::chrono::steady_clock::time_point cancelled;
    Shown parallel;
    parallel.listener.onItemText = [&](const QString &text) {
        if (text == u"Pin 6 of 80"_s) {
            cancelled = std::chrono::steady_clock::now();
            context.requestCancel();
        }
    };
    parallel.outcome = harvest(query, parallel.listener, {}, &context, RunOptions{4, 0});
    const auto took = std::chrono::steady_clock::now() - cancelled;
    EXPECT_EQ(parallel.outcome.end, RunEnd::Cancelled);
    EXPECT_TRUE(parallel.listener.messages.isEmpty());
    // The entry being worked still finishes with its own page, and nothing else is waited for.
    EXPECT_LT(took, std::chrono::milliseconds(1000));
    EXPECT_TRUE(nothingInFlightWithin(std::chrono::milliseconds(1000)));
    EXPECT_EQ(parallel.listener.rows, expected().forQuery(query, 6).rows);
    EXPECT_EQ(parallel.listener.positions.size(), 6);
    EXPECT_EQ(parallel.listener.itemTexts.last(), u"Done"_s);
}

TEST_F(ParallelHarvestTest, RequestsInFlightNeverExceedTheSetting)
{
    const HarvestQuery query = makeQuery(TableKind::PopularPins, 0, 1, 0, 48);
    site().setLatency(5);
    site().setJitter(10);
    for (const int parallel : {2, 4, 8}) {
        SCOPED_TRACE(parallel);
        site().resetMostRequestsInFlight();
        const Shown shown = harvestAt(query, parallel);
        EXPECT_EQ(shown.listener.rows, expected().forQuery(query).rows);
        EXPECT_LE(site().mostRequestsInFlight(), parallel);
        EXPECT_GE(site().mostRequestsInFlight(), 2);
    }
}

TEST_F(ParallelHarvestTest, DelaySpacesTheStartsOfRequests)
{
    const HarvestQuery query = makeQuery(TableKind::TopPinners, 0, 0, 0, 16);
    const qint64 runStarted = std::chrono::duration_cast<std::chrono::milliseconds>(
                                  std::chrono::steady_clock::now().time_since_epoch())
                                  .count();
    const Shown shown = harvestAt(query, 4, 40);
    EXPECT_EQ(shown.listener.rows, expected().forQuery(query).rows);
    const QList<DemoRequest> requests = site().requests();
    ASSERT_EQ(requests.size(), 17);
    QList<qint64> arrivals;
    for (const DemoRequest &request : requests)
        arrivals.append(request.receivedMs);
    std::sort(arrivals.begin(), arrivals.end());
    // A request arrives after it started, so the i-th arrival comes no sooner than the
    // i-th start: i spacings after the run began. A busy machine only delays arrivals.
    for (qsizetype i = 1; i < arrivals.size(); ++i)
        EXPECT_GE(arrivals.at(i) - runStarted, i * 40 - 1) << i;
}

TEST_F(ParallelHarvestTest, ThrottledPageShowsTheWaitAndKeepsTheRows)
{
    const HarvestQuery query = makeQuery(TableKind::PopularPins, 0, 0, 0, 16);
    const auto ranked = site().world().popularPins(0, PinOrder::Repins, PinPeriod::AllTime);
    site().setThrottle(ranked.at(1)->detailPath, 429, u"1"_s, 1);
    const Shown serial = harvestAt(query, 1);
    EXPECT_EQ(serial.listener.rows, expected().forQuery(query).rows);
    EXPECT_EQ(serial.outcome, WordedOutcome{});
    const qsizetype waiting = serial.listener.itemTexts.indexOf(waitingText(1));
    ASSERT_GT(waiting, 0);
    EXPECT_EQ(serial.listener.itemTexts.at(waiting - 1), u"Pin 2 of 16"_s);
    EXPECT_EQ(serial.listener.itemTexts.at(waiting + 1), u"Pin 2 of 16"_s);

    site().setThrottle(ranked.at(1)->detailPath, 503, u"1"_s, 1);
    const Shown parallel = harvestAt(query, 4);
    EXPECT_EQ(parallel.listener.rows, serial.listener.rows);
    EXPECT_EQ(parallel.outcome, WordedOutcome{});
}

} // namespace
