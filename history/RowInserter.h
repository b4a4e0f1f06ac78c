#pragma once

#include "Result.h"

#include <QByteArray>
#include <QString>

#include <memory>

class HistoryConnection;
class RowBatch;

// How a batch of new rows goes into the database: each engine's own fast path where there is one.
class RowInserter
{
public:
    virtual ~RowInserter() = default;

    virtual Result<> insert(const RowBatch &rows) = 0;

    // The fastest way the connection takes: bound groups through SQLite's own handle when Qt's
    // driver and this program use the same SQLite library, COPY through libpq's handle beneath Qt's
    // PostgreSQL driver, else one statement a batch.
    static std::unique_ptr<RowInserter> forConnection(HistoryConnection &connection);
};

// Rows bound in groups through the SQLite handle beneath Qt's driver, which costs more per statement
// than SQLite's own work on a row. Only for a driver built on the SQLite library linked here.
class SqliteHandleInserter : public RowInserter
{
public:
    explicit SqliteHandleInserter(HistoryConnection &connection) : m_connection(connection) {}

    Result<> insert(const RowBatch &rows) override;
    // Whether the driver's SQLite is the library linked here, source for source.
    static bool sharesSqliteLibrary(const HistoryConnection &connection);

private:
    HistoryConnection &m_connection;
};

// Rows through PostgreSQL's COPY ... FROM STDIN, its own bulk path, on the connection beneath Qt's
// driver: in the transaction that the writer began there, under its lock, so that a batch is still
// committed whole or not at all.
class CopyInserter : public RowInserter
{
public:
    explicit CopyInserter(HistoryConnection &connection) : m_connection(connection) {}

    Result<> insert(const RowBatch &rows) override;
    // Whether the driver gives libpq's handle, which Qt's PostgreSQL driver does.
    static bool takesCopy(const HistoryConnection &connection);

private:
    HistoryConnection &m_connection;
    // The rows in COPY's text form, kept from batch to batch: its memory is in use already.
    QByteArray m_text;
};

// A batch as one JSON array bound to one statement, which the database unpacks into rows: one
// round trip a batch on a server, and any engine's way.
class JsonStatementInserter : public RowInserter
{
public:
    explicit JsonStatementInserter(HistoryConnection &connection) : m_connection(connection) {}

    Result<> insert(const RowBatch &rows) override;

private:
    HistoryConnection &m_connection;
    // Kept from batch to batch: its memory is in use already.
    QString m_json;
};
