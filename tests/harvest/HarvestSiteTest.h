#pragma once

#include "DemoSite.h"
#include "ExpectedRows.h"
#include "HarvestEnd.h"
#include "HarvestQuery.h"
#include "RecordingListener.h"
#include "ScriptedUserInteraction.h"

#include <gtest/gtest.h>

#include <memory>

class ResultTable;

HarvestQuery makeQuery(HarvestKind kind, int categoryIndex, int sortIndex, int periodIndex, int totItems,
                       const QString &phrase = {});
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

    static DemoSite &site() { return *s_site; }
    static ExpectedRows expected() { return ExpectedRows(s_site->world(), s_site->baseUrl()); }
    // Runs on this thread against the site (or another base URL).
    static HarvestEnd harvest(const HarvestQuery &query, RecordingListener &listener,
                              const QString &baseUrl = {});
    // Requests whose target starts with the prefix, in order.
    static QStringList requestsTo(const QString &prefix);

    std::unique_ptr<ScriptedUserInteraction> m_user;

private:
    static std::unique_ptr<DemoSite> s_site;
};
