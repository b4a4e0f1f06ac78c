// vantorel-cli's watch list, run as programs against the demonstration site of this process: adding,
// listing and removing watches, running them by name or when due, two programs finding the same
// watches due at once, and the watches' alert rules, alerts and their delivery.
#include "CliRun.h"
#include "CliSiteTest.h"
#include "DemoSite.h"
#include "HtmlDom.h"
#include "LocalHttpServer.h"
#include "SmtpTestServer.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class WatchCliTest : public CliSiteTest
{
protected:
    // The error messages expected below name the database by this bare file name, without its
    // folder.
    QString db() const { return file(u"history.sqlite"_s); }

    // With the test's folder as the data and config home: a report's picture cache starts empty there.
    CliResult watch(const QStringList &arguments) const
    {
        const QByteArray data = file(u"data"_s).toLocal8Bit();
        const QByteArray config = file(u"config"_s).toLocal8Bit();
        return runCli(QStringList{u"watch"_s, u"--db"_s, db()} + arguments, [data, config] {
            setenv("XDG_DATA_HOME", data.constData(), 1);
            setenv("XDG_CONFIG_HOME", config.constData(), 1);
        });
    }

    // The assertion leaves only this helper when the add fails. The calling test is marked as
    // failed but carries on.
    void addPins(const QString &name, int maxResults, const QStringList &more = {}) const
    {
        const CliResult added = watch(QStringList{u"add"_s, name, u"--kind"_s, u"pins"_s, u"--site"_s,
                                                  site().baseUrl(), u"--max"_s, QString::number(maxResults)} +
                                      more);
        ASSERT_EQ(added.exitCode, 0) << added.errorOutput.toStdString();
    }

    // The watches as list --json prints them, by name.
    QMap<QString, QJsonObject> listed() const
    {
        const CliResult list = watch({u"list"_s, u"--json"_s});
        // This can't be an ASSERT, because the method returns a value. Output that isn't a JSON
        // array gives an empty map.
        EXPECT_EQ(list.exitCode, 0) << list.errorOutput.toStdString();
        // A QMap keeps its keys sorted, so comparisons with keys() don't depend on the order in
        // which the program prints the watches.
        QMap<QString, QJsonObject> watches;
        for (const QJsonValue &value : QJsonDocument::fromJson(list.output.toUtf8()).array())
            watches.insert(value[u"name"_s].toString(), value.toObject());
        return watches;
    }

    // Each recorded run's watch name, oldest first.
    QStringList runsByWatch() const
    {
        const CliResult list = runCli({u"history"_s, u"--db"_s, db(), u"list"_s, u"--json"_s});
        QStringList names;
        for (const QJsonValue &run : QJsonDocument::fromJson(list.output.toUtf8()).array())
            names.prepend(run[u"watch"_s].toString());
        // Prepending turns the printed order round: runs printed as C, B, A come back as A, B, C.
        return names;
    }
};

TEST_F(WatchCliTest, WatchesAreAddedListedAndRemovedByName)
{
    addPins(u"art"_s, 32, {u"--category"_s, u"art"_s, u"--by"_s, u"likes"_s, u"--parallel"_s, u"2"_s});
    QFile phrases(file(u"phrases.txt"_s));
    ASSERT_TRUE(phrases.open(QIODevice::WriteOnly));
    phrases.write("cake \"x\"; --\r\n\r\n  pie\n");
    phrases.close();
    const CliResult search =
        watch({u"add"_s, u"sweet things"_s, u"--kind"_s, u"search"_s, u"--site"_s, site().baseUrl(),
               u"--phrases"_s, phrases.fileName(), u"--every"_s, u"0"_s});
    ASSERT_EQ(search.exitCode, 0) << search.errorOutput.toStdString();

    const QMap<QString, QJsonObject> watches = listed();
    ASSERT_EQ(watches.keys(), (QStringList{u"art"_s, u"sweet things"_s}));
    const QJsonObject art = watches[u"art"_s];
    EXPECT_EQ(art.keys(), (QStringList{u"every"_s, u"kind"_s, u"last_outcome"_s, u"last_run"_s, u"name"_s,
                                       u"next_due"_s, u"query"_s, u"site"_s}));
    EXPECT_EQ(art[u"kind"_s].toString(), u"pins"_s);
    EXPECT_EQ(art[u"query"_s].toString(), u"Art, likes, All Time"_s);
    EXPECT_EQ(art[u"site"_s].toString(), site().baseUrl());
    EXPECT_EQ(art[u"every"_s].toInt(), 7);
    EXPECT_TRUE(art[u"last_run"_s].isNull());
    EXPECT_TRUE(art[u"last_outcome"_s].isNull());
    EXPECT_TRUE(art[u"next_due"_s].toString().endsWith(u'Z')) << "due at once";
    const QJsonObject sweet = watches[u"sweet things"_s];
    EXPECT_EQ(sweet[u"query"_s].toString(), u"\"cake \"x\"; --\", \"  pie\", repins, All Time"_s);
    EXPECT_TRUE(sweet[u"next_due"_s].isNull()) << "only when asked";
    const QStringList lines = watch({u"list"_s}).output.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[1].split(u'\t').mid(0, 4),
              (QStringList{u"sweet things"_s, u"search"_s, sweet[u"query"_s].toString(), u"0"_s}));

    const CliResult again =
        watch({u"add"_s, u"art"_s, u"--kind"_s, u"boards"_s, u"--site"_s, site().baseUrl()});
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_EQ(again.errorOutput.trimmed(), db() + u" has a watch named \"art\" already."_s);
    const CliResult unknown = watch({u"remove"_s, u"nope"_s});
    EXPECT_EQ(unknown.exitCode, 1);
    EXPECT_EQ(unknown.errorOutput.trimmed(), u"There is no watch \"nope\" in "_s + db() + u"."_s);
    EXPECT_EQ(watch({u"run"_s, u"art"_s, u"nope"_s}).exitCode, 1);
    EXPECT_TRUE(runsByWatch().isEmpty()) << "nothing runs when a name is unknown";
    EXPECT_EQ(watch({u"remove"_s, u"art"_s}).exitCode, 0);
    EXPECT_EQ(listed().keys(), QStringList{u"sweet things"_s});

    struct Usage
    {
        QStringList arguments;
        QString message;
    };
    for (const Usage &usage : {
             Usage{{u"run"_s}, u"run takes the watches' names, --due, or both"_s},
             Usage{{u"add"_s, u"x"_s, u"--kind"_s, u"pin"_s, u"--site"_s, site().baseUrl()},
                   u"--kind takes one of"_s},
             Usage{{u"add"_s, u"x"_s, u"--site"_s, site().baseUrl()}, u"--kind is required"_s},
             Usage{{u"add"_s, u"x"_s, u"--kind"_s, u"search"_s, u"--site"_s, site().baseUrl()},
                   u"a search watch takes --phrase or --phrases"_s},
             Usage{{u"add"_s, u"x"_s, u"--kind"_s, u"pins"_s, u"--site"_s, site().baseUrl(), u"--phrases"_s,
                    phrases.fileName()},
                   u"\"--phrases\" is not an option of watch add"_s},
             Usage{{u"add"_s, u"x"_s, u"--kind"_s, u"pins"_s, u"--site"_s, site().baseUrl(), u"-o"_s, u"f"_s},
                   u"\"-o\" is not an option"_s},
             Usage{{u"add"_s, u"x"_s, u"--kind"_s, u"pins"_s, u"--site"_s, site().baseUrl(), u"--every"_s,
                    u"-1"_s},
                   u"--every takes days from 0 to 3650"_s},
         }) {
        SCOPED_TRACE(usage.arguments.join(u' ').toStdString());
        const CliResult result = watch(usage.arguments);
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_TRUE(result.errorOutput.contains(usage.message)) << result.errorOutput.toStdString();
    }
}

TEST_F(WatchCliTest, AWatchsNameIsTrimmedAndOneAgainstTheRuleIsAUsageError)
{
    const QString rule = u"A watch's name is 1 to 100 characters, none of them a control character such as a "
                         "tab or a line break."_s;
    for (const QString &name :
         {u""_s, u"  "_s, u"tab\tbed"_s, u"line\nbreak"_s, u"cr\rhere"_s, QString(101, u'x')}) {
        SCOPED_TRACE(name.toStdString());
        const CliResult added =
            watch({u"add"_s, name, u"--kind"_s, u"pins"_s, u"--site"_s, site().baseUrl()});
        EXPECT_EQ(added.exitCode, 2);
        EXPECT_TRUE(added.errorOutput.contains(rule)) << added.errorOutput.toStdString();
    }
    addPins(u"  art  "_s, 16);
    addPins(QString(100, u'x'), 16);
    EXPECT_EQ(listed().keys(), (QStringList{u"art"_s, QString(100, u'x')}));
    EXPECT_EQ(watch({u"list"_s}).output.count(u'\n'), 2) << "a line a watch";
    // Naming a watch that does not exist is no name to add: only a missing watch.
    const QString unknown(300, u'y');
    for (const QString &action : {u"remove"_s, u"run"_s}) {
        const CliResult named = watch({action, unknown});
        EXPECT_EQ(named.exitCode, 1);
        EXPECT_EQ(named.errorOutput.trimmed(),
                  u"There is no watch \""_s + unknown + u"\" in "_s + db() + u"."_s);
    }
}

TEST_F(WatchCliTest, RunsAreRecordedUnderTheWatchsNameAndOnlyADueRunMovesTheSchedule)
{
    // This watch keeps the default interval and is due from the start, while the search watch
    // below, with an interval of 0, is never due.
    addPins(u"pins"_s, 16);
    const CliResult search = watch({u"add"_s, u"search"_s, u"--kind"_s, u"search"_s, u"--site"_s,
                                    site().baseUrl(), u"--phrase"_s, u"cake"_s, u"--every"_s, u"0"_s});
    ASSERT_EQ(search.exitCode, 0) << search.errorOutput.toStdString();

    const CliResult due = watch({u"run"_s, u"--due"_s});
    ASSERT_EQ(due.exitCode, 0) << due.errorOutput.toStdString();
    EXPECT_TRUE(due.errorOutput.contains(u"pins: 16 rows, done"_s)) << due.errorOutput.toStdString();
    EXPECT_EQ(runsByWatch(), QStringList{u"pins"_s}) << "a watch without an interval runs when named only";
    // Taken after the due run has moved next_due, this is the state the named run is compared with
    // at the end.
    const QJsonObject afterDue = listed()[u"pins"_s];
    EXPECT_EQ(afterDue[u"last_outcome"_s].toString(), u"done"_s);
    EXPECT_FALSE(afterDue[u"last_run"_s].isNull());

    // Nothing is due now; named, both run, and the schedule stays.
    EXPECT_EQ(watch({u"run"_s, u"--due"_s}).exitCode, 0);
    const CliResult named = watch({u"run"_s, u"search"_s, u"pins"_s});
    ASSERT_EQ(named.exitCode, 0) << named.errorOutput.toStdString();
    // The first entry is the due run. The other two follow the order of the names on the command
    // line, search before pins, not the order in which the watches were added.
    EXPECT_EQ(runsByWatch(), (QStringList{u"pins"_s, u"search"_s, u"pins"_s}));
    // Had the named run counted as a scheduled one, next_due would have moved on from the value
    // kept above.
    EXPECT_EQ(listed()[u"pins"_s][u"next_due"_s], afterDue[u"next_due"_s]);
}

TEST_F(WatchCliTest, AFailingSiteExitsOneAndAHistoryThatCannotRecordFour)
{
    const CliResult added =
        watch({u"add"_s, u"down"_s, u"--kind"_s, u"boards"_s, u"--site"_s, u"http://127.0.0.1:1"_s});
    ASSERT_EQ(added.exitCode, 0) << added.errorOutput.toStdString();
    const CliResult failed = watch({u"run"_s, u"--due"_s});
    EXPECT_EQ(failed.exitCode, 1) << failed.errorOutput.toStdString();
    EXPECT_TRUE(failed.errorOutput.contains(u"down: 0 rows, connection failure"_s))
        << failed.errorOutput.toStdString();
    EXPECT_EQ(watch({u"run"_s, u"--due"_s}).exitCode, 0) << "not tried again before its next time";

    addPins(u"pins"_s, 16);
    {
        QSqlDatabase newer = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"newer"_s);
        newer.setDatabaseName(db());
        ASSERT_TRUE(newer.open());
        QSqlQuery(u"PRAGMA user_version = 99"_s, newer);
    }
    QSqlDatabase::removeDatabase(u"newer"_s);
    const CliResult unrecorded = watch({u"run"_s, u"pins"_s});
    EXPECT_EQ(unrecorded.exitCode, 4) << unrecorded.errorOutput.toStdString();
    EXPECT_TRUE(unrecorded.errorOutput.contains(u"newer version of Vantorel"_s))
        << unrecorded.errorOutput.toStdString();
    // A change of the watch list says why it cannot be made there.
    for (const QStringList &change :
         {QStringList{u"remove"_s, u"pins"_s},
          QStringList{u"add"_s, u"more"_s, u"--kind"_s, u"pins"_s, u"--site"_s, site().baseUrl()}}) {
        const CliResult refused = watch(change);
        EXPECT_EQ(refused.exitCode, 1) << refused.errorOutput.toStdString();
        EXPECT_TRUE(refused.errorOutput.contains(u"newer version of Vantorel"_s))
            << refused.errorOutput.toStdString();
    }
}

TEST_F(WatchCliTest, TwoDueRunsStartedAtOnceRunEachWatchOnce)
{
    const QStringList names = {u"one"_s, u"two"_s, u"three"_s, u"four"_s};
    for (const QString &name : names)
        addPins(name, 32, {u"--parallel"_s, u"1"_s});
    // The delay before each response, with one request at a time for each watch, keeps the
    // programs busy long enough to overlap.
    site().setLatency(20);
    QProcess first;
    QProcess second;
    const QStringList due = {u"watch"_s, u"--db"_s, db(), u"run"_s, u"--due"_s};
    startCli(first, due);
    // Both programs are started before either is waited for. Finishing the first one here would
    // leave the second with nothing due and test no contest at all.
    startCli(second, due);
    const CliResult firstResult = finishCli(first);
    const CliResult secondResult = finishCli(second);
    EXPECT_EQ(firstResult.exitCode, 0) << firstResult.errorOutput.toStdString();
    EXPECT_EQ(secondResult.exitCode, 0) << secondResult.errorOutput.toStdString();
    QStringList ran = runsByWatch();
    // Which program takes which watch, and when, differs from run to run, so both lists are sorted
    // first. A watch run twice would give five names, and a skipped one three.
    ran.sort();
    QStringList expected = names;
    expected.sort();
    EXPECT_EQ(ran, expected);
}

TEST_F(WatchCliTest, AWatchKeepsTheAlertRulesGivenAndRefusesOnesItsKindDoesNotTake)
{
    addPins(u"pins"_s, 16,
            {u"--alert"_s, u"repins+20%"_s, u"--alert"_s, u"top:10"_s, u"--alert"_s, u"repins+20%"_s});
    const auto rulesOf = [this](const QString &name) { return watch({u"rules"_s, name}); };
    EXPECT_EQ(rulesOf(u"pins"_s).output, u"repins+20%\ntop:10\n"_s) << "each rule once, as written";

    const CliResult replaced = watch({u"rules"_s, u"pins"_s, u"likes+500"_s, u"spike:1.5"_s});
    ASSERT_EQ(replaced.exitCode, 0) << replaced.errorOutput.toStdString();
    EXPECT_EQ(rulesOf(u"pins"_s).output, u"likes+500\nspike:1.5\n"_s);
    ASSERT_EQ(watch({u"rules"_s, u"pins"_s, u"--clear"_s}).exitCode, 0);
    EXPECT_EQ(rulesOf(u"pins"_s).output, QString());

    const CliResult boards = watch({u"add"_s, u"boards"_s, u"--kind"_s, u"boards"_s, u"--site"_s,
                                    site().baseUrl(), u"--alert"_s, u"followers+500"_s});
    ASSERT_EQ(boards.exitCode, 0) << boards.errorOutput.toStdString();
    struct Refused
    {
        QStringList arguments;
        QString message;
    };
    for (const Refused &refused : {
             Refused{{u"rules"_s, u"boards"_s, u"repins+20%"_s},
                     u"\"repins+20%\" is no alert rule: a Popular Boards watch has no count \"repins\"; its "
                     u"counts are "
                     "followers, pins."_s},
             Refused{{u"rules"_s, u"pins"_s, u"top:0"_s},
                     u"\"top:0\" is no alert rule: N is a whole number from 1 up."_s},
             Refused{{u"add"_s, u"more"_s, u"--kind"_s, u"pins"_s, u"--site"_s, site().baseUrl(),
                      u"--alert"_s, u"spike"_s},
                     u"\"spike\" is no alert rule: a rule is one of COUNT+N%, COUNT+N, top:N, spike:K."_s},
             Refused{{u"rules"_s}, u"rules takes a watch's name, then its rules or --clear"_s},
             Refused{{u"rules"_s, u"pins"_s, u"top:3"_s, u"--clear"_s},
                     u"rules takes a watch's name, then its rules or --clear"_s},
             Refused{{u"alerts"_s, u"pins"_s, u"boards"_s}, u"alerts takes one watch's name, or none"_s},
         }) {
        SCOPED_TRACE(refused.arguments.join(u' ').toStdString());
        const CliResult result = watch(refused.arguments);
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_TRUE(result.errorOutput.contains(refused.message)) << result.errorOutput.toStdString();
    }
    EXPECT_EQ(rulesOf(u"boards"_s).output, u"followers+500\n"_s) << "a refused change changes nothing";
    EXPECT_FALSE(listed().contains(u"more"_s));
    const CliResult unknown = watch({u"rules"_s, u"nope"_s});
    EXPECT_EQ(unknown.exitCode, 1);
    EXPECT_EQ(unknown.errorOutput.trimmed(), u"There is no watch \"nope\" in "_s + db() + u'.');
    EXPECT_EQ(watch({u"alerts"_s, u"nope"_s}).exitCode, 1);
}

// A webhook of the test's own, and the settings file and home of a user whose alerts go to it
// and to a mail server that is away, the password in their netrc.
class AlertingWatchCliTest : public WatchCliTest
{
protected:
    static constexpr const char *Token = "T0KEN-9c3e55";
    static constexpr const char *Password = "S3CRET-PASS-71";

    void SetUp() override
    {
        WatchCliTest::SetUp();
        m_server.routes().Post(std::string("/hooks/") + Token,
                               [this](const httplib::Request &request, httplib::Response &response) {
                                   std::lock_guard lock(m_mutex);
                                   m_bodies.append(QByteArray::fromStdString(request.body));
                                   response.status = 200;
                               });
        QFile netrc(file(u".netrc"_s));
        ASSERT_TRUE(netrc.open(QIODevice::WriteOnly));
        netrc.write("machine 127.0.0.1 login ann password " + QByteArray(Password) + '\n');
        netrc.close();
        netrc.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        QFile settings(file(u"alerts.ini"_s));
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
        settings.write(
            "[ALERTS]\nDesktop=false\nWebhook=" +
            m_server.url(u"/hooks/"_s + QString::fromLatin1(Token)).toUtf8() +
            "\nMailTo=ann@example.org\nMailFrom=vantorel@example.org\nSmtpServer=smtp://127.0.0.1:" +
            QByteArray::number(closedPort()) + '\n');
    }

    // vantorel-cli run with the test's folder as its home and no session bus.
    CliResult watchAsUser(const QStringList &arguments) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"HOME"_s, m_dir.path());
        environment.insert(u"XDG_CONFIG_HOME"_s, file(u"config"_s));
        environment.insert(u"DBUS_SESSION_BUS_ADDRESS"_s, u"unix:path=/nonexistent/vantorel-test-bus"_s);
        return runCliIn(environment, QStringList{u"watch"_s, u"--db"_s, db()} + arguments);
    }

    QList<QByteArray> bodies() const
    {
        std::lock_guard lock(m_mutex);
        return m_bodies;
    }

    mutable std::mutex m_mutex;
    QList<QByteArray> m_bodies;
    LocalHttpServer m_server;
};

TEST_F(AlertingWatchCliTest, ARunsAlertsAreRecordedAndSentAFailedChannelExitsFiveAndNoSecretIsShown)
{
    // The demonstration site at day 0, then a week later, on the same address.
    DemoSite today;
    ASSERT_TRUE(today.start());
    const quint16 port = today.port();
    const QString siteUrl = today.baseUrl();
    const CliResult added =
        watch({u"add"_s, u"pins"_s, u"--kind"_s, u"pins"_s, u"--site"_s, siteUrl, u"--max"_s, u"32"_s,
               u"--alert"_s, u"top:10"_s, u"--alert"_s, u"repins+100"_s});
    ASSERT_EQ(added.exitCode, 0) << added.errorOutput.toStdString();
    const QStringList runPins = {u"run"_s, u"pins"_s, u"--settings"_s, file(u"alerts.ini"_s)};
    const CliResult first = watchAsUser(runPins);
    EXPECT_EQ(first.exitCode, 0) << first.errorOutput.toStdString();
    EXPECT_TRUE(bodies().isEmpty()) << "the first run sets the baseline";
    today.stop();
    DemoSiteOptions weekLater;
    weekLater.day = 7;
    DemoSite later(weekLater);
    ASSERT_TRUE(later.start(port));

    const CliResult second = watchAsUser(runPins);
    EXPECT_EQ(second.exitCode, 5) << second.errorOutput.toStdString();
    const CliResult json = watch({u"alerts"_s, u"pins"_s, u"--json"_s});
    ASSERT_EQ(json.exitCode, 0) << json.errorOutput.toStdString();
    const QJsonArray alerts = QJsonDocument::fromJson(json.output.toUtf8()).array();
    ASSERT_FALSE(alerts.isEmpty());
    EXPECT_TRUE(QRegularExpression(u"pins: \\d+ rows, done, %1 alerts\n"_s.arg(alerts.size()))
                    .match(second.errorOutput)
                    .hasMatch())
        << second.errorOutput.toStdString();
    EXPECT_TRUE(second.errorOutput.contains(u"pins: the alerts did not go out. E-mail: "_s))
        << second.errorOutput.toStdString();
    const QJsonObject alert = alerts[0].toObject();
    EXPECT_EQ(alert.keys(), (QStringList{u"before"_s, u"count"_s, u"item"_s, u"label"_s, u"now"_s, u"rule"_s,
                                         u"run"_s, u"time"_s, u"watch"_s}));
    EXPECT_EQ(alert[u"watch"_s].toString(), u"pins"_s);
    EXPECT_EQ(alert[u"count"_s].toString(), u"Repins"_s);
    EXPECT_TRUE(alert[u"time"_s].toString().endsWith(u'Z'));
    // The webhook took the run's message whole.
    ASSERT_EQ(bodies().size(), 1);
    const QJsonObject body = QJsonDocument::fromJson(bodies()[0]).object();
    EXPECT_EQ(body[u"run"_s], alert[u"run"_s]);
    EXPECT_EQ(body[u"alerts"_s].toArray().size(), alerts.size());
    const QStringList lines = watch({u"alerts"_s}).output.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), alerts.size());
    EXPECT_EQ(
        lines[0].split(u'\t').mid(1, 3),
        (QStringList{u"pins"_s, QString::number(alert[u"run"_s].toInteger()), alert[u"rule"_s].toString()}));

    // A run that a connection failure ends wins over the mail that is still away.
    ASSERT_EQ(
        watch({u"add"_s, u"down"_s, u"--kind"_s, u"boards"_s, u"--site"_s, u"http://127.0.0.1:1"_s}).exitCode,
        0);
    const CliResult both =
        watchAsUser({u"run"_s, u"pins"_s, u"down"_s, u"--settings"_s, file(u"alerts.ini"_s)});
    EXPECT_EQ(both.exitCode, 1) << both.errorOutput.toStdString();
    EXPECT_TRUE(both.errorOutput.contains(u"pins: the alerts did not go out. E-mail: "_s)) << "tried again";

    QString history;
    {
        QSqlDatabase connection = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"secrets"_s);
        connection.setDatabaseName(db());
        ASSERT_TRUE(connection.open());
        QSqlQuery failed(u"SELECT channel, reason FROM alert_deliveries"_s, connection);
        ASSERT_TRUE(failed.next()) << "the mail that did not go is recorded, to be tried again";
        EXPECT_EQ(failed.value(0).toString(), u"mail"_s);
        EXPECT_TRUE(failed.value(1).toString().contains(u"could not be reached"_s));
        for (const QString &table : connection.tables()) {
            QSqlQuery rows(u"SELECT * FROM "_s + table, connection);
            while (rows.next()) {
                for (int column = 0; column < rows.record().count(); ++column)
                    history += rows.value(column).toString() + u'\t';
            }
        }
    }
    QSqlDatabase::removeDatabase(u"secrets"_s);
    for (const QString &secret : {QString::fromLatin1(Token), QString::fromLatin1(Password)}) {
        SCOPED_TRACE(secret.toStdString());
        for (const CliResult &result : {first, second, json, both})
            EXPECT_FALSE(QString(result.output + result.errorOutput).contains(secret));
        EXPECT_FALSE(history.contains(secret));
        for (const QByteArray &sent : bodies())
            EXPECT_FALSE(sent.contains(secret.toLatin1()));
    }
}

TEST_F(AlertingWatchCliTest, WithAttachReportTheMailCarriesTheRunsPdfReportNamedAsAReportDirNamesIt)
{
    // Without TLS, since vantorel-cli trusts only the system's certificates; the login from the netrc.
    SmtpTestServer mail(SmtpTestServer::Tls::None, u"ann"_s, QString::fromLatin1(Password));
    ASSERT_TRUE(mail.start()) << mail.error().toStdString();
    QFile settings(file(u"attach.ini"_s));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write("[ALERTS]\nDesktop=false\nMailTo=ann@example.org\nMailFrom=vantorel@example.org\n"
                   "SmtpServer=" +
                   mail.address().toUtf8() + "\nAttachReport=true\n");
    settings.close();
    DemoSite today;
    ASSERT_TRUE(today.start());
    const quint16 port = today.port();
    ASSERT_EQ(watch({u"add"_s, u"Cakes & pies"_s, u"--kind"_s, u"pins"_s, u"--site"_s, today.baseUrl(),
                     u"--max"_s, u"32"_s, u"--alert"_s, u"top:10"_s})
                  .exitCode,
              0);
    const QStringList run = {u"run"_s, u"Cakes & pies"_s, u"--settings"_s, file(u"attach.ini"_s)};
    ASSERT_EQ(watchAsUser(run).exitCode, 0);
    today.stop();
    DemoSiteOptions weekLater;
    weekLater.day = 7;
    DemoSite later(weekLater);
    ASSERT_TRUE(later.start(port));

    const CliResult second = watchAsUser(run);

    ASSERT_EQ(second.exitCode, 0) << second.errorOutput.toStdString();
    const QList<QJsonObject> mails = mail.mails();
    ASSERT_EQ(mails.size(), 1) << "the first run sets the baseline";
    const QJsonArray attachments = mails.front().value(u"attachments"_s).toArray();
    ASSERT_EQ(attachments.size(), 1);
    const QJsonObject attachment = attachments.at(0).toObject();
    EXPECT_EQ(attachment.value(u"filename"_s).toString(),
              u"Cakes---pies-"_s + QDate::currentDate().toString(u"yyyy-MM-dd"_s) + u".pdf"_s);
    EXPECT_EQ(attachment.value(u"content_type"_s).toString(), u"application/pdf"_s);
    QFile pdf(file(u"attached.pdf"_s));
    ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
    pdf.write(QByteArray::fromBase64(attachment.value(u"base64"_s).toString().toLatin1()));
    pdf.close();
    QProcess pdftotext;
    pdftotext.start(u"pdftotext"_s, {pdf.fileName(), u"-"_s});
    ASSERT_TRUE(pdftotext.waitForFinished(60000)) << "scripts/install-deps.sh installs poppler-utils";
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    // The run against its previous one: the watch's name as the title, 32 items that stayed, its alerts.
    EXPECT_TRUE(text.contains(u"Cakes & pies"_s)) << text.left(400).toStdString();
    EXPECT_TRUE(text.contains(u"Items tracked now"_s)) << text.left(400).toStdString();
    EXPECT_TRUE(text.contains(u"Top risers"_s));
    EXPECT_TRUE(text.contains(u"top:10"_s)) << "the run's alerts";
}

TEST_F(WatchCliTest, RunWithAReportDirWritesEachRunsReportNamedByTheWatchThePhraseAndTheDay)
{
    addPins(u"Cakes & pies"_s, 16);
    ASSERT_EQ(watch({u"add"_s, u"sweets"_s, u"--kind"_s, u"search"_s, u"--site"_s, site().baseUrl(),
                     u"--max"_s, u"16"_s, u"--phrase"_s, u"lemon cake"_s})
                  .exitCode,
              0);
    const QString reports = file(u"reports"_s);
    const QString noSettings = file(u"none.ini"_s);
    for (int run = 0; run < 2; ++run) {
        const CliResult ran = watch({u"run"_s, u"Cakes & pies"_s, u"sweets"_s, u"--settings"_s, noSettings,
                                     u"--report-dir"_s, reports});
        ASSERT_EQ(ran.exitCode, 0) << ran.errorOutput.toStdString();
        EXPECT_TRUE(ran.errorOutput.contains(u"Cakes & pies: report written to "_s + reports))
            << ran.errorOutput.toStdString();
    }
    const QString day = QDate::currentDate().toString(u"yyyy-MM-dd"_s);
    EXPECT_EQ(QDir(reports).entryList(QDir::Files, QDir::Name),
              (QStringList{u"Cakes---pies-"_s + day + u"-2.html"_s, u"Cakes---pies-"_s + day + u".html"_s,
                           u"sweets-lemon-cake-"_s + day + u"-2.html"_s,
                           u"sweets-lemon-cake-"_s + day + u".html"_s}));
    // The first run has none before it: a report of its own rows, all new; the second compares.
    const auto figure = [&reports](const QString &name, const QString &key) {
        QFile page(QDir(reports).filePath(name));
        EXPECT_TRUE(page.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(page.readAll());
        const qsizetype at = html.indexOf(u"data-figure=\""_s + key + u'"');
        return html.mid(at).section(u"<dd>"_s, 1, 1).section(u"</dd>"_s, 0, 0);
    };
    EXPECT_EQ(figure(u"Cakes---pies-"_s + day + u".html"_s, u"new"_s), u"16"_s);
    EXPECT_EQ(figure(u"Cakes---pies-"_s + day + u"-2.html"_s, u"stayed"_s), u"16"_s);
    EXPECT_EQ(figure(u"Cakes---pies-"_s + day + u"-2.html"_s, u"new"_s), u"0"_s);
    // The pictures come through the picture cache from the demonstration site, as in history report:
    // the first run's new entrants have theirs (the second run has neither risers nor new entrants).
    const auto pictures = [&reports](const QString &name) {
        const HtmlElement page = HtmlElement::parse(fileBytes(QDir(reports).filePath(name)));
        QStringList sources;
        for (const HtmlElement *picture : page.all(u"img"_s))
            sources.append(picture->attribute(u"src"_s));
        return sources;
    };
    const QStringList firstPictures = pictures(u"Cakes---pies-"_s + day + u".html"_s);
    EXPECT_EQ(firstPictures.size(), 16);
    for (const QString &source : firstPictures)
        EXPECT_TRUE(source.startsWith(u"data:image/"_s)) << source.left(40).toStdString();
    EXPECT_FALSE(QDir(file(u"data/Vantorel/pictures"_s)).isEmpty()) << "kept in the picture cache";
}

} // namespace
