#include "HistoryStore.h"

#include "HistorySchema.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace {

// A locked database is waited for this long before a statement fails.
constexpr int BusyTimeoutMs = 5000;

QString reasonOf(const QSqlError &error)
{
    const QString text = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    return text.isEmpty() ? u"unknown error"_s : text;
}

} // namespace

HistoryStore::HistoryStore(QString file, QString connection, Clock clock)
    : m_file(std::move(file)), m_connection(std::move(connection)), m_clock(std::move(clock))
{
}

HistoryStore::~HistoryStore()
{
    {
        QSqlDatabase db = database();
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
}

std::unique_ptr<HistoryStore> HistoryStore::open(const QString &file, Clock clock,
                                                 std::optional<Problem> &problem)
{
    // Each store has a connection of its own, so stores on several threads never share one.
    const QString connection = u"history-"_s + QUuid::createUuid().toString(QUuid::WithoutBraces);
    std::unique_ptr<HistoryStore> store(new HistoryStore(file, connection, std::move(clock)));
    QDir().mkpath(QFileInfo(file).absolutePath());
    if (!store->connect(false) || !store->migrate()) {
        problem = store->takeProblem();
        return nullptr;
    }
    if (store->isReadOnly())
        problem = Problem{.what = Problem::What::NewerHistory, .file = file};
    // A file locked by another program is still read; its silent runs are marked at a later open.
    else if (!store->markInterruptedRuns())
        store->takeProblem();
    return store;
}

std::unique_ptr<HistoryStore> HistoryStore::openReader() const
{
    const QString connection = u"history-"_s + QUuid::createUuid().toString(QUuid::WithoutBraces);
    std::unique_ptr<HistoryStore> reader(new HistoryStore(m_file, connection, m_clock));
    if (!reader->connect(true))
        return nullptr;
    return reader;
}

QString HistoryStore::defaultFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           u"/Vantorel/history.sqlite"_s;
}

std::optional<Problem> HistoryStore::takeProblem()
{
    return std::exchange(m_problem, std::nullopt);
}

bool HistoryStore::connect(bool readOnly)
{
    {
        QSqlDatabase db = QSqlDatabase::contains(m_connection)
                              ? QSqlDatabase::database(m_connection, false)
                              : QSqlDatabase::addDatabase(u"QSQLITE"_s, m_connection);
        db.close();
        db.setDatabaseName(m_file);
        db.setConnectOptions(u"QSQLITE_BUSY_TIMEOUT="_s + QString::number(BusyTimeoutMs) +
                             (readOnly ? u";QSQLITE_OPEN_READONLY"_s : QString()));
        if (!db.open())
            return fail(reasonOf(db.lastError()));
    }
    m_readOnly = readOnly;
    // Foreign keys hold per connection.
    return execAll({u"PRAGMA foreign_keys = ON"_s});
}

bool HistoryStore::migrate()
{
    const std::optional<qint64> current = singleValue(u"PRAGMA user_version"_s);
    if (!current)
        return false;
    const QList<HistorySchema::Migration> &migrations = HistorySchema::migrations();
    // A file of a newer program is kept as it is: read, never written.
    if (*current > migrations.size())
        return connect(true);
    const std::optional<qint64> pages = singleValue(u"PRAGMA page_count"_s);
    if (!pages)
        return false;
    // Freed pages go back to the disk when runs are deleted; a file takes that only while new.
    if (*pages == 0 && !execAll({u"PRAGMA auto_vacuum = INCREMENTAL"_s}))
        return false;
    if (!execAll({u"PRAGMA journal_mode = WAL"_s, u"PRAGMA synchronous = NORMAL"_s}))
        return false;
    for (int number = int(*current) + 1; number <= migrations.size(); ++number) {
        const bool applied = inTransaction([this, &migrations, number] {
            // The version is the program's own number, not outside input; PRAGMA takes no parameters.
            return execAll(migrations.at(number - 1).statements) &&
                   execAll({u"PRAGMA user_version = "_s + QString::number(number)});
        });
        if (!applied)
            return false;
    }
    return true;
}

std::optional<qint64> HistoryStore::singleValue(const QString &sql)
{
    QSqlQuery query = prepared(sql);
    if (!exec(query) || !query.next())
        return std::nullopt;
    return query.value(0).toLongLong();
}

QSqlDatabase HistoryStore::database() const
{
    return QSqlDatabase::database(m_connection, false);
}

QSqlQuery HistoryStore::prepared(const QString &sql)
{
    QSqlQuery query(database());
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        fail(reasonOf(query.lastError()));
    return query;
}

bool HistoryStore::exec(QSqlQuery &query)
{
    if (query.exec())
        return true;
    return fail(reasonOf(query.lastError()));
}

bool HistoryStore::execAll(const QStringList &statements)
{
    for (const QString &sql : statements) {
        QSqlQuery query = prepared(sql);
        if (!exec(query))
            return false;
    }
    return true;
}

bool HistoryStore::inTransaction(const std::function<bool()> &work)
{
    // Immediate: the write lock is taken at the start, so the work never fails half way for it.
    if (!execAll({u"BEGIN IMMEDIATE"_s}))
        return false;
    if (work() && execAll({u"COMMIT"_s}))
        return true;
    const std::optional<Problem> problem = takeProblem();
    execAll({u"ROLLBACK"_s});
    m_problem = problem;
    return false;
}

bool HistoryStore::fail(const QString &reason)
{
    // The first failure of a call is its cause; what fails after it follows from it.
    if (!m_problem)
        m_problem = Problem{.what = Problem::What::HistoryFailed, .file = m_file, .reason = reason};
    return false;
}

QString HistoryStore::now() const
{
    return HistorySchema::timeText(m_clock());
}
