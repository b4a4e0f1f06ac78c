// A team's history at scale, on a file and on a PostgreSQL server of the benchmark's own: 10,000,000
// observations, 1,000 daily runs of one query with 10,000 pins each. The runs look at a pool of 19,990
// pins through a window that moves on by 10 pins a run, so that two runs in a row share 9,990 pins and
// the pins in the middle are in every run; a pin's texts change every 250 runs. The history is filled
// by SQL, the runs' own rows through the run writer (fill_s: the whole fill). Measured on it: listing
// the runs, comparing two runs and 20 pins over every run, as the History tab, Compare and the "over
// time" chart read them; the trend over 52 runs; recording the next day's run; deleting the oldest run, and
// pruning it.
#include "HarvestRow.h"
#include "HistoryCells.h"
#include "HistoryConnection.h"
#include "HistoryRecorder.h"
#include "HistoryTasks.h"
#include "KindDescription.h"
#include "PostgresServer.h"
#include "RunReader.h"
#include "RunWriter.h"
#include "SqlStatement.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimeZone>

#include <benchmark/benchmark.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

constexpr int Runs = 1000;
constexpr int ItemsPerRun = 10000;
constexpr int WindowStep = 10;
constexpr int Pool = ItemsPerRun + WindowStep * (Runs - 1);
constexpr int RunsPerTextVersion = 250;
const QDateTime FirstRun = QDateTime(QDate(2024, 1, 1), QTime(9, 0), QTimeZone::utc());

// The pin of pool place x, as the site lists it, in version v of its texts.
QStringList pin(int x, int v)
{
    const QString id = QString::number(1000000 + x);
    return {u"Food & Drink"_s,
            u"pinner"_s + QString::number(x % 2000),
            u"A pin about cake number "_s + id + u", with cream and berries, version "_s + QString::number(v),
            u"0"_s,
            u"0"_s,
            u"0"_s,
            u"https://www.example.com/post/"_s + id,
            u"https://www.pinterest.com/pin/"_s + id + u'/',
            u"https://i.pinimg.com/736x/"_s + id + u".jpg"_s};
}

// Numbers 0 to count - 1 as rows of `name(x)`, in SQL that both engines take.
QString numbers(const QString &name, int count)
{
    return u"%1(x) AS (SELECT 0 UNION ALL SELECT x + 1 FROM %1 WHERE x < %2)"_s.arg(name).arg(count - 1);
}

// The texts of pool place x in version v, as HistoryCells writes them: the SQL of pin()'s texts.
const QString TextsSql =
    u"'{\"Category\":\"Food & Drink\",\"User\":\"pinner' || (x % 2000) || '\",\"Description\":\"A pin about "
    "cake number ' || (1000000 + x) || ', with cream and berries, version ' || v || '\",\"Source\":\""
    "https://www.example.com/post/' || (1000000 + x) || '\",\"Pinterest\":\"https://www.pinterest.com/pin/' "
    "|| (1000000 + x) || '/\",\"Image\":\"https://i.pinimg.com/736x/' || (1000000 + x) || '.jpg\"}'"_s;

// Items, their text versions and the observations, each observation's run r (0 to 999) placed by its id.
QStringList fillStatements()
{
    // Pool place x is in the runs from (x - 9,999) / 10, rounded up, to x / 10.
    const QString firstRun = u"(CASE WHEN x < %1 THEN 0 ELSE (x - %1 + %2) / %3 END)"_s.arg(ItemsPerRun - 1)
                                 .arg(WindowStep - 1)
                                 .arg(WindowStep);
    const QString lastRun =
        u"(CASE WHEN x / %1 > %2 THEN %2 ELSE x / %1 END)"_s.arg(WindowStep).arg(Runs - 1);
    QStringList statements = {
        u"INSERT INTO items (id, kind, identity) WITH RECURSIVE "_s + numbers(u"pool"_s, Pool) +
            u" SELECT x + 1, 'pins', 'https://www.pinterest.com/pin/' || (1000000 + x) || '/' FROM pool"_s,
        u"INSERT INTO item_texts (id, item_id, texts) WITH RECURSIVE "_s + numbers(u"pool"_s, Pool) +
            u", "_s + numbers(u"versions"_s, Runs / RunsPerTextVersion) +
            u" SELECT x * 4 + v + 1, x + 1, "_s + TextsSql +
            u" FROM pool, (SELECT x AS v FROM versions) AS version WHERE v BETWEEN %1 / %3 AND %2 / %3"_s
                .arg(firstRun, lastRun)
                .arg(RunsPerTextVersion)};
    // A run's rows in one statement, a hundred runs at a time.
    for (int from = 0; from < Runs; from += 100)
        statements.append(
            u"INSERT INTO observations (run_id, rank, item_id, texts_id, counts) WITH RECURSIVE "_s +
            numbers(u"ranks"_s, ItemsPerRun) +
            u" SELECT id, k + 1, r * %1 + k + 1, (r * %1 + k) * 4 + r / %2 + 1, "
            "'[' || (k % 500) || ',' || (k * 7 + r * 3) || ',' || (k * 3 + r) || ']' "
            "FROM (SELECT id, id - (SELECT MIN(id) FROM runs) AS r FROM runs) AS run, "
            "(SELECT x AS k FROM ranks) AS rank WHERE r >= %3 AND r < %4"_s.arg(WindowStep)
                .arg(RunsPerTextVersion)
                .arg(from)
                .arg(from + 100));
    return statements;
}

// One engine's history, filled on first use.
class ScaleHistory
{
public:
    explicit ScaleHistory(HistoryAddress::Engine engine) : m_engine(engine) {}

    // False, with the reason, when it could not be made.
    bool ready(std::string &error)
    {
        if (!m_connection && m_error.empty())
            fill();
        error = m_error;
        return m_error.empty();
    }
    HistoryConnection &connection() { return *m_connection; }
    const QString &address() const { return m_address; }
    const QList<RunSummary> &runs() const { return m_runs; }
    // The oldest run not deleted yet, now taken as deleted.
    const RunSummary &takeOldestRun() { return m_runs.at(m_deleted++); }
    // How many runs were recorded after the fill's, now one more.
    int takeRecordedRun() { return m_recorded++; }
    double bytesPerObservation() const { return m_bytesPerObservation; }
    double fillSeconds() const { return m_fillSeconds; }

private:
    void fill();
    template <typename T> bool check(const Result<T> &done)
    {
        if (!done && m_error.empty())
            m_error = done.error().reason.toStdString();
        return done.has_value();
    }
    qint64 databaseBytes();

    HistoryAddress::Engine m_engine;
    QTemporaryDir m_dir;
    std::unique_ptr<PostgresServer> m_server;
    QString m_address;
    std::unique_ptr<HistoryConnection> m_connection;
    QList<RunSummary> m_runs;
    double m_bytesPerObservation = 0;
    double m_fillSeconds = 0;
    qsizetype m_deleted = 0;
    int m_recorded = 0;
    std::string m_error;
};

void ScaleHistory::fill()
{
    m_address = m_dir.filePath(u"history.sqlite"_s);
    if (m_engine == HistoryAddress::Engine::PostgreSQL) {
        m_server = std::make_unique<PostgresServer>();
        const QString database = m_server->createDatabase();
        if (database.isEmpty()) {
            m_error = m_server->error().toStdString();
            return;
        }
        m_address = m_server->address(database);
    }
    QElapsedTimer filling;
    filling.start();
    Result<std::unique_ptr<HistoryConnection>> opened =
        HistoryConnection::open(m_address, HistoryConnection::systemClock);
    if (!check(opened))
        return;
    HistoryConnection &history = **opened;
    // The runs as the program writes them, then their rows by SQL.
    RunWriter writer(history);
    HarvestQuery query;
    query.totItems = ItemsPerRun;
    for (int r = 0; r < Runs; ++r) {
        if (!check(writer.beginRun(RunStart::of(query, u"https://stats.example"_s, 4, FirstRun.addDays(r)))))
            return;
    }
    SqlStatement done = history.statement(u"UPDATE runs SET ended = started, alive = started, row_count = ?, "
                                          "outcome = ?"_s);
    done.bind(ItemsPerRun).bind(runStateWord(RunState::Done));
    done.run();
    if (!check(done.outcome()))
        return;
    // The server checks no foreign key a row at a time, as pg_restore does: the fill's keys are right by
    // making. A file's checks cost little.
    const QStringList unchecked = m_engine == HistoryAddress::Engine::PostgreSQL
                                      ? QStringList{u"SET session_replication_role = replica"_s}
                                      : QStringList();
    if (!check(history.execAll(unchecked + fillStatements())))
        return;
    // A server's autovacuum would take these steps soon after such a fill.
    if (m_engine == HistoryAddress::Engine::PostgreSQL &&
        !check(history.execAll({u"RESET session_replication_role"_s, u"VACUUM ANALYZE"_s})))
        return;
    // The fill wrote what recording writes.
    SqlStatement texts = history.statement(u"SELECT texts FROM item_texts WHERE id = 1"_s);
    if (!texts.next() ||
        texts.value(0).toString() !=
            HistoryCells::split(KindDescription::of(TableKind::PopularPins), pin(0, 0)).texts) {
        m_error = "the fill's texts are not those that recording writes";
        return;
    }
    m_fillSeconds = double(filling.elapsed()) / 1000;
    m_connection = std::move(*opened);
    const Result<QList<RunSummary>> runs = RunReader(*m_connection).runs();
    if (!check(runs))
        return;
    m_runs = *runs;
    std::reverse(m_runs.begin(), m_runs.end());
    m_bytesPerObservation = double(databaseBytes()) / (double(Runs) * ItemsPerRun);
}

qint64 ScaleHistory::databaseBytes()
{
    if (m_engine == HistoryAddress::Engine::PostgreSQL)
        return m_connection->singleValue(u"SELECT pg_database_size(current_database())"_s).value_or(0);
    (void)m_connection->execAll({u"PRAGMA wal_checkpoint(TRUNCATE)"_s});
    return QFileInfo(m_dir.filePath(u"history.sqlite"_s)).size();
}

using Measure = std::function<bool(ScaleHistory &)>;

void measure(benchmark::State &state, ScaleHistory &history, const Measure &work)
{
    std::string error;
    if (!history.ready(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) {
        if (!work(history))
            state.SkipWithError("the history did not give what it holds");
    }
    state.counters["bytes_per_observation"] = history.bytesPerObservation();
    state.counters["fill_s"] = history.fillSeconds();
}

bool listRuns(ScaleHistory &history)
{
    const Result<QList<RunSummary>> runs = RunReader(history.connection()).runs();
    return runs && runs->size() == Runs;
}

// Two runs in a row: 9,990 pins stayed, 10 are new and 10 gone.
bool compareTwoRuns(ScaleHistory &history)
{
    const Result<RunComparison::Trend> trend =
        RunReader(history.connection()).compare(history.runs().at(500), history.runs().at(501));
    return trend && trend->table->recordCount() == ItemsPerRun + WindowStep;
}

// 20 pins of the middle of the pool, in (nearly) every run.
bool twentyItemsOverTime(ScaleHistory &history)
{
    QStringList identities;
    for (int x = Pool / 2; x < Pool / 2 + 20; ++x)
        identities.append(pin(x, 0).at(KindDescription::of(TableKind::PopularPins).identityColumn));
    const Result<QList<RunReader::ItemObservation>> observed =
        RunReader(history.connection()).itemObservations(history.runs().last(), identities);
    return observed && observed->size() >= 20 * (Runs - 2);
}

// The trend over the newest run and the 51 before it, each the previous run of the next, as `history
// trend RUN --runs 51` and the History tab's Trend over runs make it: 10,000 pins a run, 10,510 in all.
bool trendOverFiftyTwoRuns(ScaleHistory &history)
{
    constexpr int Earlier = 51;
    const Result<RunsTrend::Trend> trend =
        HistoryTasks::trendOverRuns(HistoryPlace{history.address()}, history.runs().last().id, Earlier);
    return trend && trend->runs.size() == Earlier + 1 &&
           trend->table->recordCount() == ItemsPerRun + WindowStep * Earlier;
}

// The next day's run of the query, as a harvest records it: 9,990 pins seen before with the texts they had,
// 10 new ones, every count grown; each row handed to the recorder, which writes batches of 1,000 on a
// thread of its own, until the end is written.
bool recordNextRun(ScaleHistory &history)
{
    const int next = history.takeRecordedRun();
    const int r = Runs - 1 + next + 1;
    HarvestQuery query;
    query.totItems = ItemsPerRun;
    HistoryRecorder recorder(history.address(),
                             RunStart::of(query, u"https://stats.example"_s, 4, FirstRun.addDays(r)),
                             HistoryConnection::systemClock, [](const Problem &) { return QString(); });
    HarvestRow row;
    for (int k = 0; k < ItemsPerRun; ++k) {
        row.cells = pin(WindowStep * r + k, (Runs - 1) / RunsPerTextVersion);
        row.cells[4] = QString::number(k * 7 + r * 3);
        recorder.rowHarvested(row);
    }
    recorder.runEnded(RunOutcome{RunEnd::Completed, std::nullopt});
    return !recorder.problem();
}

// Deleting a run deletes the items and text versions that no run sees any more: the ten pins that
// only the oldest run lists. Taken last, once the reads have been measured.
bool deleteOldestRun(ScaleHistory &history)
{
    return RunWriter(history.connection()).deleteRuns({history.takeOldestRun().id}).has_value();
}

// Pruning the oldest run as `history prune --older-than 1` does on the day after it, with the items and
// text versions that only it saw; longest_lock_ms is the longest that one of its transactions held the
// writers' lock.
void pruneOldestRun(benchmark::State &state, ScaleHistory &history)
{
    std::string error;
    if (!history.ready(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    std::chrono::milliseconds longestLock{0};
    for (auto _ : state) {
        const RunSummary oldest = history.takeOldestRun();
        const HistoryPlace place{history.address(),
                                 [oldest] { return oldest.start.started.addDays(1).addSecs(60); },
                                 HistoryConnection::Access::Change};
        const Result<HistoryTasks::Pruning> pruned = HistoryTasks::pruneRuns(place, {.olderThanDays = 1});
        if (!pruned || pruned->deleted.runs != 1) {
            state.SkipWithError("the prune did not delete the oldest run");
            return;
        }
        longestLock = std::max(longestLock, pruned->deleted.longestLock);
    }
    state.counters["longest_lock_ms"] = double(longestLock.count());
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    ScaleHistory file(HistoryAddress::Engine::SQLite);
    ScaleHistory server(HistoryAddress::Engine::PostgreSQL);
    struct Case
    {
        const char *name;
        Measure work;
        int iterations;
    };
    const Case cases[] = {
        {"BM_ListThousandRuns", listRuns, 10},
        {"BM_CompareTwoTenThousandItemRuns", compareTwoRuns, 10},
        {"BM_TwentyItemsOverThousandRuns", twentyItemsOverTime, 10},
        {"BM_TrendOverFiftyTwoRuns", trendOverFiftyTwoRuns, 5},
        {"BM_RecordTenThousandRowsIntoTheFullHistory", recordNextRun, 3},
        {"BM_DeleteOldestRun", deleteOldestRun, 3},
    };
    for (const auto &[name, work, iterations] : cases) {
        for (auto *history : {&file, &server}) {
            const std::string engine = history == &file ? "/SQLite" : "/PostgreSQL";
            benchmark::RegisterBenchmark(
                (name + engine).c_str(),
                [history, work = work](benchmark::State &state) { measure(state, *history, work); })
                ->Unit(benchmark::kMillisecond)
                ->Iterations(iterations)
                ->UseRealTime();
        }
    }
    for (auto *history : {&file, &server}) {
        const std::string engine = history == &file ? "/SQLite" : "/PostgreSQL";
        benchmark::RegisterBenchmark(("BM_PruneOldestRun" + engine).c_str(),
                                     [history](benchmark::State &state) { pruneOldestRun(state, *history); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(3)
            ->UseRealTime();
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
