#pragma once

#include "Problem.h"

#include <QString>

#include <optional>

class QSqlDatabase;

// Where a history is kept: a SQLite file, or a PostgreSQL database named by an address
// "postgresql://user@host:port/dbname?sslmode=require". An address never holds a password:
// libpq finds it in ~/.pgpass, PGPASSFILE or PGPASSWORD.
class HistoryAddress
{
public:
    enum class Engine
    {
        SQLite,
        PostgreSQL
    };

    // What the text names; none, with the problem, for an address holding a password or one
    // libpq could not take.
    static std::optional<HistoryAddress> of(const QString &text, std::optional<Problem> &problem);
    static bool isServerAddress(const QString &text);
    // What messages name for the text: the file, or "dbname on host:port". Never a password.
    static QString shownOf(const QString &text);

    // How a connection reaches the database.
    enum class Mode
    {
        Write,
        // Read only; a file waits for another program's write lock for a while before failing.
        ReadOnly,
        // Read only, as a file that does not change: one in a folder that cannot be written (a
        // read-only file system), where SQLite could make no shared memory for its write-ahead log.
        ReadUnchanging,
        // A new database of the connection's own that nobody else sees: for a file, one in memory;
        // on a server, the session's temporary schema (HistoryDialect::ownDatabaseSetup).
        OwnEmpty
    };

    Engine engine() const { return m_engine; }
    // What messages name: the file, or "dbname on host:port". Never a password.
    const QString &shown() const { return m_shown; }
    // The SQLite file; empty for a server.
    const QString &file() const { return m_file; }
    // A connection of that name to it, on its engine's driver, not yet open.
    QSqlDatabase addConnection(const QString &name, Mode mode) const;

private:
    HistoryAddress() = default;

    Engine m_engine = Engine::SQLite;
    QString m_shown;
    QString m_file;
    QString m_user;
    QString m_host;
    int m_port = 5432;
    QString m_database;
    QString m_options; // libpq's "key=value" pairs, separated by ';' as QPSQL takes them
};
