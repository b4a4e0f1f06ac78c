/*
 * Runs a PostgreSQL cluster of the tests' own in a temporary folder, through initdb and pg_ctl.
 * start() creates the cluster when needed, picks a port and waits for the server; createDatabase
 * and addPasswordUser call it themselves, while execAsAdministrator expects a running server.
 * Under root the commands run as the postgres user, so that user has to own the files as well.
 * Failing steps report false or an empty name and leave the reason in m_error.
 */
#include "PostgresServer.h"

#include "FreeLoopbackPort.h"

#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include <gtest/gtest.h>

#include <csignal>
#include <pwd.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

const QString Binaries = u"/usr/lib/postgresql/15/bin/"_s;

// Owns the shared server, so that it stops when the tests end, while Qt still runs.
class SharedServer : public ::testing::Environment
{
public:
    // Made at the first request, so a test run that needs no database creates no cluster.
    PostgresServer &server()
    {
        if (!m_server)
            m_server = std::make_unique<PostgresServer>();
        return *m_server;
    }
    void TearDown() override { m_server.reset(); }

private:
    std::unique_ptr<PostgresServer> m_server;
};

// gtest owns the environment; registered before main runs, as gtest's own examples do.
SharedServer *const sharedServer =
    static_cast<SharedServer *>(::testing::AddGlobalTestEnvironment(new SharedServer));

// initdb and pg_ctl refuse to work as root, so this decides both how commands are launched and
// whether files change owner.
bool runningAsRoot()
{
    return ::geteuid() == 0;
}

} // namespace

PostgresServer::PostgresServer() = default;

// A fast stop ends open sessions instead of waiting for clients to leave. The body runs before the
// members are destroyed, so the data folder is still there for pg_ctl.
PostgresServer::~PostgresServer()
{
    if (m_running)
        run({Binaries + u"pg_ctl"_s, u"stop"_s, u"-D"_s, m_dir.filePath(u"data"_s), u"-m"_s, u"fast"_s,
             u"-w"_s});
}

PostgresServer &PostgresServer::shared()
{
    return sharedServer->server();
}

// True only when the command ended by itself with exit code 0 in time. Both output channels are
// merged so that m_error holds all the command printed.
bool PostgresServer::run(const QStringList &command, int timeoutMs)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    // The "--" ends runuser's own options; without it the command's dashed arguments could be read
    // as runuser's.
    if (runningAsRoot())
        process.start(u"runuser"_s, QStringList{u"-u"_s, u"postgres"_s, u"--"_s} + command);
    else
        process.start(command.first(), command.mid(1));
    if (!process.waitForFinished(timeoutMs) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        m_error = command.join(u' ') + u": "_s + process.errorString() + u"\n"_s +
                  QString::fromLocal8Bit(process.readAll());
        return false;
    }
    return true;
}

bool PostgresServer::initialise()
{
    // The flag is set only by a successful initdb, so a failed attempt is made again at the next
    // call.
    if (m_initialised)
        return true;
    if (!m_dir.isValid()) {
        m_error = u"no temporary folder"_s;
        return false;
    }
    // The folder was created by root and is closed to others; initdb, run as postgres, could not
    // write in it without the change of owner.
    if (runningAsRoot()) {
        const passwd *postgres = ::getpwnam("postgres");
        if (!postgres ||
            ::chown(QFile::encodeName(m_dir.path()).constData(), postgres->pw_uid, postgres->pw_gid) != 0) {
            m_error = u"no postgres user to own the cluster (scripts/install-deps.sh installs postgresql)"_s;
            return false;
        }
    }
    // With trust, local connections need no password; addPasswordUser makes the exception for
    // single users. Skipping the sync is fine for data thrown away after the tests.
    m_initialised = run({Binaries + u"initdb"_s, u"--no-sync"_s, u"--auth=trust"_s, u"--username=postgres"_s,
                         u"--encoding=UTF8"_s, u"-D"_s, m_dir.filePath(u"data"_s)});
    return m_initialised;
}

bool PostgresServer::start()
{
    if (m_running)
        return true;
    if (!initialise())
        return false;
    // A server started again keeps its port when it can; another program may take a free port
    // before the server does.
    for (int attempt = 0; attempt < 3 && !m_running; ++attempt) {
        // The first attempt keeps the port of an earlier start, so addresses already handed out
        // stay valid; later attempts move to a new port.
        if (attempt > 0 || m_port == 0)
            m_port = freeLoopbackPort();
        // The socket goes into the temporary folder, away from any installed server's. Turning off
        // fsync and full page writes gives up survival of a system crash for speed. m_tlsOptions
        // brings its own leading space.
        const QString options = u"-c listen_addresses=127.0.0.1 -c port=%1 -c unix_socket_directories=%2 "
                                "-c fsync=off -c full_page_writes=off"_s.arg(m_port)
                                    .arg(m_dir.path()) +
                                m_tlsOptions;
        // Because of -w the result tells whether the server came up, so a port taken meanwhile
        // counts as a failure and leads to the next attempt.
        m_running = run({Binaries + u"pg_ctl"_s, u"start"_s, u"-w"_s, u"-D"_s, m_dir.filePath(u"data"_s),
                         u"-l"_s, m_dir.filePath(u"server.log"_s), u"-o"_s, options});
    }
    return m_running;
}

// Only start() reads these options, so a server already running goes on without TLS until it is
// stopped and started again.
bool PostgresServer::useTls(const QString &certificateFile, const QString &keyFile)
{
    // The key is readable by its owner alone, since PostgreSQL refuses a private key that others
    // can read.
    if (!copyForServer(certificateFile, u"server.crt"_s,
                       QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther) ||
        !copyForServer(keyFile, u"server.key"_s, QFile::ReadOwner | QFile::WriteOwner))
        return false;
    m_tlsOptions = u" -c ssl=on -c ssl_cert_file=%1 -c ssl_key_file=%2"_s.arg(
        m_dir.filePath(u"server.crt"_s), m_dir.filePath(u"server.key"_s));
    return true;
}

bool PostgresServer::copyForServer(const QString &from, const QString &name, QFile::Permissions permissions)
{
    const QString to = m_dir.filePath(name);
    // QFile::copy does not overwrite, so a file from an earlier call has to go first.
    QFile::remove(to);
    if (!QFile::copy(from, to) || !QFile::setPermissions(to, permissions)) {
        m_error = u"cannot copy "_s + from + u" for the server"_s;
        return false;
    }
    if (!runningAsRoot())
        return true;
    const passwd *postgres = ::getpwnam("postgres");
    if (!postgres || ::chown(QFile::encodeName(to).constData(), postgres->pw_uid, postgres->pw_gid) != 0) {
        m_error = u"no postgres user to own "_s + name;
        return false;
    }
    return true;
}

// An immediate stop skips the orderly shutdown, so the server goes down as in a crash and recovers
// from its log at the next start. When the stop fails, m_running stays true and the destructor
// tries again.
bool PostgresServer::stopAtOnce()
{
    m_running = !run({Binaries + u"pg_ctl"_s, u"stop"_s, u"-D"_s, m_dir.filePath(u"data"_s), u"-m"_s,
                      u"immediate"_s, u"-w"_s});
    return !m_running;
}

// Names count up, t1, t2 and so on, and a failed creation uses up its number too. The result is
// empty on failure.
QString PostgresServer::createDatabase(const QString &owner)
{
    const QString name = u"t"_s + QString::number(++m_databases);
    // The names are the tests' own: "t" and a number, and a test's user.
    const QString ownedBy = owner.isEmpty() ? QString() : u" OWNER "_s + owner;
    return start() && execAsAdministrator(u"CREATE DATABASE "_s + name + ownedBy) ? name : QString();
}

// The new rule goes in front because the trust lines initdb wrote would otherwise match first and
// let the user in without a password. The running server learns of it through the reload at the
// end.
bool PostgresServer::addPasswordUser(const QString &user, const QString &password)
{
    if (!start())
        return false;
    QFile hba(m_dir.filePath(u"data/pg_hba.conf"_s));
    if (!hba.open(QIODevice::ReadOnly)) {
        m_error = hba.errorString();
        return false;
    }
    // The first line that matches decides: this user's connections over TCP ask for the password.
    const QByteArray rules = "host all " + user.toUtf8() + " 127.0.0.1/32 scram-sha-256\n" + hba.readAll();
    // Closed first, because a QFile that is open cannot be opened again for writing.
    hba.close();
    if (!hba.open(QIODevice::WriteOnly | QIODevice::Truncate) || hba.write(rules) != rules.size()) {
        m_error = hba.errorString();
        return false;
    }
    hba.close();
    // The test's own names and password, quoted as SQL literals by the test's own hand.
    return execAsAdministrator(u"CREATE ROLE "_s + user + u" LOGIN PASSWORD '"_s + password + u"'"_s) &&
           run({Binaries + u"pg_ctl"_s, u"reload"_s, u"-D"_s, m_dir.filePath(u"data"_s)});
}

bool PostgresServer::execAsAdministrator(const QString &sql, qint64 *value)
{
    // A fresh name for each call keeps this connection apart from those the tests open. The block
    // below ends the query and the database handle before removeDatabase, which needs the
    // connection out of use.
    const QString connection = QUuid::createUuid().toString();
    bool done = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QPSQL"_s, connection);
        db.setHostName(u"127.0.0.1"_s);
        db.setPort(m_port);
        db.setUserName(u"postgres"_s);
        db.setDatabaseName(u"postgres"_s);
        QSqlQuery query(db);
        done = db.open() && query.exec(sql);
        if (!done)
            m_error = db.lastError().text() + query.lastError().text();
        // A statement without rows gives 0; on failure the caller's value is left as it was.
        if (done && value)
            *value = query.next() ? query.value(0).toLongLong() : 0;
    }
    QSqlDatabase::removeDatabase(connection);
    return done;
}

// Gives 0 when no client is connected to that database or the query fails, so check for 0 before
// using it as a process id.
qint64 PostgresServer::newestBackend(const QString &database)
{
    qint64 pid = 0;
    execAsAdministrator(u"SELECT pid FROM pg_stat_activity WHERE datname = '"_s + database +
                            u"' AND backend_type = 'client backend' ORDER BY backend_start DESC LIMIT 1"_s,
                        &pid);
    return pid;
}

// SIGSTOP freezes the process without closing its sockets, so a client sees a server that stays
// silent rather than a lost connection.
StoppedProcess::StoppedProcess(qint64 pid) : m_pid(pid)
{
    EXPECT_EQ(::kill(pid_t(m_pid), SIGSTOP), 0);
}

void StoppedProcess::goOn() const
{
    ::kill(pid_t(m_pid), SIGCONT);
}

QString PostgresServer::address(const QString &database) const
{
    // Uses the port of the latest start, so ask for the address once the server runs.
    return u"postgresql://postgres@127.0.0.1:%1/%2"_s.arg(m_port).arg(database);
}
