// vantorel-cli run as a program against the demonstration site of this process.
#include "CliRun.h"
#include "CliSiteTest.h"
#include "ExpectedRows.h"
#include "FaultInjectingDemoSite.h"
#include "PageFetcher.h"
#include "ProjectFileWriter.h"
#include "ResultTable.h"

#include <QBuffer>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QString ConnectionMessage =
    u"There was an error connecting to the internet. Please check your connection and try again."_s;

// The bytes saving a table of these rows writes.
QByteArray projectFile(TableKind kind, const QList<QStringList> &rows)
{
    ResultTable table(kind);
    for (const QStringList &row : rows)
        table.appendRow(row);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    ProjectFileWriter::write(table, buffer);
    return buffer.data();
}

class CliTest : public CliSiteTest
{
protected:
    static QStringList requestsTo(const QString &prefix)
    {
        QStringList matching;
        for (const QString &target : site().requestLog()) {
            if (target.startsWith(prefix))
                matching.append(target);
        }
        return matching;
    }
};

TEST_F(CliTest, HarvestWritesTheRowsAsProjectFileLinesAndPrintsPageLines)
{
    const CliResult result = runCli({u"harvest"_s, u"pins"_s, u"--site"_s, site().baseUrl() + u'/',
                                     u"--max"_s, u"48"_s, u"-o"_s, file(u"popular"_s)});
    EXPECT_EQ(result.exitCode, 0) << result.errorOutput.toStdString();

    HarvestQuery query;
    query.totItems = 48;
    const ExpectedRun want = ExpectedRows(site().world(), site().baseUrl()).forQuery(query);
    EXPECT_EQ(fileBytes(file(u"popular.pppf"_s)), projectFile(TableKind::PopularPins, want.rows));
    EXPECT_TRUE(result.errorOutput.contains(u"Page 1 of 3\nPage 2 of 3\nPage 3 of 3\n"_s))
        << result.errorOutput.toStdString();
}

TEST_F(CliTest, HarvestWritesTheFormatThatItsOutputsExtensionNames)
{
    for (const auto &[output, start] : {std::pair{u"pins.csv"_s, QByteArray("\xEF\xBB\xBF"
                                                                            "Category,User,Description")},
                                        std::pair{u"pins.PPPF"_s, QByteArray("\xEF\xBB\xBF")},
                                        std::pair{u"pins.xlsx"_s, QByteArray("PK\x03\x04")}}) {
        SCOPED_TRACE(output.toStdString());
        const CliResult result =
            runCli({u"harvest"_s, u"pins"_s, u"--site"_s, site().baseUrl(), u"-o"_s, file(output)});
        EXPECT_EQ(result.exitCode, 0) << result.errorOutput.toStdString();
        EXPECT_TRUE(fileBytes(file(output)).startsWith(start))
            << fileBytes(file(output)).left(40).toStdString();
    }
    EXPECT_FALSE(QFile::exists(file(u"pins.pppf"_s)));
}

TEST_F(CliTest, HarvestThatCannotWriteItsOutputEndsBeforeTheFirstRequest)
{
    const QString output = file(u"no/such/folder/pins.pppf"_s);
    const CliResult result =
        runCli({u"harvest"_s, u"pins"_s, u"--site"_s, site().baseUrl(), u"-o"_s, output});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.errorOutput.contains(QDir::toNativeSeparators(output)))
        << result.errorOutput.toStdString();
    EXPECT_TRUE(site().requestLog().isEmpty());
}

// An output that names nothing, a folder or a device is a usage error of every command that writes
// one: none is written, and none gets the kind's extension.
TEST_F(CliTest, AnOutputThatIsNoFileIsAUsageErrorAndGetsNoExtension)
{
    ASSERT_EQ(runCli({u"harvest"_s, u"pins"_s, u"--site"_s, site().baseUrl(), u"-o"_s, file(u"in.pppf"_s)})
                  .exitCode,
              0);
    ASSERT_TRUE(QDir(m_dir.path()).mkpath(u"folder"_s));
    const qsizetype requests = site().requestLog().size();
    struct NoFile
    {
        QString output;
        QString message;
    };
    for (const NoFile &noFile :
         {NoFile{QString(), u"takes the name of a file to write; it names none"_s},
          NoFile{m_dir.path() + u"/."_s, u"is a folder"_s}, NoFile{m_dir.path() + u'/', u"is a folder"_s},
          NoFile{file(u"folder"_s), u"is a folder"_s}, NoFile{file(u"nowhere/"_s), u"is a folder"_s},
          NoFile{u"/dev/full"_s, u"is no file but a device or the like"_s}}) {
        for (const QStringList &command :
             {QStringList{u"harvest"_s, u"pins"_s, u"--site"_s, site().baseUrl(), u"-o"_s, noFile.output},
              QStringList{u"convert"_s, file(u"in.pppf"_s), noFile.output},
              QStringList{u"preview"_s, file(u"in.pppf"_s), u"-o"_s, noFile.output},
              QStringList{u"history"_s, u"--db"_s, file(u"h.sqlite"_s), u"show"_s, u"1"_s, u"-o"_s,
                          noFile.output},
              QStringList{u"history"_s, u"--db"_s, file(u"h.sqlite"_s), u"compare"_s, u"1"_s, u"2"_s, u"-o"_s,
                          noFile.output},
              QStringList{u"history"_s, u"--db"_s, file(u"h.sqlite"_s), u"chart"_s, u"top"_s, u"1"_s,
                          u"--by"_s, u"repins"_s, u"-o"_s, noFile.output}}) {
            SCOPED_TRACE(command.join(u' ').toStdString());
            const CliResult result = runCli(command);
            EXPECT_EQ(result.exitCode, 2);
            EXPECT_TRUE(result.errorOutput.contains(noFile.message)) << result.errorOutput.toStdString();
        }
    }
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{u"folder"_s, u"in.pppf"_s}));
    EXPECT_TRUE(QDir(file(u"folder"_s)).isEmpty());
    EXPECT_FALSE(QFile::exists(u"/dev/full.pppf"_s));
    EXPECT_EQ(site().requestLog().size(), requests) << "no harvest asked the site for anything";
}

TEST_F(CliTest, ParallelRequestsWriteTheSameRowsAndPrintTheWaitsForTheSite)
{
    site().setJitter(10);
    site().setThrottle(u"/pin/"_s, 429, u"1"_s, 1);
    const CliResult result =
        runCli({u"harvest"_s, u"pins"_s, u"--site"_s, site().baseUrl(), u"--max"_s, u"48"_s, u"--parallel"_s,
                u"8"_s, u"--delay-ms"_s, u"2"_s, u"-o"_s, file(u"fast"_s)});
    site().setJitter(0);
    EXPECT_EQ(result.exitCode, 0) << result.errorOutput.toStdString();
    HarvestQuery query;
    query.totItems = 48;
    const ExpectedRun want = ExpectedRows(site().world(), site().baseUrl()).forQuery(query);
    EXPECT_EQ(fileBytes(file(u"fast.pppf"_s)), projectFile(TableKind::PopularPins, want.rows));
    EXPECT_LE(site().mostRequestsInFlight(), 8);
    // The first detail page is the one the run waits for: its wait is shown.
    EXPECT_TRUE(result.errorOutput.contains(u"Waiting for the site (1 s) ...\n"_s))
        << result.errorOutput.toStdString();
}

struct OptionsCase
{
    const char *name;
    QStringList options;
    QString firstListTarget;
    QString outputName;
};

void PrintTo(const OptionsCase &c, std::ostream *out)
{
    PrintTo(c.options, out);
}

class CliOptionsTest : public CliTest, public ::testing::WithParamInterface<OptionsCase>
{
};

TEST_P(CliOptionsTest, OptionsBecomeTheWindowsQueryValues)
{
    for (const QString &detail : {u"/pin/"_s, u"/board/"_s, u"/pinner/"_s})
        site().setEmptyBody(detail);
    const OptionsCase &c = GetParam();
    const CliResult result =
        runCli(c.options + QStringList{u"--site"_s, site().baseUrl(), u"-o"_s, file(u"result"_s)});
    EXPECT_EQ(result.exitCode, 0) << result.errorOutput.toStdString();
    ASSERT_FALSE(site().requestLog().isEmpty());
    EXPECT_EQ(site().requestLog().first(), c.firstListTarget);
    EXPECT_TRUE(QFile::exists(file(c.outputName)));
}

INSTANTIATE_TEST_SUITE_P(
    CommandLines, CliOptionsTest,
    ::testing::Values(OptionsCase{"PinsDefaults",
                                  {u"harvest"_s, u"pins"_s},
                                  u"/popular_pins.aspx?p=1&by=repins&t=0&cat="_s,
                                  u"result.pppf"_s},
                      OptionsCase{"PinsCategoryIgnoresCaseAndTrailingSpaces",
                                  {u"harvest"_s, u"pins"_s, u"--category"_s, u"cars & MOTORCYCLES"_s,
                                   u"--by"_s, u"likes"_s, u"--period=Last 7 Days"_s},
                                  u"/popular_pins.aspx?p=1&by=likes&t=7&cat=Cars%20%26%20Motorcycles"_s +
                                      u"%20"_s.repeated(11),
                                  u"result.pppf"_s},
                      OptionsCase{
                          "BoardsCategoryAndPins",
                          {u"harvest"_s, u"boards"_s, u"--category"_s, u"animals"_s, u"--by"_s, u"pins"_s},
                          u"/popular_boards.aspx?p=1&by=pin&cat=Animals"_s + u"%20"_s.repeated(21),
                          u"result.pbpf"_s},
                      OptionsCase{"PinnersByBoards",
                                  {u"harvest"_s, u"pinners"_s, u"--by"_s, u"boards"_s},
                                  u"/popular_pinners.aspx?p=1&by=boards"_s,
                                  u"result.tppf"_s},
                      OptionsCase{"SearchPhrasePeriodAndSort",
                                  {u"harvest"_s, u"search"_s, u"--phrase"_s, u"chocolate cake"_s, u"--by"_s,
                                   u"date"_s, u"--period"_s, u"Last 30 Days"_s},
                                  u"/search.aspx?q=chocolate%20cake&p=1&by=date&t=30"_s,
                                  u"result.kspf"_s}),
    [](const ::testing::TestParamInfo<OptionsCase> &testCase) { return std::string(testCase.param.name); });

TEST_F(CliTest, MaxTakesAnyWholeNumberFrom16AndReadsItsListPages)
{
    site().setEmptyBody(u"/pinner/"_s);
    for (const auto &[max, pages] : {std::pair{u"40"_s, 2}, std::pair{u"16"_s, 1}, std::pair{u"80"_s, 5}}) {
        site().clearRequestLog();
        const CliResult result = runCli({u"harvest"_s, u"pinners"_s, u"--site"_s, site().baseUrl(),
                                         u"--max"_s, max, u"-o"_s, file(u"pinners"_s)});
        EXPECT_EQ(result.exitCode, 0);
        EXPECT_EQ(requestsTo(u"/popular_pinners.aspx"_s).size(), pages) << "--max " << max.toStdString();
    }
}

struct UsageCase
{
    const char *name;
    QStringList arguments;
    QStringList messageParts;
};

void PrintTo(const UsageCase &c, std::ostream *out)
{
    PrintTo(c.arguments, out);
}

class CliUsageTest : public CliTest, public ::testing::WithParamInterface<UsageCase>
{
};

TEST_P(CliUsageTest, UsageErrorNamesTheOptionAndWhatItTakes)
{
    QStringList arguments = GetParam().arguments;
    arguments.replaceInStrings(u"SITE"_s, site().baseUrl());
    arguments.replaceInStrings(u"FILE"_s, file(u"out"_s));
    const CliResult result = runCli(arguments);
    EXPECT_EQ(result.exitCode, 2);
    for (const QString &part : GetParam().messageParts)
        EXPECT_TRUE(result.errorOutput.contains(part)) << result.errorOutput.toStdString();
    EXPECT_TRUE(site().requestLog().isEmpty());
    EXPECT_TRUE(QDir(m_dir.path()).isEmpty());
}

TEST_P(CliUsageTest, UsageErrorIsOneLineAndPointsAtTheCommandsHelp)
{
    QStringList arguments = GetParam().arguments;
    arguments.replaceInStrings(u"SITE"_s, site().baseUrl());
    arguments.replaceInStrings(u"FILE"_s, file(u"out"_s));
    const QString command = arguments.value(0);
    const QString helpCommand =
        QStringList{u"harvest"_s, u"convert"_s, u"preview"_s, u"demosite"_s}.contains(command)
            ? u"vantorel-cli "_s + command
            : u"vantorel-cli"_s;
    const CliResult result = runCli(arguments);
    EXPECT_EQ(result.exitCode, 2);
    const QStringList lines = result.errorOutput.split(u'\n');
    ASSERT_EQ(lines.size(), 3) << result.errorOutput.toStdString();
    EXPECT_TRUE(lines[0].startsWith(u"vantorel-cli: "_s)) << lines[0].toStdString();
    EXPECT_EQ(lines[1], u"Try '"_s + helpCommand + u" --help'"_s);
    EXPECT_EQ(lines[2], QString());
    EXPECT_FALSE(result.errorOutput.contains(u"Usage"_s));
    EXPECT_TRUE(result.output.isEmpty()) << result.output.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    CommandLines, CliUsageTest,
    ::testing::Values(
        UsageCase{
            "UnknownSort",
            {u"harvest"_s, u"pins"_s, u"--site"_s, u"SITE"_s, u"--by"_s, u"shares"_s, u"-o"_s, u"FILE"_s},
            {u"--by"_s, u"\"repins\", \"likes\", \"comments\", \"date\""_s}},
        UsageCase{
            "BoardsSortIsNotPinsSort",
            {u"harvest"_s, u"boards"_s, u"--site"_s, u"SITE"_s, u"--by"_s, u"likes"_s, u"-o"_s, u"FILE"_s},
            {u"--by"_s, u"\"followers\", \"pins\""_s}},
        UsageCase{"PeriodIsNoBoardsOption",
                  {u"harvest"_s, u"boards"_s, u"--site"_s, u"SITE"_s, u"--period"_s, u"All Time"_s, u"-o"_s,
                   u"FILE"_s},
                  {u"--period"_s, u"--category"_s}},
        UsageCase{"UnknownPeriod",
                  {u"harvest"_s, u"search"_s, u"--site"_s, u"SITE"_s, u"--phrase"_s, u"cake"_s, u"--period"_s,
                   u"Yesterday"_s, u"-o"_s, u"FILE"_s},
                  {u"--period"_s, u"\"All Time\", \"Last 30 Days\", \"Last 7 Days\""_s}},
        UsageCase{
            "ParallelAboveEight",
            {u"harvest"_s, u"pins"_s, u"--site"_s, u"SITE"_s, u"--parallel"_s, u"9"_s, u"-o"_s, u"FILE"_s},
            {u"--parallel"_s, u"from 1 to 8"_s}},
        UsageCase{"DelayNotANumber",
                  {u"harvest"_s, u"boards"_s, u"--site"_s, u"SITE"_s, u"--delay-ms"_s, u"soon"_s, u"-o"_s,
                   u"FILE"_s},
                  {u"--delay-ms"_s, u"milliseconds from 0 to 60000"_s}},
        UsageCase{"ProxyThatIsNoAddressIsNotRepeated",
                  {u"harvest"_s, u"pins"_s, u"--site"_s, u"SITE"_s, u"--proxy"_s, u"ftp://ann:secret@proxy"_s,
                   u"-o"_s, u"FILE"_s},
                  {u"--proxy"_s, u"\"none\" or a proxy's address"_s}},
        UsageCase{"MaxBelow16",
                  {u"harvest"_s, u"pins"_s, u"--site"_s, u"SITE"_s, u"--max"_s, u"15"_s, u"-o"_s, u"FILE"_s},
                  {u"--max"_s, u"16, 48, 80, 128, 160, 320"_s}},
        UsageCase{
            "MaxNotANumber",
            {u"harvest"_s, u"pinners"_s, u"--site"_s, u"SITE"_s, u"--max"_s, u"lots"_s, u"-o"_s, u"FILE"_s},
            {u"--max"_s, u"any whole number from 16 up"_s}},
        UsageCase{"UnknownCategory",
                  {u"harvest"_s, u"pins"_s, u"--site"_s, u"SITE"_s, u"--category"_s, u"Nowhere"_s, u"-o"_s,
                   u"FILE"_s},
                  {u"--category"_s, u"\"Cars & Motorcycles\""_s, u"\"Other\""_s}},
        UsageCase{"OutputIsAnotherKindsProjectFile",
                  {u"harvest"_s, u"pins"_s, u"--site"_s, u"SITE"_s, u"-o"_s, u"FILE.pbpf"_s},
                  {u"out.pbpf\" is a project file of another kind than Popular Pins"_s}},
        UsageCase{"OutputInAFormatConvertDoesNotWrite",
                  {u"harvest"_s, u"pins"_s, u"--site"_s, u"SITE"_s, u"-o"_s, u"FILE.doc"_s},
                  {u"out.doc\" has no extension of a format convert writes"_s}},
        UsageCase{"MissingOutput", {u"harvest"_s, u"pins"_s, u"--site"_s, u"SITE"_s}, {u"-o is required"_s}},
        UsageCase{"MissingSite", {u"harvest"_s, u"pins"_s, u"-o"_s, u"FILE"_s}, {u"--site is required"_s}},
        UsageCase{"SiteNotHttp",
                  {u"harvest"_s, u"pins"_s, u"--site"_s, u"ftp://x"_s, u"-o"_s, u"FILE"_s},
                  {u"--site"_s, u"http://"_s}},
        UsageCase{"MissingPhrase",
                  {u"harvest"_s, u"search"_s, u"--site"_s, u"SITE"_s, u"-o"_s, u"FILE"_s},
                  {u"--phrase is required"_s}},
        UsageCase{
            "BlankPhrase",
            {u"harvest"_s, u"search"_s, u"--site"_s, u"SITE"_s, u"--phrase"_s, u"   "_s, u"-o"_s, u"FILE"_s},
            {u"Enter a keyword search phrase"_s}},
        UsageCase{
            "UnknownKind", {u"harvest"_s, u"tables"_s}, {u"\"pins\", \"boards\", \"pinners\", \"search\""_s}},
        UsageCase{
            "NoCommand",
            {},
            {u"\"harvest\", \"convert\", \"preview\", \"history\", \"watch\", \"pictures\" or \"demosite\""_s}},
        UsageCase{"PortOutOfRange", {u"demosite"_s, u"--port"_s, u"70000"_s}, {u"--port"_s, u"0 to 65535"_s}},
        UsageCase{"LatencyAfterEquals",
                  {u"demosite"_s, u"--latency-ms=-1"_s},
                  {u"--latency-ms"_s, u"0 to 60000"_s}},
        UsageCase{"MaxAfterEquals",
                  {u"harvest"_s, u"pins"_s, u"--site=SITE"_s, u"--max=15"_s, u"-o"_s, u"FILE"_s},
                  {u"--max"_s, u"\"15\" is not one"_s}},
        UsageCase{"OptionWithoutValue", {u"harvest"_s, u"pins"_s, u"--site"_s}, {u"--site needs a value"_s}},
        UsageCase{"OptionGivenTwice",
                  {u"harvest"_s, u"pinners"_s, u"--site"_s, u"SITE"_s, u"--max"_s, u"16"_s, u"--max=48"_s,
                   u"-o"_s, u"FILE"_s},
                  {u"--max is given twice"_s}},
        UsageCase{"SurplusWord",
                  {u"harvest"_s, u"pins"_s, u"--site"_s, u"SITE"_s, u"-o"_s, u"FILE"_s, u"more"_s},
                  {u"\"more\" is not an option of harvest pins"_s, u"--period"_s}},
        UsageCase{"NoKind", {u"harvest"_s}, {u"\"pins\", \"boards\", \"pinners\", \"search\""_s}},
        UsageCase{
            "UnknownCommand",
            {u"fetch"_s},
            {u"\"harvest\", \"convert\", \"preview\", \"history\", \"watch\", \"pictures\" or \"demosite\""_s,
             u"\"fetch\""_s}},
        UsageCase{
            "UnknownProgramOption", {u"--verbose"_s}, {u"\"--verbose\" is not an option"_s, u"--help"_s}},
        UsageCase{"PreviewWithoutPage", {u"preview"_s, u"in.pppf"_s}, {u"-o is required"_s}},
        UsageCase{"ConvertWithOneFile", {u"convert"_s, u"in.pppf"_s}, {u"two file names, IN and OUT"_s}},
        UsageCase{"ConvertInputOfNoKind",
                  {u"convert"_s, u"in.txt"_s, u"out.pppf"_s},
                  {u"\"in.txt\" is no project file"_s, u"--kind"_s}},
        UsageCase{"ConvertUnknownKind",
                  {u"convert"_s, u"in.pppf"_s, u"out.pppf"_s, u"--kind"_s, u"tables"_s},
                  {u"--kind takes one of"_s, u"\"tables\""_s}},
        UsageCase{"ConvertToAnUnknownFormat",
                  {u"convert"_s, u"in.pppf"_s, u"out.xyz"_s},
                  {u"\"out.xyz\" has no extension of a format convert writes"_s, u"pppf"_s}},
        UsageCase{"ConvertToAProjectFileOfAnotherKind",
                  {u"convert"_s, u"in.PPPF"_s, u"out.pbpf"_s},
                  {u"\"out.pbpf\" is a project file of another kind"_s}}),
    [](const ::testing::TestParamInfo<UsageCase> &testCase) { return std::string(testCase.param.name); });

struct HelpCase
{
    const char *name;
    QStringList arguments;
    QStringList parts;
    QStringList absent;
};

void PrintTo(const HelpCase &c, std::ostream *out)
{
    PrintTo(c.arguments, out);
}

class CliHelpTest : public CliTest, public ::testing::WithParamInterface<HelpCase>
{
};

TEST_P(CliHelpTest, HelpGoesToStdoutAndEndsWithStatus0)
{
    const HelpCase &c = GetParam();
    const CliResult result = runCli(c.arguments);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_TRUE(result.errorOutput.isEmpty()) << result.errorOutput.toStdString();
    for (const QString &part : c.parts)
        EXPECT_TRUE(result.output.contains(part)) << part.toStdString() << "\n"
                                                  << result.output.toStdString();
    for (const QString &part : c.absent)
        EXPECT_FALSE(result.output.contains(part)) << part.toStdString() << "\n"
                                                   << result.output.toStdString();
    EXPECT_TRUE(site().requestLog().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    CommandLines, CliHelpTest,
    ::testing::Values(
        HelpCase{"Overview",
                 {u"--help"_s},
                 {u"Usage: vantorel-cli <command> [options]\n"_s, u"--version"_s, u"\n  harvest "_s,
                  u"\n  demosite "_s, u"'vantorel-cli <command> --help'"_s},
                 {u"--site"_s, u"--help-all"_s}},
        HelpCase{
            "Harvest",
            {u"harvest"_s, u"--help"_s},
            {u"Usage: vantorel-cli harvest pins    --site URL [--category NAME] "
             u"[--by repins|likes|comments|date] [--period PERIOD] [--max N] [--parallel N] [--delay-ms D] [--proxy ADDRESS] -o FILE [--history DB]\n"_s,
             u"       vantorel-cli harvest boards  --site URL [--category NAME] [--by followers|pins] "
             u"[--max N] [--parallel N] [--delay-ms D] [--proxy ADDRESS] -o FILE [--history DB]\n"_s,
             u"       vantorel-cli harvest pinners --site URL [--by followers|boards|pins] [--max N] [--parallel N] [--delay-ms D] [--proxy ADDRESS] -o FILE [--history DB]\n"_s,
             u"       vantorel-cli harvest search  --site URL --phrase TEXT [--by "
             u"repins|likes|comments|date] "
             u"[--period PERIOD] [--max N] [--parallel N] [--delay-ms D] [--proxy ADDRESS] -o FILE [--history DB]\n"_s,
             u"\"Cars & Motorcycles\","_s, u"any whole\n"_s},
            {u"demosite"_s}},
        HelpCase{"HarvestKind",
                 {u"harvest"_s, u"boards"_s, u"-h"_s},
                 {u"Usage: vantorel-cli harvest boards --site URL [--category NAME] [--by followers|pins] "
                  u"[--max N] [--parallel N] [--delay-ms D] [--proxy ADDRESS] -o FILE [--history DB]\n"_s,
                  u"\"followers\" or \"pins\""_s},
                 {u"--period"_s, u"--phrase"_s}},
        HelpCase{"HarvestHelpNeedsNoOtherOption",
                 {u"harvest"_s, u"search"_s, u"--help"_s, u"--max"_s, u"1"_s},
                 {u"Usage: vantorel-cli harvest search --site URL --phrase TEXT"_s},
                 {u"--category"_s}},
        HelpCase{"Convert",
                 {u"convert"_s, u"--help"_s},
                 {u"Usage: vantorel-cli convert IN OUT [--kind pins|boards|pinners|search] [--csv-raw]\n"_s,
                  u"pppf"_s},
                 {u"--site"_s}},
        HelpCase{
            "Demosite",
            {u"demosite"_s, u"--help"_s},
            {u"Usage: vantorel-cli demosite [--port N] [--latency-ms L] [--jitter-ms J] [--compress] [--day N]\n"_s,
             u"0 to 65535"_s},
            {u"--site"_s}}),
    [](const ::testing::TestParamInfo<HelpCase> &testCase) { return std::string(testCase.param.name); });

TEST_F(CliTest, VersionPrintsTheProgramAndItsVersion)
{
    for (const QString &option : {u"--version"_s, u"-v"_s}) {
        const CliResult result = runCli({option});
        EXPECT_EQ(result.exitCode, 0);
        EXPECT_EQ(result.output, u"vantorel-cli "_s + QStringLiteral(VANTOREL_VERSION) + u'\n');
        EXPECT_TRUE(result.errorOutput.isEmpty()) << result.errorOutput.toStdString();
    }
}

TEST_F(CliTest, ConvertWritesTheUtf8FormAndTakesTheKindFromTheExtensionOrOption)
{
    const QString text = u"Art|Zoë|d|1|2|3|s|p|i|\r\nGeek|Ann|é|4|5|6|s|p|i|\r\n"_s;
    QFile utf16(file(u"old.PPPF"_s));
    ASSERT_TRUE(utf16.open(QIODevice::WriteOnly));
    utf16.write(QByteArray("\xFF\xFE") +
                QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2));
    utf16.close();
    QFile ansi(file(u"boards.txt"_s));
    ASSERT_TRUE(ansi.open(QIODevice::WriteOnly));
    ansi.write("Art|Zo\xEB|b|d|1|2|p|i|\r\n");
    ansi.close();

    EXPECT_EQ(runCli({u"convert"_s, file(u"old.PPPF"_s), file(u"new.pppf"_s)}).exitCode, 0);
    EXPECT_EQ(fileBytes(file(u"new.pppf"_s)), "\xEF\xBB\xBF" + text.toUtf8());
    EXPECT_EQ(runCli({u"convert"_s, file(u"boards.txt"_s), file(u"boards.pbpf"_s), u"--kind"_s, u"boards"_s})
                  .exitCode,
              0);
    EXPECT_EQ(fileBytes(file(u"boards.pbpf"_s)), "\xEF\xBB\xBF" + u"Art|Zoë|b|d|1|2|p|i|\r\n"_s.toUtf8());
}

TEST_F(CliTest, ConvertExportsByTheExtensionOfOutAndReportsCutCells)
{
    QFile project(file(u"pins.pppf"_s));
    ASSERT_TRUE(project.open(QIODevice::WriteOnly));
    project.write("\xEF\xBB\xBF" +
                  u"Art|Zoë|a <b>|1|2|3|https://s.example/|p|i|\r\nGeek|Ann||4|5|6|s|p|i|\r\n"_s.toUtf8());
    project.close();
    struct Case
    {
        QString extension;
        QByteArray start;
    };
    for (const Case &c :
         {Case{u"html"_s, "<!DOCTYPE html>"}, Case{u"XLS"_s, "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"},
          Case{u"txt"_s, "\xEF\xBB\xBF"
                         "Category\tUser\tDescription\tComments"},
          Case{u"xlsx"_s, "PK\x03\x04"},
          Case{u"csv"_s, "\xEF\xBB\xBF"
                         "Category,User,Description"},
          Case{u"json"_s, "[\n{\"Category\": \"Art\", \"User\": \"Zoë\", \"Description\": \"a <b>\", "
                          "\"Comments\": 1"}}) {
        SCOPED_TRACE(c.extension.toStdString());
        const QString out = file(u"pins."_s + c.extension);
        const CliResult result = runCli({u"convert"_s, file(u"pins.pppf"_s), out});
        EXPECT_EQ(result.exitCode, 0) << result.errorOutput.toStdString();
        EXPECT_TRUE(fileBytes(out).startsWith(c.start)) << fileBytes(out).left(80).toStdString();
    }
    EXPECT_EQ(fileBytes(file(u"pins.txt"_s)).mid(3),
              u"Category\tUser\tDescription\tComments\tLikes\tRepins\tSource\tPinterest\tImage\r\n"
              u"Art\tZoë\ta <b>\t1\t2\t3\thttps://s.example/\tp\ti\r\nGeek\tAnn\t\t4\t5\t6\ts\tp\ti\r\n"_s
                  .toUtf8());

    QFile longCell(file(u"long.pppf"_s));
    ASSERT_TRUE(longCell.open(QIODevice::WriteOnly));
    longCell.write("Art|Ann|" + QByteArray(40000, 'x') + "|1|2|3|s|p|i|\r\n");
    longCell.close();
    const CliResult cut = runCli({u"convert"_s, file(u"long.pppf"_s), file(u"long.xls"_s)});
    EXPECT_EQ(cut.exitCode, 0);
    EXPECT_TRUE(cut.errorOutput.contains(u"1 cell(s) longer than 32767 characters"_s))
        << cut.errorOutput.toStdString();
    const CliResult unwritable =
        runCli({u"convert"_s, file(u"pins.pppf"_s), file(u"no/such/folder/out.csv"_s)});
    EXPECT_EQ(unwritable.exitCode, 1);
    EXPECT_TRUE(unwritable.errorOutput.contains(QDir::toNativeSeparators(file(u"no/such/folder/out.csv"_s))))
        << unwritable.errorOutput.toStdString();
}

TEST_F(CliTest, ConvertDrawsItsProgressOnATerminalAndNothingInALog)
{
    QFile project(file(u"pins.pppf"_s));
    ASSERT_TRUE(project.open(QIODevice::WriteOnly));
    for (int row = 0; row < 5000; ++row)
        project.write("Art|Ann|a pin|1|2|3|s|p|i|\r\n");
    project.close();

    const CliResult logged = runCli({u"convert"_s, file(u"pins.pppf"_s), file(u"logged.csv"_s)});
    EXPECT_EQ(logged.exitCode, 0);
    EXPECT_TRUE(logged.errorOutput.isEmpty()) << logged.errorOutput.toStdString();

    // script(1) gives the program a terminal and copies what it draws there.
    QProcess terminal;
    const auto quoted = [](const QString &text) -> QString { return u'\'' + text + u'\''; };
    terminal.start(u"/usr/bin/script"_s,
                   {u"-qec"_s,
                    QStringList{quoted(QStringLiteral(VANTOREL_CLI_PATH)), u"convert"_s,
                                quoted(file(u"pins.pppf"_s)), quoted(file(u"drawn.csv"_s))}
                        .join(u' '),
                    u"/dev/null"_s});
    ASSERT_TRUE(terminal.waitForFinished(60000));
    EXPECT_EQ(terminal.exitCode(), 0);
    const QString drawn = QString::fromUtf8(terminal.readAllStandardOutput());
    EXPECT_TRUE(drawn.contains(u"Writing "_s + file(u"drawn.csv"_s) + u" ..."_s)) << drawn.toStdString();
    EXPECT_EQ(fileBytes(file(u"drawn.csv"_s)), fileBytes(file(u"logged.csv"_s)));
}

TEST_F(CliTest, ConvertGuardsCsvFormulasUnlessAskedForTheRawText)
{
    QFile project(file(u"pins.pppf"_s));
    ASSERT_TRUE(project.open(QIODevice::WriteOnly));
    project.write("=cmd|Ann|@SUM(A1)|-1|2|3|s|p|i|\r\n");
    project.close();
    ASSERT_EQ(runCli({u"convert"_s, file(u"pins.pppf"_s), file(u"guarded.csv"_s)}).exitCode, 0);
    EXPECT_TRUE(fileBytes(file(u"guarded.csv"_s)).endsWith("\r\n'=cmd,Ann,'@SUM(A1),-1,2,3,s,p,i\r\n"))
        << fileBytes(file(u"guarded.csv"_s)).toStdString();
    ASSERT_EQ(runCli({u"convert"_s, file(u"pins.pppf"_s), file(u"raw.csv"_s), u"--csv-raw"_s}).exitCode, 0);
    EXPECT_TRUE(fileBytes(file(u"raw.csv"_s)).endsWith("\r\n=cmd,Ann,@SUM(A1),-1,2,3,s,p,i\r\n"))
        << fileBytes(file(u"raw.csv"_s)).toStdString();
}

TEST_F(CliTest, ConvertErrorsEndWithStatus1TheWindowsMessageAndNoOutputFile)
{
    QFile bad(file(u"pins.pppf"_s));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("Art|Ann|d|1|2|3|s|p|i|\r\nArt|Bo|d|1|12k|3|s|p|i|\r\n");
    bad.close();
    struct Case
    {
        QString input;
        QString message;
    };
    for (const Case &c :
         {Case{file(u"pins.pppf"_s), u"pins.pppf, line 2: \"12k\" in column \"Likes\" is not a number."_s},
          Case{file(u"missing.pppf"_s), file(u"missing.pppf"_s) + u": "_s}}) {
        SCOPED_TRACE(c.input.toStdString());
        const CliResult result = runCli({u"convert"_s, c.input, file(u"out.pppf"_s)});
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_TRUE(result.errorOutput.startsWith(c.message)) << result.errorOutput.toStdString();
        EXPECT_FALSE(QFileInfo::exists(file(u"out.pppf"_s)));
    }
    QFile good(file(u"good.pppf"_s));
    ASSERT_TRUE(good.open(QIODevice::WriteOnly));
    good.write("Art|Ann|d|1|2|3|s|p|i|\r\n");
    good.close();
    const QString unwritable = file(u"no/such/folder/out.pppf"_s);
    const CliResult result = runCli({u"convert"_s, file(u"good.pppf"_s), unwritable});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.errorOutput.startsWith(u"Cannot write "_s + unwritable + u": "_s))
        << result.errorOutput.toStdString();
}

TEST_F(CliTest, PreviewWritesThePageThroughTheColumnTypesAndFailsOnAnUnreadableFile)
{
    QFile pins(file(u"pins.PPPF"_s));
    ASSERT_TRUE(pins.open(QIODevice::WriteOnly));
    pins.write("Art|Ann|<b>d</b>|007|2|3|https://s.example/|https://p.example/|https://i.example/1.jpg|\r\n");
    pins.close();
    const CliResult done = runCli({u"preview"_s, file(u"pins.PPPF"_s), u"-o"_s, file(u"page.html"_s)});
    EXPECT_EQ(done.exitCode, 0) << done.errorOutput.toStdString();
    const QByteArray page = fileBytes(file(u"page.html"_s));
    EXPECT_TRUE(page.contains("<td>Ann</td><td>&lt;b&gt;d&lt;/b&gt;</td><td>7</td>"));
    EXPECT_TRUE(page.endsWith("</html>\r\n"));

    const CliResult missing = runCli({u"preview"_s, file(u"none.pppf"_s), u"-o"_s, file(u"none.html"_s)});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.errorOutput.startsWith(file(u"none.pppf"_s) + u": "_s));
    EXPECT_FALSE(QFileInfo::exists(file(u"none.html"_s)));
    EXPECT_EQ(runCli({u"preview"_s, file(u"pins.txt"_s), u"-o"_s, file(u"p.html"_s)}).exitCode, 2);
}

TEST_F(CliTest, ConnectionFailureBeforeTheFirstRowEndsWithStatus1AndLeavesNoFile)
{
    QString closedBase;
    {
        DemoSite closed;
        ASSERT_TRUE(closed.start());
        closedBase = closed.baseUrl();
    }
    const CliResult result = runCli(
        {u"harvest"_s, u"boards"_s, u"--site"_s, closedBase, u"--max"_s, u"48"_s, u"-o"_s, file(u"b"_s)});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.errorOutput.count(ConnectionMessage), 1) << result.errorOutput.toStdString();
    EXPECT_TRUE(QDir(m_dir.path()).isEmpty()) << QDir(m_dir.path()).entryList().join(u' ').toStdString();
}

TEST_F(CliTest, SearchWithoutResultsEndsNormally)
{
    const CliResult result = runCli({u"harvest"_s, u"search"_s, u"--site"_s, site().baseUrl(), u"--phrase"_s,
                                     u"zzqx nothing"_s, u"-o"_s, file(u"s"_s)});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_TRUE(result.errorOutput.contains(u"No results were found"_s)) << result.errorOutput.toStdString();
    EXPECT_TRUE(QFile::exists(file(u"s.kspf"_s)));
}

TEST_F(CliTest, InterruptAbortsLikeTheAbortButtonAndWritesTheRowsSoFar)
{
    site().setLatency(30);
    QProcess process;
    // One request at a time: the detail pages fetched are the entries worked.
    startCli(process, {u"harvest"_s, u"pins"_s, u"--site"_s, site().baseUrl(), u"--max"_s, u"320"_s,
                       u"--parallel"_s, u"1"_s, u"-o"_s, file(u"cut"_s)});
    const QDeadlineTimer deadline(30000);
    while (requestsTo(u"/pin/"_s).size() < 5 && !deadline.hasExpired())
        QThread::msleep(10);
    ::kill(pid_t(process.processId()), SIGINT);
    const CliResult result = finishCli(process);
    EXPECT_EQ(result.exitCode, 0) << result.errorOutput.toStdString();

    const int worked = int(requestsTo(u"/pin/"_s).size());
    EXPECT_LT(worked, 320);
    HarvestQuery query;
    query.totItems = 320;
    const ExpectedRun want = ExpectedRows(site().world(), site().baseUrl()).forQuery(query, worked);
    EXPECT_EQ(fileBytes(file(u"cut.pppf"_s)), projectFile(TableKind::PopularPins, want.rows));
}

TEST_F(CliTest, DemositeServesUntilInterrupted)
{
    QProcess process;
    startCli(process, {u"demosite"_s, u"--port"_s, u"0"_s, u"--latency-ms"_s, u"1"_s});
    QString announced;
    const QDeadlineTimer deadline(20000);
    while (!announced.contains(u'\n') && !deadline.hasExpired()) {
        process.waitForReadyRead(100);
        announced += QString::fromLocal8Bit(process.readAllStandardError());
    }
    const qsizetype at = announced.indexOf(u"http://"_s);
    ASSERT_GE(at, 0) << announced.toStdString();
    const QString base = announced.mid(at).section(u' ', 0, 0).trimmed();
    const RunContext run;
    EXPECT_TRUE(
        MyGetContents(base + u"/popular_pinners.aspx?p=1&by=follr"_s, run).text.contains(u"hp_c_board"_s));
    ::kill(pid_t(process.processId()), SIGINT);
    EXPECT_EQ(finishCli(process).exitCode, 0);
}

} // namespace
