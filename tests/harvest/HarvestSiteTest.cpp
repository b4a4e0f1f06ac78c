/*
 * Runs harvests against one demonstration site that is started once for the whole suite, and turns
 * their results into values a test can compare. Before a test begins, SetUp undoes what an earlier
 * one left on the shared site. harvest() then works on the calling thread and returns when the run
 * is over, so a test can look at the listener, the table rows and the request log straight away.
 */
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

std::unique_ptr<FaultInjectingDemoSite> HarvestSiteTest::s_site;

void HarvestSiteTest::SetUpTestSuite()
{
    s_site = std::make_unique<FaultInjectingDemoSite>();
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
    s_site->setJitter(0);
    s_site->resetMostRequestsInFlight();
    s_site->clearRequestLog();
    m_user = std::make_unique<ScriptedUserInteraction>();
}

WordedOutcome HarvestSiteTest::harvest(const HarvestQuery &query, RecordingListener &listener,
                                       const QString &baseUrl, RunContext *context, RunOptions options)
{
    // Declared before the run, so it outlives it; it is used when the caller passes no context.
    RunContext ownContext;
    HarvestRun run(query, baseUrl.isEmpty() ? s_site->baseUrl() : baseUrl, context ? *context : ownContext,
                   options);
    const WordedOutcome outcome = worded(run.run(listener));
    // Appended before showEnded, so that the listener holds the run's message ahead of the closing
    // texts.
    if (!outcome.message.isEmpty())
        listener.messages.append(outcome.message);
    HarvestRun::showEnded(listener, Wording::English);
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

// A phrase whose results fill more than one list page but fewer than two.
QString phraseWithTwoPagesOfResults(const DemoWorld &world)
{
    using namespace Qt::StringLiterals;
    for (const QString &word :
         {u"puppy"_s, u"kitten"_s, u"horse"_s, u"villa"_s, u"bridge"_s, u"sketch"_s, u"mural"_s, u"logo"_s,
          u"robot"_s, u"castle"_s, u"canoe"_s, u"sunset"_s, u"poem"_s, u"island"_s}) {
        const qsizetype found = world.searchPins(word, PinOrder::Repins, PinPeriod::AllTime).size();
        // With 16 results to a page, 17 and 32 both need two pages, while 16 fits one and 33 needs
        // a third.
        if (found > 16 && found <= 32)
            return word;
    }
    // Empty when no word fits, so a caller has to check before searching.
    return {};
}
