#include "HarvestSiteTest.h"

#include "HarvestRun.h"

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

HarvestEnd HarvestSiteTest::harvest(const HarvestQuery &query, RecordingListener &listener,
                                    const QString &baseUrl)
{
    HarvestRun run(query, baseUrl.isEmpty() ? s_site->baseUrl() : baseUrl);
    return run.run(listener);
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
