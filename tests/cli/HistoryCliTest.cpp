// vantorel-cli's history: harvests recorded with --history, and the history command's list, show
// and delete, run as programs against the demonstration site of this process.
#include "CliRun.h"
#include "CliSiteTest.h"
#include "ExpectedRows.h"
#include "FaultInjectingDemoSite.h"
#include "HistoryParts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <sys/resource.h>

using namespace Qt::StringLiterals;

namespace {

// The helpers for a command only build its argument list, so a test can hand the same list to
// runCli, to startCli with an environment of its own, or to a program run under a read-only mount.
class HistoryCliTest : public CliSiteTest
{
protected:
    QString db() const { return file(u"history.sqlite"_s); }

    // The output is a bare name placed by file(), while the database is a full path used as given;
    // an empty one stands for db().
    QStringList harvestPins(int maxResults, const QString &output, const QString &database = {}) const
    {
        return {u"harvest"_s,   u"pins"_s,
                u"--site"_s,    site().baseUrl(),
                u"--max"_s,     QString::number(maxResults),
                u"-o"_s,        file(output),
                u"--history"_s, database.isEmpty() ? db() : database};
    }

    // The arguments follow --db, so an empty list gives the history command without a subcommand,
    // which one of the usage cases needs.
    static QStringList history(const QString &database, const QStringList &arguments)
    {
        return QStringList{u"history"_s, u"--db"_s, database} + arguments;
    }

    // One value a query gives, on a connection of the test's own.
    qint64 sqlValue(const QString &sql, const QString &database = {}) const
    {
        // Stays -1 when the statement fails or gives no row. A test that polls a table not made
        // yet therefore reads "nothing so far" from a count that cannot run.
        qint64 value = -1;
        {
            // The connection and its query live in this inner block because Qt wants every object
            // using a connection gone before removeDatabase. The name "test" is then free for the
            // next call.
            QSqlDatabase connection = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"test"_s);
            connection.setDatabaseName(database.isEmpty() ? db() : database);
            EXPECT_TRUE(connection.open());
            QSqlQuery query(connection);
            // Serves changes as well: SQLite makes all the changes of a statement with RETURNING
            // before it gives the first row, so reading one row is enough for an UPDATE of many,
            // and "RETURNING 1" gives 1 only if some row matched.
            if (query.exec(sql) && query.next())
                value = query.value(0).toLongLong();
        }
        QSqlDatabase::removeDatabase(u"test"_s);
        return value;
    }
};

// Both harvests read the same site, so the second run brings no item the first did not have; what
// is compared afterwards is files byte by byte, not parsed rows.
TEST_F(HistoryCliTest, ARecordedHarvestShowsAgainByteForByteAndRunsShareTheirItems)
{
    ASSERT_EQ(runCli(harvestPins(48, u"first.pppf"_s)).exitCode, 0);
    ASSERT_EQ(runCli(harvestPins(48, u"second.pppf"_s)).exitCode, 0);
    // Ids count up from 1 in a new history, so the order of the two harvests above decides which
    // file belongs to which run.
    for (const auto &[run, harvested] :
         {std::pair{u"1"_s, u"first.pppf"_s}, std::pair{u"2"_s, u"second.pppf"_s}}) {
        const CliResult shown = runCli(history(db(), {u"show"_s, run, u"-o"_s, file(u"shown.pppf"_s)}));
        EXPECT_EQ(shown.exitCode, 0) << shown.errorOutput.toStdString();
        EXPECT_EQ(fileBytes(file(u"shown.pppf"_s)), fileBytes(file(harvested)));
    }
    // Any format convert writes, the same bytes as converting the harvest's own file.
    ASSERT_EQ(runCli(history(db(), {u"show"_s, u"1"_s, u"-o"_s, file(u"shown.csv"_s)})).exitCode, 0);
    ASSERT_EQ(runCli({u"convert"_s, file(u"first.pppf"_s), file(u"converted.csv"_s)}).exitCode, 0);
    EXPECT_EQ(fileBytes(file(u"shown.csv"_s)), fileBytes(file(u"converted.csv"_s)));
    // Two runs are recorded, but the items must number no more than one run's rows. If each run
    // kept items of its own, two runs of 48 rows would make 96.
    EXPECT_EQ(sqlValue(u"SELECT COUNT(*) FROM items"_s),
              sqlValue(u"SELECT row_count FROM runs WHERE id = 1"_s));
}

TEST_F(HistoryCliTest, ShowWritesTheTextsAsTheHarvestsProjectFileHoldsThem)
{
    // A pinner's location keeps its "|" in the table; a project file's field cannot.
    ASSERT_EQ(runCli({u"harvest"_s, u"pinners"_s, u"--site"_s, site().baseUrl(), u"--max"_s, u"160"_s,
                      u"-o"_s, file(u"pinners.tppf"_s), u"--history"_s, db()})
                  .exitCode,
              0);
    // Makes sure the harvest reached a pinner whose location has the "|", here already turned into
    // a space between two others. Without such a row the comparison below would prove nothing
    // about it.
    ASSERT_TRUE(QString::fromUtf8(fileBytes(file(u"pinners.tppf"_s))).contains(u"São Paulo   Brasil"_s));
    ASSERT_EQ(runCli({u"convert"_s, file(u"pinners.tppf"_s), file(u"converted.csv"_s)}).exitCode, 0);
    // The converted table comes from the project file, where the "|" is gone, so show has to make
    // the same replacement on the stored text to give equal bytes.
    const CliResult shown = runCli(history(db(), {u"show"_s, u"1"_s, u"-o"_s, file(u"shown.csv"_s)}));
    EXPECT_EQ(shown.exitCode, 0) << shown.errorOutput.toStdString();
    EXPECT_EQ(fileBytes(file(u"shown.csv"_s)), fileBytes(file(u"converted.csv"_s)));
}

TEST_F(HistoryCliTest, ListPrintsOneRunALineOrJson)
{
    ASSERT_EQ(runCli(harvestPins(16, u"pins.pppf"_s)).exitCode, 0);
    // Quotes, a semicolon and an SQL comment mark: the phrase must come back unchanged, which it
    // would not if it were pasted into a statement instead of bound as a value.
    const QString phrase = u"cake \"x\"; --"_s;
    ASSERT_EQ(runCli({u"harvest"_s, u"search"_s, u"--site"_s, site().baseUrl(), u"--phrase"_s, phrase,
                      u"-o"_s, file(u"search"_s), u"--history"_s, db()})
                  .exitCode,
              0);
    const CliResult lines = runCli(history(db(), {u"list"_s}));
    ASSERT_EQ(lines.exitCode, 0);
    const QStringList listed = lines.output.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(listed.size(), 2);
    const QStringList newest = listed[0].split(u'\t');
    ASSERT_EQ(newest.size(), 6);
    EXPECT_EQ(newest[0], u"2"_s);
    // The start is printed in UTC to the whole second, whatever the time zone of the machine.
    EXPECT_TRUE(
        QRegularExpression(u"^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\dZ$"_s).match(newest[1]).hasMatch());
    // The phrase is put between quotation marks without escaping its own, so the field reads "cake
    // "x"; --", repins, All Time.
    EXPECT_EQ(newest.mid(2, 2), (QStringList{u"search"_s, u"\""_s + phrase + u"\", repins, All Time"_s}));
    EXPECT_EQ(newest[5], u"done"_s);

    // The kind leaves out the search run, so the one object left is the older run, with id 1.
    const CliResult json = runCli(history(db(), {u"list"_s, u"--kind"_s, u"pins"_s, u"--json"_s}));
    ASSERT_EQ(json.exitCode, 0);
    const QJsonArray runs = QJsonDocument::fromJson(json.output.toUtf8()).array();
    ASSERT_EQ(runs.size(), 1);
    const QJsonObject run = runs[0].toObject();
    // QJsonObject gives its keys sorted, so this list is alphabetical whatever the order in the
    // output. A field added to the JSON has to be added here in its sorted place.
    EXPECT_EQ(run.keys(), (QStringList{u"id"_s, u"kind"_s, u"machine"_s, u"outcome"_s, u"query"_s, u"rows"_s,
                                       u"start"_s, u"user"_s, u"watch"_s}));
    EXPECT_EQ(run[u"machine"_s].toString(), QSysInfo::machineHostName())
        << "who ran it, for a shared history";
    // The key is there with a null value, as the list of keys above shows, so a reader of the JSON
    // need not tell a missing key from an empty one.
    EXPECT_TRUE(run[u"watch"_s].isNull()) << "harvested by hand";
    EXPECT_EQ(run[u"id"_s].toInteger(), 1);
    EXPECT_EQ(run[u"kind"_s].toString(), u"pins"_s);
    EXPECT_EQ(run[u"query"_s].toString(), u"All Categories, repins, All Time"_s);
    EXPECT_EQ(run[u"rows"_s].toInteger(), 16);
    EXPECT_EQ(run[u"outcome"_s].toString(), u"done"_s);
    EXPECT_TRUE(run[u"start"_s].toString().endsWith(u'Z'));
}

// Exit status 1 means the request was well formed but the history could not meet it; 2 means the
// arguments themselves were wrong.
TEST_F(HistoryCliTest, DeleteRemovesRunsAndUnknownRunsOrWordsAreRefused)
{
    ASSERT_EQ(runCli(harvestPins(16, u"a.pppf"_s)).exitCode, 0);
    ASSERT_EQ(runCli(harvestPins(16, u"b.pppf"_s)).exitCode, 0);
    EXPECT_EQ(runCli(history(db(), {u"delete"_s, u"1"_s})).exitCode, 0);
    // The remaining run keeps its id 2; deleting does not renumber.
    EXPECT_TRUE(runCli(history(db(), {u"list"_s})).output.startsWith(u"2\t"_s));

    const CliResult unknown = runCli(history(db(), {u"show"_s, u"1"_s, u"-o"_s, file(u"x.pppf"_s)}));
    EXPECT_EQ(unknown.exitCode, 1);
    EXPECT_EQ(unknown.errorOutput.trimmed(), u"There is no run 1 in "_s + db() + u"."_s);
    EXPECT_FALSE(QFile::exists(file(u"x.pppf"_s)));
    // Run 2 exists and run 7 does not. One unknown id refuses the whole command, so run 2 must
    // still be listed afterwards.
    EXPECT_EQ(runCli(history(db(), {u"delete"_s, u"2"_s, u"7"_s})).exitCode, 1);
    EXPECT_TRUE(runCli(history(db(), {u"list"_s})).output.startsWith(u"2\t"_s)) << "nothing deleted";

    struct Usage
    {
        QStringList arguments;
        QString message;
    };
    // Run 2 is still in the history, so these refusals come from the arguments and not from a
    // missing run. Each message is only a part of the output, enough to tell one refusal from
    // another.
    for (const Usage &usage :
         {Usage{{u"delete"_s, u"two"_s}, u"a run is named by its id"_s}, Usage{{}, u"history takes one of"_s},
          Usage{{u"show"_s, u"2"_s}, u"-o is required"_s},
          Usage{{u"show"_s, u"2"_s, u"-o"_s, file(u"x.kspf"_s)}, u"another kind"_s},
          Usage{{u"list"_s, u"--kind"_s, u"pin"_s}, u"--kind takes one of"_s}}) {
        SCOPED_TRACE(usage.arguments.join(u' ').toStdString());
        const CliResult result = runCli(history(db(), usage.arguments));
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_TRUE(result.errorOutput.contains(usage.message)) << result.errorOutput.toStdString();
    }
}

// Both runs see an unchanged site, so every item is in both and nothing moves; the test is about
// the table's shape and the choice of runs, not about the size of changes.
TEST_F(HistoryCliTest, CompareWritesTheTrendTableOfTwoRunsOrOfARunAndTheOneBefore)
{
    ASSERT_EQ(runCli(harvestPins(32, u"a.pppf"_s)).exitCode, 0);
    ASSERT_EQ(runCli(harvestPins(32, u"b.pppf"_s)).exitCode, 0);
    const CliResult compared =
        runCli(history(db(), {u"compare"_s, u"2"_s, u"1"_s, u"-o"_s, file(u"trend.json"_s)}));
    ASSERT_EQ(compared.exitCode, 0) << compared.errorOutput.toStdString();
    const QJsonArray rows = QJsonDocument::fromJson(fileBytes(file(u"trend.json"_s))).array();
    // An item held by both runs makes one row, not two, so the table is as long as either run.
    ASSERT_EQ(rows.size(), sqlValue(u"SELECT row_count FROM runs WHERE id = 1"_s));
    for (const QJsonValue &row : rows) {
        EXPECT_EQ(row[u"Status"_s].toString(), u"stayed"_s);
        // The default of -1 makes a missing or non-numeric cell fail here; with the usual default
        // of 0 it would pass for "no change".
        EXPECT_EQ(row[u"Repins change"_s].toInteger(-1), 0);
        EXPECT_EQ(row[u"Rank change"_s].toInteger(-1), 0);
        EXPECT_EQ(row[u"Rank before"_s], row[u"Rank now"_s]);
    }
    // That is 25 columns: six of the item, Status, five for each of the three counts (before, now,
    // change, per day, growth %), and three for the rank (before, now, change).
    EXPECT_EQ(rows[0].toObject().keys().size(), 6 + 1 + 3 * 5 + 3) << "item columns, Status, counts, ranks";
    // In the window's order, the columns it hides at first too: Status and the rank's move, the
    // count the run sorted by, the item's texts, the other counts, the ranks.
    ASSERT_EQ(runCli(history(db(), {u"compare"_s, u"2"_s, u"1"_s, u"-o"_s, file(u"trend.csv"_s)})).exitCode,
              0);
    // Trimming takes off the carriage return left by splitting at the line feed. Splitting at
    // plain commas works because no column name holds one.
    const QStringList header =
        QString::fromUtf8(fileBytes(file(u"trend.csv"_s))).section(u'\n', 0, 0).trimmed().split(u',');
    // The 25 columns run as 2 for Status and the rank's change, 5 for Repins, 6 item texts, 10 for
    // the other two counts and 2 ranks. The first eight thus end at the first item text, and the
    // last seven are the five of Likes and the two ranks.
    EXPECT_EQ(header.mid(0, 8),
              (QStringList{u"Status"_s, u"Rank change"_s, u"Repins before"_s, u"Repins now"_s,
                           u"Repins change"_s, u"Repins per day"_s, u"Repins growth %"_s, u"Category"_s}));
    EXPECT_EQ(header.mid(header.size() - 7),
              (QStringList{u"Likes before"_s, u"Likes now"_s, u"Likes change"_s, u"Likes per day"_s,
                           u"Likes growth %"_s, u"Rank before"_s, u"Rank now"_s}));

    // For run 2 the word "previous" has to find run 1, so the file must equal the one made by
    // naming run 1.
    const CliResult previous =
        runCli(history(db(), {u"compare"_s, u"2"_s, u"previous"_s, u"-o"_s, file(u"previous.json"_s)}));
    ASSERT_EQ(previous.exitCode, 0) << previous.errorOutput.toStdString();
    EXPECT_EQ(fileBytes(file(u"previous.json"_s)), fileBytes(file(u"trend.json"_s)));
    // The command is well formed and only the earlier run is lacking, so the status is 1 and not
    // 2.
    const CliResult first =
        runCli(history(db(), {u"compare"_s, u"1"_s, u"previous"_s, u"-o"_s, file(u"x.csv"_s)}));
    EXPECT_EQ(first.exitCode, 1);
    EXPECT_EQ(first.errorOutput.trimmed(),
              u"Run 1 has no earlier run of its kind, query and Max Results that ended done in "_s + db() +
                  u"."_s);

    // This becomes run 3, the only one of another kind, for the comparison across kinds below.
    ASSERT_EQ(runCli({u"harvest"_s, u"boards"_s, u"--site"_s, site().baseUrl(), u"-o"_s, file(u"boards"_s),
                      u"--history"_s, db()})
                  .exitCode,
              0);
    const CliResult kinds = runCli(history(db(), {u"compare"_s, u"1"_s, u"3"_s, u"-o"_s, file(u"x.csv"_s)}));
    EXPECT_EQ(kinds.exitCode, 1);
    EXPECT_EQ(kinds.errorOutput.trimmed(),
              u"Only runs of one kind compare; these are of Popular Pins and of Popular Boards."_s);
    EXPECT_EQ(runCli(history(db(), {u"compare"_s, u"1"_s, u"9"_s, u"-o"_s, file(u"x.csv"_s)})).exitCode, 1);
    // Each refused comparison above was given this same name, so one look covers them all: a
    // refusal must not leave an output file behind.
    EXPECT_FALSE(QFile::exists(file(u"x.csv"_s)));
    // In turn: a project file as output, which a trend table cannot be written to; a single run
    // without the word "previous"; and no output at all.
    for (const QStringList &usage : {QStringList{u"compare"_s, u"1"_s, u"2"_s, u"-o"_s, file(u"x.pppf"_s)},
                                     QStringList{u"compare"_s, u"1"_s, u"-o"_s, file(u"x.csv"_s)},
                                     QStringList{u"compare"_s, u"1"_s, u"2"_s}}) {
        SCOPED_TRACE(usage.join(u' ').toStdString());
        EXPECT_EQ(runCli(history(db(), usage)).exitCode, 2);
    }
}

TEST_F(HistoryCliTest, TrendWritesTheTrendOverARunAndTheRunsBeforeItInEveryExportFormat)
{
    for (const QString &name : {u"a.pppf"_s, u"b.pppf"_s, u"c.pppf"_s})
        ASSERT_EQ(runCli(harvestPins(16, name)).exitCode, 0);
    // Without --runs the trend reaches back over all the earlier runs that match, here three runs
    // in all.
    const CliResult all = runCli(history(db(), {u"trend"_s, u"3"_s, u"-o"_s, file(u"trend.json"_s)}));
    ASSERT_EQ(all.exitCode, 0) << all.errorOutput.toStdString();
    const QJsonArray rows = QJsonDocument::fromJson(fileBytes(file(u"trend.json"_s))).array();
    ASSERT_EQ(rows.size(), 16);
    for (const QJsonValue &row : rows) {
        SCOPED_TRACE(row[u"Pinterest"_s].toString().toStdString());
        EXPECT_EQ(row[u"Runs listed"_s].toInteger(), 3);
        // Read with a default of -1, so a missing Last cannot agree with a First that is missing
        // too and reads as 0.
        const qint64 repins = row[u"Last"_s].toInteger(-1);
        EXPECT_EQ(row[u"First"_s].toInteger(), repins);
        // arg() fills each of the equal markers, so 7 repins give "7 7 7", one value for each of
        // the three runs.
        EXPECT_EQ(row[u"Values"_s].toString(), u"%1 %1 %1"_s.arg(repins)) << "one cell, oldest first";
        // A rate worked out from a few seconds would be meaningless, so the cell is null rather
        // than zero or a huge number.
        EXPECT_TRUE(row[u"Per day"_s].isNull()) << "runs seconds apart";
    }
    // N counts the runs before RUN; the texts lead, the figures follow, in each format.
    for (const QString &format : {u"html"_s, u"xls"_s, u"txt"_s, u"xlsx"_s, u"csv"_s}) {
        const QString output = file(u"trend."_s + format);
        const CliResult written =
            runCli(history(db(), {u"trend"_s, u"3"_s, u"--runs"_s, u"1"_s, u"-o"_s, output}));
        EXPECT_EQ(written.exitCode, 0) << format.toStdString() << written.errorOutput.toStdString();
        EXPECT_GT(QFileInfo(output).size(), 0) << format.toStdString();
    }
    // Split at the full CRLF, so the last header name carries no stray carriage return into the
    // comparison. value() gives an empty string past the end, which turns a short file into a
    // failed check instead of a crash.
    const QStringList lines = QString::fromUtf8(fileBytes(file(u"trend.csv"_s))).split(u"\r\n"_s);
    // Skips the six item columns, which lead the table; the seven names after them are the
    // figures.
    EXPECT_EQ(lines.value(0).split(u',').mid(6),
              (QStringList{u"Runs listed"_s, u"First"_s, u"Last"_s, u"Change"_s, u"Per day"_s,
                           u"Acceleration"_s, u"Values"_s}));
    // With --runs 1 the trend covers run 3 and the one before it, so Runs listed is 2 although the
    // history holds three runs.
    EXPECT_TRUE(lines.value(1).contains(u",2,"_s)) << lines.value(1).toStdString();

    const CliResult first = runCli(history(db(), {u"trend"_s, u"1"_s, u"-o"_s, file(u"x.csv"_s)}));
    EXPECT_EQ(first.exitCode, 1);
    EXPECT_EQ(first.errorOutput.trimmed(),
              u"Run 1 has no earlier run of its kind, query and Max Results that ended done in "_s + db() +
                  u'.');
    EXPECT_EQ(runCli(history(db(), {u"trend"_s, u"9"_s, u"-o"_s, file(u"x.csv"_s)})).exitCode, 1);
    EXPECT_FALSE(QFile::exists(file(u"x.csv"_s)));
    // In turn: a project file as output, a count of zero runs, a second run id that the command
    // does not take, and no output.
    for (const QStringList &usage :
         {QStringList{u"trend"_s, u"3"_s, u"-o"_s, file(u"x.pppf"_s)},
          QStringList{u"trend"_s, u"3"_s, u"--runs"_s, u"0"_s, u"-o"_s, file(u"x.csv"_s)},
          QStringList{u"trend"_s, u"3"_s, u"2"_s, u"-o"_s, file(u"x.csv"_s)},
          QStringList{u"trend"_s, u"3"_s}}) {
        SCOPED_TRACE(usage.join(u' ').toStdString());
        EXPECT_EQ(runCli(history(db(), usage)).exitCode, 2);
    }
}

TEST_F(HistoryCliTest, ChartsAreWrittenOffscreenAsSvgOrPngAndTheirMistakesRefused)
{
    ASSERT_EQ(runCli(harvestPins(32, u"a.pppf"_s)).exitCode, 0);
    ASSERT_EQ(runCli(harvestPins(32, u"b.pppf"_s)).exitCode, 0);
    // The address of the first harvested item, taken from the project file: section() counts from
    // 0, so this is the second line and its eighth field. The check below stops the test if the
    // layout changes and another field stands there.
    const QString item =
        QString::fromUtf8(fileBytes(file(u"a.pppf"_s))).section(u'\n', 1, 1).section(u'|', 7, 7);
    ASSERT_TRUE(item.startsWith(u"http"_s)) << item.toStdString();
    struct Chart
    {
        QStringList arguments;
        int exitCode;
    };
    // The names of counts are accepted in any case, as REPINS, likes and Likes show. The cases
    // with status 2 are an unknown count, an unsupported extension and an unknown chart; the one
    // with status 1 asks for a run that is not there.
    for (const Chart &chart : {
             Chart{{u"top"_s, u"2"_s, u"--by"_s, u"REPINS"_s, u"-o"_s, file(u"top.svg"_s)}, 0},
             Chart{{u"movers"_s, u"1"_s, u"2"_s, u"--by"_s, u"likes"_s, u"-o"_s, file(u"movers.png"_s)}, 0},
             Chart{{u"categories"_s, u"1"_s, u"-o"_s, file(u"categories.svg"_s)}, 0},
             Chart{{u"over-time"_s, u"2"_s, item, u"--by"_s, u"Likes"_s, u"-o"_s, file(u"time.png"_s)}, 0},
             // Without --by, as the window: the count the run sorted by, not the first count (Comments).
             Chart{{u"top"_s, u"2"_s, u"-o"_s, file(u"sorted.svg"_s)}, 0},
             Chart{{u"movers"_s, u"2"_s, u"1"_s, u"-o"_s, file(u"sorted-movers.svg"_s)}, 0},
             Chart{{u"top"_s, u"2"_s, u"--by"_s, u"Followers"_s, u"-o"_s, file(u"x.svg"_s)}, 2},
             Chart{{u"top"_s, u"2"_s, u"--by"_s, u"likes"_s, u"-o"_s, file(u"x.jpg"_s)}, 2},
             Chart{{u"pie"_s, u"2"_s, u"-o"_s, file(u"x.svg"_s)}, 2},
             Chart{{u"top"_s, u"9"_s, u"--by"_s, u"likes"_s, u"-o"_s, file(u"x.svg"_s)}, 1},
         }) {
        SCOPED_TRACE(chart.arguments.join(u' ').toStdString());
        const CliResult result = runCli(history(db(), QStringList{u"chart"_s} + chart.arguments));
        EXPECT_EQ(result.exitCode, chart.exitCode) << result.errorOutput.toStdString();
        if (chart.exitCode == 0) {
            // The output name is the last argument in each case, and this relies on it. The size
            // tells a drawn chart from an empty file or a bare frame of one.
            EXPECT_GT(QFileInfo(chart.arguments.constLast()).size(), 1000);
        }
    }
    EXPECT_FALSE(QFile::exists(file(u"x.svg"_s)));
    // The search in the bytes works only while the SVG keeps its titles as text and not as drawn
    // outlines.
    EXPECT_TRUE(fileBytes(file(u"sorted.svg"_s)).contains("Top 20 by Repins: "));
    EXPECT_TRUE(fileBytes(file(u"sorted-movers.svg"_s)).contains("Largest rises of Repins "));
}

TEST_F(HistoryCliTest, QtsNotesOnTheOffscreenPlatformAndItsRuntimeFolderStayOffStderr)
{
    ASSERT_EQ(runCli(harvestPins(16, u"a.pppf"_s)).exitCode, 0);
    // As a user's terminal or a timer starts the programs: no runtime folder, no platform chosen.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Taken out of the copy given to the program, because the shell or test runner that started
    // this process may have set them and so hidden the notes.
    environment.remove(u"XDG_RUNTIME_DIR"_s);
    environment.remove(u"QT_QPA_PLATFORM"_s);
    struct Run
    {
        QStringList arguments;
        int exitCode;
        QString errorOutput; // the program's own messages still reach stderr
    };
    // The whole error output is compared, final line break included, so a single extra line from
    // Qt fails the case. The show commands are here beside the charts to hold them to the same
    // rule.
    for (const Run &run : {
             Run{{u"chart"_s, u"top"_s, u"1"_s, u"-o"_s, file(u"top.png"_s)}, 0, {}},
             Run{{u"chart"_s, u"top"_s, u"9"_s, u"-o"_s, file(u"x.svg"_s)},
                 1,
                 u"There is no run 9 in "_s + db() + u".\n"_s},
             Run{{u"show"_s, u"1"_s, u"-o"_s, file(u"rows.csv"_s)}, 0, {}},
             Run{{u"show"_s, u"9"_s, u"-o"_s, file(u"rows.csv"_s)},
                 1,
                 u"There is no run 9 in "_s + db() + u".\n"_s},
         }) {
        SCOPED_TRACE(run.arguments.join(u' ').toStdString());
        // The start and the finish are called apart, rather than through runCli, so that the
        // environment can be set on the process before it starts.
        QProcess process;
        process.setProcessEnvironment(environment);
        startCli(process, history(db(), run.arguments));
        const CliResult result = finishCli(process);
        EXPECT_EQ(result.exitCode, run.exitCode);
        EXPECT_EQ(result.errorOutput, run.errorOutput);
    }
}

TEST_F(HistoryCliTest, ShowWritesEveryStoredRowOrNamesTheRunRankAndColumnOfOneItCannot)
{
    ASSERT_EQ(runCli(harvestPins(48, u"a.pppf"_s)).exitCode, 0);
    ASSERT_EQ(runCli(harvestPins(48, u"b.pppf"_s)).exitCode, 0);
    // Ranks 10,000 and more apart: every row comes out all the same, in order.
    ASSERT_EQ(
        sqlValue(u"UPDATE observations SET rank = rank + 30000 WHERE run_id = 1 AND rank > 20 RETURNING 1"_s),
        1);
    // Ranks 1 to 20 stay and 21 becomes 30021. The project file must still equal the first one:
    // the rank decides the order of the rows, and its value does not reach the file.
    const CliResult gapped = runCli(history(db(), {u"show"_s, u"1"_s, u"-o"_s, file(u"shown.pppf"_s)}));
    EXPECT_EQ(gapped.exitCode, 0) << gapped.errorOutput.toStdString();
    EXPECT_EQ(fileBytes(file(u"shown.pppf"_s)), fileBytes(file(u"a.pppf"_s)));

    // Damages one row, the former rank 22. The counts are stored as a JSON array with Comments
    // first, so 1.5 lands in that column. The returned 1 proves that a row was there to change.
    ASSERT_EQ(
        sqlValue(
            u"UPDATE observations SET counts = '[1.5,2,3]' WHERE run_id = 1 AND rank = 30022 RETURNING 1"_s),
        1);
    const QString message = db() + u", run 1, rank 30022: \"1.5\" in column \"Comments\" is not a number."_s;
    // The chart is drawn by likes, yet it must refuse the row for its Comments: a damaged count is
    // reported even when the command would not use it.
    for (const QStringList &arguments :
         {QStringList{u"show"_s, u"1"_s, u"-o"_s, file(u"damaged.csv"_s)},
          QStringList{u"compare"_s, u"1"_s, u"2"_s, u"-o"_s, file(u"damaged.csv"_s)},
          QStringList{u"chart"_s, u"top"_s, u"1"_s, u"--by"_s, u"likes"_s, u"-o"_s,
                      file(u"damaged.svg"_s)}}) {
        SCOPED_TRACE(arguments.join(u' ').toStdString());
        const CliResult damaged = runCli(history(db(), arguments));
        EXPECT_EQ(damaged.exitCode, 1);
        // Only the last line is compared, since the chart's program may print other notes before
        // its own message.
        EXPECT_EQ(damaged.errorOutput.trimmed().section(u'\n', -1), message);
    }
    // The damaged row lies in the middle of the run, so this also shows that no output with just
    // the rows before it is left behind.
    EXPECT_FALSE(QFile::exists(file(u"damaged.csv"_s)));
    EXPECT_FALSE(QFile::exists(file(u"damaged.svg"_s)));
}

TEST_F(HistoryCliTest, ReadingAndChangingCommandsMakeNoHistory)
{
    // The folder is missing as well as the file, so a command that made either one would be caught
    // by the check for the folder after the loop.
    const QString missing = file(u"nowhere/history.sqlite"_s);
    struct Command
    {
        QStringList arguments;
        int exitCode;
    };
    // Puts --db right after the command's name and before the subcommand, the order in which the
    // other tests give it.
    const auto database = [&missing](const QString &command, const QStringList &arguments) {
        return QStringList{command, u"--db"_s, missing} + arguments;
    };
    for (const Command &command :
         {Command{database(u"history"_s, {u"list"_s}), 1},
          Command{database(u"history"_s, {u"show"_s, u"1"_s, u"-o"_s, file(u"shown.pppf"_s)}), 1},
          Command{database(u"history"_s, {u"compare"_s, u"1"_s, u"2"_s, u"-o"_s, file(u"trend.csv"_s)}), 1},
          Command{database(u"history"_s, {u"chart"_s, u"top"_s, u"1"_s, u"--by"_s, u"repins"_s, u"-o"_s,
                                          file(u"top.svg"_s)}),
                  1},
          Command{database(u"history"_s, {u"delete"_s, u"1"_s}), 1},
          Command{{u"pictures"_s, u"--db"_s, missing, u"--run"_s, u"1"_s, u"-o"_s, file(u"pictures"_s)}, 1},
          Command{database(u"history"_s, {u"prune"_s, u"--keep-runs"_s, u"1"_s}), 1},
          Command{database(u"history"_s, {u"prune"_s, u"--older-than"_s, u"7"_s, u"--dry-run"_s}), 1},
          Command{database(u"watch"_s, {u"list"_s}), 1},
          Command{database(u"watch"_s, {u"remove"_s, u"art"_s}), 1},
          Command{database(u"watch"_s, {u"run"_s, u"art"_s}), 1},
          // The daily timer's run before any watch was added: nothing is due.
          Command{database(u"watch"_s, {u"run"_s, u"--due"_s}), 0},
          // Usage errors come before the history is looked at.
          Command{database(u"history"_s, {u"show"_s, u"1"_s}), 2},
          Command{database(u"watch"_s, {u"run"_s}), 2}}) {
        SCOPED_TRACE(command.arguments.join(u' ').toStdString());
        const CliResult result = runCli(command.arguments);
        EXPECT_EQ(result.exitCode, command.exitCode) << result.errorOutput.toStdString();
        // The chart's program may hear from Qt about its display first.
        if (command.exitCode != 2) {
            // Only the last line counts. The due run ends with status 0 and must say nothing,
            // hence the empty string.
            EXPECT_EQ(result.errorOutput.trimmed().section(u'\n', -1),
                      command.exitCode == 1 ? u"No history at "_s + missing : QString());
        }
    }
    EXPECT_FALSE(QFileInfo::exists(file(u"nowhere"_s)));

    // A file without the history's tables holds no run and no watch, and stays as it was.
    const QString empty = file(u"empty.sqlite"_s);
    // Opening for writing makes a file of zero bytes, and the temporary closes it at once. SQLite
    // takes such a file for an empty database, so the commands below meet missing tables and not a
    // file they cannot read.
    QFile(empty).open(QIODevice::WriteOnly);
    const QString emptyShown = u"There is no run 1 in "_s + empty + u"."_s;
    for (const Command &command :
         {Command{{u"history"_s, u"--db"_s, empty, u"list"_s}, 0},
          Command{{u"history"_s, u"--db"_s, empty, u"show"_s, u"1"_s, u"-o"_s, file(u"shown.pppf"_s)}, 1},
          Command{{u"watch"_s, u"--db"_s, empty, u"list"_s, u"--json"_s}, 0},
          Command{{u"watch"_s, u"--db"_s, empty, u"run"_s, u"--due"_s}, 0}}) {
        SCOPED_TRACE(command.arguments.join(u' ').toStdString());
        const CliResult result = runCli(command.arguments);
        EXPECT_EQ(result.exitCode, command.exitCode) << result.errorOutput.toStdString();
        // Of these commands only show asks for a particular run, so it alone fails; the lists and
        // the due run find nothing and succeed in silence.
        EXPECT_EQ(result.errorOutput.trimmed(), command.exitCode == 1 ? emptyShown : QString());
        // An empty JSON list is an opening and a closing bracket on two lines, and the plain list
        // prints nothing at all.
        EXPECT_TRUE(result.output.trimmed().isEmpty() || result.output.trimmed() == u"[\n]"_s)
            << result.output.toStdString();
    }
    // Creating the tables or setting a schema version would make the file grow, so zero bytes
    // shows that the readers wrote nothing.
    EXPECT_EQ(QFileInfo(empty).size(), 0);
    EXPECT_FALSE(QFile::exists(file(u"shown.pppf"_s)));
}

// The history's folder mounted read-only for the one program, as a shared or backed-up history may
// be: "$1" is what is mounted read-only in place, the rest the program and its arguments.
const QString ReadOnlyMount =
    u"mount --bind \"$1\" \"$1\" && mount -o remount,bind,ro \"$1\" && shift && exec \"$@\""_s;

// Runs the program in a user namespace, where the caller counts as root and may mount, and in a
// mount namespace of its own, so the read-only mount is seen by this program alone and is gone
// when it ends.
CliResult runOnReadOnlyMount(const QString &mounted, const QStringList &arguments)
{
    QProcess process;
    // After the script, the second "sh" becomes $0 and the mounted path $1; shift then leaves the
    // program and its arguments in "$@". exec puts the program in the shell's place, so the exit
    // status and output read by finishCli are the program's own.
    process.start(u"unshare"_s,
                  QStringList{u"--map-root-user"_s, u"--mount"_s, u"sh"_s, u"-c"_s, ReadOnlyMount, u"sh"_s,
                              mounted, QStringLiteral(VANTOREL_CLI_PATH)} +
                      arguments);
    EXPECT_TRUE(process.waitForStarted());
    return finishCli(process);
}

TEST_F(HistoryCliTest, AHistoryThatCannotBeWrittenIsListedShownAndComparedAsItIs)
{
    // Tries the same namespaces with a harmless command first. A system that forbids them, or has
    // no unshare, gives a status other than 0, and the test is skipped instead of failing.
    if (QProcess::execute(u"unshare"_s, {u"--map-root-user"_s, u"--mount"_s, u"true"_s}) != 0)
        GTEST_SKIP() << "no user namespace here to mount a read-only file system in";
    ASSERT_EQ(runCli(harvestPins(32, u"a.pppf"_s)).exitCode, 0);
    ASSERT_EQ(runCli(harvestPins(32, u"b.pppf"_s)).exitCode, 0);
    // A run whose program died long ago, which a program that can write marks interrupted.
    ASSERT_EQ(
        sqlValue(u"INSERT INTO runs (kind, query, category, sort, period, phrase, max_results, site, "
                 "parallel, started, alive, outcome) SELECT kind, query, category, sort, period, phrase, "
                 "max_results, site, parallel, '2020-01-01T00:00:00.000Z', '2020-01-01T00:00:00.000Z', "
                 "'running' FROM runs WHERE id = 1 RETURNING id"_s),
        3);
    // Taken after the stale run is put in, so the comparison at the end of each pass covers all
    // that the read-only commands could have changed.
    const QByteArray before = fileBytes(db());
    // The folder on a read-only file system, then the file alone, in a folder that can be written.
    for (const QString &mounted : {m_dir.path(), db()}) {
        SCOPED_TRACE(mounted.toStdString());
        const CliResult listed = runOnReadOnlyMount(mounted, history(db(), {u"list"_s}));
        ASSERT_EQ(listed.exitCode, 0) << listed.errorOutput.toStdString();
        const QStringList lines = listed.output.split(u'\n', Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), 3);
        // The stale run has the highest id but stands last, because the list goes by start time
        // and its start is in 2020. It still reads "running", since marking it interrupted would
        // need a write.
        EXPECT_TRUE(lines.constLast().endsWith(u"\trunning"_s)) << lines.constLast().toStdString();
        // Written outside the test's folder, which is read-only in the first pass. The folder's
        // own unique name is part of the file's, so tests running side by side do not meet in the
        // shared temporary folder.
        const QString out = QDir::temp().filePath(QFileInfo(m_dir.path()).fileName() + u"-shown.pppf"_s);
        const CliResult shown = runOnReadOnlyMount(mounted, history(db(), {u"show"_s, u"1"_s, u"-o"_s, out}));
        EXPECT_EQ(shown.exitCode, 0) << shown.errorOutput.toStdString();
        EXPECT_EQ(fileBytes(out), fileBytes(file(u"a.pppf"_s)));
        QFile::remove(out);
        const QString trend = QDir::temp().filePath(QFileInfo(m_dir.path()).fileName() + u"-trend.csv"_s);
        const CliResult compared =
            runOnReadOnlyMount(mounted, history(db(), {u"compare"_s, u"1"_s, u"2"_s, u"-o"_s, trend}));
        EXPECT_EQ(compared.exitCode, 0) << compared.errorOutput.toStdString();
        // A header alone would be one line; more than 20 means that the compared rows are there
        // too.
        EXPECT_GT(fileBytes(trend).count('\n'), 20);
        QFile::remove(trend);
        // Opening, listing, showing and comparing must leave the file the same to the byte.
        EXPECT_EQ(fileBytes(db()), before);
    }
    // The same list run without the mount can write, so now the stale run is marked. This proves
    // that the "running" above came from the mount and not from a run the program failed to
    // recognise as dead.
    const CliResult writable = runCli(history(db(), {u"list"_s}));
    EXPECT_TRUE(writable.output.split(u'\n', Qt::SkipEmptyParts).constLast().endsWith(u"\tinterrupted"_s))
        << writable.output.toStdString();
}

TEST_F(HistoryCliTest, ItemsOverTimeThatNoRunOfTheQueryHoldsAreNamed)
{
    ASSERT_EQ(runCli(harvestPins(32, u"a.pppf"_s)).exitCode, 0);
    const QString held =
        QString::fromUtf8(fileBytes(file(u"a.pppf"_s))).section(u'\n', 1, 1).section(u'|', 7, 7);
    ASSERT_TRUE(held.startsWith(u"http"_s)) << held.toStdString();
    // Well formed as an address but in no run, so the refusal has to name this one and not the
    // held item given before it.
    const QString nowhere = u"https://www.pinterest.com/pin/0/"_s;
    const CliResult result = runCli(history(db(), {u"chart"_s, u"over-time"_s, u"1"_s, held, nowhere,
                                                   u"--by"_s, u"likes"_s, u"-o"_s, file(u"time.png"_s)}));
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.errorOutput.trimmed().section(u'\n', -1),
              u"No run of the kind and query of run 1 in "_s + db() + u" holds "_s + nowhere + u'.');
    // One unknown item refuses the whole chart; it is not drawn with the items that were found.
    EXPECT_FALSE(QFile::exists(file(u"time.png"_s)));
}

// One way for the recording of a harvest to fail. The cases at the end of the suite's definition
// fill it in, and the parameterised test runs the same checks on each.
struct FailingHistory
{
    // Becomes the last part of the test's name, so it must be unique and made of characters
    // GoogleTest allows there.
    const char *name;
    // Readies the history file in the folder to fail and gives its name; the handle holds what
    // keeps it failing.
    std::function<std::pair<QString, std::shared_ptr<void>>(const QString &folder)> prepare;
    // Text the warning must contain. An empty one is contained in any output, so such a case
    // checks only the warning's fixed beginning.
    QString reason;
    // Handed to runCli with the arguments; empty where the state of the file or its path is enough
    // to make the recording fail.
    std::function<void()> childSetup;
};

// GoogleTest finds this by its parameter type and prints the name for a failing case instead of
// the bytes of the struct.
void PrintTo(const FailingHistory &failing, std::ostream *os)
{
    *os << failing.name;
}

// The file is closed when the function returns, so the bytes are on hand before the program is
// started.
void writeBytes(const QString &fileName, const QByteArray &bytes)
{
    QFile file(fileName);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Adds the parameter to the fixture, so the failing cases use the same site, folder and argument
// helpers as the other tests.
class HistoryFailureTest : public HistoryCliTest, public ::testing::WithParamInterface<FailingHistory>
{
};

// A history that fails must not cost the user the harvest: the output file is complete, and status
// 4 tells this apart from success and from a failed harvest.
TEST_P(HistoryFailureTest, TheRowsAreWrittenAllTheSameWithOneWarningAndStatus4)
{
    const FailingHistory &failing = GetParam();
    // The handle is not read again but has to live to the end of the test. In the locked case,
    // dropping it would close the other connection and release the lock before the harvest ran.
    const auto [database, holding] = failing.prepare(m_dir.path());
    const CliResult result = runCli(harvestPins(48, u"rows.pppf"_s, database), failing.childSetup);
    EXPECT_EQ(result.exitCode, 4) << result.errorOutput.toStdString();
    // Exactly one: a harvest records in batches, and a warning for each failed batch would show up
    // here as a higher count.
    EXPECT_EQ(result.errorOutput.count(u"Cannot record this harvest in "_s + database + u": "_s), 1)
        << result.errorOutput.toStdString();
    EXPECT_TRUE(result.errorOutput.contains(failing.reason)) << result.errorOutput.toStdString();
    HarvestQuery query;
    query.totItems = 48;
    // The expected number of rows is worked out from the site's own data, independently of the
    // program, and the file must have as many line breaks.
    const qsizetype harvested = ExpectedRows(site().world(), site().baseUrl()).forQuery(query).rows.size();
    EXPECT_EQ(fileBytes(file(u"rows.pppf"_s)).count("\r\n"), harvested);

    // With a connection failure as well, that failure decides the status.
    site().setDroppedConnection(u"/popular_pins.aspx"_s);
    // The history still fails in this second harvest, yet the status is 1 and not 4.
    EXPECT_EQ(runCli(harvestPins(16, u"none.pppf"_s, database), failing.childSetup).exitCode, 1);
}

QString inFolder(const QString &folder)
{
    return folder + u"/history.sqlite"_s;
}

// For failures that lie in the file or the path itself and last without anything being kept open.
std::pair<QString, std::shared_ptr<void>> nothingHeld(const QString &db)
{
    return {db, nullptr};
}

// Another program's write lock, held past the five-second busy time-out.
std::pair<QString, std::shared_ptr<void>> lockedBySomeoneElse(const QString &folder)
{
    const QString db = inFolder(folder);
    // Makes a sound history first, so that the lock is the only thing wrong with it.
    EXPECT_NE(HistoryParts::open(db), nullptr);
    // On the heap because it must outlive this function; the shared pointer returned below takes
    // ownership.
    auto *connection = new QSqlDatabase(QSqlDatabase::addDatabase(u"QSQLITE"_s, u"holder"_s));
    connection->setDatabaseName(db);
    EXPECT_TRUE(connection->open());
    // Takes the lock at once instead of at the first write. No commit follows, so it is held until
    // the connection goes away.
    EXPECT_TRUE(QSqlQuery(u"BEGIN EXCLUSIVE"_s, *connection).isActive());
    // The order matters: the connection object goes first, then its name is removed, as Qt expects
    // no user of a connection to be left at that point.
    return {db, std::shared_ptr<void>(connection, [](void *held) {
                delete static_cast<QSqlDatabase *>(held);
                QSqlDatabase::removeDatabase(u"holder"_s);
            })};
}

// A history whose schema version no program wrote.
std::pair<QString, std::shared_ptr<void>> negativeSchemaVersion(const QString &folder)
{
    const QString db = inFolder(folder);
    EXPECT_NE(HistoryParts::open(db), nullptr);
    {
        // Scoped so that the connection is closed and no longer in use before its name is removed
        // and the program opens the file.
        QSqlDatabase connection = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"damage"_s);
        connection.setDatabaseName(db);
        EXPECT_TRUE(connection.open());
        EXPECT_TRUE(QSqlQuery(u"PRAGMA user_version = -1"_s, connection).isActive());
    }
    QSqlDatabase::removeDatabase(u"damage"_s);
    return nothingHeld(db);
}

// Shared by the harvest's failing case and the test of the reading commands, which must give the
// same reason.
const QString NegativeVersion = u"its schema version is -1, which no version of Vantorel writes"_s;

// A harvest goes on without its history, but a command that has nothing else to read stops with
// status 1 and this single message.
TEST_F(HistoryCliTest, ASchemaVersionNoProgramWroteIsRefusedWithItsReason)
{
    // Only the path is taken; the handle is null here, so nothing is lost by dropping it.
    const QString database = negativeSchemaVersion(m_dir.path()).first;
    for (const QStringList &arguments :
         {history(database, {u"list"_s}), QStringList{u"watch"_s, u"--db"_s, database, u"list"_s}}) {
        const CliResult result = runCli(arguments);
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.errorOutput.trimmed(), u"Cannot use "_s + database + u": "_s + NegativeVersion);
    }
}

// Each entry gives the name, the preparation, the expected reason and the setup, in the order of
// the struct's members. A new way to fail needs only another entry.
INSTANTIATE_TEST_SUITE_P(
    Cases, HistoryFailureTest,
    ::testing::Values(FailingHistory{"NotADatabase",
                                     [](const QString &folder) {
                                         // The file is not empty, so SQLite looks for its header
                                         // at the start and finds none, unlike a file of zero
                                         // bytes, which would pass for a new database.
                                         writeBytes(inFolder(folder), QByteArray(4096, '#'));
                                         return nothingHeld(inFolder(folder));
                                     },
                                     u"file is not a database"_s,
                                     {}},
                      FailingHistory{"NewerSchema",
                                     [](const QString &folder) {
                                         const QString db = inFolder(folder);
                                         EXPECT_NE(HistoryParts::open(db), nullptr);
                                         QSqlDatabase connection =
                                             QSqlDatabase::addDatabase(u"QSQLITE"_s, u"newer"_s);
                                         connection.setDatabaseName(db);
                                         connection.open();
                                         QSqlQuery(u"PRAGMA user_version = 99"_s, connection);
                                         connection.close();
                                         // Lets go of the connection before its name is removed,
                                         // which the other helpers do with an inner block.
                                         connection = QSqlDatabase();
                                         QSqlDatabase::removeDatabase(u"newer"_s);
                                         return nothingHeld(db);
                                     },
                                     u"it was written by a newer version of Vantorel"_s,
                                     {}},
                      FailingHistory{"PathThroughAFile",
                                     [](const QString &folder) {
                                         // No one can make a folder of a file, root included.
                                         writeBytes(folder + u"/blocker"_s, "a file, not a folder");
                                         // The history's parent would have to be the file just
                                         // written, so neither the folder nor the database can be
                                         // created.
                                         return nothingHeld(folder + u"/blocker/history.sqlite"_s);
                                     },
                                     QString(),
                                     {}},
                      FailingHistory{"Locked", lockedBySomeoneElse, u"database is locked"_s, {}},
                      FailingHistory{"NegativeSchemaVersion", negativeSchemaVersion, NegativeVersion, {}},
                      FailingHistory{"DiskFull",
                                     [](const QString &folder) { return nothingHeld(inFolder(folder)); },
                                     QString(),
                                     [] {
                                         // Room for the rows' file, not for the history beside it.
                                         const rlimit limit{24 * 1024, 24 * 1024};
                                         ::setrlimit(RLIMIT_FSIZE, &limit);
                                         // The limit holds for each file, at 24,576 bytes. By
                                         // default, writing past it ends the process with this
                                         // signal; resetting it keeps an inherited "ignore" from
                                         // hiding that. To leave with status 4 the program must
                                         // deal with the signal itself.
                                         std::signal(SIGXFSZ, SIG_DFL);
                                     }}),
    [](const ::testing::TestParamInfo<FailingHistory> &testCase) {
        return std::string(testCase.param.name);
    });

TEST_F(HistoryCliTest, AKilledHarvestKeepsItsCommittedRowsAndIsMarkedInterrupted)
{
    // The delay on the site and the single connection below stretch the harvest, so that the kill
    // falls between its first batch and its end.
    site().setLatency(30);
    QProcess process;
    startCli(process, harvestPins(320, u"killed.pppf"_s) + QStringList{u"--parallel"_s, u"1"_s});
    // Killed once a batch is in.
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return sqlValue(u"SELECT COUNT(*) FROM observations"_s) > 0; }, 60000));
    ::kill(pid_t(process.processId()), SIGKILL);
    // Waits until the process is really gone, so that its hold on the database has ended before
    // the file is examined.
    process.waitForFinished();

    // The name set on this temporary stays with the registered connection, which
    // QSqlDatabase::database() then looks up and opens. The block after it frees the connection
    // before its name is removed.
    QSqlDatabase::addDatabase(u"QSQLITE"_s, u"check"_s).setDatabaseName(db());
    {
        QSqlDatabase connection = QSqlDatabase::database(u"check"_s);
        // This is read through a new connection, so SQLite first recovers from whatever journal
        // the killed program left and then checks the result.
        QSqlQuery integrity(u"PRAGMA integrity_check"_s, connection);
        ASSERT_TRUE(integrity.next());
        EXPECT_EQ(integrity.value(0).toString(), u"ok"_s);
    }
    QSqlDatabase::removeDatabase(u"check"_s);

    // A clock set one second past the permitted silence makes the run count as dead at once,
    // without the test waiting out that time.
    const QDateTime later =
        QDateTime::currentDateTimeUtc().addMSecs(HistoryConnection::SilenceBeforeInterruptedMs + 1000);
    const auto history = HistoryParts::open(db(), [later] { return later; });
    ASSERT_NE(history, nullptr);
    const RunSummary run = history->reader.runs()->at(0);
    EXPECT_EQ(run.state, RunState::Interrupted);
    // 1000 is more than the 320 rows asked for, so the limit cannot cut the result short.
    const QList<QStringList> rows = history->reader.rows(run, 1, 1000).value().rows;
    // The killed program had no chance to write a final total, so the summary's number must match
    // the rows that were really committed.
    EXPECT_EQ(run.rows, rows.size());
    EXPECT_GT(rows.size(), 0);
    HarvestQuery query;
    query.totItems = 320;
    // What was kept must be an unbroken beginning of the full result: with 100 rows stored, they
    // are the first 100 expected, in order and without gaps.
    EXPECT_EQ(rows, ExpectedRows(site().world(), site().baseUrl()).forQuery(query).rows.mid(0, rows.size()));
}

} // namespace
