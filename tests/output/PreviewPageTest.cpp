// The preview page: the template as it stands, the rows, the buttons, and cells from
// hostile pages that stay text in a real browser.
#include "PreviewPage.h"
#include "ResultTable.h"
#include "WordedOutcome.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <numeric>

using namespace Qt::StringLiterals;

namespace {

// Gives the record numbers in table order, so a table of three records gives 0, 1, 2 and an empty
// table gives an empty list.
QList<int> allRecords(const ResultTable &table)
{
    QList<int> records(table.recordCount());
    // std::iota writes over elements that already exist, so the list has to be created at its full
    // size first.
    std::iota(records.begin(), records.end(), 0);
    return records;
}

// Builds the page with the table's records in order and decodes it as UTF-8 for tests that compare
// text. A test about marks or line ends has to call PreviewPage::build itself and look at the
// bytes.
QString page(const ResultTable &table)
{
    return QString::fromUtf8(PreviewPage::build(table, allRecords(table)));
}

// The data rows' cells, each row as its cells' inner markup.
QList<QStringList> dataRows(const QString &text)
{
    QList<QStringList> rows;
    // The dot does not match a line feed, so a row is found only while its markup stays on one
    // line. The lazy group ends at the nearest closing tag, which keeps two rows from merging into
    // one match.
    static const QRegularExpression row(u"<tr>(.*?)</tr>"_s);
    // The optional class is group 1, so the inner markup is group 2. Header cells carry the class
    // ttt and do not match.
    static const QRegularExpression cell(u"<td( class=\"att\")?>(.*?)</td>"_s);
    auto rowMatches = row.globalMatch(text);
    // This takes the first match without asking hasNext(), so the text must hold at least the
    // header row.
    rowMatches.next(); // the header row
    while (rowMatches.hasNext()) {
        QStringList cells;
        auto cellMatches = cell.globalMatch(rowMatches.next().captured(1));
        while (cellMatches.hasNext())
            cells.append(cellMatches.next().captured(2));
        rows.append(cells);
    }
    return rows;
}

// Reads the description back out of the Repin link by undoing its two encodings, the markup's and
// then the address's. A cell without such a link gives an empty string.
QString repinDescription(const QString &repinCell)
{
    // The Pinterest link has the same class and target, so the link text is what picks out Repin.
    // The address group stops at the first double quote, so a raw quote inside the address would
    // make the match fail.
    static const QRegularExpression href(
        u"<a href=\"([^\"]*)\" class=\"redbutton\" target=\"_blank\">Repin</a>"_s);
    // The markup escape is the outer layer and has to go first. Otherwise "&amp;description="
    // would be split at its "&" and the key would read "amp;description".
    const QString address = href.match(repinCell).captured(1).replace(u"&amp;"_s, u"&"_s);
    // The query is split into its parameters before the value is percent-decoded, so an encoded
    // "&" within the description does not cut it short.
    return QUrlQuery(QUrl(address)).queryItemValue(u"description"_s, QUrl::FullyDecoded);
}

TEST(PreviewPageTest, TheTemplateStandsAsItIsAndOnlyItsStyleBlockBreaksLines)
{
    ResultTable pins(TableKind::PopularPins);
    pins.appendRow({u"Art"_s, u"Ann"_s, u"d"_s, u"1"_s, u"2"_s, u"3"_s, u"https://s.example/"_s,
                    u"https://p.example/"_s, u"https://i.example/1.jpg"_s});
    // The raw bytes are kept here, because the checks below are about the byte order mark and the
    // exact line breaks.
    const QByteArray bytes = PreviewPage::build(pins, {0});
    EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));
    EXPECT_TRUE(
        bytes.startsWith("<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
                         "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\"><html "
                         "xmlns=\"http://www.w3.org/1999/xhtml\">"
                         "<head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\" />"
                         "<title>Popular Pins Data Preview</title><style type=\"text/css\">\r\n"));
    EXPECT_TRUE(bytes.endsWith("</tr></table></body></html>\r\n"));
    const QByteArray style =
        bytes.mid(bytes.indexOf("<style"), bytes.indexOf("</head>") - bytes.indexOf("<style"));
    const QList<QByteArray> lines = style.split('\n');
    // 78 pieces mean 77 line feeds between the start of the style block and the end of the head.
    // Splitting at the line feed leaves the carriage return at the end of a piece, hence the "\r"
    // in the expected lines.
    ASSERT_EQ(lines.size(), 78);
    EXPECT_EQ(lines[2], "\tfont-family:Arial, Helvetica, sans-serif; \r");
    EXPECT_EQ(lines[15], "\tbackground-color: #667; \r");
    EXPECT_EQ(lines[38], "}.redbutton:hover {\r");
    EXPECT_EQ(lines[76], "</style>\r");
    // The 77 breaks of the style block and the one after the closing html tag make 78. The same
    // count for bare line feeds shows that none stands without its carriage return.
    EXPECT_EQ(bytes.count("\r\n"), 78);
    EXPECT_EQ(bytes.count('\n'), 78);
    EXPECT_TRUE(
        bytes.contains("<table width=\"100%\" border=\"0\" cellspacing=\"1\" cellpadding=\"5\"><tr><td "
                       "class=\"ttt\"><strong>Category</strong></td>"));
}

TEST(PreviewPageTest, EachPageHasItsCaptionsAndEveryOtherRowTheAttClass)
{
    // The captions are in page order, and their number also sets how many cells a test row gets.
    struct Case
    {
        TableKind kind;
        QStringList captions;
    };
    const Case cases[] = {
        {TableKind::PopularBoards,
         {u"Category"_s, u"User"_s, u"Board"_s, u"Description"_s, u"Followers"_s, u"Pins"_s, u"Pinterest"_s,
          u"Image"_s}},
        {TableKind::TopPinners,
         {u"User"_s, u"location"_s, u"Biography"_s, u"Followers"_s, u"Following"_s, u"Boards"_s, u"Likes"_s,
          u"Pins"_s, u"Pinterest"_s, u"Image"_s}},
        {TableKind::KeywordSearch,
         {u"Category"_s, u"User"_s, u"Description"_s, u"Comments"_s, u"Likes"_s, u"Repins"_s, u"Source"_s,
          u"Pinterest"_s, u"Image"_s}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.kind));
        ResultTable table(c.kind);
        // Three rows are the fewest that show the class switching on for the second row and off
        // again for the third.
        for (int i = 0; i < 3; ++i)
            table.appendRow(QStringList(c.captions.size(), u"7"_s));
        const QString text = page(table);
        QString header;
        for (const QString &caption : c.captions)
            header += u"<td class=\"ttt\"><strong>"_s + caption + u"</strong></td>"_s;
        // With the row tags at both ends, a missing, extra or misplaced caption makes this fail.
        EXPECT_TRUE(text.contains(u"<tr>"_s + header + u"</tr>"_s));
        // Piece 0 is the text before the header and piece 1 is the header itself, so the data rows
        // start at piece 2. The last piece also carries the end of the page.
        const QStringList rows = text.split(u"<tr>"_s).mid(2);
        ASSERT_EQ(rows.size(), 3);
        EXPECT_FALSE(rows[0].contains(u"class=\"att\""_s));
        // A count equal to the number of captions means that the whole second row has the class,
        // not just its first cell.
        EXPECT_EQ(rows[1].count(u"<td class=\"att\">"_s), c.captions.size());
        EXPECT_FALSE(rows[2].contains(u"class=\"att\""_s));
        EXPECT_EQ(dataRows(text).value(0).size(), c.captions.size());
    }
}

TEST(PreviewPageTest, BoardsAndPinnersTakeTheQuotesOutOfTheRepinDescriptionOnly)
{
    ResultTable boards(TableKind::PopularBoards);
    // The line break in the description disappears without leaving a space, so both expected texts
    // run straight from "cheese" into "now".
    boards.appendRow({u"Art"_s, u"Ann"_s, u"Barn"_s, u"Say \"cheese\"\r\nnow"_s, u"1"_s, u"2"_s,
                      u"https://p.example/b"_s, u"https://i.example/b.jpg"_s});
    const QStringList boardCells = dataRows(page(boards)).value(0);
    // Cell 3 is the description as shown, where the quotes stay as escapes. Cell 6 holds the
    // buttons, and there the link's description has lost them.
    EXPECT_EQ(boardCells.value(3), u"Say &quot;cheese&quot;now"_s);
    EXPECT_EQ(repinDescription(boardCells.value(6)), u"Say cheesenow"_s);

    ResultTable pins(TableKind::PopularPins);
    pins.appendRow({u"Art"_s, u"Ann"_s, u"Say \"cheese\" & 'tea'"_s, u"1"_s, u"2"_s, u"3"_s,
                    u"https://s.example/"_s, u"https://p.example/"_s, u"https://i.example/p.jpg"_s});
    const QStringList pinCells = dataRows(page(pins)).value(0);
    EXPECT_EQ(pinCells.value(2), u"Say &quot;cheese&quot; &amp; &#39;tea&#39;"_s);
    // The "&" comes back whole, which it could not do if the address held it unencoded: the
    // description would end just before it.
    EXPECT_EQ(repinDescription(pinCells.value(7)), u"Say \"cheese\" & 'tea'"_s);
}

TEST(PreviewPageTest, OnlyHttpAddressesBecomeButtonsAndPictures)
{
    ResultTable pins(TableKind::PopularPins);
    // The three addresses of this row have schemes other than http and https, one each for the
    // source, the page and the picture.
    pins.appendRow({u"Art"_s, u"Ann"_s, u"d"_s, u"1"_s, u"2"_s, u"3"_s, u"javascript:alert(1)"_s,
                    u"file:///etc/passwd"_s, u"data:image/png;base64,AAAA"_s});
    // The upper-case scheme still counts as https, and the address is written into the link with
    // its case unchanged.
    pins.appendRow({u"Art"_s, u"Ann"_s, u"d"_s, u"1"_s, u"2"_s, u"3"_s, u"HTTPS://S.example/a?b=1&c=2"_s,
                    u"http://p.example/"_s, u"https://i.example/\"x.jpg"_s});
    const QList<QStringList> rows = dataRows(page(pins));
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0][6], QString());
    // Without a usable page address the Pinterest button is left out, but the Repin link is still
    // there and opens the cell.
    EXPECT_TRUE(rows[0][7].startsWith(u"<a href=\"https://www.pinterest.com/pin/create/button/?url="_s));
    EXPECT_EQ(rows[0][8], QString());
    EXPECT_EQ(
        rows[1][6],
        u"<a href=\"HTTPS://S.example/a?b=1&amp;c=2\" class=\"bluebutton\" target=\"_blank\">Source</a>"_s);
    EXPECT_TRUE(rows[1][7].startsWith(
        u"<p><a href=\"http://p.example/\" class=\"redbutton\" target=\"_blank\">Pinterest</a></p><a href="_s));
    // The quote in the picture's address is escaped, so it stays inside src instead of ending the
    // attribute.
    EXPECT_EQ(rows[1][8], u"<img src=\"https://i.example/&quot;x.jpg\" border=\"0\" />"_s);
}

// The attributes named on... of every element the browser built, read past quoted values.
QStringList eventHandlerAttributes(const QString &dom)
{
    // Group 1 takes in the whole run of attributes. A quoted value is consumed as one unit, so in
    // <img src="a onerror=b"> the only attribute is src. This relies on double-quoted values,
    // which is how a browser writes out its DOM.
    static const QRegularExpression tag(u"<[a-zA-Z][^\\s/>]*((?:\\s+[^\\s=/>]+(?:=\"[^\"]*\")?)*)\\s*/?>"_s);
    // This repeats the attribute part of the tag pattern. The two have to agree, or names would be
    // picked out of the middle of values.
    static const QRegularExpression attribute(u"\\s+([^\\s=/>]+)(?:=\"[^\"]*\")?"_s);
    QStringList handlers;
    auto tags = tag.globalMatch(dom);
    while (tags.hasNext()) {
        auto attributes = attribute.globalMatch(tags.next().captured(1));
        while (attributes.hasNext()) {
            const QString name = attributes.next().captured(1);
            if (name.startsWith(u"on"_s, Qt::CaseInsensitive))
                handlers.append(name);
        }
    }
    return handlers;
}

// A real browser: markup and script from the cells must stay text.
TEST(PreviewPageTest, MarkupFromTheCellsRunsNothingInChromium)
{
    const QString chromium = u"/usr/bin/chromium"_s;
    // A machine without the browser fails here instead of skipping the test.
    ASSERT_TRUE(QFile::exists(chromium)) << "scripts/install-deps.sh installs chromium";
    ResultTable pins(TableKind::PopularPins);
    const QString hostile =
        u"<script>alert(1)</script><img src=x onerror=alert(2)><b onmouseover=alert(3)>"_s;
    // The last two addresses begin with an http scheme and so get past the scheme check. They then
    // try to close the attribute with a quote and add a handler of their own.
    pins.appendRow({hostile, hostile, hostile, u"1"_s, u"2"_s, u"3"_s, u"javascript:alert(4)"_s,
                    u"https://p.example/\" onclick=\"alert(5)"_s,
                    u"http://i.example/x.jpg\" onerror=\"alert(6)"_s});
    QTemporaryDir dir;
    const QString path = dir.filePath(u"popular-pins-preview.html"_s);
    ASSERT_EQ(worded(PreviewPage::save(pins, {0}, path)), QString());

    QProcess browser;
    browser.start(chromium, {u"--headless"_s, u"--no-sandbox"_s, u"--disable-gpu"_s, u"--dump-dom"_s,
                             QUrl::fromLocalFile(path).toString()});
    // A page whose script opened an alert() holds --dump-dom open: that would be a finding too.
    ASSERT_TRUE(browser.waitForFinished(60000)) << "chromium did not finish: script may have run";
    const QString dom = QString::fromUtf8(browser.readAllStandardOutput());
    // The checks that follow mostly look for something absent, and empty output would pass them.
    // The table has to be there first.
    ASSERT_TRUE(dom.contains(u"<table"_s)) << dom.left(500).toStdString();
    EXPECT_FALSE(dom.contains(u"<script"_s, Qt::CaseInsensitive));
    EXPECT_EQ(eventHandlerAttributes(dom), QStringList());
    EXPECT_FALSE(dom.contains(u"href=\"javascript:"_s, Qt::CaseInsensitive));
    // The escaped text shows that the cell's content was displayed and not simply dropped.
    EXPECT_TRUE(dom.contains(u"&lt;script&gt;alert(1)&lt;/script&gt;"_s));
}

} // namespace
