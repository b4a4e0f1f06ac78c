// One list page of 10,000 and of 100,000 entries for each harvester, every entry
// with its detail page, at 4 parallel requests against a site in this process. The
// goal: the cost stays linear, 100,000 entries cost at most 12 times what 10,000 do.
// The ratios of the mean times are printed after the runs (--benchmark_repetitions=N).
#include "HarvestListener.h"
#include "HarvestRun.h"
#include "HostilePages.h"
#include "HostileServer.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>

using namespace Qt::StringLiterals;
using namespace HostilePages;

namespace {

class CountingListener : public HarvestListener
{
public:
    void pageTextChanged(const QString &) override {}
    void itemTextChanged(const QString &) override {}
    void progressStarted(int) override {}
    void progressChanged(int) override { ++entries; }
    void progressStopped() override {}
    void rowReady(const HarvestRow &) override { ++rows; }

    int entries = 0;
    int rows = 0;
};

// Seconds and runs (repetitions add up), by kind and entries.
struct Measured
{
    double seconds = 0;
    int runs = 0;
    double mean() const { return seconds / runs; }
};
std::map<int, std::map<int, Measured>> measured;

void BM_HugeList(benchmark::State &state)
{
    const auto kind = TableKind(state.range(0));
    const int entries = int(state.range(1));
    HostileServer server;
    server.page(listPath(kind), listPage(kind, plainEntries(entries)));
    server.plainDetails(kind);
    const HarvestQuery query = queryFor(kind);
    double total = 0;
    int rows = 0;
    for (auto _ : state) {
        CountingListener listener;
        RunContext context;
        const auto started = std::chrono::steady_clock::now();
        HarvestRun(query, server.baseUrl(), context, RunOptions{4, 0}).run(listener);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
        state.SetIterationTime(took.count());
        total += took.count();
        rows = listener.rows;
    }
    if (rows != entries)
        state.SkipWithError("not every entry gave its row");
    const double perRun = total / double(state.iterations());
    measured[int(kind)][entries].seconds += total;
    measured[int(kind)][entries].runs += int(state.iterations());
    state.counters["rows"] = rows;
    state.counters["us_per_entry"] = 1e6 * perRun / entries;
}
BENCHMARK(BM_HugeList)
    ->ArgNames({"kind", "entries"})
    ->ArgsProduct({{0, 1, 2, 3}, {10000, 100000}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const auto &[kind, times] : measured) {
        if (times.count(10000) && times.count(100000))
            std::printf(
                "%-14s 10,000: %.2f s, 100,000: %.2f s, ratio %.2f (goal: at most 12; means of %d runs)\n",
                kindName(TableKind(kind)).c_str(), times.at(10000).mean(), times.at(100000).mean(),
                times.at(100000).mean() / times.at(10000).mean(), times.at(100000).runs);
    }
    return 0;
}
