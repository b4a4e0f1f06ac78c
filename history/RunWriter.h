#pragma once

#include "HistoryCells.h"
#include "Result.h"
#include "RowInserter.h"
#include "RunRecord.h"

#include <QList>
#include <QSet>
#include <QString>

#include <array>
#include <chrono>
#include <memory>

class HistoryConnection;
class QElapsedTimer;

// Writes runs into a history: a run as it starts, its rows batch by batch (each item and each
// version of its texts kept once), its signs of life and its end; and removes runs.
class RunWriter
{
public:
    // Rows go in through the fastest inserter the connection takes.
    explicit RunWriter(HistoryConnection &connection);
    RunWriter(HistoryConnection &connection, std::unique_ptr<RowInserter> inserter);

    // The new run's id. Its first rows, when given, go in with it in one transaction, so that a
    // history that cannot take them gets no run.
    Result<qint64> beginRun(const RunStart &start, const QList<HistoryCells::Split> &firstRows = {});
    // Adds rows, split into their parts, ranked from firstRank on, in one transaction that also
    // marks the run alive.
    Result<> addRows(qint64 run, TableKind kind, qint64 firstRank, const QList<HistoryCells::Split> &rows);
    Result<> markAlive(qint64 run);
    Result<> endRun(qint64 run, RunState state, const QString &message);
    // Removes a run that never started.
    Result<> discardRun(qint64 run);
    // Removes the runs that are there and every item no run refers to any more, and gives the space
    // back, a part at a time: each transaction holds the writers' lock for about a fifth of a second
    // at most, so that programs recording at the same time wait no longer. A run small enough goes in
    // one; a failure leaves the runs before it deleted, and at most one run with a part of its rows,
    // which deleting it again removes.
    Result<RunDeletion> deleteRuns(const QList<qint64> &ids);

private:
    // The run's row, in the transaction under way.
    Result<qint64> insertRun(const RunStart &start);
    // addRows in the transaction under way.
    Result<> addRowsInTransaction(qint64 run, TableKind kind, qint64 firstRank,
                                  const QList<HistoryCells::Split> &rows);
    // The ids of the rows' items, added where they are new. Items from firstNew on are new in the batch.
    struct BatchItems
    {
        QList<qint64> ids;
        qint64 firstNew = 0;
    };
    Result<BatchItems> itemsOf(const QString &kind, const QList<HistoryCells::Split> &rows);
    // The ids of the rows' text versions, added where they are new.
    Result<QList<qint64>> textsOf(const BatchItems &items, const QList<HistoryCells::Split> &rows);
    Result<> addObservations(qint64 run, qint64 firstRank, const QList<qint64> &items,
                             const QList<qint64> &texts, const QList<HistoryCells::Split> &rows);
    Result<qint64> nextId(const QString &table);
    // A run recorded with a watch's name keeps the watch's claim alive.
    Result<> keepWatchClaimAlive(qint64 run);
    // Deletes the run's first `count` rows, and the run once none is left (true then), with the
    // items and text versions no row sees any more.
    Result<bool> deleteSomeRows(qint64 run, qint64 count, RunDeletion &deleted);
    // The rows the next step deletes, after one that took this long.
    static qint64 nextStepRows(qint64 rows, std::chrono::milliseconds took);
    static std::chrono::milliseconds tookLock(const QElapsedTimer &held, RunDeletion &deleted);
    Result<> reclaimSpace(RunDeletion &deleted);
    // The ids as a JSON array, in the buffer kept from batch to batch.
    QString idList(const QSet<qint64> &ids);

    // The rows a step of a deletion starts with, the bounds it keeps to, and the time it aims each
    // step at: well under the second that a writer may be kept waiting.
    static constexpr qint64 FirstRowsADeletionStep = 1000;
    static constexpr qint64 MinRowsADeletionStep = 100;
    static constexpr qint64 MaxRowsADeletionStep = 64000;
    static constexpr std::chrono::milliseconds DeletionStepGoal{200};
    // The pages a step of giving space back moves.
    static constexpr int ReclaimPagesAStep = 1000;

    HistoryConnection &m_connection;
    std::unique_ptr<RowInserter> m_inserter;
    // The keys a batch looks up, as a JSON array kept from batch to batch.
    QString m_keysJson;
};
