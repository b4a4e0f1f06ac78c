// vantorel-cli's watch list, run as programs against the demonstration site of this process: adding,
// listing and removing watches, running them by name or when due, and two programs finding the same
// watches due at once.
#include "CliRun.h"
#include "CliSiteTest.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class WatchCliTest : public CliSiteTest
{
protected:
    QString db() const { return file(u"history.sqlite"_s); }

    CliResult watch(const QStringList &arguments) const
    {
        return runCli(QStringList{u"watch"_s, u"--db"_s, db()} + arguments);
    }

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
        EXPECT_EQ(list.exitCode, 0) << list.errorOutput.toStdString();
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
    addPins(u"pins"_s, 16);
    const CliResult search = watch({u"add"_s, u"search"_s, u"--kind"_s, u"search"_s, u"--site"_s,
                                    site().baseUrl(), u"--phrase"_s, u"cake"_s, u"--every"_s, u"0"_s});
    ASSERT_EQ(search.exitCode, 0) << search.errorOutput.toStdString();

    const CliResult due = watch({u"run"_s, u"--due"_s});
    ASSERT_EQ(due.exitCode, 0) << due.errorOutput.toStdString();
    EXPECT_TRUE(due.errorOutput.contains(u"pins: 16 rows, done"_s)) << due.errorOutput.toStdString();
    EXPECT_EQ(runsByWatch(), QStringList{u"pins"_s}) << "a watch without an interval runs when named only";
    const QJsonObject afterDue = listed()[u"pins"_s];
    EXPECT_EQ(afterDue[u"last_outcome"_s].toString(), u"done"_s);
    EXPECT_FALSE(afterDue[u"last_run"_s].isNull());

    // Nothing is due now; named, both run, and the schedule stays.
    EXPECT_EQ(watch({u"run"_s, u"--due"_s}).exitCode, 0);
    const CliResult named = watch({u"run"_s, u"search"_s, u"pins"_s});
    ASSERT_EQ(named.exitCode, 0) << named.errorOutput.toStdString();
    EXPECT_EQ(runsByWatch(), (QStringList{u"pins"_s, u"search"_s, u"pins"_s}));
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
    site().setLatency(20);
    QProcess first;
    QProcess second;
    const QStringList due = {u"watch"_s, u"--db"_s, db(), u"run"_s, u"--due"_s};
    startCli(first, due);
    startCli(second, due);
    const CliResult firstResult = finishCli(first);
    const CliResult secondResult = finishCli(second);
    EXPECT_EQ(firstResult.exitCode, 0) << firstResult.errorOutput.toStdString();
    EXPECT_EQ(secondResult.exitCode, 0) << secondResult.errorOutput.toStdString();
    QStringList ran = runsByWatch();
    ran.sort();
    QStringList expected = names;
    expected.sort();
    EXPECT_EQ(ran, expected);
}

} // namespace
