// The history at the sizes its users reach: recording 100,000 rows (into a file, and into a
// PostgreSQL server on this machine), a hundred weekly runs of the same 10,000 pins, opening a 100,000-row
// run into a table as the window does, a trend over a year of weekly runs, a watch's run checked
// against its alert rules, a report of two 10,000-item runs as HTML and as a PDF, and the History tab
// listing 10,000 runs.
#include "AlertCheck.h"
#include "BenchWindow.h"
#include "DemoSite.h"
#include "HarvestPage.h"
#include "HarvestRow.h"
#include "HistoryConnection.h"
#include "HistoryPage.h"
#include "HistoryRecorder.h"
#include "HistoryTasks.h"
#include "KindDescription.h"
#include "MainFrm.h"
#include "PostgresServer.h"
#include "ReportForm.h"
#include "ReportGathering.h"
#include "ReportHtml.h"
#include "ReportPdf.h"
#include "ReportPictureFetch.h"
#include "ReportTasks.h"
#include "ResultGrid.h"
#include "ResultTable.h"
#include "RowProjection.h"
#include "RunLoad.h"
#include "RunReader.h"
#include "RunWriter.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <random>

using namespace Qt::StringLiterals;

namespace {

constexpr int RowsPerBatch = 1000;

// Pins as a harvest gives them: the same items run after run, their counts growing.
QList<QStringList> pins(int count, int run, std::mt19937 &random)
{
    QList<QStringList> rows;
    rows.reserve(count);
    for (int i = 0; i < count; ++i) {
        const QString id = QString::number(1000000 + i);
        rows.append({u"Food & Drink"_s, u"pinner"_s + QString::number(i % 2000),
                     u"A pin about cake number "_s + id + u", with cream and berries"_s,
                     QString::number(i % 500 + run), QString::number(i * 7 + run * (random() % 50)),
                     QString::number(i * 3 + run * (random() % 20)), u"https://www.example.com/post/"_s + id,
                     u"https://www.pinterest.com/pin/"_s + id + u'/',
                     u"https://i.pinimg.com/736x/"_s + id + u".jpg"_s});
    }
    return rows;
}

std::unique_ptr<HistoryConnection> openHistory(const QString &file)
{
    Result<std::unique_ptr<HistoryConnection>> connection =
        HistoryConnection::open(file, HistoryConnection::systemClock);
    if (!connection)
        qFatal("the history could not be opened");
    return std::move(*connection);
}

RunStart pinsRun(const QDateTime &started, const QString &watch = {})
{
    HarvestQuery query;
    query.totItems = 320;
    RunStart start = RunStart::of(query, u"https://stats.example"_s, 4, started);
    start.watch = watch;
    return start;
}

// Writes a run in the recorder's batches, for the benchmarks that read runs.
qint64 recordRun(HistoryConnection &history, const QList<QStringList> &rows, const QDateTime &started,
                 const QString &watch = {})
{
    const QList<HistoryCells::Split> splits =
        HistoryCells::split(KindDescription::of(TableKind::PopularPins), rows);
    RunWriter writer(history);
    const Result<qint64> run = writer.beginRun(pinsRun(started, watch));
    bool written = run.has_value();
    for (qsizetype first = 0; written && first < splits.size(); first += RowsPerBatch)
        written = writer.addRows(*run, TableKind::PopularPins, first + 1, splits.mid(first, RowsPerBatch))
                      .has_value();
    if (!written || !writer.endRun(*run, RunState::Done, QString()))
        qFatal("the run could not be recorded");
    return *run;
}

// Records a run as a harvest does: each row handed to the recorder as it comes, from this thread
// as from the harvest's, until the end is written. False when the recording failed.
bool recordAsHarvested(const QString &database, const QList<QStringList> &rows)
{
    HistoryRecorder recorder(database, pinsRun(QDateTime::currentDateTimeUtc()),
                             HistoryConnection::systemClock, [](const Problem &) { return QString(); });
    HarvestRow row;
    for (const QStringList &cells : rows) {
        row.cells = cells;
        recorder.rowHarvested(row);
    }
    recorder.runEnded(RunOutcome{RunEnd::Completed, std::nullopt});
    return !recorder.problem();
}

qint64 fileSize(const QString &file)
{
    return QFileInfo(file).size() + QFileInfo(file + u"-wal"_s).size();
}

void BM_RecordHundredThousandRows(benchmark::State &state)
{
    std::mt19937 random(1);
    const QList<QStringList> rows = pins(100000, 0, random);
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        const QString file = dir.filePath(u"history.sqlite"_s);
        openHistory(file);
        state.ResumeTiming();
        if (!recordAsHarvested(file, rows))
            state.SkipWithError("the rows were not all recorded");
    }
}
BENCHMARK(BM_RecordHundredThousandRows)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// The same rows into a database of their own on a PostgreSQL 15 server of the benchmark's own,
// over TCP on 127.0.0.1, fsync off as the tests run it.
void BM_RecordHundredThousandRowsIntoPostgreSQL(benchmark::State &state)
{
    std::mt19937 random(1);
    const QList<QStringList> rows = pins(100000, 0, random);
    PostgresServer server;
    if (!server.start()) {
        state.SkipWithError(qPrintable(server.error()));
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        const QString database = server.address(server.createDatabase());
        openHistory(database);
        state.ResumeTiming();
        if (!recordAsHarvested(database, rows))
            state.SkipWithError("the rows were not all recorded");
    }
}
BENCHMARK(BM_RecordHundredThousandRowsIntoPostgreSQL)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();

void BM_HundredWeeklyRunsOfTenThousandPins(benchmark::State &state)
{
    std::mt19937 random(2);
    for (auto _ : state) {
        QTemporaryDir dir;
        const QString file = dir.filePath(u"history.sqlite"_s);
        {
            const auto history = openHistory(file);
            const QDateTime first = QDateTime::currentDateTimeUtc().addDays(-700);
            for (int week = 0; week < 100; ++week)
                recordRun(*history, pins(10000, week, random), first.addDays(7 * week));
        }
        state.counters["file_MB"] = double(fileSize(file)) / 1e6;
    }
}
BENCHMARK(BM_HundredWeeklyRunsOfTenThousandPins)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

void BM_OpenHundredThousandRowRun(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u"history.sqlite"_s);
    std::mt19937 random(3);
    const qint64 run =
        recordRun(*openHistory(file), pins(100000, 0, random), QDateTime::currentDateTimeUtc());
    for (auto _ : state) {
        ResultTable table(TableKind::PopularPins);
        RowProjection shown(&table);
        TableLoad load = historyRunLoad(table, HistoryPlace{file}, run);
        Worker worker;
        QEventLoop loop;
        QObject::connect(&worker, &Worker::finished, &loop, &QEventLoop::quit);
        worker.start(load.work([](qint64, qint64) {}));
        loop.exec();
        if (table.recordCount() != 100000)
            state.SkipWithError("the run's rows did not all arrive");
    }
}
BENCHMARK(BM_OpenHundredThousandRowRun)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// Two weekly runs of the same 100,000 pins, their counts grown, compared into a trend table.
void BM_CompareTwoHundredThousandItemRuns(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u"history.sqlite"_s);
    std::mt19937 random(4);
    const auto history = openHistory(file);
    RunReader reader(*history);
    const QDateTime monday = QDateTime::currentDateTimeUtc().addDays(-7);
    const Result<RunSummary> older = reader.run(recordRun(*history, pins(100000, 0, random), monday));
    const Result<RunSummary> newer =
        reader.run(recordRun(*history, pins(100000, 1, random), monday.addDays(7)));
    if (!older || !newer) {
        state.SkipWithError("the runs could not be read");
        return;
    }
    for (auto _ : state) {
        const Result<RunComparison::Trend> trend = reader.compare(*older, *newer);
        if (!trend || trend->table->recordCount() != 100000)
            state.SkipWithError("the comparison did not give a row per item");
    }
}
BENCHMARK(BM_CompareTwoHundredThousandItemRuns)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

// A year of weekly runs of the same 10,000 pins, their counts growing: the trend over the newest
// and the 51 before it, as the window's Trend over runs and `history trend` make it.
void BM_TrendOverRuns(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u"history.sqlite"_s);
    std::mt19937 random(5);
    constexpr int Runs = 52;
    qint64 newest = 0;
    {
        const auto history = openHistory(file);
        const QDateTime first = QDateTime::currentDateTimeUtc().addDays(-7 * Runs);
        for (int week = 0; week < Runs; ++week)
            newest = recordRun(*history, pins(10000, week, random), first.addDays(7 * week));
    }
    for (auto _ : state) {
        const Result<RunsTrend::Trend> trend =
            HistoryTasks::trendOverRuns(HistoryPlace{file}, newest, Runs - 1);
        if (!trend || trend->runs.size() != Runs || trend->table->recordCount() != 10000)
            state.SkipWithError("the trend did not take every run and item");
    }
}
BENCHMARK(BM_TrendOverRuns)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

// A watch's daily run of 10,000 pins checked against its 4 earlier runs, as a watch run does after
// each run: every rule type, each of its counts read from this run and the earlier ones.
void BM_CheckAlertRules(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(u"history.sqlite"_s);
    std::mt19937 random(6);
    const auto history = openHistory(file);
    const QDateTime first = QDateTime::currentDateTimeUtc().addDays(-5);
    qint64 newest = 0;
    for (int day = 0; day < 5; ++day)
        newest = recordRun(*history, pins(10000, day * day, random), first.addDays(day), u"pins daily"_s);
    const Result<QList<AlertRule>> rules = AlertRules::readAll(
        {u"repins+20%"_s, u"likes+100"_s, u"top:10"_s, u"spike:3"_s}, TableKind::PopularPins);
    const Result<RunSummary> run = RunReader(*history).run(newest);
    if (!rules || !run) {
        state.SkipWithError("the rules or the run could not be read");
        return;
    }
    qsizetype alerts = 0;
    for (auto _ : state) {
        const Result<QList<Alert>> fired =
            AlertCheck::check(*history, *rules, *run, QDateTime::currentDateTimeUtc());
        if (!fired)
            state.SkipWithError("the rules could not be checked");
        alerts = fired ? fired->size() : 0;
    }
    state.counters["alerts"] = double(alerts);
}
BENCHMARK(BM_CheckAlertRules)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

// Runs the events until the History tab read its runs and showed them, at most a minute.
void waitForRunsRead(HistoryPage &page)
{
    QEventLoop loop;
    QObject::connect(&page, &HistoryPage::runsRead, &loop, &QEventLoop::quit);
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    loop.exec();
}

// Two weekly runs of 10,000 pins whose pictures the demonstration site serves, and a warm
// picture cache: a report's work from the history to its file.
class ReportBench
{
public:
    ReportBench()
    {
        if (!m_site.start())
            qFatal("the demonstration site did not start");
        std::mt19937 random(4);
        const auto history = openHistory(place().database);
        const QDateTime monday = QDateTime::currentDateTimeUtc().addDays(-7);
        m_older = recordRun(*history, withPictures(pins(10000, 0, random)), monday);
        m_newer = recordRun(*history, withPictures(pins(10000, 1, random)), monday.addDays(7));
        write(ReportForm::Html); // warms the cache
    }

    HistoryPlace place() const { return {m_dir.filePath(u"history.sqlite"_s)}; }

    // Gathers the report of the two runs, has its pictures and writes it; false when that failed.
    bool write(ReportForm form) const
    {
        Result<Report> report = ReportTasks::ofRuns(place(), m_older, m_newer, 0, {u"Vantorel"_s, u"1.0"_s});
        if (!report || report->topRisers.size() != ReportGathering::ListedItems)
            return false;
        const ReportPictures pictures = ReportPictureFetch::fetch(report->pictureAddresses(), m_pictures);
        if (pictures.size() != report->pictureAddresses().size())
            return false;
        const QString fileName = m_dir.filePath(form == ReportForm::Pdf ? u"report.pdf"_s : u"report.html"_s);
        return (form == ReportForm::Pdf ? ReportPdf::save(*report, pictures, fileName)
                                        : ReportHtml::save(*report, pictures, fileName))
            .has_value();
    }

private:
    QList<QStringList> withPictures(QList<QStringList> rows) const
    {
        const int picture = KindDescription::of(TableKind::PopularPins).preview.picture;
        for (qsizetype i = 0; i < rows.size(); ++i)
            rows[i][picture] = m_site.baseUrl() + u"/img/pin/"_s + QString::number(i % 500) + u".jpg"_s;
        return rows;
    }

    QTemporaryDir m_dir;
    DemoSite m_site;
    PictureSettings m_pictures{m_dir.filePath(u"pictures/"_s), qint64(100) << 20, ProxySetting::direct(), 0};
    qint64 m_older = 0;
    qint64 m_newer = 0;
};

void runReportBench(benchmark::State &state, ReportForm form)
{
    const ReportBench bench;
    for (auto _ : state) {
        if (!bench.write(form))
            state.SkipWithError("the report was not written with its twenty risers and their pictures");
    }
}

// Goal: at most 1 s.
void BM_ReportOfTwoTenThousandItemRuns(benchmark::State &state)
{
    runReportBench(state, ReportForm::Html);
}
BENCHMARK(BM_ReportOfTwoTenThousandItemRuns)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

// Goal: at most 2 s.
void BM_PdfReportOfTwoTenThousandItemRuns(benchmark::State &state)
{
    runReportBench(state, ReportForm::Pdf);
}
BENCHMARK(BM_PdfReportOfTwoTenThousandItemRuns)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

// The History tab shown with 10,000 runs: reading them, filling its grid and drawing it.
void BM_ShowTenThousandRuns(benchmark::State &state)
{
    QTemporaryDir dir;
    {
        const auto history = openHistory(dir.filePath(u"history.sqlite"_s));
        std::mt19937 random(4);
        const QList<QStringList> one = pins(1, 0, random);
        const QDateTime first = QDateTime::currentDateTimeUtc().addDays(-10000);
        for (int run = 0; run < 10000; ++run)
            recordRun(*history, one, first.addDays(run));
    }
    SilentUser user(false);
    TMainForm window(benchWindowOptions(dir.path() + u'/'), user);
    window.resize(1024, 768);
    window.show();
    auto *pages = window.findChild<QTabWidget *>(u"MainPageControl"_s);
    QWidget *history = window.findChild<QWidget *>(u"HistoryPage"_s);
    const auto *grid = window.findChild<ResultGrid *>(u"HistoryGrid"_s);
    for (auto _ : state) {
        state.PauseTiming();
        pages->setCurrentIndex(0);
        QApplication::processEvents();
        state.ResumeTiming();
        pages->setCurrentWidget(history);
        // The runs are read on a worker; the grid fills, and is drawn, once they arrive.
        waitForRunsRead(window.historyPage());
        QApplication::processEvents();
        if (grid->projection()->rowCount() != 10000)
            state.SkipWithError("the runs were not all listed");
    }
}
BENCHMARK(BM_ShowTenThousandRuns)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
