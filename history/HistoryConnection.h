#pragma once

#include "HistoryAddress.h"
#include "Result.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class ConnectionCutter;
class QSqlDatabase;
class QSqlError;
class SqlStatement;
struct HistoryDialect;

// One connection to a history: a SQLite file or a PostgreSQL server's database, opened, its schema
// brought up to date, with the dialect that says where the two engines differ. A connection is used
// on the thread that opened it; the run writer, the run reader and the watch store work through it.
class HistoryConnection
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

    // What a program opens a history for.
    enum class Access
    {
        // Recording and adding watches: a missing file, or a database without the history's
        // tables, becomes a history.
        Create,
        // Changing what it holds: a history that does not exist is none, and gets made by nobody.
        Change,
        // Reading: the same, and a file that cannot be written, or whose folder cannot be (a
        // read-only file system), is read as it is, without marking its silent runs.
        Read
    };

    // Opens the database a file name or a postgresql:// address names, bringing its schema up to
    // date, and marks runs whose program went silent as interrupted. A schema newer than this
    // program's opens read-only (isReadOnly() and isNewer(); newerHistory() words why). Without
    // Access::Create, a file that does not exist is the NoHistory problem, and a database without
    // the history's tables reads as an empty history that leaves the database as it was.
    // A cutter given is attached to the connection while it is open, so that another thread can
    // end its wait for a server that answers nothing.
    static Result<std::unique_ptr<HistoryConnection>> open(const QString &database, Clock clock,
                                                           Access access = Access::Create,
                                                           ConnectionCutter *cutter = nullptr);
    // A second, read-only connection to the same database, for reading on another thread.
    Result<std::unique_ptr<HistoryConnection>> openReader() const;
    ~HistoryConnection();
    HistoryConnection(const HistoryConnection &) = delete;
    HistoryConnection &operator=(const HistoryConnection &) = delete;

    // What messages name: the file, or "dbname on host:port".
    const QString &shown() const { return m_address.shown(); }
    bool isReadOnly() const
    {
        return m_mode == HistoryAddress::Mode::ReadOnly || m_mode == HistoryAddress::Mode::ReadUnchanging;
    }
    // Whether a newer program wrote it, which made it read-only.
    bool isNewer() const { return m_newer; }
    Problem newerHistory() const;
    const HistoryDialect &dialect() const { return m_dialect; }
    HistoryAddress::Engine engine() const { return m_address.engine(); }

    SqlStatement statement(const QString &sql) const;
    // The one value the statement gives.
    Result<qint64> singleValue(const QString &sql) const;
    // Statements without parameters, run unprepared: PostgreSQL prepares none but queries.
    Result<> execAll(const QStringList &statements) const;
    // The work in a transaction that writes rows, committed when it succeeds, else rolled back.
    Result<> inTransaction(const std::function<Result<>()> &work) const;
    // The work in a transaction that changes the schema, one program at a time.
    Result<> inSchemaChange(const std::function<Result<>()> &work) const;

    // The clock, set to the server's where several machines share one: their signs of life and
    // claims are compared with each other.
    QDateTime clockNow() const;
    // clockNow() as the history keeps times.
    QString now() const;

    // The history's failure for a reason the database gave.
    Problem failed(const QString &reason) const;
    Problem failed(const QSqlError &error) const;
    QSqlDatabase database() const;

private:
    HistoryConnection(HistoryAddress address, Clock clock, ConnectionCutter *cutter = nullptr);

    Result<> openFor(Access access);
    // Reads a file that cannot be written as it is, or, when it holds no history, an empty one.
    Result<> openUnwritableFile();
    Result<> connect(HistoryAddress::Mode mode);
    // Whether the database holds the history's tables.
    Result<bool> holdsHistory() const;
    // An empty history of the connection's own, which nobody else sees.
    Result<> openOwnEmptyHistory();
    Result<> migrate();
    // The version as the database keeps it, and checked: one that no program wrote is refused.
    Result<qint64> keptVersion() const;
    Result<qint64> schemaVersion() const;
    Result<> markInterruptedRuns() const;
    Result<> followServerClock();
    Result<> inTransaction(const QStringList &begin, const std::function<Result<>()> &work) const;

    HistoryAddress m_address;
    const HistoryDialect &m_dialect;
    QString m_connection;
    Clock m_clock;
    ConnectionCutter *m_cutter;
    HistoryAddress::Mode m_mode = HistoryAddress::Mode::Write;
    bool m_newer = false;
    qint64 m_serverClockAheadMs = 0;
};
