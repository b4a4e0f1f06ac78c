// Loading on the worker: lines reach the table in order, in batches, and a cancel, a file that
// cannot be read or a line the table cannot take ends the load.
#include "ResultTable.h"
#include "TableLoad.h"
#include "WordedOutcome.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int user = 1;

class ProjectLoadTest : public ::testing::Test
{
protected:
    // Lines of users "user1", "user2", ...; the line badLine has letters in Likes.
    QString writeLines(int count, int badLine = 0)
    {
        // Line numbers start at 1, so the default badLine of 0 matches no line. Each line closes
        // all nine of its fields with "|", and Likes is the fifth.
        QByteArray bytes;
        for (int i = 1; i <= count; ++i)
            bytes +=
                "Art|user" + QByteArray::number(i) + "|d|1|" + (i == badLine ? "x" : "2") + "|3|s|p|i|\r\n";
        const QString fileName = m_dir.filePath(u"pins.pppf"_s);
        QFile file(fileName);
        // An ASSERT would not compile here, as it returns without a value from a function that
        // must return one.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return fileName;
    }

    // Loads the file into the table; cancels once cancelAfter records arrived.
    WordedOutcome load(const QString &fileName, int cancelAfter = -1)
    {
        // The load is declared before the worker and so is destroyed after it.
        TableLoad projectLoad = TableLoad::ofProjectFile(m_table, fileName);
        Worker worker;
        // The worker is the context object, so the connection ends with it. The table outlives
        // this call, and a later append must not reach a reference to a worker that is gone.
        QObject::connect(&m_table, &ResultTable::recordsAppended, &worker, [this, &worker, cancelAfter] {
            if (cancelAfter >= 0 && m_table.recordCount() >= cancelAfter)
                worker.requestCancel();
        });
        QSignalSpy finished(&worker, &Worker::finished);
        EXPECT_TRUE(worker.start(projectLoad.work([](qint64, qint64) {})));
        EXPECT_FALSE(worker.start(projectLoad.work([](qint64, qint64) {})))
            << "a second load inside the first";
        // The wait runs the event loop, which the calls posted by the work need in order to reach
        // this thread.
        EXPECT_TRUE(finished.wait(30000));
        return worded(projectLoad.outcome(finished.last().at(0).value<RunOutcome>()));
    }

    QString userOf(int record) const { return m_table.cellText(record, user); }

    QTemporaryDir m_dir;
    ResultTable m_table{TableKind::PopularPins};
};

TEST_F(ProjectLoadTest, EveryLineArrivesInOrderAndTheLoadCompletes)
{
    EXPECT_EQ(load(writeLines(25000)), WordedOutcome{});
    ASSERT_EQ(m_table.recordCount(), 25000);
    for (int record = 0; record < m_table.recordCount(); ++record)
        ASSERT_EQ(userOf(record), u"user"_s + QString::number(record + 1));
}

TEST_F(ProjectLoadTest, CancelStopsBeforeTheNextBatchAndKeepsWhatArrived)
{
    // The request is made while the first batch is being announced, so some records are in but far
    // from all. The last user's number equals the record count, so nothing was skipped on the way.
    EXPECT_EQ(load(writeLines(200000), 1).end, RunEnd::Cancelled);
    const int records = m_table.recordCount();
    EXPECT_GT(records, 0);
    EXPECT_LT(records, 200000);
    EXPECT_EQ(userOf(records - 1), u"user"_s + QString::number(records));
}

TEST_F(ProjectLoadTest, AFileThatCannotBeReadFailsWithItsNameAndTheReason)
{
    const QString missing = m_dir.filePath(u"missing.pppf"_s);
    const WordedOutcome outcome = load(missing);
    EXPECT_EQ(outcome.end, RunEnd::Failed);
    EXPECT_TRUE(outcome.message.startsWith(missing + u": "_s)) << outcome.message.toStdString();
    // The 2 stands for ": ", so some reason must follow it.
    EXPECT_GT(outcome.message.size(), missing.size() + 2);
}

TEST_F(ProjectLoadTest, ALineTheTableCannotTakeEndsTheLoadWithItsMessage)
{
    EXPECT_EQ(
        load(writeLines(100000, 3)),
        (WordedOutcome{RunEnd::Failed, u"pins.pppf, line 3: \"x\" in column \"Likes\" is not a number."_s}));
    EXPECT_EQ(m_table.recordCount(), 3)
        << "the lines before it stay, and the line itself up to the failing field";
}

} // namespace
