// The worker-thread job: rows reach the receiving thread in order, runs append,
// stopping lets the current entry finish, and runs side by side stay apart.
#include "HarvestSiteTest.h"

#include "HarvestJob.h"
#include "HarvestRowSink.h"
#include "ResultTable.h"

#include <QSignalSpy>

using namespace Qt::StringLiterals;

namespace {

// Index 0 throughout: all categories, by repins, for all time.
HarvestQuery pinsQuery(int totItems)
{
    return makeQuery(TableKind::PopularPins, 0, 0, 0, totItems);
}

class HarvestJobTest : public HarvestSiteTest
{
protected:
    // The table is the context object, so both lambdas run in the thread it lives in, whichever
    // thread emits. The flag is captured by reference and must outlive the connections.
    static void connectTable(HarvestJob &job, ResultTable &table, bool &ended)
    {
        QObject::connect(&job, &HarvestJob::rowReady, &table, [&table, &ended](const HarvestRow &row) {
            EXPECT_FALSE(ended) << "a row after finished";
            HarvestRowSink(table).append(row);
        });
        QObject::connect(&job, &HarvestJob::finished, &table, [&ended] { ended = true; });
    }
    void connectTable(HarvestJob &job) { connectTable(job, m_table, m_ended); }

    ResultTable m_table{TableKind::PopularPins};
    bool m_ended = false;
};

TEST_F(HarvestJobTest, TwoRunsInARowAppendTheirRowsInOrder)
{
    HarvestJob job;
    connectTable(job);
    QSignalSpy finished(&job, &HarvestJob::finished);
    const QList<QStringList> once = expected().forQuery(pinsQuery(48)).rows;

    for (int run = 1; run <= 2; ++run) {
        // Cleared before each start, or the second run's first row would count as a row after
        // finished.
        m_ended = false;
        ASSERT_TRUE(job.start(pinsQuery(48), site().baseUrl()));
        EXPECT_FALSE(job.start(pinsQuery(16), site().baseUrl())) << "a second run inside the first";
        // wait() runs the event loop, which lets the worker's queued rows reach the table.
        ASSERT_TRUE(finished.wait(60000));
        EXPECT_TRUE(m_ended);
        EXPECT_EQ(finished.last().at(0).value<RunOutcome>(), RunOutcome{});
        EXPECT_FALSE(job.isRunning());
    }
    // Neither the second start nor the refused 16-entry query may clear or add rows: the table
    // holds exactly the 48-entry result twice.
    EXPECT_EQ(tableRows(m_table), once + once);
}

TEST_F(HarvestJobTest, StopWaitsForTheCurrentEntryAndFinishedFollowsTheLastRow)
{
    // The delay keeps the 320-entry run busy long enough to be stopped midway.
    site().setLatency(20);
    HarvestJob job;
    connectTable(job);
    QSignalSpy finished(&job, &HarvestJob::finished);
    QSignalSpy progress(&job, &HarvestJob::progressChanged);
    ASSERT_TRUE(job.start(pinsQuery(320), site().baseUrl()));
    ASSERT_TRUE(progress.wait(10000));

    job.stop();
    EXPECT_FALSE(job.isRunning());
    const qsizetype detailRequests = requestsTo(u"/pin/"_s).size();
    // No event loop runs between stop() and this check, so stop() itself must have delivered the
    // waiting rows and the finished signal.
    ASSERT_EQ(finished.size(), 1);
    EXPECT_EQ(finished.last().at(0).value<RunOutcome>(), (RunOutcome{RunEnd::Cancelled, QString()}));
    EXPECT_TRUE(m_ended);
    // The worker made no request once stop() returned, and every finished entry's row arrived.
    EXPECT_EQ(requestsTo(u"/pin/"_s).size(), detailRequests);
    // One detail page is fetched per entry, so the number of detail requests is the number of
    // entries worked and serves as the entry limit.
    EXPECT_EQ(tableRows(m_table), expected().forQuery(pinsQuery(320), int(detailRequests)).rows);
    EXPECT_LT(detailRequests, 320);
}

TEST_F(HarvestJobTest, TwoRunsAtOnceKeepTheirOwnStopRequestAndOutcome)
{
    site().setLatency(5);
    const HarvestQuery boards = makeQuery(TableKind::PopularBoards, 0, 0, 0, 48);
    HarvestJob stopped;
    HarvestJob completed;
    ResultTable stoppedTable(TableKind::PopularPins);
    ResultTable completedTable(TableKind::PopularBoards);
    bool stoppedEnded = false;
    bool completedEnded = false;
    // Each job has its own table and flag, so a row or an end signal that strays to the other job
    // shows up in the comparisons below.
    connectTable(stopped, stoppedTable, stoppedEnded);
    connectTable(completed, completedTable, completedEnded);
    QSignalSpy stoppedFinished(&stopped, &HarvestJob::finished);
    QSignalSpy completedFinished(&completed, &HarvestJob::finished);
    QSignalSpy stoppedProgress(&stopped, &HarvestJob::progressChanged);

    ASSERT_TRUE(stopped.start(pinsQuery(320), site().baseUrl()));
    ASSERT_TRUE(completed.start(boards, site().baseUrl()));
    ASSERT_TRUE(stoppedProgress.wait(10000));
    // Unlike stop(), this is followed by a wait for finished, so the other job goes on working
    // while the cancelled one winds down.
    stopped.requestCancel();

    ASSERT_TRUE(stoppedFinished.wait(60000));
    EXPECT_EQ(stoppedFinished.last().at(0).value<RunOutcome>(), (RunOutcome{RunEnd::Cancelled, QString()}));
    EXPECT_LT(stoppedTable.recordCount(), 320);
    // The second job may have finished during the wait above. A spy's wait() reports new signals
    // only, so calling it then would time out.
    ASSERT_TRUE(completedFinished.size() == 1 || completedFinished.wait(60000));
    EXPECT_EQ(completedFinished.last().at(0).value<RunOutcome>(), RunOutcome{});
    EXPECT_EQ(tableRows(completedTable), expected().forQuery(boards).rows);
}

} // namespace
