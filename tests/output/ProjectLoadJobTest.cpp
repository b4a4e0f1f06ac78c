// The load job: lines arrive in order, in batches, and a cancel or a read error ends it.
#include "ProjectLoadJob.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// GoogleTest makes a new fixture for each test, so the folder and the list of numbers start empty,
// and the folder is deleted along with its files afterwards.
class ProjectLoadJobTest : public ::testing::Test
{
protected:
    // Writes valid lines whose user number equals the line's number, counted from 1. The file is
    // closed on return, so its bytes are on disk before a job opens it.
    QString writeLines(int count)
    {
        QByteArray bytes;
        for (int i = 1; i <= count; ++i)
            bytes += "Art|user" + QByteArray::number(i) + "|d|1|2|3|s|p|i|\r\n";
        const QString fileName = m_dir.filePath(u"pins.pppf"_s);
        QFile file(fileName);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return fileName;
    }

    // Collects the lines; cancels once cancelAfter lines arrived.
    void collect(ProjectLoadJob &job, int cancelAfter = -1)
    {
        // The job is also the context object, so the lambda runs in the thread that the job object
        // belongs to and the list needs no lock.
        QObject::connect(&job, &ProjectLoadJob::linesRead, &job,
                         [this, &job, cancelAfter](const QList<ProjectLine> &lines) {
                             for (const ProjectLine &line : lines)
                                 m_numbers.append(line.number);
                             // The default of -1 switches this off. The count is checked after a
                             // whole batch, so more lines than cancelAfter can have arrived by
                             // then.
                             if (cancelAfter >= 0 && m_numbers.size() >= cancelAfter)
                                 job.requestCancel();
                         });
    }

    QTemporaryDir m_dir;
    QList<qint64> m_numbers;
};

TEST_F(ProjectLoadJobTest, EveryLineArrivesInOrderAndTheLoadCompletes)
{
    ProjectLoadJob job;
    collect(job);
    // The spy has to be there before the start, or an early signal would be missed.
    QSignalSpy finished(&job, &ProjectLoadJob::finished);
    ASSERT_TRUE(job.start(writeLines(25000)));
    // A second start is refused while the first load runs, and the first must still deliver its
    // lines.
    EXPECT_FALSE(job.start(m_dir.filePath(u"other.pppf"_s)));
    ASSERT_TRUE(finished.wait(30000));
    EXPECT_EQ(finished.last().at(0).value<RunOutcome>().end, RunEnd::Completed);
    ASSERT_EQ(m_numbers.size(), 25000);
    for (int i = 0; i < m_numbers.size(); ++i)
        ASSERT_EQ(m_numbers[i], i + 1);
}

TEST_F(ProjectLoadJobTest, CancelStopsBeforeTheNextBatchAndKeepsWhatArrived)
{
    ProjectLoadJob job;
    collect(job, 1);
    QSignalSpy finished(&job, &ProjectLoadJob::finished);
    ASSERT_TRUE(job.start(writeLines(200000)));
    ASSERT_TRUE(finished.wait(30000));
    EXPECT_EQ(finished.last().at(0).value<RunOutcome>().end, RunEnd::Cancelled);
    EXPECT_GT(m_numbers.size(), 0);
    EXPECT_LT(m_numbers.size(), 200000);
    EXPECT_EQ(m_numbers.last(), m_numbers.size());
}

TEST_F(ProjectLoadJobTest, AFileThatCannotBeReadFailsWithItsNameAndTheReason)
{
    ProjectLoadJob job;
    QSignalSpy finished(&job, &ProjectLoadJob::finished);
    const QString missing = m_dir.filePath(u"missing.pppf"_s);
    // Starting succeeds even though the file is missing. The failure arrives through finished().
    ASSERT_TRUE(job.start(missing));
    ASSERT_TRUE(finished.wait(30000));
    const RunOutcome outcome = finished.last().at(0).value<RunOutcome>();
    EXPECT_EQ(outcome.end, RunEnd::Failed);
    EXPECT_TRUE(outcome.message.startsWith(missing + u": "_s)) << outcome.message.toStdString();
    // The 2 stands for the colon and the space, so some reason must follow them.
    EXPECT_GT(outcome.message.size(), missing.size() + 2);
}

TEST_F(ProjectLoadJobTest, AFailureFoundWhileAddingEndsTheLoadWithItsMessage)
{
    ProjectLoadJob job;
    QObject::connect(&job, &ProjectLoadJob::linesRead, &job, [&job] {
        // The receiver of the lines reports the failure while the job is still running, and the
        // outcome must carry this text unchanged.
        job.fail(u"pins.pppf, line 1: \"x\" in column \"Likes\" is not a number."_s);
    });
    QSignalSpy finished(&job, &ProjectLoadJob::finished);
    ASSERT_TRUE(job.start(writeLines(100000)));
    ASSERT_TRUE(finished.wait(30000));
    EXPECT_EQ(
        finished.last().at(0).value<RunOutcome>(),
        (RunOutcome{RunEnd::Failed, u"pins.pppf, line 1: \"x\" in column \"Likes\" is not a number."_s}));
}

} // namespace
