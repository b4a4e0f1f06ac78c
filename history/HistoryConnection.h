#pragma once

#include "HistoryAddress.h"
#include "Result.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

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

    // Opens the database a file name or a postgresql:// address names, creating its schema when
    // missing, and marks runs whose program went silent as interrupted. A schema newer than this
    // program's opens read-only (isReadOnly(), and newerHistory() words why).
    static Result<std::unique_ptr<HistoryConnection>> open(const QString &database, Clock clock);
    // A second, read-only connection to the same database, for reading on another thread.
    Result<std::unique_ptr<HistoryConnection>> openReader() const;
    ~HistoryConnection();
    HistoryConnection(const HistoryConnection &) = delete;
    HistoryConnection &operator=(const HistoryConnection &) = delete;

    // What messages name: the file, or "dbname on host:port".
    const QString &shown() const { return m_address.shown(); }
    bool isReadOnly() const { return m_readOnly; }
    // Why a database opened read-only is: a newer program wrote it.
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
    HistoryConnection(HistoryAddress address, Clock clock);

    Result<> connect(bool readOnly);
    Result<> migrate();
    Result<qint64> schemaVersion() const;
    Result<> markInterruptedRuns() const;
    Result<> followServerClock();
    Result<> inTransaction(const QStringList &begin, const std::function<Result<>()> &work) const;

    HistoryAddress m_address;
    const HistoryDialect &m_dialect;
    QString m_connection;
    Clock m_clock;
    bool m_readOnly = false;
    qint64 m_serverClockAheadMs = 0;
};
