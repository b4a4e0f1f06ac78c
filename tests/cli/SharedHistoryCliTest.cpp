// vantorel-cli with its history on a real PostgreSQL server: two harvests recording at once, an
// address holding a password refused, and a server that cannot be reached.
#include "CliRun.h"
#include "CliSiteTest.h"
#include "ExpectedRows.h"
#include "FreeLoopbackPort.h"
#include "HistoryParts.h"
#include "PostgresServer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <QTest>

#include <gtest/gtest.h>

#include <csignal>

using namespace Qt::StringLiterals;

namespace {

class SharedHistoryCliTest : public CliSiteTest
{
protected:
    QStringList harvestPins(int maxResults, const QString &output, const QString &database) const
    {
        return {u"harvest"_s,     u"pins"_s,    u"--site"_s,
                site().baseUrl(), u"--max"_s,   QString::number(maxResults),
                u"-o"_s,          file(output), u"--history"_s,
                database};
    }

    static qsizetype harvestedRows(int maxResults)
    {
        HarvestQuery query;
        query.totItems = maxResults;
        return ExpectedRows(site().world(), site().baseUrl()).forQuery(query).rows.size();
    }
};

TEST_F(SharedHistoryCliTest, TwoHarvestsRecordingAtOnceKeepTheirRunsApartAndShareTheirItems)
{
    PostgresServer &server = PostgresServer::shared();
    const QString database = server.createDatabase();
    ASSERT_FALSE(database.isEmpty()) << server.error().toStdString();
    const QString address = server.address(database);
    site().setLatency(5); // so that the two overlap
    QProcess first;
    QProcess second;
    startCli(first, harvestPins(96, u"96.pppf"_s, address));
    startCli(second, harvestPins(160, u"160.pppf"_s, address));
    const CliResult firstResult = finishCli(first);
    const CliResult secondResult = finishCli(second);
    ASSERT_EQ(firstResult.exitCode, 0) << firstResult.errorOutput.toStdString();
    ASSERT_EQ(secondResult.exitCode, 0) << secondResult.errorOutput.toStdString();

    const CliResult listed = runCli({u"history"_s, u"--db"_s, address, u"list"_s, u"--json"_s});
    ASSERT_EQ(listed.exitCode, 0) << listed.errorOutput.toStdString();
    const QJsonArray runs = QJsonDocument::fromJson(listed.output.toUtf8()).array();
    ASSERT_EQ(runs.size(), 2);
    // Each run, told apart by its size, gives back its own harvest.
    for (const QJsonValue &run : runs) {
        EXPECT_EQ(run[u"outcome"_s].toString(), u"done"_s);
        const QString harvested =
            run[u"rows"_s].toInteger() == harvestedRows(96) ? u"96.pppf"_s : u"160.pppf"_s;
        const CliResult shown =
            runCli({u"history"_s, u"--db"_s, address, u"show"_s, QString::number(run[u"id"_s].toInteger()),
                    u"-o"_s, file(u"shown.pppf"_s)});
        EXPECT_EQ(shown.exitCode, 0) << shown.errorOutput.toStdString();
        EXPECT_EQ(fileBytes(file(u"shown.pppf"_s)), fileBytes(file(harvested)));
    }
    const auto history = HistoryParts::open(address);
    ASSERT_NE(history, nullptr);
    const QList<RunSummary> recorded = history->reader.runs().value();
    EXPECT_EQ(history->reader.compare(recorded.at(0), recorded.at(1))->table->recordCount(),
              harvestedRows(160))
        << "the smaller harvest's pins are items of the larger one's";
}

// How many tables the database's own schema holds, on a connection of the test's own.
qint64 tablesOf(const QString &address)
{
    std::optional<Problem> problem;
    const std::optional<HistoryAddress> server = HistoryAddress::of(address, problem);
    qint64 tables = -1;
    {
        QSqlDatabase db = server->addConnection(u"tables"_s, HistoryAddress::Mode::Write);
        QSqlQuery query(db);
        if (db.open() &&
            query.exec(u"SELECT COUNT(*) FROM information_schema.tables WHERE table_schema = 'public'"_s) &&
            query.next())
            tables = query.value(0).toLongLong();
    }
    QSqlDatabase::removeDatabase(u"tables"_s);
    return tables;
}

TEST_F(SharedHistoryCliTest, ADatabaseWithoutTheHistorysTablesHoldsNoRunAndGetsNoTablesFromReading)
{
    PostgresServer &server = PostgresServer::shared();
    const QString database = server.createDatabase();
    ASSERT_FALSE(database.isEmpty()) << server.error().toStdString();
    const QString address = server.address(database);
    const QString shown = database + u" on 127.0.0.1:"_s + QString::number(server.port());
    struct Command
    {
        QStringList arguments;
        int exitCode;
        QString message;
    };
    for (const Command &command :
         {Command{{u"history"_s, u"--db"_s, address, u"list"_s}, 0, {}},
          Command{{u"history"_s, u"--db"_s, address, u"list"_s, u"--json"_s}, 0, {}},
          Command{{u"history"_s, u"--db"_s, address, u"delete"_s, u"1"_s},
                  1,
                  u"There is no run 1 in "_s + shown + u'.'},
          Command{{u"history"_s, u"--db"_s, address, u"show"_s, u"1"_s, u"-o"_s, file(u"x.csv"_s)},
                  1,
                  u"There is no run 1 in "_s + shown + u'.'},
          Command{{u"watch"_s, u"--db"_s, address, u"list"_s}, 0, {}},
          Command{{u"watch"_s, u"--db"_s, address, u"remove"_s, u"art"_s},
                  1,
                  u"There is no watch \"art\" in "_s + shown + u'.'},
          Command{{u"watch"_s, u"--db"_s, address, u"run"_s, u"--due"_s}, 0, {}}}) {
        SCOPED_TRACE(command.arguments.join(u' ').toStdString());
        const CliResult result = runCli(command.arguments);
        EXPECT_EQ(result.exitCode, command.exitCode);
        EXPECT_EQ(result.errorOutput.trimmed(), command.message);
        EXPECT_TRUE(QJsonDocument::fromJson(result.output.toUtf8()).array().isEmpty());
        EXPECT_EQ(result.output.count(u'\n'), command.arguments.contains(u"--json"_s) ? 2 : 0);
    }
    EXPECT_EQ(tablesOf(address), 0);
    // Adding a watch makes the history.
    const CliResult added = runCli({u"watch"_s, u"--db"_s, address, u"add"_s, u"art"_s, u"--kind"_s,
                                    u"boards"_s, u"--site"_s, site().baseUrl()});
    EXPECT_EQ(added.exitCode, 0) << added.errorOutput.toStdString();
    EXPECT_GT(tablesOf(address), 4);
}

// A stopped server process keeps its TCP connection up: the harvest's file is written as soon as
// the harvest ends, whatever the recorder is doing, and Ctrl-C gives the recording up at once.
TEST_F(SharedHistoryCliTest, AServerThatAnswersNothingHoldsNeitherTheHarvestsFileNorCtrlC)
{
    PostgresServer &server = PostgresServer::shared();
    const QString database = server.createDatabase();
    ASSERT_FALSE(database.isEmpty()) << server.error().toStdString();
    site().setLatency(10);
    QProcess harvest;
    startCli(harvest, harvestPins(320, u"hung.pppf"_s, server.address(database)) +
                          QStringList{u"--parallel"_s, u"1"_s});
    // Stopped in the middle of the run, once the recorder's connection is up.
    qint64 backend = 0;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            backend = server.newestBackend(database);
            return backend > 0 && site().requestLog().size() > 20;
        },
        60000));
    const StoppedProcess stopped(backend);
    ASSERT_TRUE(QTest::qWaitFor([this] { return QFile::exists(file(u"hung.pppf"_s)); }, 120000));
    EXPECT_EQ(harvest.state(), QProcess::Running) << "the recorder still waits for the server";
    EXPECT_EQ(fileBytes(file(u"hung.pppf"_s)).count("\r\n"), harvestedRows(320));
    ::kill(pid_t(harvest.processId()), SIGINT);
    const CliResult result = finishCli(harvest);
    stopped.goOn();
    EXPECT_EQ(result.exitCode, 4) << result.errorOutput.toStdString();
    EXPECT_EQ(
        result.errorOutput.count(u"Cannot record this harvest in %1 on 127.0.0.1:%2: it was given up before "
                                 "the history answered"_s.arg(database)
                                     .arg(server.port())),
        1)
        << result.errorOutput.toStdString();
}

TEST_F(SharedHistoryCliTest, AnAddressHoldingAPasswordIsAUsageErrorThatNeverShowsIt)
{
    // Passwords holding "?" and "/" once showed their pieces, taken for a host and a port.
    for (const QString &address : {u"postgresql://ann:s3cret@127.0.0.1:5432/team"_s,
                                   u"postgresql://ann:1234?s3cret@127.0.0.1:5432/team"_s,
                                   u"postgresql://ann:8/k?s3cret@127.0.0.1:5432/team"_s}) {
        for (const QStringList &arguments : {harvestPins(16, u"rows.pppf"_s, address),
                                             QStringList{u"history"_s, u"--db"_s, address, u"list"_s},
                                             QStringList{u"watch"_s, u"--db"_s, address, u"list"_s}}) {
            SCOPED_TRACE(arguments.join(u' ').toStdString());
            const CliResult result = runCli(arguments);
            EXPECT_EQ(result.exitCode, 2);
            EXPECT_TRUE(
                result.errorOutput.contains(u"The address of team on 127.0.0.1:5432 holds a password."_s))
                << result.errorOutput.toStdString();
            EXPECT_TRUE(result.errorOutput.contains(u"~/.pgpass"_s));
            EXPECT_TRUE(result.errorOutput.contains(u"PGPASSWORD"_s));
            for (const QString &piece : {u"s3cret"_s, u"ann"_s, u"1234"_s, u"8/k"_s})
                EXPECT_FALSE(result.errorOutput.contains(piece)) << piece.toStdString();
        }
    }
    EXPECT_FALSE(QFile::exists(file(u"rows.pppf"_s)));
}

TEST_F(SharedHistoryCliTest, AnUnreachableServerCostsTheRecordingOnlyWithOneWarningNamingHostAndPort)
{
    const int port = freeLoopbackPort();
    const CliResult result =
        runCli(harvestPins(48, u"rows.pppf"_s, u"postgresql://ann@127.0.0.1:%1/team"_s.arg(port)));
    EXPECT_EQ(result.exitCode, 4) << result.errorOutput.toStdString();
    EXPECT_EQ(result.errorOutput.count(u"Cannot record this harvest in team on 127.0.0.1:%1: "_s.arg(port)),
              1)
        << result.errorOutput.toStdString();
    EXPECT_EQ(fileBytes(file(u"rows.pppf"_s)).count("\r\n"), harvestedRows(48));
}

// The environment of the programs the test starts, for the test's length.
class EnvironmentVariable
{
public:
    EnvironmentVariable(const char *name, const QByteArray &value)
        : m_name(name), m_before(qgetenv(name)), m_wasSet(qEnvironmentVariableIsSet(name))
    {
        qputenv(name, value);
    }
    ~EnvironmentVariable()
    {
        if (m_wasSet)
            qputenv(m_name, m_before);
        else
            qunsetenv(m_name);
    }
    EnvironmentVariable(const EnvironmentVariable &) = delete;
    EnvironmentVariable &operator=(const EnvironmentVariable &) = delete;

private:
    const char *m_name;
    QByteArray m_before;
    bool m_wasSet;
};

TEST_F(SharedHistoryCliTest, ThePasswordComesFromLibpqsOwnPlacesAndARefusedLoginCostsTheRecordingOnly)
{
    PostgresServer &server = PostgresServer::shared();
    ASSERT_TRUE(server.addPasswordUser(u"ann"_s, u"s3cret"_s)) << server.error().toStdString();
    const QString database = server.createDatabase(u"ann"_s);
    ASSERT_FALSE(database.isEmpty()) << server.error().toStdString();
    const QString address = u"postgresql://ann@127.0.0.1:%1/%2"_s.arg(server.port()).arg(database);
    // No ~/.pgpass of the machine's user gets in the way.
    const EnvironmentVariable home("HOME", m_dir.path().toLocal8Bit());

    const CliResult refused = runCli(harvestPins(16, u"refused.pppf"_s, address));
    EXPECT_EQ(refused.exitCode, 4) << refused.errorOutput.toStdString();
    EXPECT_EQ(refused.errorOutput.count(
                  u"Cannot record this harvest in %1 on 127.0.0.1:%2: "_s.arg(database).arg(server.port())),
              1)
        << refused.errorOutput.toStdString();
    EXPECT_EQ(fileBytes(file(u"refused.pppf"_s)).count("\r\n"), harvestedRows(16));

    {
        const EnvironmentVariable password("PGPASSWORD", "s3cret");
        const CliResult fromVariable = runCli(harvestPins(16, u"variable.pppf"_s, address));
        EXPECT_EQ(fromVariable.exitCode, 0) << fromVariable.errorOutput.toStdString();
    }
    QFile passwords(file(u"passwords"_s));
    ASSERT_TRUE(passwords.open(QIODevice::WriteOnly));
    passwords.write(u"127.0.0.1:%1:%2:ann:s3cret\n"_s.arg(server.port()).arg(database).toUtf8());
    passwords.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    passwords.close();
    {
        const EnvironmentVariable passwordFile("PGPASSFILE", passwords.fileName().toLocal8Bit());
        const CliResult fromFile = runCli({u"history"_s, u"--db"_s, address, u"list"_s});
        EXPECT_EQ(fromFile.exitCode, 0) << fromFile.errorOutput.toStdString();
        EXPECT_EQ(fromFile.output.count(u'\n'), 1) << "the run the variable's password let in";
    }
    ASSERT_TRUE(QFile::rename(passwords.fileName(), file(u".pgpass"_s)));
    const CliResult fromHome = runCli({u"history"_s, u"--db"_s, address, u"list"_s});
    EXPECT_EQ(fromHome.exitCode, 0) << fromHome.errorOutput.toStdString();
    for (const CliResult &result : {refused, fromHome})
        EXPECT_FALSE(result.errorOutput.contains(u"s3cret"_s));
}

} // namespace
