// A 320-result Popular Pins harvest against the demonstration site, which waits
// 20 or 50 ms before every response, at 1, 4 and 8 parallel requests: the wall
// time against the bound requests x latency / N, and the CPU time per request.
// The site runs as a process of its own (vantorel-demosite), so the CPU time
// measured here is the harvest's alone. The same harvest against a site with and
// without compression gives the bytes on the wire.
#include "DemoSite.h"
#include "HarvestListener.h"
#include "HarvestRun.h"
#include "ProxySetting.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

class CountingListener : public HarvestListener
{
public:
    void pageTextChanged(const QString &text) override
    {
        if (!text.isEmpty())
            ++pages;
    }
    void itemTextChanged(const QString &) override {}
    void progressStarted(int) override {}
    void progressChanged(int) override { ++entries; }
    void progressStopped() override {}
    void rowReady(const HarvestRow &) override { ++rows; }

    int pages = 0;
    int entries = 0;
    int rows = 0;
};

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval &t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// CPU seconds the process has used so far (user + system), from /proc.
double processCpuSeconds(qint64 pid)
{
    QFile stat(u"/proc/%1/stat"_s.arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray text = stat.readAll();
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return 0;
    return (fields.at(11).toDouble() + fields.at(12).toDouble()) / double(sysconf(_SC_CLK_TCK));
}

std::map<int, std::unique_ptr<QProcess>> sites;
std::map<int, QString> addresses;

// One site process per latency, started on first use and ended before the program ends.
QString siteFor(int latencyMs)
{
    if (const auto found = addresses.find(latencyMs); found != addresses.end())
        return found->second;
    auto process = std::make_unique<QProcess>();
    process->start(QString::fromUtf8(VANTOREL_DEMOSITE_PROGRAM),
                   {u"--latency-ms"_s, QString::number(latencyMs)});
    if (!process->waitForStarted() || !process->waitForReadyRead(10000))
        return {};
    const QString address = QString::fromUtf8(process->readLine()).trimmed();
    sites[latencyMs] = std::move(process);
    addresses[latencyMs] = address;
    return address;
}

void BM_PopularPins320(benchmark::State &state)
{
    const int latencyMs = int(state.range(0));
    const int parallel = int(state.range(1));
    const QString site = siteFor(latencyMs);
    if (site.isEmpty()) {
        state.SkipWithError("the demonstration site did not start");
        return;
    }
    HarvestQuery query;
    query.kind = TableKind::PopularPins;
    query.totItems = 320;

    double wallSeconds = 0;
    double cpu = 0;
    double siteCpu = 0;
    const qint64 sitePid = sites.at(latencyMs)->processId();
    int requests = 0;
    int rows = 0;
    for (auto _ : state) {
        CountingListener listener;
        const double cpuBefore = cpuSeconds();
        const double siteCpuBefore = processCpuSeconds(sitePid);
        const auto started = std::chrono::steady_clock::now();
        RunContext context;
        HarvestRun(query, site, context, RunOptions{parallel, 0}).run(listener);
        const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - started;
        cpu += cpuSeconds() - cpuBefore;
        siteCpu += processCpuSeconds(sitePid) - siteCpuBefore;
        state.SetIterationTime(wall.count());
        wallSeconds += wall.count();
        requests = listener.pages + listener.entries;
        rows = listener.rows;
    }
    const double iterations = double(state.iterations());
    const double bound = double(requests) * latencyMs / 1000.0 / parallel;
    state.counters["requests"] = requests;
    state.counters["rows"] = rows;
    state.counters["wall_s"] = wallSeconds / iterations;
    state.counters["bound_s"] = bound;
    state.counters["wall_per_bound"] = wallSeconds / iterations / bound;
    state.counters["cpu_ms_per_request"] = 1000.0 * cpu / iterations / requests;
    state.counters["site_cpu_ms_per_request"] = 1000.0 * siteCpu / iterations / requests;
}
BENCHMARK(BM_PopularPins320)
    ->ArgNames({"latency_ms", "parallel"})
    ->ArgsProduct({{20, 50}, {1, 4, 8}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// The same 320-result harvest at 4 parallel requests, against a site in this process that
// sends its pages as they are (0) or compressed (1): the bytes the site sent for it.
void BM_BytesOnTheWire(benchmark::State &state)
{
    DemoSiteOptions options;
    options.compress = state.range(0) != 0;
    DemoSite site(options);
    if (!site.start()) {
        state.SkipWithError("the demonstration site did not start");
        return;
    }
    HarvestQuery query;
    query.kind = TableKind::PopularPins;
    query.totItems = 320;
    int requests = 0;
    int rows = 0;
    for (auto _ : state) {
        CountingListener listener;
        RunContext context;
        HarvestRun(query, site.baseUrl(), context, RunOptions{4, 0, ProxySetting::direct()}).run(listener);
        requests = listener.pages + listener.entries;
        rows = listener.rows;
    }
    // A response is counted once written, maybe after the harvest has it; stopping waits for that.
    site.stop();
    const qint64 sent = site.bytesSent();
    state.counters["requests"] = requests;
    state.counters["rows"] = rows;
    state.counters["wire_bytes"] = double(sent) / double(state.iterations());
    state.counters["wire_bytes_per_request"] = double(sent) / double(state.iterations()) / requests;
}
BENCHMARK(BM_BytesOnTheWire)
    ->ArgName("compressed")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (auto &[latency, process] : sites) {
        process->terminate();
        process->waitForFinished();
    }
    sites.clear();
    return 0;
}
