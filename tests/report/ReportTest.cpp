// A report gathered from two recorded runs: its figures are the trend table's, its lists stop at
// twenty, a run alone is a report of its own rows, and its HTML, read by an HTML5 parser and by
// headless Chromium, holds every section, loads nothing and runs nothing of the site's texts.
#include "HeadlessChromium.h"
#include "HistoryCells.h"
#include "HtmlDom.h"
#include "KindDescription.h"
#include "ReportGathering.h"
#include "ReportHtml.h"
#include "ReportText.h"
#include "TestHistory.h"
#include "WatchReports.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Fixed in UTC, while the expected dates below are formatted in local time as the report's are, so
// the tests hold in any time zone.
const QDateTime Monday = QDateTime(QDate(2026, 12, 7), QTime(9, 0), QTimeZone::utc());
const ReportProgram Program{u"Vantorel"_s, u"1.2.3.4"_s};

// One row of nine cells in the order of the table's columns. The name and the addresses are made
// from the user, so the same user in two runs gives the same cells apart from category and likes.
// A test that needs a hostile or odd Pinterest address passes its own.
QStringList pin(const QString &category, const QString &user, const QString &likes,
                const QString &pinterest = {})
{
    return {category,
            user,
            u"A pin of "_s + user,
            u"3"_s,
            likes,
            u"9000000000"_s,
            u"https://s.example/"_s + user,
            pinterest.isEmpty() ? u"https://p.example/"_s + user : pinterest,
            u"https://i.example/"_s + user + u".jpg"_s};
}

// Records runs in a real history file and reads them back, so the reports are made from stored
// data as in the program. The store is opened at the first record() and shared by the later ones
// of the same test. A run is begun, filled and ended as done before its summary is read; a summary
// that cannot be read comes back as an empty one.
class ReportTest : public ::testing::Test
{
protected:
    // A finished run of these rows, sorted by Likes, ranked in the order given.
    RunSummary record(const QDateTime &started, const QList<QStringList> &rows, const QString &watch = {})
    {
        if (!m_store)
            m_store = HistoryParts::open(m_dir.filePath(u"history.sqlite"_s));
        HarvestQuery query;
        query.kind = TableKind::PopularPins;
        query.sortIndex = 1;
        RunStart start = RunStart::of(query, u"http://127.0.0.1:1"_s, 4, started);
        start.watch = watch;
        const qint64 id = valueOf(m_store->writer.beginRun(start));
        EXPECT_EQ(worded(m_store->writer.addRows(id, start.kind, 1,
                                                 HistoryCells::split(KindDescription::of(start.kind), rows))),
                  QString());
        EXPECT_EQ(worded(m_store->writer.endRun(id, RunState::Done, {})), QString());
        return m_store->reader.run(id).value_or(RunSummary{});
    }

    // The way taken by the tests of two runs: the reader compares them, and the report is gathered
    // from that comparison.
    Report reportOf(const RunSummary &older, const RunSummary &newer)
    {
        return ReportGathering::ofTrend(valueOf(m_store->reader.compare(older, newer)), Program);
    }

    QTemporaryDir m_dir;
    // Declared after the folder, so it is destroyed first and the history is closed before its
    // folder is removed.
    std::unique_ptr<HistoryParts> m_store;
};

// Reduces a list to its users, so that one comparison checks both who is in it and in which order.
QStringList usersOf(const QList<Report::Item> &items)
{
    QStringList users;
    for (const Report::Item &item : items)
        users.append(item.user);
    return users;
}

TEST_F(ReportTest, TheFiguresAreTheTrendTablesCells)
{
    const RunSummary older =
        record(Monday, {pin(u"Art"_s, u"ann"_s, u"100"_s), pin(u"Art"_s, u"bo"_s, u"0"_s),
                        pin(u"Food"_s, u"cy"_s, u"80"_s), pin(u"Food"_s, u"dee"_s, u"200"_s),
                        pin(QString(), u"eve"_s, u"40"_s)});
    // Two days later: ann +50 (+50 %), bo +30 (no growth from 0), cy -20 (-25 %), dee unchanged, eve
    // gone, fay and gus new.
    const RunSummary newer =
        record(Monday.addDays(2), {pin(u"Food"_s, u"fay"_s, u"500"_s), pin(u"Food"_s, u"dee"_s, u"200"_s),
                                   pin(u"Art"_s, u"ann"_s, u"150"_s), pin(u"Food"_s, u"cy"_s, u"60"_s),
                                   pin(u"Art"_s, u"bo"_s, u"30"_s), pin(QString(), u"gus"_s, u"7"_s)});
    // The newer run is passed first here; the next line checks that the report still takes the
    // earlier one as older.
    const Report report = reportOf(newer, older);
    EXPECT_EQ(report.older.id, older.id);
    EXPECT_EQ(report.countCaption, u"Likes"_s);
    // Six rows are in the newer run. Fay and gus are new, eve is gone, and ann, bo, cy and dee
    // stayed.
    EXPECT_EQ(std::tuple(report.trackedNow, report.newItems, report.gone, report.stayed, report.outside),
              std::tuple(6, 2, 1, 4, 0));
    // The median of +50, +30, 0 and -20.
    EXPECT_EQ(report.medianChange, u"15"_s);
    // The median is that of an even count, the mean of the middle two: (0 + 30) / 2 is 15. The
    // biggest riser goes by the change itself, ann's +50.
    ASSERT_TRUE(report.biggestRiser);
    EXPECT_EQ(report.biggestRiser->user, u"ann"_s);

    // Dee's change of 0 and cy's fall keep them out, so the list is shorter than the four that
    // stayed.
    ASSERT_EQ(usersOf(report.topRisers), (QStringList{u"ann"_s, u"bo"_s}));
    const Report::Item &ann = report.topRisers.constFirst();
    // Rank 3 is ann's row in the newer run, after fay and dee. The runs are two days apart, so 50
    // more likes are 25.00 a day, and 50 on top of 100 is a growth of 50.00 per cent.
    const QStringList annCells = {ann.rank,   ann.name,   ann.before,  ann.now,      ann.change,
                                  ann.perDay, ann.growth, ann.picture, ann.pinterest};
    EXPECT_EQ(annCells,
              (QStringList{u"3"_s, u"A pin of ann"_s, u"100"_s, u"150"_s, u"50"_s, u"25.00"_s, u"50.00"_s,
                           u"https://i.example/ann.jpg"_s, u"https://p.example/ann"_s}));
    EXPECT_EQ(report.topRisers.at(1).growth, QString()) << "no growth from 0, as the table has none";
    // New items are listed by their count, so fay's 500 comes before gus's 7.
    EXPECT_EQ(usersOf(report.newEntrants), (QStringList{u"fay"_s, u"gus"_s}));
    EXPECT_EQ(report.newEntrants.constFirst().rank, u"1"_s);

    ASSERT_TRUE(report.hasCategories);
    // Art changes by 50 + 30 = 80, but its mean growth is ann's alone, as bo started at 0. Food
    // has three items with fay, who adds no change; its mean growth is that of dee and cy, (0 -
    // 25) / 2 = -12.50. Gus has no category and nothing to compare with, so the growth is empty.
    QList<QStringList> categories;
    for (const Report::Category &category : report.categories)
        categories.append(
            {category.name, QString::number(category.items), category.change, category.meanGrowth});
    // By the total change: the items tracked now, the change of those that stayed, their mean growth.
    EXPECT_EQ(categories, (QList<QStringList>{{u"Art"_s, u"2"_s, u"80"_s, u"50.00"_s},
                                              {u"(none)"_s, u"1"_s, u"0"_s, QString()},
                                              {u"Food"_s, u"3"_s, u"-20"_s, u"-12.50"_s}}));

    // The charts are the History tab's: the movers of the items that stayed, the newer run's top.
    ASSERT_EQ(report.movers.bars.size(), 4);
    // The movers chart has one bar for each item that stayed, including the one that fell and the
    // one unchanged. The other chart needs no earlier count, so all six rows of the newer run are
    // in it.
    EXPECT_EQ(report.movers.bars.constFirst().value, 50);
    ASSERT_EQ(report.top.bars.size(), 6);
    EXPECT_EQ(report.top.bars.constFirst().value, 500);

    // The headline words the same figures for reading: the report holds a median of 15, and here
    // it gets its plus sign.
    const QList<ReportText::Figure> headline = ReportText::headline(report);
    QStringList shown;
    for (const ReportText::Figure &figure : headline)
        shown.append(figure.key + u'=' + figure.value);
    EXPECT_EQ(shown,
              (QStringList{u"tracked=6"_s, u"new=2"_s, u"gone=1"_s, u"stayed=4"_s,
                           u"biggest-riser=ann: A pin of ann, +50 (100 → 150)"_s, u"median-change=+15"_s}));
    EXPECT_EQ(ReportText::subtitle(report), u"Popular Pins, from "_s +
                                                Monday.toLocalTime().toString(u"yyyy-MM-dd"_s) + u" to "_s +
                                                Monday.addDays(2).toLocalTime().toString(u"yyyy-MM-dd"_s));
}

TEST_F(ReportTest, ListsStopAtTwentyBiggestChangeOrCountFirst)
{
    QList<QStringList> before;
    QList<QStringList> after;
    // The pins that stay gain 1 to 25 likes, and the new ones have 1 to 25. The biggest are added
    // last, so a list that merely kept the order of the rows would fail.
    for (int i = 1; i <= 25; ++i) {
        const QString user = u"stay"_s + QString::number(i);
        before.append(pin(u"Art"_s, user, QString::number(1000)));
        after.append(pin(u"Art"_s, user, QString::number(1000 + i)));
        after.append(pin(u"Art"_s, u"new"_s + QString::number(i), QString::number(i)));
    }
    const Report report = reportOf(record(Monday, before), record(Monday.addDays(1), after));
    ASSERT_EQ(report.topRisers.size(), ReportGathering::ListedItems);
    EXPECT_EQ(report.topRisers.constFirst().user, u"stay25"_s);
    // Twenty places counted down from 25 end at 6.
    EXPECT_EQ(report.topRisers.constLast().user, u"stay6"_s);
    // The limit holds for each list separately, and the 25 new items are still counted in full
    // below.
    ASSERT_EQ(report.newEntrants.size(), ReportGathering::ListedItems);
    EXPECT_EQ(report.newEntrants.constFirst().user, u"new25"_s);
    EXPECT_EQ(report.newItems, 25) << "the figure counts them all";
}

TEST_F(ReportTest, ARunAloneIsAReportOfItsOwnRowsAllNew)
{
    // Ann's row comes first but has fewer likes, so the order of the new entrants below shows that
    // they are sorted by count.
    const RunSummary first =
        record(Monday, {pin(u"Art"_s, u"ann"_s, u"10"_s), pin(u"Art"_s, u"bo"_s, u"20"_s)}, u"Cakes"_s);
    // alone() takes the place of compare(); the rest of the way to the report is the same.
    const Report report = ReportGathering::ofTrend(valueOf(m_store->reader.alone(first)), Program);
    EXPECT_TRUE(report.alone());
    EXPECT_EQ(report.title, u"Cakes"_s) << "a watch's run is titled by the watch";
    EXPECT_EQ(std::tuple(report.trackedNow, report.newItems, report.gone, report.stayed),
              std::tuple(2, 2, 0, 0));
    EXPECT_EQ(usersOf(report.newEntrants), (QStringList{u"bo"_s, u"ann"_s}));
    // Without an earlier run there is no change to measure, so whatever is built on changes stays
    // empty, while the chart of the top items still has its bars.
    EXPECT_TRUE(report.topRisers.isEmpty());
    EXPECT_FALSE(report.biggestRiser);
    EXPECT_TRUE(report.movers.bars.isEmpty());
    EXPECT_EQ(report.top.bars.size(), 2);
    EXPECT_TRUE(
        ReportText::subtitle(report).endsWith(u", on "_s + Monday.toLocalTime().toString(u"yyyy-MM-dd"_s)));
    // filter() keeps the footer lines that contain the words; none may, as there is no run to
    // name.
    EXPECT_EQ(ReportText::footer(report).filter(u"Compared with"_s), QStringList());
}

// Every attribute that can make a browser fetch something.
const QStringList LoadingAttributes = {u"src"_s,    u"srcset"_s,     u"poster"_s,     u"data"_s,
                                       u"action"_s, u"background"_s, u"xlink:href"_s, u"formaction"_s};

TEST_F(ReportTest, TheHtmlHoldsEverySectionAndLoadsNothingButItsOwnPictures)
{
    // Three runs a week apart. The report compares the last two, and the first is there to give
    // the trend over runs a third point.
    const RunSummary first = record(Monday.addDays(-7), {pin(u"Art"_s, u"ann"_s, u"90"_s)});
    const RunSummary older =
        record(Monday, {pin(u"Art"_s, u"ann"_s, u"100"_s), pin(u"Art"_s, u"bo"_s, u"5"_s)});
    const RunSummary newer =
        record(Monday.addDays(7), {pin(u"Art"_s, u"ann"_s, u"150"_s), pin(u"Food"_s, u"cy"_s, u"9"_s)});
    Report report = reportOf(older, newer);
    // Asks for the newer run and up to two before it, which takes in all three.
    const RunsTrend::Trend overRuns =
        valueOf(m_store->reader.trendOverRuns(valueOf(m_store->reader.runAndEarlier(newer, 2))));
    // The report made from two runs does not have this section yet; it is added from the separate
    // trend over three.
    ReportGathering::addRisingFastest(report, overRuns);
    // "Rising fastest" is the trend table's first rows, as it holds them.
    ASSERT_EQ(report.risingFastest.size(), 3);
    // Ann, bo and cy each appear in at least one of the three runs, which makes three rows. Ann
    // leads with 90, 100 and 150, one value for each run.
    const Report::RisingItem &ann = report.risingFastest.constFirst();
    EXPECT_EQ(ann.label, u"ann: A pin of ann"_s);
    // Compared with the table's own cell, three columns from the right, so that the report cannot
    // round or word the figure differently. A column added at the table's end would shift this
    // index.
    EXPECT_EQ(ann.perDay, overRuns.table->cellText(0, overRuns.table->columnCount() - 3));
    EXPECT_EQ(ann.values, (QList<double>{90, 100, 150}));
    EXPECT_EQ(ReportText::risingFastestNote(report),
              u"Per day of Likes over the 3 runs from "_s +
                  first.start.started.toLocalTime().toString(u"yyyy-MM-dd"_s) + u" to "_s +
                  newer.start.started.toLocalTime().toString(u"yyyy-MM-dd"_s) + u", highest first"_s);
    // Built by hand, so no rule is evaluated here. The page must work out the change from the two
    // counts itself: 100 to 150 is shown as +50 and +50%.
    Alert alert;
    alert.watch = u"Cakes"_s;
    alert.run = newer.id;
    alert.rule = u"likes+20%"_s;
    alert.item = u"https://p.example/ann"_s;
    alert.label = u"ann: A pin of ann"_s;
    alert.count = u"Likes"_s;
    alert.before = CellNumber::fromWhole(100);
    alert.now = CellNumber::fromWhole(150);
    ReportGathering::addAlerts(report, {alert});
    // A picture of the report's own, as the front end has it.
    const ReportPictures pictures = {
        {u"https://i.example/ann.jpg"_s,
         EmbeddedPicture{QByteArray::fromBase64("R0lGODlhAQABAAAAACw="), "image/gif", 2, 2}}};
    // The page is parsed, not searched as text, so the checks below see elements and attributes as
    // a browser would.
    const HtmlElement page = HtmlElement::parse(ReportHtml::page(report, pictures));
    for (const QString &section :
         {u"title"_s, u"headline"_s, u"top-risers"_s, u"new-entrants"_s, u"by-category"_s, u"charts"_s,
          u"alerts"_s, u"movers-chart"_s, u"top-chart"_s, u"rising-fastest"_s}) {
        SCOPED_TRACE(section.toStdString());
        EXPECT_NE(page.byId(section), nullptr);
    }
    EXPECT_TRUE(
        page.byId(u"alerts"_s)->text.contains(u"ann: A pin of ann: Likes 100 → 150 (+50, +50%), likes+20%"_s))
        << page.byId(u"alerts"_s)->text.toStdString();
    // Three items in "Rising fastest" give three sparklines, and with the two charts that is five.
    EXPECT_EQ(page.all(u"svg"_s).size(), 5) << "two charts and a sparkline each";
    EXPECT_EQ(page.all(u"script"_s).size(), 0);
    const QList<const HtmlElement *> policies = page.all([](const HtmlElement &element) {
        return element.tag == u"meta"_s && element.attribute(u"http-equiv"_s) == u"Content-Security-Policy"_s;
    });
    // Exactly one policy, and it starts by forbidding everything, so whatever the page may load
    // has to be allowed after that.
    ASSERT_EQ(policies.size(), 1);
    EXPECT_TRUE(policies.constFirst()->attribute(u"content"_s).startsWith(u"default-src 'none'"_s));

    const QList<const HtmlElement *> images = page.all(u"img"_s);
    ASSERT_EQ(images.size(), 2) << "ann's picture in Top risers and in Rising fastest; cy's is not had";
    EXPECT_EQ(page.byId(u"rising-fastest"_s)->all(u"img"_s).size(), 1);
    // Goes through every element, whatever its tag. An attribute that is absent reads as empty and
    // passes; one that is present must carry its data within the page.
    for (const HtmlElement *element : page.all([](const HtmlElement &) { return true; })) {
        EXPECT_NE(element->tag, u"link"_s);
        for (const QString &attribute : LoadingAttributes) {
            const QString value = element->attribute(attribute);
            EXPECT_TRUE(value.isEmpty() || value.startsWith(u"data:"_s)) << value.left(80).toStdString();
        }
        // Styles can load pictures too, through url(), so both the style attributes and the first
        // style sheet are searched for it.
        EXPECT_FALSE(element->attribute(u"style"_s).contains(u"url("_s));
    }
    EXPECT_FALSE(page.byId(u"title"_s) == nullptr);
    EXPECT_TRUE(page.all(u"style"_s).constFirst()->text.contains(u"@media print"_s));
    EXPECT_FALSE(page.all(u"style"_s).constFirst()->text.contains(u"url("_s));
}

TEST_F(ReportTest, MarkupAndScriptFromTheSiteStayTextInChromium)
{
    // Used as category, user and watch name, so it reaches the title, the lists and the table of
    // categories. It tries a script element and two event handlers.
    const QString hostile =
        u"<script>alert(1)</script><img src=x onerror=alert(2)><b onmouseover=alert(3)>"_s;
    const RunSummary older = record(Monday, {pin(hostile, hostile, u"1"_s, u"https://p.example/1"_s),
                                             pin(u"Art"_s, u"bo"_s, u"1"_s, u"javascript:alert(4)"_s)});
    QStringList risen = pin(hostile, hostile, u"5"_s, u"https://p.example/1"_s);
    // Cell 8 is the picture's address. Its quotation mark would end the attribute and start an
    // onerror handler if it were written unescaped.
    risen[8] = u"http://i.example/x.jpg\" onerror=\"alert(5)"_s;
    // The third row adds control characters, a zero character and a link that tries to break out
    // of its quotes, in an item that is new and so takes another path through the page than the
    // risers.
    const RunSummary newer = record(
        Monday.addDays(1),
        {risen, pin(u"Art"_s, u"bo"_s, u"3"_s, u"javascript:alert(4)"_s),
         pin(u"Art\u0001\uFFFF"_s, u"\u0000cy"_s, u"2"_s, u"https://p.example/\" onclick=\"alert(6)"_s)},
        hostile);
    const QString fileName = m_dir.filePath(u"report.html"_s);
    // Saved without pictures, so the page should have no img element at all, and one found below
    // can only come from the site's texts.
    ASSERT_EQ(worded(ReportHtml::save(reportOf(older, newer), {}, fileName)), QString());

    const QString dom = chromiumDom(fileName);
    // Must come before the checks that count to zero: an empty or failed page would pass those
    // too.
    ASSERT_TRUE(dom.contains(u"id=\"top-risers\""_s)) << dom.left(500).toStdString();
    const HtmlElement page = HtmlElement::parse(dom.toUtf8());
    EXPECT_EQ(page.all(u"script"_s).size(), 0);
    EXPECT_EQ(page.all(u"img"_s).size(), 0);
    EXPECT_EQ(page.all(u"b"_s).size(), 0);
    for (const HtmlElement *element : page.all([](const HtmlElement &) { return true; })) {
        // Looks at the attribute names as Chromium parsed them, which catches a handler that broke
        // out of a quoted value as well as one on an injected element.
        for (auto attribute = element->attributes.cbegin(); attribute != element->attributes.cend();
             ++attribute)
            EXPECT_FALSE(attribute.key().startsWith(u"on"_s)) << attribute.key().toStdString();
    }
    QStringList links;
    for (const HtmlElement *link : page.all(u"a"_s))
        links.append(link->attribute(u"href"_s));
    // Bo's javascript address is missing although bo is among the risers. The other odd address
    // stays one link with its quotation mark inside the value.
    EXPECT_EQ(links, (QStringList{u"https://p.example/1"_s, u"https://p.example/\" onclick=\"alert(6)"_s}))
        << "only http(s) addresses are links, quoted whole";
    // The text must also still be there in full: dropping it would satisfy the checks above but
    // lose what the site said.
    EXPECT_TRUE(page.byId(u"title"_s)->text.contains(hostile)) << "the watch's name, as text";
    EXPECT_TRUE(page.byId(u"top-risers"_s)->text.contains(hostile + u": A pin of "_s + hostile));
    EXPECT_TRUE(page.byId(u"by-category"_s)->text.contains(hostile));
}

TEST(WatchReportsTest, FileNamesKeepLettersDigitsDotsUnderscoresAndDashes)
{
    // A watch's name, the phrase searched for, if any, and the stem expected before the date.
    struct Case
    {
        QString watch;
        QString phrase;
        QString stem;
    };
    // Each character outside the set becomes a dash of its own, so " & " gives three. Accented
    // letters stay. The cake is two UTF-16 units but gives one dash, after the one for the space.
    // A watch called ".." keeps its dots, but the phrase and the date that follow make it an
    // ordinary file name.
    for (const Case &named :
         {Case{u"Cakes"_s, {}, u"Cakes"_s}, Case{u"Cakes & pies/2027"_s, {}, u"Cakes---pies-2027"_s},
          Case{u"Crème brûlée_v1.2-x"_s, {}, u"Crème-brûlée_v1.2-x"_s},
          Case{u"Kuchen 🎂"_s, {}, u"Kuchen--"_s}, Case{u"Cakes"_s, u"lemon cake"_s, u"Cakes-lemon-cake"_s},
          Case{u".."_s, u"a\\b"_s, u"..-a-b"_s}}) {
        SCOPED_TRACE(named.watch.toStdString());
        RunSummary run;
        // The stem is made from these three fields alone, so the run need not be recorded.
        run.start.watch = named.watch;
        run.start.query.phrase = named.phrase;
        run.start.started = Monday;
        EXPECT_EQ(WatchReports::fileStem(run),
                  named.stem + u'-' + Monday.toLocalTime().toString(u"yyyy-MM-dd"_s));
    }
    // With the folder still empty the plain name is free, and it is returned without a number.
    QTemporaryDir folder;
    const QString first = WatchReports::freeFileName(folder.path(), u"Cakes-2026-12-07"_s, u"html"_s);
    EXPECT_EQ(first, folder.filePath(u"Cakes-2026-12-07.html"_s));
    // Opening for writing creates empty files, which is enough to take the names. The plain name
    // counts as the first, so numbering starts at 2, and with 2 taken as well the next free one is
    // 3.
    for (const QString &taken : {first, folder.filePath(u"Cakes-2026-12-07-2.html"_s)}) {
        QFile file(taken);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(WatchReports::freeFileName(folder.path(), u"Cakes-2026-12-07"_s, u"html"_s),
              folder.filePath(u"Cakes-2026-12-07-3.html"_s));
}

} // namespace
