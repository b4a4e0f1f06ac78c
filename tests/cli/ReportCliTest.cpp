// vantorel-cli history report against two demonstration sites a week apart: the HTML, read by
// headless Chromium with the network off, and the PDF, read by pdftotext, say the figures that
// history compare writes for the same runs; without the sites and with an empty picture cache the
// report is written without pictures.
#include "CliRun.h"
#include "DemoSite.h"
#include "HeadlessChromium.h"
#include "HtmlDom.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

// "+41,526,541": a change as a client reads it, grouped by the test's own rule.
QString signedGrouped(qint64 change)
{
    // A negative number already carries its sign and zero gets none, so only a rise needs the
    // plus. The locale is fixed so that the grouping doesn't depend on the machine.
    const QString grouped = QLocale(QLocale::English, QLocale::UnitedStates).toString(change);
    return change > 0 ? u'+' + grouped : grouped;
}

// A file that can't be opened reads as empty, which then shows as a failed check on its contents.
QByteArray readAll(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString pdfText(const QString &fileName)
{
    QProcess pdftotext;
    // The "-" makes pdftotext write to stdout instead of a file. If the program can't be started,
    // the wait below fails and the text is empty.
    pdftotext.start(u"pdftotext"_s, {fileName, u"-"_s});
    EXPECT_TRUE(pdftotext.waitForFinished(60000)) << "scripts/install-deps.sh installs poppler-utils";
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

// Gives the second site the figures of day 7, so that two harvests of the same pins differ.
DemoSiteOptions weekLater()
{
    DemoSiteOptions options;
    options.day = 7;
    return options;
}

// Keeps two sites, a week apart in their figures, and one history file that the harvests, the
// change of the start time and the reports all use. A test calls harvestTwoWeeks before anything
// that reads the history.
class ReportCliTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(m_thisWeek.start());
        ASSERT_TRUE(m_weekLater.start());
    }

    QString file(const QString &name) const { return m_dir.filePath(name); }
    QString db() const { return file(u"history.sqlite"_s); }

    // Popular Pins from the site this week, then from the site a week later: runs 1 and 2.
    void harvestTwoWeeks()
    {
        // The order of the sites decides the run numbers: this week becomes run 1, the week after
        // run 2. Both harvests write the same pins.pppf, as only the history is used later.
        for (const QString &base : {m_thisWeek.baseUrl(), m_weekLater.baseUrl()}) {
            const CliResult harvest = runCli({u"harvest"_s, u"pins"_s, u"--site"_s, base, u"--max"_s, u"48"_s,
                                              u"-o"_s, file(u"pins.pppf"_s), u"--history"_s, db()});
            ASSERT_EQ(harvest.exitCode, 0) << harvest.errorOutput.toStdString();
        }
        // The first run a week before the second, as the sites' days are, for the figures per day.
        {
            // The connection and the query live in a block of their own because Qt wants both gone
            // before removeDatabase is called for their connection name.
            QSqlDatabase connection = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"report-test"_s);
            connection.setDatabaseName(db());
            ASSERT_TRUE(connection.open());
            QSqlQuery query(connection);
            ASSERT_TRUE(query.prepare(u"UPDATE runs SET started = ? WHERE id = 1"_s));
            query.addBindValue(QDateTime::currentDateTimeUtc().addDays(-7).toString(Qt::ISODateWithMs));
            ASSERT_TRUE(query.exec());
        }
        QSqlDatabase::removeDatabase(u"report-test"_s);
    }

    // The report, its pictures from a cache in the test's folder that starts empty.
    CliResult report(const QStringList &arguments) const
    {
        // The folder stays the same for all reports of one test, so a later report can use
        // pictures that an earlier one fetched.
        const QByteArray data = file(u"data"_s).toLocal8Bit();
        const QByteArray config = file(u"config"_s).toLocal8Bit();
        return runCli(QStringList{u"history"_s, u"--db"_s, db(), u"report"_s} + arguments, [data, config] {
            setenv("XDG_DATA_HOME", data.constData(), 1);
            setenv("XDG_CONFIG_HOME", config.constData(), 1);
        });
    }

    QTemporaryDir m_dir;
    DemoSite m_thisWeek;
    DemoSite m_weekLater{weekLater()};
};

TEST_F(ReportCliTest, TheHtmlInChromiumAndThePdfSayTheFiguresOfCompare)
{
    harvestTwoWeeks();
    // The JSON written by compare is the reference here: all the figures expected of the report
    // are worked out from it.
    ASSERT_EQ(
        runCli({u"history"_s, u"--db"_s, db(), u"compare"_s, u"1"_s, u"2"_s, u"-o"_s, file(u"trend.json"_s)})
            .exitCode,
        0);
    const QJsonArray rows = QJsonDocument::fromJson(readAll(file(u"trend.json"_s))).array();
    QHash<QString, int> statuses;
    int trackedNow = 0;
    QStringList risers; // "rank change", as Top risers lists them
    for (const QJsonValue &row : rows) {
        const QString status = row[u"Status"_s].toString();
        ++statuses[status];
        // A row without a rank now belongs to an item that has dropped out, so it isn't counted as
        // tracked.
        trackedNow += row[u"Rank now"_s].isNull() ? 0 : 1;
        const qint64 change = row[u"Repins change"_s].toInteger();
        // Only items in both runs with more repins than before are risers, and the first 20 are
        // kept in compare's own order. An entry looks like "3 +1,234".
        if (status == u"stayed"_s && change > 0 && risers.size() < 20)
            risers.append(QString::number(row[u"Rank now"_s].toInteger()) + u' ' + signedGrouped(change));
    }
    // Guards against a comparison of nearly empty lists, which would pass without showing
    // anything.
    ASSERT_GT(risers.size(), 5);
    ASSERT_GT(statuses.value(u"new"_s), 0);

    // With two runs in the history, "previous" stands for run 1, so this is the comparison made
    // above.
    const CliResult html = report({u"2"_s, u"previous"_s, u"-o"_s, file(u"report.html"_s)});
    ASSERT_EQ(html.exitCode, 0) << html.errorOutput.toStdString();
    EXPECT_EQ(html.errorOutput, QString()) << "every picture was had";
    const HtmlElement page = HtmlElement::parse(chromiumDom(file(u"report.html"_s)).toUtf8());
    for (const QString &section :
         {u"title"_s, u"headline"_s, u"top-risers"_s, u"new-entrants"_s, u"by-category"_s, u"charts"_s}) {
        SCOPED_TRACE(section.toStdString());
        ASSERT_NE(page.byId(section), nullptr);
    }
    QHash<QString, QString> figures;
    // Maps each data-figure name to the text of the first dd inside that element. Every such
    // element must hold a dd, since constFirst needs a list that isn't empty.
    for (const HtmlElement *figure :
         page.all([](const HtmlElement &element) { return element.attributes.contains(u"data-figure"_s); }))
        figures.insert(figure->attribute(u"data-figure"_s), figure->all(u"dd"_s).constFirst()->text);
    EXPECT_EQ(figures.value(u"tracked"_s), QString::number(trackedNow));
    EXPECT_EQ(figures.value(u"new"_s), QString::number(statuses.value(u"new"_s)));
    EXPECT_EQ(figures.value(u"gone"_s), QString::number(statuses.value(u"gone"_s)));
    EXPECT_EQ(figures.value(u"stayed"_s), QString::number(statuses.value(u"stayed"_s)));
    // Cutting at the first space drops the rank, so "3 +1,234" is looked for as "+1,234".
    EXPECT_TRUE(figures.value(u"biggest-riser"_s).contains(risers.constFirst().section(u' ', 1)));
    QStringList listed;
    // mid(1) skips the heading row. Cell 0 is the rank and cell 4 the change, joined the way
    // risers are so that the lists can be compared in order.
    for (const HtmlElement *row : page.byId(u"top-risers"_s)->all(u"tr"_s).mid(1)) {
        const QList<const HtmlElement *> cells = row->all(u"td"_s);
        listed.append(cells.at(0)->text + u' ' + cells.at(4)->text);
    }
    EXPECT_EQ(listed, risers);
    // The pictures, fetched into the empty cache, are in the page.
    const QList<const HtmlElement *> pictures = page.all(u"img"_s);
    // One picture for each riser listed and one for each new entrant, of which at most 20 are
    // shown: 20 risers and 7 new items would make 27.
    EXPECT_EQ(pictures.size(), risers.size() + std::min(statuses.value(u"new"_s), 20));
    // Pictures held in the page itself need no network when it is opened.
    for (const HtmlElement *picture : pictures)
        EXPECT_TRUE(picture->attribute(u"src"_s).startsWith(u"data:image/"_s));

    // With --trend, "Rising fastest" holds the first rows of history trend's table, as it writes them.
    ASSERT_EQ(runCli({u"history"_s, u"--db"_s, db(), u"trend"_s, u"2"_s, u"--runs"_s, u"1"_s, u"-o"_s,
                      file(u"over-runs.json"_s)})
                  .exitCode,
              0);
    const QJsonArray overRuns = QJsonDocument::fromJson(readAll(file(u"over-runs.json"_s))).array();
    // More rows than the report shows, so the 20 expected below are really a cut.
    ASSERT_GT(overRuns.size(), 20);
    const CliResult withTrend =
        report({u"2"_s, u"previous"_s, u"--trend"_s, u"1"_s, u"-o"_s, file(u"trend.html"_s)});
    ASSERT_EQ(withTrend.exitCode, 0) << withTrend.errorOutput.toStdString();
    const HtmlElement trendPage = HtmlElement::parse(chromiumDom(file(u"trend.html"_s)).toUtf8());
    ASSERT_NE(trendPage.byId(u"rising-fastest"_s), nullptr);
    const QList<const HtmlElement *> rising = trendPage.byId(u"rising-fastest"_s)->all(u"tr"_s).mid(1);
    ASSERT_EQ(rising.size(), 20);
    for (int row = 0; row < 20; ++row) {
        const QList<const HtmlElement *> cells = rising.at(row)->all(u"td"_s);
        // Row n of the report is held against row n of the JSON, which checks the order too. A
        // value of 1234.5 must read "+1,234.50"; a negative one brings its own sign.
        const double perDay = overRuns[row][u"Per day"_s].toDouble();
        EXPECT_EQ(cells.at(3)->text,
                  (perDay > 0 ? u"+"_s : QString()) +
                      QLocale(QLocale::English, QLocale::UnitedStates).toString(perDay, 'f', 2))
            << row;
        EXPECT_EQ(cells.at(2)->all(u"svg"_s).size(), 1) << "a sparkline";
    }
    EXPECT_EQ(page.byId(u"rising-fastest"_s), nullptr) << "only with --trend";

    // Names the runs 1 and 2 where the HTML report was asked for 2 and "previous"; both must lead
    // to the same figures.
    const CliResult pdf = report({u"1"_s, u"2"_s, u"-o"_s, file(u"report.pdf"_s)});
    ASSERT_EQ(pdf.exitCode, 0) << pdf.errorOutput.toStdString();
    const QString text = pdfText(file(u"report.pdf"_s));
    EXPECT_TRUE(text.contains(u"Items tracked now"_s)) << text.left(400).toStdString();
    // Only the change is looked for, not the rank with it, since the text taken from a PDF needn't
    // keep the cells of a row together.
    for (const QString &riser : risers)
        EXPECT_TRUE(text.contains(riser.section(u' ', 1))) << riser.toStdString();
    // The median comes from the HTML page, so this holds the two formats against each other.
    EXPECT_TRUE(text.contains(figures.value(u"median-change"_s)));
}

TEST_F(ReportCliTest, WithTheSitesAwayAndNoPicturesCachedTheReportHasNone)
{
    harvestTwoWeeks();
    // The sites may stop only after the harvests, which need them. The pictures have not been
    // fetched by then, so the report finds them neither in the cache nor on the network.
    m_thisWeek.stop();
    m_weekLater.stop();
    const CliResult html = report({u"1"_s, u"2"_s, u"-o"_s, file(u"report.html"_s)});
    // Missing pictures are told on stderr but don't fail the report.
    ASSERT_EQ(html.exitCode, 0) << html.errorOutput.toStdString();
    EXPECT_TRUE(html.errorOutput.contains(u"pictures could not be had and are left out"_s))
        << html.errorOutput.toStdString();
    // Parsed as written, without Chromium.
    const HtmlElement page = HtmlElement::parse(readAll(file(u"report.html"_s)));
    EXPECT_EQ(page.all(u"img"_s).size(), 0);
    // More than one row means at least one below the heading.
    EXPECT_GT(page.byId(u"top-risers"_s)->all(u"tr"_s).size(), 1) << "the rows are there, without pictures";
}

TEST_F(ReportCliTest, ExitCodesAreThoseOfCompare)
{
    harvestTwoWeeks();
    struct Case
    {
        QStringList arguments;
        int exitCode;
        QString message;
    };
    // The first two lines are well formed but ask for a run the history doesn't have, which gives
    // 1. The other three are wrong in themselves, by an unknown extension, a single run or no -o,
    // and give 2.
    for (const Case &line :
         {Case{{u"1"_s, u"previous"_s, u"-o"_s, file(u"r.html"_s)}, 1, u"no earlier run"_s},
          Case{{u"1"_s, u"9"_s, u"-o"_s, file(u"r.pdf"_s)}, 1, u"There is no run 9"_s},
          Case{{u"1"_s, u"2"_s, u"-o"_s, file(u"r.csv"_s)}, 2, u"name it .html or .pdf"_s},
          Case{{u"1"_s, u"-o"_s, file(u"r.html"_s)}, 2, u"takes two runs"_s},
          Case{{u"1"_s, u"2"_s}, 2, u"-o is required"_s}}) {
        SCOPED_TRACE(line.arguments.join(u' ').toStdString());
        const CliResult result = report(line.arguments);
        EXPECT_EQ(result.exitCode, line.exitCode);
        EXPECT_TRUE(result.errorOutput.contains(line.message)) << result.errorOutput.toStdString();
    }
    // Two of the lines above name r.html, and neither may leave a file behind.
    EXPECT_FALSE(QFile::exists(file(u"r.html"_s)));
}

} // namespace
