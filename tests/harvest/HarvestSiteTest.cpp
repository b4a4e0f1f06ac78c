#include "HarvestSiteTest.h"

#include "HarvestRun.h"
#include "ResultTable.h"

HarvestQuery makeQuery(TableKind kind, int categoryIndex, int sortIndex, int periodIndex, int totItems,
                       const QString &phrase)
{
    HarvestQuery query;
    query.kind = kind;
    query.categoryIndex = categoryIndex;
    query.sortIndex = sortIndex;
    query.periodIndex = periodIndex;
    query.totItems = totItems;
    query.phrase = phrase;
    return query;
}

QList<QStringList> tableRows(const ResultTable &table)
{
    QList<QStringList> rows;
    for (int record = 0; record < table.recordCount(); ++record) {
        QStringList cells;
        for (int column = 0; column < table.columnCount(); ++column)
            cells.append(table.cellText(record, column));
        rows.append(cells);
    }
    return rows;
}

std::unique_ptr<DemoSite> HarvestSiteTest::s_site;

void HarvestSiteTest::SetUpTestSuite()
{
    s_site = std::make_unique<DemoSite>();
    ASSERT_TRUE(s_site->start());
}

void HarvestSiteTest::TearDownTestSuite()
{
    s_site.reset();
}

void HarvestSiteTest::SetUp()
{
    s_site->clearFaults();
    s_site->setLatency(0);
    s_site->clearRequestLog();
    m_user = std::make_unique<ScriptedUserInteraction>();
}

RunOutcome HarvestSiteTest::harvest(const HarvestQuery &query, RecordingListener &listener,
                                    const QString &baseUrl, RunContext *context)
{
    RunContext ownContext;
    HarvestRun run(query, baseUrl.isEmpty() ? s_site->baseUrl() : baseUrl, context ? *context : ownContext);
    const RunOutcome outcome = run.run(listener);
    if (!outcome.message.isEmpty())
        listener.messages.append(outcome.message);
    HarvestRun::showEnded(listener);
    return outcome;
}

QStringList HarvestSiteTest::requestsTo(const QString &prefix)
{
    QStringList matching;
    for (const QString &target : s_site->requestLog()) {
        if (target.startsWith(prefix))
            matching.append(target);
    }
    return matching;
}
