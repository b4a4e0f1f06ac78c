/*
 * Opens the history's connection, brings its schema up to date and gives the store's other
 * statements their transactions and failure handling. open() connects, sets the clock by the
 * server's, migrates and then marks silent runs, and gives up at the first of the first three
 * steps that fails. Driver errors end in fail(), which returns false so that calls can be chained
 * with &&. The first failure stays in m_problem until takeProblem() clears it, so one left untaken
 * hides what fail() reports later.
 */
#include "HistoryStore.h"

#include "HistoryDialect.h"
#include "HistorySchema.h"
#include "RowBatch.h"
#include "SqliteRowInsert.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QUuid>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 ClocksAgreeWithinMs = 1000;

QString newConnectionName()
{
    // Qt keeps connections by name for the whole program, and adding a name again replaces the
    // connection that had it, so each store needs a name of its own.
    return u"history-"_s + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

QString reasonOf(const QSqlError &error)
{
    // The database's own words come first, then the driver's; the fixed words keep the reason from
    // being empty.
    const QString text = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    return text.isEmpty() ? u"unknown error"_s : text;
}

} // namespace

// Each store has a connection of its own, so stores on several threads never share one.
HistoryStore::HistoryStore(HistoryAddress address, Clock clock)
    : m_address(std::move(address)), m_dialect(HistoryDialect::of(m_address.engine())),
      m_connection(newConnectionName()), m_clock(std::move(clock))
{
}

HistoryStore::~HistoryStore()
{
    {
        // The handle has to be gone before removeDatabase(), which otherwise finds the connection
        // still in use; hence the inner block.
        QSqlDatabase db = database();
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
}

std::unique_ptr<HistoryStore> HistoryStore::open(const QString &database, Clock clock,
                                                 std::optional<Problem> &problem)
{
    std::optional<HistoryAddress> address = HistoryAddress::of(database, problem);
    if (!address)
        return nullptr;
    // SQLite creates a missing file but not its folder.
    if (address->engine() == HistoryAddress::Engine::SQLite)
        QDir().mkpath(QFileInfo(database).absolutePath());
    std::unique_ptr<HistoryStore> store(new HistoryStore(std::move(*address), std::move(clock)));
    if (!store->connect(false) || !store->followServerClock() || !store->migrate()) {
        problem = store->takeProblem();
        return nullptr;
    }
    // Here only migrate() can have made the store read-only. The store is returned along with the
    // problem, so a caller tells failure by the null pointer, not by the problem.
    if (store->isReadOnly())
        problem = Problem{.what = Problem::What::NewerHistory, .file = store->m_address.shown()};
    // A file locked by another program is still read; its silent runs are marked at a later open.
    else if (!store->markInterruptedRuns())
        store->takeProblem();
    return store;
}

std::unique_ptr<HistoryStore> HistoryStore::openReader() const
{
    // The reader has its own connection name and its own problem, which is lost with it when
    // connecting fails. It neither migrates nor follows the server's clock, so its clock offset
    // stays 0.
    std::unique_ptr<HistoryStore> reader(new HistoryStore(m_address, m_clock));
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
    // Moving out of an optional leaves it engaged, so the exchange is what empties it for the next
    // call.
    return std::exchange(m_problem, std::nullopt);
}

bool HistoryStore::connect(bool readOnly)
{
    // True when migrate() connects again as read-only: the writing connection goes first, as the
    // new one takes the same name.
    if (QSqlDatabase::contains(m_connection)) {
        database().close();
        QSqlDatabase::removeDatabase(m_connection);
    }
    {
        QSqlDatabase db = m_address.addConnection(m_connection, readOnly);
        if (!db.open())
            return fail(reasonOf(db.lastError()));
    }
    m_readOnly = readOnly;
    return execAll(m_dialect.connectionSetup) && (!readOnly || execAll(m_dialect.readOnlySetup));
}

bool HistoryStore::migrate()
{
    const std::optional<qint64> current = schemaVersion();
    if (!current)
        return false;
    const QList<HistorySchema::Migration> migrations = HistorySchema::migrations(m_dialect);
    // A database of a newer program is kept as it is: read, never written.
    if (*current > migrations.size())
        return connect(true);
    // Only a dialect with a page count has this step. A count of 0 means nothing has been written
    // yet, and the setup for new databases runs only then, before the first table.
    if (!m_dialect.pageCount.isEmpty()) {
        const std::optional<qint64> pages = singleValue(m_dialect.pageCount);
        if (!pages || (*pages == 0 && !execAll(m_dialect.newDatabaseSetup)))
            return false;
    }
    if (!execAll(m_dialect.writerSetup))
        return false;
    // From version 1 with three migrations, steps 2 and 3 run, each in its own transaction with
    // its version number. If step 3 fails, the database stays at version 2 and the next open
    // continues there.
    for (int number = int(*current) + 1; number <= migrations.size(); ++number) {
        const bool applied = inTransaction(m_dialect.beginSchemaChange, [&] {
            // Another program may have taken this step while this one waited for the lock.
            const std::optional<qint64> version = schemaVersion();
            if (!version)
                return false;
            return *version >= number || (execAll(migrations.at(number - 1).statements) &&
                                          execAll(m_dialect.setSchemaVersion(number)));
        });
        if (!applied)
            return false;
    }
    return true;
}

std::optional<qint64> HistoryStore::schemaVersion()
{
    // A 0 here means no version is kept yet: it is returned as version 0 and the second query is
    // not sent. A failed query gives none, which migrate() treats as failure.
    const std::optional<qint64> kept = singleValue(m_dialect.schemaVersionKept);
    if (!kept || *kept == 0)
        return kept;
    return singleValue(m_dialect.schemaVersion);
}

std::optional<qint64> HistoryStore::singleValue(const QString &sql)
{
    QSqlQuery query = prepared(sql);
    // A query without a row gives none too, but leaves no problem behind.
    if (!exec(query) || !query.next())
        return std::nullopt;
    return query.value(0).toLongLong();
}

QSqlDatabase HistoryStore::database() const
{
    // False keeps Qt from opening a closed connection again on its own.
    return QSqlDatabase::database(m_connection, false);
}

QSqlQuery HistoryStore::prepared(const QString &sql)
{
    QSqlQuery query(database());
    query.setForwardOnly(true);
    // The query is returned even when preparing failed. Its exec() then reports an error as well,
    // but fail() keeps the first reason.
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

bool HistoryStore::insertRows(const RowBatch &rows)
{
    // The values lie row after row in one list: with three columns, 6 values are two rows and 7
    // would break the last one.
    Q_ASSERT(rows.values().size() % std::size_t(rows.columnCount()) == 0);
    if (rows.isEmpty())
        return true;
    if (m_dialect.insertsThroughSqliteHandle) {
        const std::optional<QString> failure = insertThroughSqliteHandle(database(), rows);
        return !failure || fail(*failure);
    }
    QSqlQuery insert = prepared(rows.jsonStatement(m_dialect.jsonRows));
    insert.addBindValue(rows.writeJson(m_batchJson[1]));
    return exec(insert);
}

bool HistoryStore::readToTheEnd(const QSqlQuery &query)
{
    if (query.lastError().isValid())
        return fail(reasonOf(query.lastError()));
    return true;
}

// Statements without parameters, run unprepared: PostgreSQL prepares none but queries.
bool HistoryStore::execAll(const QStringList &statements)
{
    for (const QString &sql : statements) {
        QSqlQuery query(database());
        if (!query.exec(sql))
            return fail(reasonOf(query.lastError()));
    }
    return true;
}

bool HistoryStore::inTransaction(const std::function<bool()> &work)
{
    return inTransaction(m_dialect.beginWrite, work);
}

bool HistoryStore::inTransaction(const QStringList &begin, const std::function<bool()> &work)
{
    // The begin may be several statements, so a transaction can be open although one of them
    // failed; the ROLLBACK ends it.
    if (!execAll(begin)) {
        const std::optional<Problem> problem = takeProblem();
        execAll({u"ROLLBACK"_s});
        m_problem = problem;
        return false;
    }
    if (work() && execAll({u"COMMIT"_s}))
        return true;
    // Reached when the work or the COMMIT failed. The problem is set aside so that a failing
    // ROLLBACK leaves no trace: work that returned false without a problem still has none
    // afterwards.
    const std::optional<Problem> problem = takeProblem();
    execAll({u"ROLLBACK"_s});
    m_problem = problem;
    return false;
}

bool HistoryStore::fail(const QString &reason)
{
    // The first failure of a call is its cause; what fails after it follows from it.
    if (!m_problem)
        m_problem =
            Problem{.what = Problem::What::HistoryFailed, .file = m_address.shown(), .reason = reason};
    return false;
}

QString HistoryStore::now() const
{
    return HistorySchema::timeText(clockNow());
}

QDateTime HistoryStore::clockNow() const
{
    return m_clock().addMSecs(m_serverClockAheadMs);
}

bool HistoryStore::followServerClock()
{
    if (m_dialect.serverTime.isEmpty())
        return true;
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    const std::optional<qint64> server = singleValue(m_dialect.serverTime);
    if (!server)
        return false;
    // Half the round trip's time passed before the server read its clock. Clocks within a second
    // of each other agree well enough for signs of life 15 s apart.
    const qint64 ahead = *server - (before + QDateTime::currentMSecsSinceEpoch()) / 2;
    // Asked at 1,000 ms and answered at 1,200, a server reading 6,100 is 5,000 ahead of the
    // midpoint, which is kept; one reading 1,700 is 600 ahead and counts as 0.
    m_serverClockAheadMs = std::abs(ahead) < ClocksAgreeWithinMs ? 0 : ahead;
    return true;
}
