// The worker-thread job: rows reach the receiving thread in order, runs append,
// and stopping lets the current entry finish.
#include "HarvestSiteTest.h"

#include "Globals.h"
#include "HarvestJob.h"
#include "ResultTable.h"

#include <QSignalSpy>

using namespace Qt::StringLiterals;

namespace {

HarvestQuery pinsQuery(int totItems)
{
    return makeQuery(HarvestKind::PopularPins, 0, 0, 0, totItems);
}

class HarvestJobTest : public HarvestSiteTest
{
protected:
    void connectTable(HarvestJob &job)
    {
        QObject::connect(&job, &HarvestJob::rowReady, &m_table, [this](const QStringList &cells) {
            EXPECT_TRUE(m_doneText.isEmpty()) << "a row after Done";
            m_table.appendRow(cells);
        });
        QObject::connect(&job, &HarvestJob::itemTextChanged, &m_table, [this](const QString &text) {
            if (text == u"Done"_s)
                m_doneText = text;
        });
    }

    ResultTable m_table{TableKind::PopularPins};
    QString m_doneText;
};

TEST_F(HarvestJobTest, TwoRunsInARowAppendTheirRowsInOrder)
{
    HarvestJob job;
    connectTable(job);
    QSignalSpy finished(&job, &HarvestJob::finished);
    const QList<QStringList> once = expected().forQuery(pinsQuery(48)).rows;

    for (int run = 1; run <= 2; ++run) {
        m_doneText.clear();
        ASSERT_TRUE(job.start(pinsQuery(48), site().baseUrl()));
        EXPECT_FALSE(job.start(pinsQuery(16), site().baseUrl())) << "a second run inside the first";
        ASSERT_TRUE(finished.wait(60000));
        EXPECT_EQ(m_doneText, u"Done"_s);
        EXPECT_EQ(finished.last().at(0).value<HarvestEnd>(), HarvestEnd::PagesDone);
        EXPECT_FALSE(job.isRunning());
    }
    EXPECT_EQ(tableRows(m_table), once + once);
}

TEST_F(HarvestJobTest, StopWaitsForTheCurrentEntryAndFinishedFollowsTheLastRow)
{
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
    ASSERT_EQ(finished.size(), 1);
    EXPECT_EQ(finished.last().at(0).value<HarvestEnd>(), HarvestEnd::Aborted);
    EXPECT_EQ(m_doneText, u"Done"_s);
    // The worker made no request once stop() returned, and every finished entry's row arrived.
    EXPECT_EQ(requestsTo(u"/pin/"_s).size(), detailRequests);
    EXPECT_EQ(tableRows(m_table), expected().forQuery(pinsQuery(320), int(detailRequests)).rows);
    EXPECT_LT(detailRequests, 320);
}

} // namespace
