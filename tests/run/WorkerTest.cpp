// The one worker: posted calls arrive on the starting thread in order, finished comes last,
// stop() delivers everything before it returns, and the work never runs far ahead.
#include "Worker.h"

#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>

using namespace Qt::StringLiterals;

namespace {

// Runs until its run is asked to stop.
void untilCancelled(WorkerThread &thread)
{
    // The request comes from another thread, so the flag is polled, with a sleep of a millisecond
    // to leave the processor free.
    while (!thread.context().cancelRequested())
        QThread::msleep(1);
}

TEST(WorkerTest, CallsArriveInOrderOnTheStartingThreadAndFinishedComesLast)
{
    Worker worker;
    QList<int> delivered;
    bool endedBeforeACall = false;
    bool ended = false;
    // These flags are plain bools because the handler and the posted calls are all expected on the
    // test's own thread.
    QObject::connect(&worker, &Worker::finished, &worker, [&ended] { ended = true; });
    QSignalSpy finished(&worker, &Worker::finished);
    const Problem problem = Problem::cannotRead(u"a.pppf"_s, u"gone"_s);
    ASSERT_TRUE(worker.start([&](WorkerThread &thread) {
        for (int i = 0; i < 1000; ++i) {
            // The call runs after the loop has moved on, so i is captured by value. The rest is
            // captured by reference and lives until the test ends.
            thread.post([&, i] {
                endedBeforeACall = endedBeforeACall || ended;
                EXPECT_EQ(QThread::currentThread(), worker.thread());
                delivered.append(i);
            });
        }
        // finished must carry exactly this end and problem, which the comparison below checks.
        thread.context().endWith(RunEnd::Failed, problem);
    }));
    EXPECT_FALSE(worker.start([](WorkerThread &) {})) << "one piece of work at a time";
    ASSERT_TRUE(finished.wait(10000));
    EXPECT_FALSE(endedBeforeACall);
    ASSERT_EQ(delivered.size(), 1000);
    for (int i = 0; i < delivered.size(); ++i)
        ASSERT_EQ(delivered[i], i);
    EXPECT_EQ(finished.last().at(0).value<RunOutcome>(), (RunOutcome{RunEnd::Failed, problem}));
    EXPECT_FALSE(worker.isRunning());
}

TEST(WorkerTest, ATasksResultArrivesOnceOnTheStartingThreadAfterItsProgressAndBeforeFinished)
{
    Worker worker;
    QStringList heard;
    QObject::connect(&worker, &Worker::finished, &worker, [&heard] { heard.append(u"finished"_s); });
    QSignalSpy finished(&worker, &Worker::finished);
    QThread *taskThread = nullptr;
    // A value that cannot be copied travels all the same.
    ASSERT_TRUE(worker.run(
        [&](WorkerThread &thread) {
            taskThread = QThread::currentThread();
            EXPECT_EQ(thread.startingThread(), worker.thread());
            for (int step = 1; step <= 3; ++step)
                thread.post([&heard, step] { heard.append(u"step %1"_s.arg(step)); });
            return std::make_unique<QString>(u"done"_s);
        },
        [&](std::unique_ptr<QString> result) {
            EXPECT_EQ(QThread::currentThread(), worker.thread());
            heard.append(*result);
        }));
    ASSERT_TRUE(finished.wait(10000));
    EXPECT_NE(taskThread, worker.thread()) << "the task ran on a thread of its own";
    EXPECT_EQ(heard, (QStringList{u"step 1"_s, u"step 2"_s, u"step 3"_s, u"done"_s, u"finished"_s}));
}

TEST(WorkerTest, StopDeliversWhatWasPostedAndFinishedBeforeItReturns)
{
    Worker worker;
    // The work raises this count while the test's thread reads it, so it is atomic. delivered is
    // touched only by posted calls and the test itself and needs no such care.
    std::atomic<int> posted = 0;
    int delivered = 0;
    QSignalSpy finished(&worker, &Worker::finished);
    ASSERT_TRUE(worker.start([&](WorkerThread &thread) {
        while (!thread.context().cancelRequested()) {
            thread.post([&delivered] { ++delivered; });
            ++posted;
        }
    }));
    // More than 100 posts show that the work is well into its loop when stop() is called.
    ASSERT_TRUE(QTest::qWaitFor([&posted] { return posted > 100; }, 10000));
    worker.stop();
    // The work has ended by now, so posted no longer changes and the two counts can be compared.
    EXPECT_EQ(delivered, posted.load());
    // No event loop runs between stop() and this line, so the signal must have been emitted inside
    // stop().
    ASSERT_EQ(finished.size(), 1);
    EXPECT_EQ(finished.last().at(0).value<RunOutcome>(), (RunOutcome{RunEnd::Cancelled, std::nullopt}));
    EXPECT_FALSE(worker.isRunning());
}

TEST(WorkerTest, WorkWaitingForDeliveryNeverRunsFarAhead)
{
    constexpr int Undelivered = 2;
    Worker worker;
    std::atomic<int> posted = 0;
    int delivered = 0;
    int furthestAhead = 0;
    QSignalSpy finished(&worker, &Worker::finished);
    ASSERT_TRUE(worker.start([&](WorkerThread &thread) {
        // A false from waitForDelivery would end the loop early, and the 200 deliveries expected
        // below would not be reached.
        for (int i = 0; i < 200 && thread.waitForDelivery(Undelivered); ++i) {
            // Counting before posting means a call can never be delivered uncounted. With two
            // calls still waiting, the next one raises the lead to three, which is the limit
            // checked below.
            ++posted;
            thread.post([&] {
                ++delivered;
                furthestAhead = std::max(furthestAhead, posted.load() - delivered);
            });
        }
    }));
    ASSERT_TRUE(finished.wait(10000));
    EXPECT_EQ(delivered, 200);
    // The waiting calls, and the one posted after the wait.
    EXPECT_LE(furthestAhead, Undelivered + 1);
}

TEST(WorkerTest, ACancelRequestReachesOnlyItsOwnWork)
{
    Worker cancelled;
    Worker other;
    QSignalSpy cancelledFinished(&cancelled, &Worker::finished);
    QSignalSpy otherFinished(&other, &Worker::finished);
    ASSERT_TRUE(cancelled.start(untilCancelled));
    ASSERT_TRUE(other.start(untilCancelled));
    cancelled.requestCancel();
    ASSERT_TRUE(cancelledFinished.wait(10000));
    // Both workers run the same function, so only the request itself can tell them apart.
    EXPECT_TRUE(other.isRunning());
    EXPECT_TRUE(otherFinished.isEmpty());
    other.stop();
    EXPECT_EQ(otherFinished.size(), 1);
}

TEST(WorkerTest, DestroyingARunningWorkerStopsItAndDropsWhatItPosted)
{
    // The flag is declared outside the block because the posted call refers to it and the worker
    // is gone before it is read.
    bool called = false;
    {
        Worker worker;
        ASSERT_TRUE(worker.start([&called](WorkerThread &thread) {
            thread.post([&called] { called = true; });
            untilCancelled(thread);
        }));
    }
    // A call still queued would run here and set the flag, so the check after it covers calls left
    // behind by the worker as well.
    QCoreApplication::processEvents();
    EXPECT_FALSE(called);
}

} // namespace
