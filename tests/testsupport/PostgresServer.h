#pragma once

#include <QFile>
#include <QString>
#include <QTemporaryDir>

// A PostgreSQL 15 server of the test program's own: a cluster in a temporary folder owned by
// postgres, listening on a free port of 127.0.0.1 with fsync off, its socket in that folder. The
// programs run as postgres when the tests run as root. Stopped and its folder removed at the end.
class PostgresServer
{
public:
    PostgresServer();
    ~PostgresServer();
    PostgresServer(const PostgresServer &) = delete;
    PostgresServer &operator=(const PostgresServer &) = delete;

    // The one server of this test program, started on first use; stopped when the tests end.
    static PostgresServer &shared();

    // False, with the reason in error(), when the cluster cannot be made or does not start. Started
    // again, it listens on its port of before where it can.
    bool start();
    // Before start(): the server also takes TLS connections (ssl=on) with this certificate and key,
    // PEM files that it keeps copies of, the key readable by the server alone as PostgreSQL wants it;
    // false, with the reason in error(), when they cannot be copied.
    bool useTls(const QString &certificateFile, const QString &keyFile);
    // As if the machine went away: no shutdown, connections cut.
    bool stopAtOnce();
    bool isRunning() const { return m_running; }
    const QString &error() const { return m_error; }
    int port() const { return m_port; }

    // A new empty database, the owner's when one is given; its name, or an empty one with the reason
    // in error().
    QString createDatabase(const QString &owner = {});
    // A login that must give its password over TCP, as on a team's server; false, with the reason
    // in error(), when it could not be made.
    bool addPasswordUser(const QString &user, const QString &password);
    // "postgresql://postgres@127.0.0.1:PORT/NAME"
    QString address(const QString &database) const;
    // The process of the newest program's connection to the database; 0 when there is none.
    qint64 newestBackend(const QString &database);

private:
    bool initialise();
    bool run(const QStringList &command, int timeoutMs = 60000);
    // The first value the statement gives goes to `value` when asked for, 0 for none.
    bool execAsAdministrator(const QString &sql, qint64 *value = nullptr);
    bool copyForServer(const QString &from, const QString &name, QFile::Permissions permissions);

    QTemporaryDir m_dir;
    int m_port = 0;
    bool m_initialised = false;
    bool m_running = false;
    int m_databases = 0;
    QString m_tlsOptions;
    QString m_error;
};

// A process stopped as a hung server's is (SIGSTOP): its TCP connections stay up and answer
// nothing. It goes on (SIGCONT) when this ends.
class StoppedProcess
{
public:
    explicit StoppedProcess(qint64 pid);
    ~StoppedProcess() { goOn(); }
    void goOn() const;
    StoppedProcess(const StoppedProcess &) = delete;
    StoppedProcess &operator=(const StoppedProcess &) = delete;

private:
    qint64 m_pid;
};
