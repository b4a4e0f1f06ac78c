// Saving and loading a million-line Popular Pins project file, the load as the window
// runs it: read and split on the job's worker, rows added in batches on this thread.
#include "ProjectFileReader.h"
#include "ProjectFileWriter.h"
#include "ProjectRowAppender.h"
#include "ResultTable.h"
#include "TableLoad.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <random>

using namespace Qt::StringLiterals;

namespace {

constexpr int LineCount = 1'000'000;

// Large blocks that malloc maps on their own are counted in hblkhd and not in uordblks, so the sum
// is needed to see big buffers too.
qint64 heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks + info.hblkhd);
}

// Lines like a harvest saves them: whole-number counts, free text and three links.
QByteArray projectFile()
{
    // The fixed seed makes each run measure the same lines.
    std::mt19937 random(7);
    QByteArray bytes = "\xEF\xBB\xBF";
    // At 200 bytes a line this reserves 200,000,000 bytes up front, which still fits an int, and
    // spares the loop repeated regrowth.
    bytes.reserve(200 * LineCount);
    for (int i = 0; i < LineCount; ++i) {
        const QByteArray id = QByteArray::number(random());
        bytes += "Food & Drink|pinner" + QByteArray::number(random() % 200000) + "|A pin about cake number " +
                 id + "|" + QByteArray::number(random() % 500) + "|" + QByteArray::number(random() % 100000) +
                 "|" + QByteArray::number(random() % 50000) + "|https://www.example.com/post/" + id +
                 "|https://www.pinterest.com/pin/" + id + "/|https://i.pinimg.com/736x/" + id + ".jpg|\r\n";
    }
    return bytes;
}

// The first call writes the file and later calls return the same path. Both benchmarks call it
// before their timed loop, so generating the lines is not measured. The static directory keeps the
// file until the program exits.
const QString &fileName()
{
    static QTemporaryDir dir;
    static const QString name = [] {
        const QString path = dir.filePath(u"pins.pppf"_s);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(projectFile());
        return path;
    }();
    return name;
}

struct LoadResult
{
    int records = 0;
    qint64 tableBytes = 0;
    qint64 peakBytes = 0;
};

LoadResult loadAsTheWindowDoes(const QString &name)
{
    // Taken before the table exists, so both byte figures include the table itself.
    const qint64 before = heapInUse();
    qint64 peak = 0;
    auto table = std::make_unique<ResultTable>(TableKind::PopularPins);
    {
        // This scope destroys the load, worker and loop before tableBytes is read, leaving the
        // table as what the load added to the heap.
        TableLoad load = TableLoad::ofProjectFile(*table, name);
        Worker worker;
        QEventLoop loop;
        // Connected before the start, so a quick finish cannot be missed and leave the loop
        // running.
        QObject::connect(&worker, &Worker::finished, &loop, &QEventLoop::quit);
        // Progress follows each batch the table took.
        worker.start(load.work([&](qint64, qint64) { peak = std::max(peak, heapInUse() - before); }));
        loop.exec();
    }
    LoadResult result;
    result.records = table->recordCount();
    result.tableBytes = heapInUse() - before;
    result.peakBytes = peak;
    return result;
}

void BM_LoadMillionLines(benchmark::State &state)
{
    const QString &name = fileName();
    LoadResult result;
    for (auto _ : state)
        result = loadAsTheWindowDoes(name);
    state.counters["records"] = result.records;
    state.counters["table_MiB"] = double(result.tableBytes) / (1 << 20);
    state.counters["peak_MiB"] = double(result.peakBytes) / (1 << 20);
    // A peak of 300 MiB for a table of 200 MiB gives 1.5: half a table's worth of passing memory.
    state.counters["peak_per_table"] = double(result.peakBytes) / double(result.tableBytes);
}
// Real time is used because CPU time would by default cover this thread alone and miss the
// worker's share.
BENCHMARK(BM_LoadMillionLines)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

void BM_SaveMillionLines(benchmark::State &state)
{
    ResultTable table(TableKind::PopularPins);
    ProjectRowAppender appender(table, fileName());
    QFile file(fileName());
    file.open(QIODevice::ReadOnly);
    {
        // The reader and the bytes it was given go out of scope before saving is timed.
        ProjectFileReader reader(file.readAll());
        while (!reader.atEnd())
            appender.append(reader.nextLines(10000));
    }
    QTemporaryDir dir;
    const QString target = dir.filePath(u"saved.pppf"_s);
    for (auto _ : state) {
        if (const std::optional<Problem> problem = ProjectFileWriter::save(table, target))
            state.SkipWithError(problem->reason.toStdString().c_str());
    }
    state.counters["records"] = table.recordCount();
}
BENCHMARK(BM_SaveMillionLines)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    // The event loop in the load benchmark needs an application object to exist first.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
