#pragma once

#include "Result.h"

#include <QSqlQuery>
#include <QVariant>

#include <optional>

class HistoryConnection;

// One prepared statement of a history connection, its values bound in order: run it, read its
// rows, then ask how it went. Its first failure (preparing, running, or a read cut short, as a
// server's connection can be) stays with it, so a caller never asks the connection afterwards.
class SqlStatement
{
public:
    SqlStatement(const HistoryConnection &connection, const QString &sql);

    SqlStatement &bind(const QVariant &value);
    // Binds the place anew, for a statement run once for each of several values.
    SqlStatement &bindAt(int place, const QVariant &value);

    // False once it failed.
    bool run();
    // The next row, running the statement first when it has not run; false at the end and once
    // it failed.
    bool next();
    QVariant value(int column) const { return m_query.value(column); }
    bool isNull(int column) const { return m_query.isNull(column); }
    int rowsAffected() const { return m_query.numRowsAffected(); }

    // How it went: its first failure, else done.
    Result<> outcome() const;
    // Its failure, else the problem of a statement that went well but not as needed (gave no row).
    Problem problemOr(const Problem &otherwise) const { return m_problem.value_or(otherwise); }
    // The value when it went well, else its failure.
    template <typename T> Result<T> resultOr(T value) const
    {
        if (m_problem)
            return failure(*m_problem);
        return value;
    }

private:
    bool fail(const QSqlError &error);

    const HistoryConnection &m_connection;
    QSqlQuery m_query;
    std::optional<Problem> m_problem;
    bool m_ran = false;
};
