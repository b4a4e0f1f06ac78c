/*
 * Carries out the tasks on recorded runs: listing, reading rows, comparing, trending, deleting and
 * pruning. A task that takes a HistoryPlace opens its own connection, works on it through a
 * RunReader or RunWriter, and hands back the first problem it meets. runsOf and runRows also exist
 * in a form that takes a reader, for callers that already have a connection open. Deleting and
 * pruning ask refusesChanges first, and only a dry run goes on past a refusal.
 */
#include "HistoryTasks.h"

#include "KindDescription.h"
#include "RunReader.h"
#include "RunWriter.h"

using namespace Qt::StringLiterals;

namespace HistoryTasks {

namespace {

// Rows read at a time: a run of a million rows is never one statement's result.
constexpr int RowsPerRead = 10000;

} // namespace

// Reads one id at a time and gives up at the first problem, so a success holds one run for each
// id, repeated ids included. Callers can therefore pick runs by the position of their ids.
Result<QList<RunSummary>> runsOf(RunReader &reader, const QList<qint64> &ids)
{
    QList<RunSummary> runs;
    for (const qint64 id : ids) {
        Result<RunSummary> run = reader.run(id);
        if (!run)
            return failure(run.error());
        runs.append(*run);
    }
    return runs;
}

Result<RunList> listRuns(const HistoryPlace &place, std::optional<TableKind> kind)
{
    return place.withConnection([&](HistoryConnection &connection) -> Result<RunList> {
        return RunReader(connection).runs(kind).transform([&](QList<RunSummary> runs) {
            return RunList{std::move(runs),
                           connection.isNewer() ? std::optional(connection.newerHistory()) : std::nullopt};
        });
    });
}

bool matchesFilter(const RunSummary &run, const QString &filter)
{
    // Trimming makes a filter of blanks alone count as empty, which shows the run.
    const QString text = filter.trimmed();
    if (text.isEmpty())
        return true;
    // Each text is searched on its own, so the filter must fit wholly inside one of them; words
    // taken from two of them do not match.
    for (const QString &shown : {run.start.query.text(), KindDescription::of(run.start.kind).tableName,
                                 runStateWord(run.state), run.start.runner()}) {
        if (shown.contains(text, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

Result<QList<RunSummary>> runsOf(const HistoryPlace &place, const QList<qint64> &ids)
{
    return place.withConnection([&](HistoryConnection &connection) {
        RunReader reader(connection);
        return runsOf(reader, ids);
    });
}

Result<QList<QStringList>> runRows(const HistoryPlace &place, const RunSummary &run)
{
    return place.withConnection([&](HistoryConnection &connection) {
        RunReader reader(connection);
        return runRows(reader, run);
    });
}

// Reads on from the nextRank of the part before until a part comes back empty; a short part does
// not end the loop. If parts come full, 25,000 rows take reads of 10,000, 10,000 and 5,000, then
// an empty one. A problem on the way discards the rows read so far.
Result<QList<QStringList>> runRows(RunReader &reader, const RunSummary &run)
{
    QList<QStringList> all;
    for (qint64 first = 1;;) {
        Result<RunReader::RunRows> part = reader.rows(run, first, RowsPerRead);
        if (!part)
            return failure(part.error());
        if (part->rows.isEmpty())
            return all;
        all.append(std::move(part->rows));
        first = part->nextRank;
    }
}

Result<RunComparison::Trend> compareRuns(const HistoryPlace &place, qint64 a, qint64 b)
{
    return place.withConnection([&](HistoryConnection &connection) -> Result<RunComparison::Trend> {
        RunReader reader(connection);
        const Result<QList<RunSummary>> runs = runsOf(reader, {a, b});
        if (!runs)
            return failure(runs.error());
        // The runs are passed on in the order named; nothing is sorted here, so which becomes the
        // older side is up to RunReader::compare.
        return reader.compare(runs->at(0), runs->at(1));
    });
}

namespace {

Problem noEarlierRun(const HistoryConnection &connection, const RunSummary &run)
{
    return Problem{.what = Problem::What::NoEarlierRun,
                   .file = connection.shown(),
                   .column = run.start.watch,
                   .text = QString::number(run.id)};
}

// The run of that id and the run before it, none when it has none.
struct RunAndPrevious
{
    RunSummary run;
    std::optional<RunSummary> previous;
};

// Keeps a failed read apart from a run that has no predecessor: the second is a success with
// previous left empty. One caller turns that into NoEarlierRun, the other shows the run alone.
Result<RunAndPrevious> runAndPrevious(RunReader &reader, qint64 run)
{
    return reader.run(run).and_then([&reader](const RunSummary &newer) {
        return reader.previousRun(newer).transform([&newer](const std::optional<RunSummary> &previous) {
            return RunAndPrevious{newer, previous};
        });
    });
}

} // namespace

Result<RunComparison::Trend> compareWithPrevious(const HistoryPlace &place, qint64 run)
{
    return place.withConnection([&](HistoryConnection &connection) -> Result<RunComparison::Trend> {
        RunReader reader(connection);
        const Result<RunAndPrevious> runs = runAndPrevious(reader, run);
        if (!runs)
            return failure(runs.error());
        if (!runs->previous)
            return failure(noEarlierRun(connection, runs->run));
        return reader.compare(*runs->previous, runs->run);
    });
}

Result<RunComparison::Trend> compareWithPreviousOrAlone(const HistoryPlace &place, qint64 run)
{
    return place.withConnection([&](HistoryConnection &connection) -> Result<RunComparison::Trend> {
        RunReader reader(connection);
        const Result<RunAndPrevious> runs = runAndPrevious(reader, run);
        if (!runs)
            return failure(runs.error());
        return runs->previous ? reader.compare(*runs->previous, runs->run) : reader.alone(runs->run);
    });
}

Result<RunsTrend::Trend> trendOverRuns(const HistoryPlace &place, qint64 run, int earlier)
{
    return place.withConnection([&](HistoryConnection &connection) -> Result<RunsTrend::Trend> {
        RunReader reader(connection);
        const Result<QList<RunSummary>> runs = reader.run(run).and_then(
            [&](const RunSummary &newest) { return reader.runAndEarlier(newest, earlier); });
        if (!runs)
            return failure(runs.error());
        // The list counts the run itself, so a trend needs at least two entries.
        if (runs->size() < 2)
            return failure(noEarlierRun(connection, runs->constLast()));
        return reader.trendOverRuns(*runs);
    });
}

Result<> deleteRuns(const HistoryPlace &place, const QList<qint64> &ids)
{
    return place.withConnection([&](HistoryConnection &connection) -> Result<> {
        if (const std::optional<Problem> refused = refusesChanges(connection))
            return failure(*refused);
        return RunWriter(connection).deleteRuns(ids).transform([](const RunDeletion &) {});
    });
}

Result<Pruning> pruneRuns(const HistoryPlace &place, const PruneChoice &choice)
{
    return place.withConnection([&](HistoryConnection &connection) -> Result<Pruning> {
        // A dry run only reads, so a read-only history does not stop it.
        if (const std::optional<Problem> refused = refusesChanges(connection); refused && !choice.dryRun)
            return failure(*refused);
        RunReader reader(connection);
        RunReader::PruneRule rule{.keepRuns = choice.keepRuns, .startedBefore = {}};
        // With keepRuns at 0 the age decides: 30 days, asked at noon on 31 March, gives a limit of
        // noon on 1 March in UTC. Otherwise startedBefore stays empty and olderThanDays is
        // ignored.
        if (choice.keepRuns == 0)
            rule.startedBefore = connection.clockNow().addDays(-choice.olderThanDays);
        Result<QList<RunSummary>> runs = reader.runsToPrune(rule);
        if (!runs)
            return failure(runs.error());
        QList<qint64> ids;
        for (const RunSummary &run : *runs)
            ids.append(run.id);
        // The summaries were read before the deletion and are what is reported, as the deleted
        // runs can no longer be read back.
        if (!choice.dryRun)
            return RunWriter(connection).deleteRuns(ids).transform([&](const RunDeletion &deleted) {
                return Pruning{std::move(*runs), deleted};
            });
        // Builds the same report without deleting: two runs of 300 and 200 rows give 2 runs and
        // 500 rows. longestLock keeps its default value, since no deletion took place.
        return reader.itemsOnlyIn(ids).transform([&](qint64 items) {
            qint64 rows = 0;
            for (const RunSummary &run : *runs)
                rows += run.rows;
            return Pruning{*runs, {.runs = ids.size(), .rows = rows, .items = items, .longestLock = {}}};
        });
    });
}

// Goes by isReadOnly, whereas listRuns attaches its notice by isNewer; both hand out the same
// newerHistory problem.
std::optional<Problem> refusesChanges(const HistoryConnection &connection)
{
    return connection.isReadOnly() ? std::optional(connection.newerHistory()) : std::nullopt;
}

} // namespace HistoryTasks
