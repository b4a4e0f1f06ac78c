#pragma once

#include "ExpectedRows.h"
#include "FaultInjectingDemoSite.h"
#include "HarvestQuery.h"
#include "RecordingListener.h"
#include "RunContext.h"
#include "RunOptions.h"
#include "ScriptedUserInteraction.h"
#include "WordedOutcome.h"

#include <gtest/gtest.h>

#include <memory>

class ResultTable;

HarvestQuery makeQuery(TableKind kind, int categoryIndex, int sortIndex, int periodIndex, int totItems,
                       const QString &phrase = {});
// A phrase whose search results fill more than one list page but fewer than two.
QString phraseWithTwoPagesOfResults(const DemoWorld &world);
// Every record's cells as text, in the order added.
QList<QStringList> tableRows(const ResultTable &table);

// Harvests against one demonstration site shared by the suite; each test starts
// with no faults, an empty request log and its own scripted user.
class HarvestSiteTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;

    static FaultInjectingDemoSite &site() { return *s_site; }
    static ExpectedRows expected() { return ExpectedRows(s_site->world(), s_site->baseUrl()); }
    // Runs on this thread against the site (or another base URL) as a caller does:
    // the run, its message, then the closing texts. A context given is the run's.
    static WordedOutcome harvest(const HarvestQuery &query, RecordingListener &listener,
                                 const QString &baseUrl = {}, RunContext *context = nullptr,
                                 RunOptions options = {});
    // Requests whose target starts with the prefix, in order.
    static QStringList requestsTo(const QString &prefix);

    std::unique_ptr<ScriptedUserInteraction> m_user;

private:
    static std::unique_ptr<FaultInjectingDemoSite> s_site;
};
