// A harvest on the worker: rows reach the starting thread in order, runs append, stopping
// lets the current entry finish, and runs side by side stay apart.
#include "HarvestSiteTest.h"

#include "HarvestWork.h"
#include "ResultTable.h"
#include "Worker.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Runs harvests on Worker objects and checks two results: the rows a TableListener collects in its
// own table, and the RunOutcome that comes with the finished signal. A test starts a run, lets the
// event loop turn by waiting on a signal spy or on progress, and compares the table with the rows
// expected() gives for the same query. The spies are made before start(), so that no finished
// signal is missed.
HarvestQuery pinsQuery(int totItems)
{
    return makeQuery(TableKind::PopularPins, 0, 0, 0, totItems);
}

// Fills a table with the rows a run hands on; none may come after the run's end.
class TableListener : public HarvestListener
{
public:
    TableListener(Worker &worker, TableKind kind) : table(kind)
    {
        QObject::connect(&worker, &Worker::finished, &worker, [this] { ended = true; });
    }

    void pageTextChanged(const QString &) override {}
    void itemTextChanged(const QString &) override {}
    void progressStarted(int) override {}
    void progressChanged(int) override { ++progressCalls; }
    void progressStopped() override {}
    void rowReady(const HarvestRow &row) override
    {
        EXPECT_FALSE(ended) << "a row after finished";
        table.appendRow(row.cells);
    }

    // Turns the event loop while it waits, so that progress calls can arrive. It gives up with
    // false after 10 seconds.
    bool waitForProgress() const
    {
        return QTest::qWaitFor([this] { return progressCalls > 0; }, 10000);
    }

    ResultTable table;
    bool ended = false;
    int progressCalls = 0;
};

using HarvestWorkTest = HarvestSiteTest;

TEST_F(HarvestWorkTest, TwoRunsInARowAppendTheirRowsInOrder)
{
    Worker worker;
    TableListener listener(worker, TableKind::PopularPins);
    QSignalSpy finished(&worker, &Worker::finished);
    const QList<QStringList> once = expected().forQuery(pinsQuery(48)).rows;

    for (int run = 1; run <= 2; ++run) {
        // Still true from the pass before; without the reset rowReady would report each row of the
        // second run.
        listener.ended = false;
        ASSERT_TRUE(worker.start(harvestWork(pinsQuery(48), site().baseUrl(), {}, listener)));
        // The refused run gets the same listener, so any row it delivered would spoil the
        // comparison at the end.
        EXPECT_FALSE(worker.start(harvestWork(pinsQuery(16), site().baseUrl(), {}, listener)))
            << "a second run inside the first";
        ASSERT_TRUE(finished.wait(60000));
        EXPECT_TRUE(listener.ended);
        EXPECT_EQ(worded(finished.last().at(0).value<RunOutcome>()), WordedOutcome{});
        EXPECT_FALSE(worker.isRunning());
    }
    EXPECT_EQ(tableRows(listener.table), once + once);
}

TEST_F(HarvestWorkTest, StopWaitsForTheCurrentEntryAndFinishedFollowsTheLastRow)
{
    // Slows the site down so that stop() lands while the 320 entries are still being read.
    site().setLatency(20);
    Worker worker;
    TableListener listener(worker, TableKind::PopularPins);
    QSignalSpy finished(&worker, &Worker::finished);
    ASSERT_TRUE(worker.start(harvestWork(pinsQuery(320), site().baseUrl(), {}, listener)));
    ASSERT_TRUE(listener.waitForProgress());

    worker.stop();
    EXPECT_FALSE(worker.isRunning());
    // Each entry asks for one /pin/ page, so this is the number of entries begun. With 5 requests,
    // the table must hold the rows of the first 5 entries.
    const qsizetype detailRequests = requestsTo(u"/pin/"_s).size();
    // Checked without waiting: stop() has to deliver finished before it returns.
    ASSERT_EQ(finished.size(), 1);
    EXPECT_EQ(worded(finished.last().at(0).value<RunOutcome>()),
              (WordedOutcome{RunEnd::Cancelled, QString()}));
    EXPECT_TRUE(listener.ended);
    // The worker made no request once stop() returned, and every finished entry's row arrived.
    EXPECT_EQ(requestsTo(u"/pin/"_s).size(), detailRequests);
    EXPECT_EQ(tableRows(listener.table), expected().forQuery(pinsQuery(320), int(detailRequests)).rows);
    EXPECT_LT(detailRequests, 320);
}

TEST_F(HarvestWorkTest, TwoRunsAtOnceKeepTheirOwnStopRequestAndOutcome)
{
    site().setLatency(5);
    const HarvestQuery boards = makeQuery(TableKind::PopularBoards, 0, 0, 0, 48);
    Worker stopped;
    Worker completed;
    TableListener stoppedListener(stopped, TableKind::PopularPins);
    TableListener completedListener(completed, TableKind::PopularBoards);
    QSignalSpy stoppedFinished(&stopped, &Worker::finished);
    QSignalSpy completedFinished(&completed, &Worker::finished);

    ASSERT_TRUE(stopped.start(harvestWork(pinsQuery(320), site().baseUrl(), {}, stoppedListener)));
    ASSERT_TRUE(completed.start(harvestWork(boards, site().baseUrl(), {}, completedListener)));
    ASSERT_TRUE(stoppedListener.waitForProgress());
    // Unlike stop(), this does not wait for the run to end, so finished is awaited below.
    stopped.requestCancel();

    ASSERT_TRUE(stoppedFinished.wait(60000));
    EXPECT_EQ(worded(stoppedFinished.last().at(0).value<RunOutcome>()),
              (WordedOutcome{RunEnd::Cancelled, QString()}));
    EXPECT_LT(stoppedListener.table.recordCount(), 320);
    // This run may have ended during the wait above. QSignalSpy::wait sees just the signals that
    // come after its call, so the size is looked at first.
    ASSERT_TRUE(completedFinished.size() == 1 || completedFinished.wait(60000));
    EXPECT_EQ(worded(completedFinished.last().at(0).value<RunOutcome>()), WordedOutcome{});
    EXPECT_EQ(tableRows(completedListener.table), expected().forQuery(boards).rows);
}

} // namespace
