#pragma once

#include "HistoryAddress.h"
#include "HistoryCells.h"
#include "Problem.h"
#include "RunComparison.h"
#include "RunRecord.h"
#include "Watch.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QSqlDatabase;
class QSqlQuery;
class RowBatch;
struct HistoryDialect;

// Every harvest's rows, kept in one database, a SQLite file or a PostgreSQL server's: runs, the items they
// saw (a pin, board or pinner, known across runs by its identity), each item's texts once per version, and
// each run's observations (its counts and rank). One store is one connection, used on the thread that opened
// it. A call that fails keeps its problem for takeProblem().
class HistoryStore
{
public:
    using Clock = std::function<QDateTime()>;
    // The time now, in UTC.
    static QDateTime systemClock() { return QDateTime::currentDateTimeUtc(); }
    // The command line's history when it names none: history.sqlite in the per-user data
    // folder, the one an installed window keeps too.
    static QString defaultFile();

    // A run that gave no sign of life for this long is taken as interrupted.
    static constexpr int SilenceBeforeInterruptedMs = 15000;

    // Opens the database a file name or a postgresql:// address names, creating its schema when
    // missing, and marks runs whose program went silent as interrupted. A schema newer than this
    // program's opens read-only, with that problem; a database that cannot be used gives none.
    static std::unique_ptr<HistoryStore> open(const QString &database, Clock clock,
                                              std::optional<Problem> &problem);
    ~HistoryStore();
    HistoryStore(const HistoryStore &) = delete;
    HistoryStore &operator=(const HistoryStore &) = delete;

    // What messages name: the file, or "dbname on host:port".
    const QString &shown() const { return m_address.shown(); }
    bool isReadOnly() const { return m_readOnly; }

    // The problem of the last call that failed, once.
    std::optional<Problem> takeProblem();

    // --- reading ----------------------------------------------------------------------------
    // Newest first; of one kind when given.
    QList<RunSummary> runs(std::optional<TableKind> kind = std::nullopt);
    std::optional<RunSummary> run(qint64 id);
    // The run's rows from rank `first` on (1 is the first), at most `count`, each as the cells
    // the table held, in arrival order.
    QList<QStringList> rows(const RunSummary &run, qint64 first, int count);

    // The latest run before this one of the same kind and query; none when there is none, which
    // is no problem.
    std::optional<RunSummary> previousRun(const RunSummary &run);

    // --- comparing ----------------------------------------------------------------------------
    // The trend table of two runs of one kind, the older one as A whatever the order given; none,
    // with the RunsOfTwoKinds problem, for runs of two kinds.
    std::optional<RunComparison::Trend> compare(const RunSummary &a, const RunSummary &b);

    // Every observation of these items (by identity) in the runs of the run's kind and query,
    // oldest first: when, which item, and its cells as that run's table held them.
    struct ItemObservation
    {
        QDateTime started;
        QString identity;
        QStringList cells;
    };
    std::optional<QList<ItemObservation>> itemObservations(const RunSummary &run,
                                                           const QStringList &identities);

    // --- recording ----------------------------------------------------------------------------
    // The new run's id; 0 when it could not be written.
    qint64 beginRun(const RunStart &start);
    // Adds rows, split into their parts, ranked from firstRank on, in one transaction that also
    // marks the run alive.
    bool addRows(qint64 run, TableKind kind, qint64 firstRank, const QList<HistoryCells::Split> &rows);
    bool markAlive(qint64 run);
    bool endRun(qint64 run, RunState state, const QString &message);
    // Removes a run that never started.
    bool discardRun(qint64 run);

    // --- watches ------------------------------------------------------------------------------
    // By name.
    QList<Watch> watches();
    // The watch of that name; none, with the NoSuchWatch problem, when there is none.
    std::optional<Watch> watch(const QString &name);
    // Adds a watch, due at once when it has an interval; the WatchExists problem when its name is taken.
    bool addWatch(const Watch &watch);
    // Writes the watch's name, query, politeness and interval over those of the watch with its id.
    // An interval given where there was none makes it due at once; none leaves it due only when asked.
    bool changeWatch(const Watch &watch);
    bool removeWatch(qint64 id);
    // Takes the watch for the claimant, so that no other program runs it meanwhile: false when another
    // claimant holds it and gave a sign of life in the last 15 seconds, or, when onlyWhenDue, when
    // it is not due (any more). A run recorded with the watch's name keeps the claim alive.
    bool claimWatch(qint64 id, const QString &claimant, bool onlyWhenDue);
    // Ends the claimant's run of the watch, started at `started`: its last run and outcome are
    // kept, and a watch that was due then is due next on its own beat; an aborted run leaves it due.
    bool finishWatch(qint64 id, const QString &claimant, const QDateTime &started, RunState outcome);

    // --- upkeep -------------------------------------------------------------------------------
    // Removes the runs and every item no run refers to any more, and gives the space back.
    bool deleteRuns(const QList<qint64> &ids);

private:
    HistoryStore(HistoryAddress address, Clock clock);

    bool connect(bool readOnly);
    // A second connection to the same file, for reading on another thread; none when it fails.
    std::unique_ptr<HistoryStore> openReader() const;
    bool migrate();
    std::optional<qint64> schemaVersion();
    bool markInterruptedRuns();
    bool keepWatchClaimAlive(qint64 run);
    std::optional<QList<RunComparison::ObservedRow>> observedRows(const RunSummary &run);
    std::optional<Watch> watchWhere(const QString &condition, const QVariant &value);
    // The ids of the rows' items and of their text versions, added where they are new. Items from
    // firstNew on are new in the batch.
    struct BatchItems
    {
        QList<qint64> ids;
        qint64 firstNew = 0;
    };
    BatchItems itemsOf(const QString &kind, const QList<HistoryCells::Split> &rows);
    QList<qint64> textsOf(const BatchItems &items, const QList<HistoryCells::Split> &rows);
    bool addObservations(qint64 run, qint64 firstRank, const QList<qint64> &items, const QList<qint64> &texts,
                         const QList<HistoryCells::Split> &rows);
    bool insertRows(const RowBatch &rows);
    std::optional<qint64> nextId(const QString &table);
    std::optional<qint64> singleValue(const QString &sql);
    QSqlDatabase database() const;
    QSqlQuery prepared(const QString &sql);
    bool exec(QSqlQuery &query);
    // After reading rows until next() gave none: whether they ran out rather than failed half way,
    // as a server's connection can.
    bool readToTheEnd(const QSqlQuery &query);
    bool execAll(const QStringList &statements);
    // In a transaction that writes rows.
    bool inTransaction(const std::function<bool()> &work);
    bool inTransaction(const QStringList &begin, const std::function<bool()> &work);
    bool fail(const QString &reason);
    QString now() const;
    // The clock, set to the server's where several machines share one: their signs of life and
    // claims are compared with each other.
    QDateTime clockNow() const;
    bool followServerClock();

    HistoryAddress m_address;
    const HistoryDialect &m_dialect;
    QString m_connection;
    Clock m_clock;
    bool m_readOnly = false;
    qint64 m_serverClockAheadMs = 0;
    std::optional<Problem> m_problem;
    // A batch's JSON arrays, kept from batch to batch: the keys it looks up, and a server's new rows.
    std::array<QString, 2> m_batchJson;
};
