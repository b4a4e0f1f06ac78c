// A list page of 100,000 entries: nothing limits the entries of a page, so every one
// is worked and gives its row, in order. Its cost against 10,000 entries is measured
// by bench_hostile_list; here only the rows count.
#include "HarvestRun.h"
#include "HostilePages.h"
#include "HostileServer.h"
#include "RecordingListener.h"
#include "RunContext.h"
#include "WordedOutcome.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace Qt::StringLiterals;
using namespace HostilePages;

namespace {

constexpr int Entries = 100000;

class HugeListTest : public ::testing::TestWithParam<TableKind>
{
};

TEST_P(HugeListTest, EveryEntryOfA100000EntryListGivesItsRowInOrder)
{
#ifdef VANTOREL_SANITIZED
    GTEST_SKIP() << "100,000 entries run in the normal build only";
#endif
    const TableKind kind = GetParam();
    HostileServer server;
    server.page(listPath(kind), listPage(kind, plainEntries(Entries)));
    server.plainDetails(kind);
    const HarvestQuery query = queryFor(kind);

    RecordingListener listener;
    RunContext context;
    const auto started = std::chrono::steady_clock::now();
    const RunOutcome outcome = HarvestRun(query, server.baseUrl(), context, RunOptions{4, 0}).run(listener);
    const auto took = std::chrono::steady_clock::now() - started;

    EXPECT_EQ(worded(outcome).message, QString());
    ASSERT_EQ(listener.rows.size(), Entries);
    for (int n = 1; n <= Entries; ++n)
        ASSERT_EQ(listener.rows.at(n - 1), plainRow(kind, n)) << "entry " << n;
    EXPECT_EQ(listener.positions.size(), Entries);
    EXPECT_EQ(listener.positions.last(), Entries);
    // One list page and one detail page per entry; no time-out comes into it.
    EXPECT_EQ(server.targets().size(), Entries + 1);
    EXPECT_LT(peakResidentBytes(), qint64(1) << 30);
    std::cout << "100,000 entries took "
              << std::chrono::duration_cast<std::chrono::milliseconds>(took).count() << " ms\n";
}

std::string kindCaseName(const ::testing::TestParamInfo<TableKind> &info)
{
    return kindName(info.param);
}

INSTANTIATE_TEST_SUITE_P(EveryHarvester, HugeListTest, ::testing::ValuesIn(allTableKinds), kindCaseName);

} // namespace
