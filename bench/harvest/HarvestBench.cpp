// A 320-result Popular Pins harvest against the demonstration site with 20 ms of
// latency per response: the wall time against the sum of the latencies.
#include "DemoSite.h"
#include "HarvestListener.h"
#include "HarvestRun.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

constexpr int LatencyMs = 20;

class CountingListener : public HarvestListener
{
public:
    void pageTextChanged(const QString &) override {}
    void itemTextChanged(const QString &) override {}
    void progressStarted(int) override {}
    void progressChanged(int) override {}
    void progressStopped() override {}
    void rowReady(const HarvestRow &) override { ++rows; }

    int rows = 0;
};

void BM_PopularPins320(benchmark::State &state)
{
    DemoSiteOptions options;
    options.latencyMs = LatencyMs;
    DemoSite site(options);
    if (!site.start()) {
        state.SkipWithError("the demonstration site did not start");
        return;
    }
    HarvestQuery query;
    query.kind = TableKind::PopularPins;
    query.totItems = 320;

    double wallSeconds = 0;
    double latencySeconds = 0;
    int rows = 0;
    for (auto _ : state) {
        site.clearRequestLog();
        CountingListener listener;
        const auto started = std::chrono::steady_clock::now();
        RunContext context;
        HarvestRun(query, site.baseUrl(), context).run(listener);
        const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - started;
        state.SetIterationTime(wall.count());
        wallSeconds += wall.count();
        latencySeconds += double(site.requestLog().size()) * LatencyMs / 1000.0;
        rows += listener.rows;
    }
    const double iterations = double(state.iterations());
    state.counters["requests"] = double(site.requestLog().size());
    state.counters["rows"] = rows / iterations;
    state.counters["latency_sum_s"] = latencySeconds / iterations;
    state.counters["wall_s"] = wallSeconds / iterations;
    state.counters["overhead_pct"] = 100.0 * (wallSeconds - latencySeconds) / latencySeconds;
}
BENCHMARK(BM_PopularPins320)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
