#pragma once

#include "Result.h"
#include "RunComparison.h"
#include "RunRecord.h"
#include "RunsTrend.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class HistoryConnection;

// Reads runs and their rows back from a history, and compares runs.
class RunReader
{
public:
    explicit RunReader(HistoryConnection &connection) : m_connection(connection) {}

    // Newest first; of one kind when given.
    Result<QList<RunSummary>> runs(std::optional<TableKind> kind = std::nullopt);
    // The run of that id; the NoSuchRun problem when there is none.
    Result<RunSummary> run(qint64 id);
    // A part of a run's rows, and the rank the next part starts at.
    struct RunRows
    {
        QList<QStringList> rows;
        qint64 nextRank = 0;
    };
    // The run's rows from rank `first` on (1 is the first), at most `count`, each as the cells the
    // table held, in arrival order; the ranks need not follow each other. A stored row that does not
    // read back is a problem naming the run and its rank.
    Result<RunRows> rows(const RunSummary &run, qint64 first, int count);
    // The run this one follows, which "previous" means wherever a run is compared with its previous
    // one: the latest earlier run that ended done, of the same watch and phrase for a watch's run,
    // else of the same kind, query and Max Results (the site does not count); none when there is
    // none, which is no problem.
    Result<std::optional<RunSummary>> previousRun(const RunSummary &run);

    // Which runs a prune deletes: those with `keepRuns` newer runs of their series, as previousRun()
    // pairs them (so a series keeps its newest runs that ended done, and those newer still), or else
    // those started before a time. A run still running is never one of them.
    struct PruneRule
    {
        int keepRuns = 0;
        QDateTime startedBefore;
    };
    // Newest first.
    Result<QList<RunSummary>> runsToPrune(const PruneRule &rule);
    // How many items the runs observe that no other run does: those that deleting them deletes.
    Result<qint64> itemsOnlyIn(const QList<qint64> &runs);

    // The trend table of two runs of one kind, the older one as A whatever the order given; the
    // RunsOfTwoKinds problem for runs of two kinds.
    Result<RunComparison::Trend> compare(const RunSummary &a, const RunSummary &b);
    // A run that no run came before, as a trend table against nothing: every item new, its Before
    // cells empty. The trend's older run is the run itself.
    Result<RunComparison::Trend> alone(const RunSummary &run);
    // Why the two runs, in this order, do not compare; none when they do.
    static std::optional<Problem> comparisonRefusal(const RunSummary &a, const RunSummary &b);

    // The run and up to `earlier` runs before it, each the previous run of the next, oldest first.
    Result<QList<RunSummary>> runAndEarlier(const RunSummary &run, int earlier);
    // The trend over the runs (oldest first, of one kind) of the count the newest one's query sorts by.
    Result<RunsTrend::Trend> trendOverRuns(const QList<RunSummary> &runs);

    // Every observation of these items (by identity) in the runs of the run's kind and query,
    // oldest first: when, which item, and its cells as that run's table held them.
    struct ItemObservation
    {
        QDateTime started;
        QString identity;
        QStringList cells;
    };
    Result<QList<ItemObservation>> itemObservations(const RunSummary &run, const QStringList &identities);

    // The run's rows in rank order with their texts, as a comparison reads them.
    Result<QList<RunComparison::ObservedRow>> observedRows(const RunSummary &run);
    // Each run's rows in rank order without their texts, as a trend over runs reads them.
    Result<QList<QList<RunsTrend::Listing>>> listings(const QList<RunSummary> &runs);
    // A stored row's problem, named by its history, run and rank.
    Problem inRow(Problem problem, qint64 run, qint64 rank) const;

private:
    // The item texts of these ids, by id.
    Result<QHash<qint64, QString>> itemTexts(const QList<qint64> &ids);

    HistoryConnection &m_connection;
};
