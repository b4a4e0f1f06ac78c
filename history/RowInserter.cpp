/*
 * Chooses how a connection takes batches of rows, and carries out the way that needs no engine's
 * own handle: one statement with the whole batch as its one JSON parameter.
 */
#include "RowInserter.h"

#include "HistoryConnection.h"
#include "HistoryDialect.h"
#include "RowBatch.h"
#include "SqlStatement.h"

#include <sqlite3.h>

using namespace Qt::StringLiterals;

std::unique_ptr<RowInserter> RowInserter::forConnection(HistoryConnection &connection)
{
    // An engine whose fast path is refused falls through to the JSON statement, so there is an
    // inserter for every connection.
    if (connection.engine() == HistoryAddress::Engine::SQLite &&
        SqliteHandleInserter::sharesSqliteLibrary(connection))
        return std::make_unique<SqliteHandleInserter>(connection);
    if (connection.engine() == HistoryAddress::Engine::PostgreSQL && CopyInserter::takesCopy(connection))
        return std::make_unique<CopyInserter>(connection);
    return std::make_unique<JsonStatementInserter>(connection);
}

bool SqliteHandleInserter::sharesSqliteLibrary(const HistoryConnection &connection)
{
    SqlStatement source = connection.statement(u"SELECT sqlite_source_id()"_s);
    // A query that gives no row counts as a different library.
    return source.next() && source.value(0).toString() == QString::fromLatin1(sqlite3_sourceid());
}

Result<> JsonStatementInserter::insert(const RowBatch &rows)
{
    // An empty batch succeeds without touching the database.
    if (rows.isEmpty())
        return {};
    SqlStatement insert = m_connection.statement(rows.jsonStatement(m_connection.dialect().jsonRows));
    insert.bind(rows.writeJson(m_json));
    insert.run();
    return insert.outcome();
}
