#pragma once

#include "HistoryAddress.h"
#include "HistoryParts.h"
#include "PostgresServer.h"
#include "Result.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

// A new, empty history of one engine for one test: a file in a folder of its own, or a database of
// its own on the test program's PostgreSQL server.
class TestHistory
{
public:
    using Engine = HistoryAddress::Engine;

    explicit TestHistory(Engine engine) : m_engine(engine)
    {
        using namespace Qt::StringLiterals;
        if (engine == Engine::SQLite) {
            m_address = m_dir.filePath(u"history.sqlite"_s);
            return;
        }
        PostgresServer &server = PostgresServer::shared();
        const QString database = server.createDatabase();
        EXPECT_FALSE(database.isEmpty()) << server.error().toStdString();
        m_address = server.address(database);
        m_shown = database + u" on 127.0.0.1:"_s + QString::number(server.port());
    }

    Engine engine() const { return m_engine; }
    // What the store opens.
    const QString &address() const { return m_address; }
    // What messages name.
    const QString &shown() const { return m_engine == Engine::SQLite ? m_address : m_shown; }
    const QTemporaryDir &dir() const { return m_dir; }

    // Runs the statements past the store, on a connection of the test's own; the first value the
    // last one gives, -1 when one fails or the last gives none.
    qint64 value(const QStringList &statements) const
    {
        std::optional<Problem> problem;
        const std::optional<HistoryAddress> address = HistoryAddress::of(m_address, problem);
        const QString name = QUuid::createUuid().toString();
        qint64 value = -1;
        {
            QSqlDatabase db = address->addConnection(name, HistoryAddress::Mode::Write);
            QSqlQuery query(db);
            bool ran = db.open();
            for (const QString &statement : statements)
                ran = ran && query.exec(statement);
            if (ran)
                value = query.next() ? query.value(0).toLongLong() : -1;
        }
        QSqlDatabase::removeDatabase(name);
        return value;
    }
    qint64 value(const QString &sql) const { return value(QStringList{sql}); }

private:
    Engine m_engine;
    QTemporaryDir m_dir;
    QString m_address;
    QString m_shown;
};

inline std::string engineName(const ::testing::TestParamInfo<HistoryAddress::Engine> &info)
{
    return info.param == HistoryAddress::Engine::SQLite ? "SQLite" : "PostgreSQL";
}
