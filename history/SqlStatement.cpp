/*
 * Wraps a prepared Qt query so that its first failure is remembered and ends all further work. A
 * caller binds values, calls run() or goes straight to next(), and asks outcome() at the end.
 */
#include "SqlStatement.h"

#include "HistoryConnection.h"

#include <QSqlError>

using namespace Qt::StringLiterals;

SqlStatement::SqlStatement(const HistoryConnection &connection, const QString &sql)
    : m_connection(connection), m_query(connection.database())
{
    // Set before preparing, as Qt asks. Rows can then be read only once and in order, which spares
    // Qt from caching them.
    m_query.setForwardOnly(true);
    if (!m_query.prepare(sql))
        fail(m_query.lastError());
}

SqlStatement &SqlStatement::bind(const QVariant &value)
{
    m_query.addBindValue(value);
    return *this;
}

SqlStatement &SqlStatement::bindAt(int place, const QVariant &value)
{
    m_query.bindValue(place, value);
    return *this;
}

bool SqlStatement::run()
{
    if (m_problem)
        return false;
    // Set even when the execution fails, so that next() does not run the statement a second time.
    m_ran = true;
    return m_query.exec() || fail(m_query.lastError());
}

bool SqlStatement::next()
{
    if (!m_ran && !run())
        return false;
    if (m_problem)
        return false;
    // Qt returns false both at the end of the rows and on an error; only the query's last error
    // tells them apart.
    if (m_query.next())
        return true;
    // Rows that ran out rather than failed half way, as a server's connection can.
    if (m_query.lastError().isValid())
        fail(m_query.lastError());
    return false;
}

Result<> SqlStatement::outcome() const
{
    if (m_problem)
        return failure(*m_problem);
    return {};
}

bool SqlStatement::fail(const QSqlError &error)
{
    // Later errors are dropped, as they may only follow from the first. Returning false lets
    // callers write "exec() || fail(...)".
    if (!m_problem)
        m_problem = m_connection.failed(error);
    return false;
}
