/*
 * Opens a history in a SQLite file or a PostgreSQL database, brings its schema up to date and runs
 * statements and transactions on it. open() hands over to openFor(), which connects, measures the
 * server's clock, looks for a history's tables, migrates them and marks runs that fell silent.
 * connect() may run more than once on one object: a history of a newer program is reopened
 * read-only, and a database without a history is left for an empty one of the connection's own.
 * Failures travel up as Result values, and the first one ends the sequence.
 */
#include "HistoryConnection.h"

#include "ConnectionCutter.h"
#include "HistoryDialect.h"
#include "HistorySchema.h"
#include "RunRecord.h"
#include "SqlStatement.h"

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

// Qt registers connections by name for the whole process, and adding one under a name in use
// replaces the earlier one; a random name rules that out.
QString newConnectionName()
{
    return u"history-"_s + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

} // namespace

// Each connection has a Qt connection of its own, so connections on several threads never share one.
HistoryConnection::HistoryConnection(HistoryAddress address, Clock clock, ConnectionCutter *cutter)
    : m_address(std::move(address)), m_dialect(HistoryDialect::of(m_address.engine())),
      m_connection(newConnectionName()), m_clock(std::move(clock)), m_cutter(cutter)
{
}

HistoryConnection::~HistoryConnection()
{
    // Detached before closing, so that a cut from another thread cannot reach a socket number the
    // system may already have given to something else.
    if (m_cutter)
        m_cutter->detach();
    {
        // The handle must be gone before removeDatabase(), which otherwise finds the connection
        // still in use; hence the inner block.
        QSqlDatabase db = database();
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
}

Result<std::unique_ptr<HistoryConnection>> HistoryConnection::open(const QString &database, Clock clock,
                                                                   Access access, ConnectionCutter *cutter)
{
    std::optional<Problem> problem;
    std::optional<HistoryAddress> address = HistoryAddress::of(database, problem);
    if (!address)
        return failure(*problem);
    std::unique_ptr<HistoryConnection> connection(
        new HistoryConnection(std::move(*address), std::move(clock), cutter));
    // On failure `connection` goes out of scope here, and its destructor closes and removes
    // whatever was opened.
    if (Result<> opened = connection->openFor(access); !opened)
        return failure(opened.error());
    return connection;
}

Result<> HistoryConnection::openFor(Access access)
{
    const QString &file = m_address.file();
    if (engine() == HistoryAddress::Engine::SQLite) {
        // A folder that cannot be made shows up when connect() fails to open the file. Without
        // Create a missing file is refused here, because SQLite would otherwise make an empty one
        // on opening.
        if (access == Access::Create)
            QDir().mkpath(QFileInfo(file).absolutePath());
        else if (!QFileInfo::exists(file))
            return failure(Problem{.what = Problem::What::NoHistory, .file = shown()});
        // The folder counts as well as the file, since SQLite keeps its journal or write-ahead log
        // beside the database.
        if (access == Access::Read &&
            (!QFileInfo(file).isWritable() || !QFileInfo(QFileInfo(file).absolutePath()).isWritable()))
            return openUnwritableFile();
    }
    // Reading also connects for writing where it can, so that an older schema can be migrated. The
    // clock is followed before markInterruptedRuns() compares times.
    if (Result<> connected =
            connect(HistoryAddress::Mode::Write).and_then([&] { return followServerClock(); });
        !connected)
        return connected;
    // Only Create may put a history's tables into a database that has none; the other kinds of
    // access get an empty history of their own and leave that database as it is.
    if (access != Access::Create) {
        const Result<bool> holds = holdsHistory();
        if (!holds)
            return failure(holds.error());
        if (!*holds)
            return openOwnEmptyHistory();
    }
    // This may reopen the history read-only, when it is a newer program's, so isReadOnly() is
    // asked only afterwards.
    if (Result<> migrated = migrate(); !migrated)
        return migrated;
    // A file locked by another program is still read; its silent runs are marked at a later open.
    if (!isReadOnly())
        (void)markInterruptedRuns();
    return {};
}

Result<> HistoryConnection::openUnwritableFile()
{
    // In a writable folder SQLite can still make the files it shares with other connections, so
    // locks and changes are respected. Otherwise the file is read as one that does not change.
    const bool folderWritable = QFileInfo(QFileInfo(m_address.file()).absolutePath()).isWritable();
    if (Result<> connected =
            connect(folderWritable ? HistoryAddress::Mode::ReadOnly : HistoryAddress::Mode::ReadUnchanging);
        !connected)
        return connected;
    const Result<bool> holds = holdsHistory();
    if (!holds)
        return failure(holds.error());
    if (!*holds)
        return openOwnEmptyHistory();
    const Result<qint64> version = schemaVersion();
    if (!version)
        return failure(version.error());
    // No migration can run on such a file, so an older schema stays as it is. With five migrations
    // known, version 6 is newer and version 5 is not.
    m_newer = *version > HistorySchema::migrations(m_dialect).size();
    return {};
}

Result<> HistoryConnection::openOwnEmptyHistory()
{
    // connect() closes the present connection first. The setup comes before migrate(), because on
    // a server it directs the new tables into the session's temporary schema.
    return connect(HistoryAddress::Mode::OwnEmpty)
        .and_then([&] { return execAll(m_dialect.ownDatabaseSetup); })
        .and_then([&] { return migrate(); });
}

Result<bool> HistoryConnection::holdsHistory() const
{
    // A single table found is enough to count as a history.
    return singleValue(m_dialect.historyTables).transform([](qint64 tables) { return tables > 0; });
}

Result<std::unique_ptr<HistoryConnection>> HistoryConnection::openReader() const
{
    std::unique_ptr<HistoryConnection> reader(new HistoryConnection(m_address, m_clock));
    // The reader goes straight to connect(), without measuring the clock or reading the schema
    // version again, so it takes over what this connection found.
    reader->m_serverClockAheadMs = m_serverClockAheadMs;
    reader->m_newer = m_newer;
    // A file read as it is stays so; the others are read through a read-only connection.
    const HistoryAddress::Mode mode =
        m_mode == HistoryAddress::Mode::ReadUnchanging ? m_mode : HistoryAddress::Mode::ReadOnly;
    if (Result<> connected = reader->connect(mode); !connected)
        return failure(connected.error());
    return reader;
}

QString HistoryConnection::defaultFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           u"/Vantorel/history.sqlite"_s;
}

Problem HistoryConnection::newerHistory() const
{
    return Problem{.what = Problem::What::NewerHistory, .file = shown()};
}

Result<> HistoryConnection::connect(HistoryAddress::Mode mode)
{
    // Reopening in another mode uses the same name, so the old connection has to be closed and
    // removed first. No handle to it is held here: the one that closes it is a temporary.
    if (QSqlDatabase::contains(m_connection)) {
        if (m_cutter)
            m_cutter->detach();
        database().close();
        QSqlDatabase::removeDatabase(m_connection);
    }
    {
        QSqlDatabase db = m_address.addConnection(m_connection, mode);
        // A connection that fails to open stays registered under its name; the next connect() or
        // the destructor removes it.
        if (!db.open())
            return failure(failed(db.lastError()));
        // There is no socket before opening. Attaching ahead of the setup statements lets a cut
        // end those too.
        if (m_cutter)
            m_cutter->attach(db);
    }
    // Set before the setup below, where isReadOnly() decides whether the read-only statements run
    // as well.
    m_mode = mode;
    return execAll(m_dialect.connectionSetup).and_then([&]() -> Result<> {
        return isReadOnly() ? execAll(m_dialect.readOnlySetup) : Result<>();
    });
}

Result<> HistoryConnection::migrate()
{
    const Result<qint64> current = schemaVersion();
    if (!current)
        return failure(current.error());
    const QList<HistorySchema::Migration> migrations = HistorySchema::migrations(m_dialect);
    // A database of a newer program is kept as it is: read, never written.
    if (*current > migrations.size()) {
        m_newer = true;
        return connect(HistoryAddress::Mode::ReadOnly);
    }
    if (!m_dialect.pageCount.isEmpty()) {
        const Result<qint64> pages = singleValue(m_dialect.pageCount);
        if (!pages)
            return failure(pages.error());
        // A database without pages has had nothing written to it yet, so the settings for a new
        // one go in before its first table.
        if (*pages == 0) {
            if (Result<> setUp = execAll(m_dialect.newDatabaseSetup); !setUp)
                return setUp;
        }
    }
    // Run only after the check for a newer version, so a database that is to be kept as it is gets
    // none of these settings.
    if (Result<> setUp = execAll(m_dialect.writerSetup); !setUp)
        return setUp;
    // Migration n stands at index n - 1 and leads to version n: from version 3 with five
    // migrations, steps 4 and 5 run. Each has a transaction of its own, so if step 5 fails, step 4
    // stays and the next open goes on from there.
    for (int number = int(*current) + 1; number <= migrations.size(); ++number) {
        const Result<> applied = inSchemaChange([&]() -> Result<> {
            // Another program may have taken this step while this one waited for the lock.
            const Result<qint64> version = schemaVersion();
            if (!version)
                return failure(version.error());
            if (*version >= number)
                return {};
            // The statements and the new version number are committed together, so a step is never
            // recorded without its changes, nor its changes kept without the record.
            return execAll(migrations.at(number - 1).statements).and_then([&] {
                return execAll(m_dialect.setSchemaVersion(number));
            });
        });
        if (!applied)
            return applied;
    }
    return {};
}

Result<qint64> HistoryConnection::keptVersion() const
{
    const Result<qint64> kept = singleValue(m_dialect.schemaVersionKept);
    // A failure or a 0 is handed on at once; the schema_version query runs only after a non-zero
    // answer.
    if (!kept || *kept == 0)
        return kept;
    SqlStatement query = statement(m_dialect.schemaVersion);
    if (!query.next())
        return failure(query.problemOr(failed(u"its schema_version table holds no version"_s)));
    return query.value(0).toLongLong();
}

// On success the version is 0 only for a database in which no history's tables were found, and
// otherwise positive. Callers compare it with the number of migrations.
Result<qint64> HistoryConnection::schemaVersion() const
{
    Result<qint64> version = keptVersion();
    if (version && *version == 0) {
        const Result<bool> holds = holdsHistory();
        if (!holds)
            return failure(holds.error());
        // Another program may have made the tables between the two reads; its version is there now.
        if (*holds)
            version = keptVersion();
        if (version && *version == 0 && *holds)
            return failure(failed(u"its schema version is 0, though it holds a history's tables"_s));
    }
    // A version no program wrote: its tables are no schema this program knows how to bring up to date.
    if (version && *version < 0)
        return failure(
            failed(u"its schema version is %1, which no version of Vantorel writes"_s.arg(*version)));
    return version;
}

Result<> HistoryConnection::markInterruptedRuns() const
{
    // Reckoned on the server's time, so that a computer whose clock runs ahead does not take
    // another's running run for a silent one.
    const QString silentSince = HistorySchema::timeText(clockNow().addMSecs(-SilenceBeforeInterruptedMs));
    // Looked for first: reading never waits for another program's write lock.
    SqlStatement silent = statement(u"SELECT COUNT(*) FROM runs WHERE outcome = ? AND alive < ?"_s);
    silent.bind(runStateWord(RunState::Running)).bind(silentSince);
    if (!silent.next())
        return silent.outcome();
    if (silent.value(0).toLongLong() == 0)
        return {};
    // Its rows are those of its batches that were committed.
    SqlStatement mark = statement(u"UPDATE runs SET outcome = ?, ended = alive, "
                                  "row_count = (SELECT COUNT(*) FROM observations WHERE run_id = runs.id) "
                                  "WHERE outcome = ? AND alive < ?"_s);
    // Values are bound in the order of the question marks: new outcome, old outcome, time. The
    // update repeats both conditions, so a run that ended or gave a sign of life since the count
    // above is left alone.
    mark.bind(runStateWord(RunState::Interrupted)).bind(runStateWord(RunState::Running)).bind(silentSince);
    mark.run();
    return mark.outcome();
}

SqlStatement HistoryConnection::statement(const QString &sql) const
{
    return SqlStatement(*this, sql);
}

// Takes the first column of the first row and ignores the rest; a NULL there reads as 0, while no
// row at all is a failure.
Result<qint64> HistoryConnection::singleValue(const QString &sql) const
{
    SqlStatement query = statement(sql);
    if (!query.next())
        return failure(query.problemOr(failed(u"the database gave no value"_s)));
    return query.value(0).toLongLong();
}

QSqlDatabase HistoryConnection::database() const
{
    // The false keeps Qt from opening a closed connection just because someone asks for its
    // handle.
    return QSqlDatabase::database(m_connection, false);
}

// Stops at the first failure. Statements before it stay in effect unless the caller wraps them in
// a transaction.
Result<> HistoryConnection::execAll(const QStringList &statements) const
{
    for (const QString &sql : statements) {
        QSqlQuery query(database());
        if (!query.exec(sql))
            return failure(failed(query.lastError()));
    }
    return {};
}

Result<> HistoryConnection::inTransaction(const std::function<Result<>()> &work) const
{
    return inTransaction(m_dialect.beginWrite, work);
}

// Differs from a write transaction in its opening statements; migrate() relies on them to wait for
// other programs' schema changes before it reads the version again.
Result<> HistoryConnection::inSchemaChange(const std::function<Result<>()> &work) const
{
    return inTransaction(m_dialect.beginSchemaChange, work);
}

// The work runs only once the opening statements succeeded, and COMMIT only once the work did. A
// COMMIT that fails is rolled back like failed work.
Result<> HistoryConnection::inTransaction(const QStringList &begin,
                                          const std::function<Result<>()> &work) const
{
    // The first failure is the cause; a rollback that fails after it follows from it.
    Result<> done = execAll(begin).and_then(work).and_then([&] { return execAll({u"COMMIT"_s}); });
    // A connection that broke has nothing to roll back.
    if (!done && database().isOpen())
        (void)execAll({u"ROLLBACK"_s});
    return done;
}

Problem HistoryConnection::failed(const QSqlError &error) const
{
    // The database's own message is preferred, as text() mixes the driver's wording into it. The
    // fallback below keeps the reason from being empty.
    const QString text = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    return failed(text.isEmpty() ? u"unknown error"_s : text);
}

Problem HistoryConnection::failed(const QString &reason) const
{
    // shown() names the file or server without a password, so the problem can go into messages.
    return Problem{.what = Problem::What::HistoryFailed, .file = shown(), .reason = reason};
}

QString HistoryConnection::now() const
{
    return HistorySchema::timeText(clockNow());
}

QDateTime HistoryConnection::clockNow() const
{
    // With a server 5 s ahead, a local 12:00:00 becomes 12:00:05, so times from computers with
    // differing clocks can be compared.
    return m_clock().addMSecs(m_serverClockAheadMs);
}

Result<> HistoryConnection::followServerClock()
{
    // An engine without a query for the server's time keeps the offset it has.
    if (m_dialect.serverTime.isEmpty())
        return {};
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    const Result<qint64> server = singleValue(m_dialect.serverTime);
    if (!server)
        return failure(server.error());
    // Half the round trip's time passed before the server read its clock. Clocks within a second
    // of each other agree well enough for signs of life 15 s apart.
    const qint64 ahead = *server - (before + QDateTime::currentMSecsSinceEpoch()) / 2;
    // Asked at 10000 ms and answered at 10200 ms, a server time of 15100 is compared with the
    // midpoint 10100 and gives 5000 ahead, which is kept; a difference of 400 either way becomes
    // 0.
    m_serverClockAheadMs = std::abs(ahead) < ClocksAgreeWithinMs ? 0 : ahead;
    return {};
}
