// Exports read back by real readers through /usr/bin/python3: xlrd, openpyxl, the csv and json
// modules and html5lib. None of the project's own code reads the files.
#include "CompoundFileWriter.h"
#include "CsvExporter.h"
#include "EdgeCounts.h"
#include "ExportFormat.h"
#include "ExportView.h"
#include "HtmlExporter.h"
#include "JsonExporter.h"
#include "ResultTable.h"
#include "RowProjection.h"
#include "TextExporter.h"
#include "WordedOutcome.h"
#include "XlsExporter.h"
#include "XlsxExporter.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

// Failures show the JSON itself.
void PrintTo(const QJsonArray &value, std::ostream *out)
{
    *out << QJsonDocument(value).toJson(QJsonDocument::Compact).toStdString();
}

// GoogleTest finds PrintTo by argument-dependent lookup. Both overloads therefore stay in the
// global namespace beside the Qt JSON types; inside the unnamed namespace below, that lookup would
// not reach them.
void PrintTo(const QJsonObject &value, std::ostream *out)
{
    *out << QJsonDocument(value).toJson(QJsonDocument::Compact).toStdString();
}

namespace {

// Column numbers of the table. They equal cell positions in a row read back only when the view was
// built with allColumns; a view with chosen columns numbers its cells from 0 in the order given.
constexpr int category = 0;
constexpr int user = 1;
constexpr int description = 2;
constexpr int comments = 3;
constexpr int likes = 4;
constexpr int repins = 5;
constexpr int source = 6;

const QList<int> allColumns = {0, 1, 2, 3, 4, 5, 6, 7, 8};

// Runs the reader script on one file and takes its standard output as a JSON object. Failures are
// recorded without ending the test, and output that is not a JSON object gives an empty one, so
// the caller's comparisons still run.
QJsonObject readBack(const QString &format, const QString &path)
{
    QProcess python;
    python.start(u"/usr/bin/python3"_s, {QStringLiteral(READ_EXPORT_SCRIPT), format, path});
    if (!python.waitForFinished(180000)) {
        ADD_FAILURE() << "the reader did not finish";
        return {};
    }
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

// A missing sheet or key gives an empty array rather than a crash, because Qt returns an undefined
// value for it and converts that to an empty object or array.
QJsonArray rowsOf(const QJsonObject &read, int sheet = 0)
{
    return read[u"sheets"_s].toArray().at(sheet).toObject()[u"rows"_s].toArray();
}

// Texts that trip up every format: markup, entities, quotes, tabs, line breaks, the project
// files' separator, accents, emoji.
std::unique_ptr<ResultTable> samples()
{
    auto table = std::make_unique<ResultTable>(TableKind::PopularPins);
    // Two Art records and one Geek record, which the group tests count on. Repins of 25, 0 and 7
    // let a threshold drop one record, and the likes mix a fraction, a blank and a million.
    table->appendRows({
        {u"Art"_s, u"Zoë Café"_s, u"<b>bold</b> & \"quotes\" 'single'"_s, u"3"_s, u"2.5"_s, u"25"_s,
         u"https://example.com/a?x=1&y=<2>"_s, u"http://pinterest.example/pin/1/"_s, u"not a link"_s},
        {u"Geek"_s, u"山田 😀"_s, u"tab\there | pipe\r\nnew line"_s, u""_s, u""_s, u"0"_s, u""_s,
         u"ftp://example.com/f"_s, u"HTTPS://Example.com/Image.jpg"_s},
        {u"Art"_s, u""_s, u""_s, u"0"_s, u"1000000"_s, u"7"_s, u"javascript:alert(1)"_s, u""_s, u""_s},
    });
    return table;
}

QJsonArray row(std::initializer_list<QJsonValue> cells)
{
    return QJsonArray(cells);
}

// Qt compares a null value as different from an empty string, so an expected row can tell an empty
// cell from one that holds empty text.
const QJsonValue null = QJsonValue::Null;

const QJsonArray captions = row({u"Category"_s, u"User"_s, u"Description"_s, u"Comments"_s, u"Likes"_s,
                                 u"Repins"_s, u"Source"_s, u"Pinterest"_s, u"Image"_s});

// What a spreadsheet holds: numbers as numbers, empty cells empty.
const QJsonArray sheetRows = {
    captions,
    row({u"Art"_s, u"Zoë Café"_s, u"<b>bold</b> & \"quotes\" 'single'"_s, 3, 2.5, 25,
         u"https://example.com/a?x=1&y=<2>"_s, u"http://pinterest.example/pin/1/"_s, u"not a link"_s}),
    row({u"Geek"_s, u"山田 😀"_s, u"tab\there | pipe\r\nnew line"_s, null, null, 0, null,
         u"ftp://example.com/f"_s, u"HTTPS://Example.com/Image.jpg"_s}),
    row({u"Art"_s, null, null, 0, 1000000, 7, u"javascript:alert(1)"_s, null, null}),
};

// What the text formats hold: every cell as text.
QJsonArray textRows(bool flattened)
{
    // Tabs and line breaks mark fields and records in the text format, so there each one inside a
    // cell becomes a space. The CR LF pair counts as one break: "pipe\r\nnew" turns into "pipe
    // new" with a single space.
    const QString descriptionText =
        flattened ? u"tab here | pipe new line"_s : u"tab\there | pipe\r\nnew line"_s;
    return {
        captions,
        row({u"Art"_s, u"Zoë Café"_s, u"<b>bold</b> & \"quotes\" 'single'"_s, u"3"_s, u"2.5"_s, u"25"_s,
             u"https://example.com/a?x=1&y=<2>"_s, u"http://pinterest.example/pin/1/"_s, u"not a link"_s}),
        row({u"Geek"_s, u"山田 😀"_s, descriptionText, u""_s, u""_s, u"0"_s, u""_s, u"ftp://example.com/f"_s,
             u"HTTPS://Example.com/Image.jpg"_s}),
        row({u"Art"_s, u""_s, u""_s, u"0"_s, u"1000000"_s, u"7"_s, u"javascript:alert(1)"_s, u""_s, u""_s}),
    };
}

// Exports into a folder of the test's own. GoogleTest builds a new fixture for each test, so a
// file left from one test cannot satisfy another.
class ExportFileTest : public ::testing::Test
{
protected:
    QString path(const QString &name) const { return m_folder.filePath(name); }
    // Saves the view, then reads the file back from disk; the reading runs even after a failed
    // save. Exporting the same format twice in a test overwrites the first file, while different
    // formats stay side by side.
    QJsonObject exported(ExportFormat kind, const ExportView &view, ExportResult *result = nullptr)
    {
        // The extension carries no dot. It also serves as the format name handed to the reader,
        // and some tests open the raw file by this name.
        const QString file = path(u"export."_s + ExportFormatDescription::of(kind).extension);
        const ExportResult written = ExportFormatDescription::of(kind).save(view, file);
        EXPECT_TRUE(written.ok()) << worded(written.problem).toStdString();
        if (result)
            *result = written;
        return readBack(ExportFormatDescription::of(kind).extension, file);
    }

    QTemporaryDir m_folder;
};

struct FormatCase
{
    // Becomes the end of the test's name, so it has to be unique and made of letters and digits.
    const char *name;
    ExportFormat kind;
};

class RoundTripTest : public ExportFileTest, public ::testing::WithParamInterface<FormatCase>
{
};

TEST_P(RoundTripTest, ValuesAndTypesSurvive)
{
    const auto table = samples();
    RowProjection rows(table.get());
    const ExportView view(rows, allColumns);
    const QJsonObject read = exported(GetParam().kind, view);
    switch (GetParam().kind) {
    case ExportFormat::Xls:
    case ExportFormat::Xlsx:
        EXPECT_EQ(rowsOf(read), sheetRows);
        EXPECT_EQ(read[u"sheets"_s].toArray().at(0).toObject()[u"name"_s], u"Popular Pins"_s);
        EXPECT_EQ(read[u"sheets"_s].toArray().at(0).toObject()[u"captionBold"_s].toArray(),
                  QJsonArray({true, true, true, true, true, true, true, true, true}));
        break;
    case ExportFormat::Csv:
        EXPECT_EQ(rowsOf(read), textRows(false));
        EXPECT_TRUE(read[u"bom"_s].toBool());
        EXPECT_EQ(read[u"crlf"_s].toInt(), 5); // four records and the line break inside a quoted cell
        break;
    case ExportFormat::Text:
        EXPECT_EQ(rowsOf(read), textRows(true));
        EXPECT_TRUE(read[u"bom"_s].toBool());
        EXPECT_EQ(read[u"bareLf"_s].toInt(), 0);
        break;
    case ExportFormat::Html: {
        // An HTML parser reads a CR LF as one LF.
        QJsonArray expected = textRows(false);
        // at() returns a copy, so the row is changed on its own and then put back. Index 2 is the
        // second record, as index 0 holds the captions.
        QJsonArray geek = expected.at(2).toArray();
        geek.replace(description, u"tab\there | pipe\nnew line"_s);
        expected.replace(2, geek);
        EXPECT_EQ(rowsOf(read), expected);
        EXPECT_TRUE(read[u"doctype"_s].toBool());
        EXPECT_EQ(read[u"title"_s], u"Popular Pins"_s);
        break;
    }
    case ExportFormat::Json: {
        EXPECT_FALSE(read[u"bom"_s].toBool());
        QJsonArray expected;
        for (qsizetype r = 1; r < sheetRows.size(); ++r) {
            QJsonObject record;
            for (qsizetype c = 0; c < captions.size(); ++c) {
                const QJsonValue cell = sheetRows.at(r).toArray().at(c);
                // A blank count stays null, while a blank text becomes an empty string. For the
                // Geek record, Comments and Likes are null but Source is "".
                record.insert(captions.at(c).toString(),
                              cell.isNull() && c != comments && c != likes && c != repins ? QJsonValue(u""_s)
                                                                                          : cell);
            }
            expected.append(record);
        }
        EXPECT_EQ(read[u"records"_s].toArray(), expected);
        // QJsonObject keeps its keys sorted, so comparing records says nothing of the order in the
        // file. The reader's separate key lists show that.
        for (const QJsonValue keys : read[u"keys"_s].toArray())
            EXPECT_EQ(keys.toArray(), captions);
        break;
    }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Formats, RoundTripTest,
    ::testing::Values(FormatCase{"Html", ExportFormat::Html}, FormatCase{"Xls", ExportFormat::Xls},
                      FormatCase{"Text", ExportFormat::Text}, FormatCase{"Xlsx", ExportFormat::Xlsx},
                      FormatCase{"Csv", ExportFormat::Csv}, FormatCase{"Json", ExportFormat::Json}),
    [](const auto &testCase) { return std::string(testCase.param.name); });

// Texts from the site that a spreadsheet would run as formulas: CSV guards them with a leading
// "'" unless the user turned that off, a workbook keeps them as text cells, numbers are untouched.
class FormulaTextTest : public ExportFileTest
{
protected:
    // Only the Description differs between the records. The last text has its equals sign in the
    // middle and serves as the counterexample; the signed counts show whether a number column gets
    // the guard too.
    static std::unique_ptr<ResultTable> formulaTexts()
    {
        auto table = std::make_unique<ResultTable>(TableKind::PopularPins);
        for (const QString &text : {u"=1+1"_s, u"+1"_s, u"-1"_s, u"@SUM(A1)"_s, u"\tx"_s, u"\rx"_s, u"a=1"_s})
            table->appendRows({{u"Art"_s, u"ann"_s, text, u"-3"_s, u"+4"_s}});
        return table;
    }
    static QJsonArray descriptions(const QJsonArray &rows)
    {
        QJsonArray texts;
        for (qsizetype r = 1; r < rows.size(); ++r)
            texts.append(rows.at(r).toArray().at(description));
        return texts;
    }
};

TEST_F(FormulaTextTest, CsvGuardsTextCellsOnlyAndCanBeTurnedOff)
{
    const auto table = formulaTexts();
    RowProjection rows(table.get());
    ExportView view(rows, allColumns);
    const QJsonArray guarded = rowsOf(exported(ExportFormat::Csv, view));
    EXPECT_EQ(descriptions(guarded),
              row({u"'=1+1"_s, u"'+1"_s, u"'-1"_s, u"'@SUM(A1)"_s, u"'\tx"_s, u"'\rx"_s, u"a=1"_s}));
    // A count that begins with a minus gets no apostrophe, and "+4" is written as plain 4.
    EXPECT_EQ(guarded.at(1).toArray().at(comments), u"-3"_s);
    EXPECT_EQ(guarded.at(1).toArray().at(likes), u"4"_s);

    view.setGuardsCsvFormulas(false);
    EXPECT_EQ(descriptions(rowsOf(exported(ExportFormat::Csv, view))),
              row({u"=1+1"_s, u"+1"_s, u"-1"_s, u"@SUM(A1)"_s, u"\tx"_s, u"\rx"_s, u"a=1"_s}));
}

TEST_F(FormulaTextTest, AWorkbookKeepsThemAsTextCells)
{
    const auto table = formulaTexts();
    RowProjection rows(table.get());
    const QJsonObject read = exported(ExportFormat::Xlsx, ExportView(rows, allColumns));
    EXPECT_EQ(descriptions(rowsOf(read)),
              row({u"=1+1"_s, u"+1"_s, u"-1"_s, u"@SUM(A1)"_s, u"\tx"_s, u"\rx"_s, u"a=1"_s}));
    // Cell references start with the column letter, and C is the third column, Description.
    // Formula cells in other columns are allowed, since links are read back as HYPERLINK formulas.
    const QJsonArray formulaCells = read[u"sheets"_s].toArray().at(0).toObject()[u"formulaCells"_s].toArray();
    for (const QJsonValue cell : formulaCells)
        EXPECT_FALSE(cell.toString().startsWith(u'C')) << cell.toString().toStdString();
}

// The text formats and JSON hold every count exactly. A number in .xls and .xlsx is a double, so
// there a whole count beyond 2^53 is the nearest double.
TEST_F(ExportFileTest, EdgeCountsKeepTheirValueWhereTheFormatHoldsIt)
{
    ResultTable table(TableKind::PopularPins);
    for (const EdgeCount &count : edgeCounts) {
        const QString written = QString::fromUtf16(count.written);
        table.appendRow({u"c"_s, u"u"_s, u""_s, u"0"_s, written, written});
    }
    RowProjection rows(&table);
    // The first call sorts ascending; calling again for the same column turns it to descending.
    rows.sortByColumn(likes, false);
    rows.sortByColumn(likes, false);
    const ExportView view(rows, {likes, repins});
    // Largest first.
    std::vector<EdgeCount> counts(std::begin(edgeCounts), std::end(edgeCounts));
    // The rows are compared by position, so edgeCounts has to be listed from smallest to largest.
    std::reverse(counts.begin(), counts.end());
    const QJsonArray shownCaptions = row({u"Likes"_s, u"Repins"_s});

    for (const ExportFormat kind : {ExportFormat::Csv, ExportFormat::Text, ExportFormat::Html}) {
        SCOPED_TRACE(ExportFormatDescription::of(kind).extension.toStdString());
        QJsonArray expected = {shownCaptions};
        for (const EdgeCount &count : counts)
            expected.append(row({QString::fromUtf16(count.shown), QString::fromUtf16(count.shown)}));
        EXPECT_EQ(rowsOf(exported(kind, view)), expected);
    }

    const QJsonArray records = exported(ExportFormat::Json, view)[u"records"_s].toArray();
    // The file exported() has just written is opened again, since parsed values alone would not
    // show how the digits were written.
    QFile json(path(u"export.json"_s));
    ASSERT_TRUE(json.open(QIODevice::ReadOnly));
    const QByteArray jsonBytes = json.readAll();
    ASSERT_EQ(records.size(), qsizetype(counts.size()));
    for (std::size_t i = 0; i < counts.size(); ++i) {
        const QString shown = QString::fromUtf16(counts[i].shown);
        SCOPED_TRACE(shown.toStdString());
        const QByteArray number(counts[i].json);
        const QByteArray record = "{\"Likes\": " + number + ", \"Repins\": " + number + '}';
        EXPECT_TRUE(jsonBytes.contains(record)) << record.toStdString();
        const QJsonValue likesValue = records.at(qsizetype(i)).toObject()[u"Likes"_s];
        if (counts[i].whole)
            EXPECT_EQ(likesValue.toInteger(), shown.toLongLong());
        else
            EXPECT_EQ(likesValue.toDouble(), shown.toDouble());
    }

    for (const ExportFormat kind : {ExportFormat::Xls, ExportFormat::Xlsx}) {
        SCOPED_TRACE(ExportFormatDescription::of(kind).extension.toStdString());
        const QJsonArray sheet = rowsOf(exported(kind, view));
        ASSERT_EQ(sheet.size(), qsizetype(counts.size()) + 1);
        for (std::size_t i = 0; i < counts.size(); ++i) {
            if (!counts[i].whole)
                continue;
            // The conversion rounds to the double a sheet can hold: 2^53 + 1, or 9007199254740993,
            // becomes 9007199254740992.
            const auto nearest = static_cast<double>(QString::fromUtf16(counts[i].shown).toLongLong());
            for (const QJsonValue cell : sheet.at(qsizetype(i) + 1).toArray())
                EXPECT_EQ(cell.toDouble(), nearest) << i;
        }
    }
}

TEST_F(ExportFileTest, HtmlLinksOnlyWebAddressesWithTheirOwnTextAsTarget)
{
    const auto table = samples();
    RowProjection rows(table.get());
    const QJsonObject read = exported(ExportFormat::Html, ExportView(rows, allColumns));
    // The ftp and javascript addresses and the text "not a link" are absent, and the capital HTTPS
    // is accepted with its spelling kept. Links follow row by row in column order.
    EXPECT_EQ(
        read[u"links"_s].toArray(),
        QJsonArray({QJsonArray({u"https://example.com/a?x=1&y=<2>"_s, u"https://example.com/a?x=1&y=<2>"_s}),
                    QJsonArray({u"http://pinterest.example/pin/1/"_s, u"http://pinterest.example/pin/1/"_s}),
                    QJsonArray({u"HTTPS://Example.com/Image.jpg"_s, u"HTTPS://Example.com/Image.jpg"_s})}));
    // The raw bytes are read because an HTML parser would already have turned the entities back
    // into characters.
    const QByteArray page = [&] {
        QFile file(path(u"export.html"_s));
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }();
    EXPECT_FALSE(page.contains("<b>bold"));
    EXPECT_TRUE(page.contains("&lt;b&gt;bold&lt;/b&gt; &amp; &quot;quotes&quot; &#39;single&#39;"));
}

TEST_F(ExportFileTest, XlsxHasAFrozenFilteredCaptionRowHyperlinksAndWidths)
{
    const auto table = samples();
    RowProjection rows(table.get());
    const QJsonObject sheet =
        exported(ExportFormat::Xlsx, ExportView(rows, allColumns))[u"sheets"_s].toArray().at(0).toObject();
    EXPECT_EQ(sheet[u"freeze"_s], u"A2"_s);
    // Nine columns give A to I, and the captions with three records give rows 1 to 4.
    EXPECT_EQ(sheet[u"autoFilter"_s], u"A1:I4"_s);
    // References combine column letter and sheet row: Source, Pinterest and Image are G, H and I,
    // and the first record is in row 2. The only web address of the second record is its Image,
    // hence I3.
    EXPECT_EQ(sheet[u"links"_s].toObject(),
              QJsonObject({{u"G2"_s, u"=HYPERLINK(\"https://example.com/a?x=1&y=<2>\")"_s},
                           {u"H2"_s, u"=HYPERLINK(\"http://pinterest.example/pin/1/\")"_s},
                           {u"I3"_s, u"=HYPERLINK(\"HTTPS://Example.com/Image.jpg\")"_s}}));
    const QJsonArray widths = sheet[u"widths"_s].toArray();
    ASSERT_EQ(widths.size(), 9);
    EXPECT_GE(widths.at(description).toDouble(), 24.0); // the longest description fits
    EXPECT_LE(widths.at(comments).toDouble(), 12.0);
}

TEST_F(ExportFileTest, SeventyThousandRowsOfXlsSpanTwoSheetsAndEveryRowArrives)
{
    ResultTable table(TableKind::PopularPins);
    QList<QStringList> records;
    for (int i = 0; i < 70000; ++i)
        records.append({u"row %1"_s.arg(i), u"ü%1"_s.arg(i % 97), QString(), QString::number(i)});
    table.appendRows(records);
    RowProjection rows(&table);
    const QJsonObject read = exported(ExportFormat::Xls, ExportView(rows, {category, user, comments}));
    const QJsonArray sheets = read[u"sheets"_s].toArray();
    ASSERT_EQ(sheets.size(), 2);
    EXPECT_EQ(sheets.at(1).toObject()[u"name"_s], u"Popular Pins (2)"_s);
    const QJsonArray first = rowsOf(read, 0);
    const QJsonArray second = rowsOf(read, 1);
    // An .xls sheet has room for 65536 rows, the caption included. The first sheet therefore holds
    // 65535 records and the second its own caption plus the other 4465, 4466 rows in all.
    ASSERT_EQ(first.size(), 65536);
    ASSERT_EQ(second.size(), 1 + 70000 - 65535);
    EXPECT_EQ(second.at(0).toArray(), QJsonArray({u"Category"_s, u"User"_s, u"Comments"_s}));
    int next = 0;
    // The number runs on from the first sheet into the second, so a record lost or doubled at the
    // break shifts what follows.
    for (const QJsonArray &sheet : {first, second}) {
        for (qsizetype r = 1; r < sheet.size(); ++r, ++next) {
            const QJsonArray cells = sheet.at(r).toArray();
            ASSERT_EQ(cells, QJsonArray({u"row %1"_s.arg(next), u"ü%1"_s.arg(next % 97), next}))
                << "row " << next;
        }
    }
    EXPECT_EQ(next, 70000);
}

// The file header has room for 109 allocation sectors. With 512-byte sectors each one covers 128
// sectors, so the header alone reaches 109 * 128 * 512 = 7143424 bytes.
TEST_F(ExportFileTest, ACompoundDocumentBeyondItsHeadersAllocationListsReadsBack)
{
    // Past about 7 MB the sector allocation table is listed in extra sectors of its own.
    for (const qsizetype size : {qsizetype(100), qsizetype(9) * 1024 * 1024 + 77}) {
        QByteArray stream(size, '\0');
        // Gives neighbouring 512-byte stretches different contents, so swapping them would change
        // the hash. Byte 1 is 7919 >> 3 = 989, cut to its low byte 221.
        for (qsizetype i = 0; i < size; ++i)
            stream[i] = static_cast<char>((i * 7919) >> 3);
        QFile file(path(u"stream.cfb"_s));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(CompoundFileWriter::write(file, u"Workbook"_s, stream));
        file.close();
        const QJsonObject read = readBack(u"cfb"_s, file.fileName());
        // A small stream is padded to the size that keeps it out of the mini stream.
        const QByteArray expected = size < 4096 ? stream + QByteArray(4096 - size, '\0') : stream;
        EXPECT_EQ(read[u"size"_s].toInteger(), expected.size());
        EXPECT_EQ(read[u"sha1"_s].toString(),
                  QString::fromLatin1(QCryptographicHash::hash(expected, QCryptographicHash::Sha1).toHex()));
    }
}

TEST_F(ExportFileTest, SpreadsheetCellsAreCutAtTheirLimitAndCounted)
{
    ResultTable table(TableKind::PopularPins);
    // Both texts are 40000 UTF-16 units long, as each emoji takes two. A cell holds at most 32767
    // units, so a plain cut would split the 16384th emoji; 32766 units keep 16383 whole ones.
    const QString latin(40000, u'x');
    QString emoji;
    for (int i = 0; i < 20000; ++i)
        emoji += u"😀"_s;
    table.appendRows({{u"a"_s, latin, emoji, u"1"_s}, {u"b"_s, u"short"_s, u"é"_s, u"2"_s}});
    RowProjection rows(&table);
    const ExportView view(rows, {category, user, description, comments});
    for (ExportFormat kind : {ExportFormat::Xls, ExportFormat::Xlsx}) {
        ExportResult result;
        const QJsonArray read = rowsOf(exported(kind, view, &result));
        EXPECT_EQ(result.cutCells, 2) << ExportFormatDescription::of(kind).extension.toStdString();
        ASSERT_EQ(read.size(), 3);
        EXPECT_EQ(read.at(1).toArray().at(1).toString(), latin.left(32767));
        // The cut never splits a character made of two UTF-16 units.
        EXPECT_EQ(read.at(1).toArray().at(2).toString(), emoji.left(32766));
        EXPECT_EQ(read.at(2).toArray(), QJsonArray({u"b"_s, u"short"_s, u"é"_s, 2}));
    }
    ExportResult text;
    exported(ExportFormat::Csv, view, &text);
    EXPECT_EQ(text.cutCells, 0);
}

TEST_F(ExportFileTest, FilteredSortedViewWithAMovedAndAHiddenColumnWritesWhatIsShown)
{
    const auto table = samples();
    RowProjection rows(table.get());
    // Keeps the records with 25 and 7 repins and drops the one with 0.
    rows.addThreshold(repins, u"> 5"_s);
    rows.sortByColumn(likes, false);
    rows.sortByColumn(likes, false); // descending
    const QString filter = rows.filterText();
    // User moved to the front, Description and the link columns hidden.
    const QList<int> shown = {user, category, comments, likes, repins};
    const ExportView view(rows, shown);
    const QJsonArray expectedSheet = {
        row({u"User"_s, u"Category"_s, u"Comments"_s, u"Likes"_s, u"Repins"_s}),
        row({null, u"Art"_s, 0, 1000000, 7}),
        row({u"Zoë Café"_s, u"Art"_s, 3, 2.5, 25}),
    };
    EXPECT_EQ(rowsOf(exported(ExportFormat::Xls, view)), expectedSheet);
    EXPECT_EQ(rowsOf(exported(ExportFormat::Xlsx, view)), expectedSheet);
    const QJsonArray expectedText = {
        row({u"User"_s, u"Category"_s, u"Comments"_s, u"Likes"_s, u"Repins"_s}),
        row({u""_s, u"Art"_s, u"0"_s, u"1000000"_s, u"7"_s}),
        row({u"Zoë Café"_s, u"Art"_s, u"3"_s, u"2.5"_s, u"25"_s}),
    };
    for (ExportFormat kind : {ExportFormat::Html, ExportFormat::Text, ExportFormat::Csv})
        EXPECT_EQ(rowsOf(exported(kind, view)), expectedText)
            << ExportFormatDescription::of(kind).extension.toStdString();
    EXPECT_EQ(exported(ExportFormat::Json, view)[u"keys"_s].toArray().at(0).toArray(),
              QJsonArray({u"User"_s, u"Category"_s, u"Comments"_s, u"Likes"_s, u"Repins"_s}));

    // The view stays as the user set it.
    EXPECT_EQ(rows.filterText(), filter);
    // Sorting twice by one column leaves one key whose flag marks descending order, not two keys.
    EXPECT_EQ(rows.sortKeys(), QList<SortKey>({{likes, true}}));
    EXPECT_EQ(rows.rowCount(), 2);
}

TEST_F(ExportFileTest, GroupsAreExpandedInTheFileButStayAsTheUserLeftThem)
{
    const auto table = samples();
    RowProjection rows(table.get());
    rows.groupByColumn(category);
    ASSERT_EQ(rows.rowCount(), 2); // two collapsed groups
    // The grid takes a grouped column out of the data area.
    const ExportView view(rows, {user, likes});
    // Each group's heading is a row of a single cell with the record count in brackets, followed
    // by its records. The groups being collapsed in the projection does not hide them.
    const QJsonArray page = {
        row({u"User"_s, u"Likes"_s}), row({u"Category: Art (2)"_s}),  row({u"Zoë Café"_s, u"2.5"_s}),
        row({u""_s, u"1000000"_s}),   row({u"Category: Geek (1)"_s}), row({u"山田 😀"_s, u""_s}),
    };
    EXPECT_EQ(rowsOf(exported(ExportFormat::Html, view)), page);
    // Positions count the caption row, so the Art heading is 1 and the Geek heading, after two
    // records, is 4.
    EXPECT_EQ(exported(ExportFormat::Html, view)[u"groupRows"_s].toArray(), QJsonArray({1, 4}));
    EXPECT_EQ(rowsOf(exported(ExportFormat::Text, view)), page);
    // A sheet fills the heading row with an empty second cell up to the width of the view, where
    // HTML and text give one cell.
    EXPECT_EQ(rowsOf(exported(ExportFormat::Xls, view)).at(1).toArray(), row({u"Category: Art (2)"_s, null}));
    EXPECT_EQ(rowsOf(exported(ExportFormat::Xlsx, view)).at(4).toArray(),
              row({u"Category: Geek (1)"_s, null}));
    // The data formats: no group rows, the grouped column comes first.
    EXPECT_EQ(
        rowsOf(exported(ExportFormat::Csv, view)),
        QJsonArray({row({u"Category"_s, u"User"_s, u"Likes"_s}), row({u"Art"_s, u"Zoë Café"_s, u"2.5"_s}),
                    row({u"Art"_s, u""_s, u"1000000"_s}), row({u"Geek"_s, u"山田 😀"_s, u""_s})}));
    EXPECT_EQ(exported(ExportFormat::Json, view)[u"records"_s].toArray().at(2).toObject(),
              QJsonObject({{u"Category"_s, u"Geek"_s}, {u"User"_s, u"山田 😀"_s}, {u"Likes"_s, null}}));
    // Still two rows with the first group closed, so the export did not expand the user's own
    // groups.
    EXPECT_EQ(rows.rowCount(), 2);
    EXPECT_TRUE(rows.isGroupRow(0));
    EXPECT_FALSE(rows.groupRowInfo(0).expanded);
}

TEST_F(ExportFileTest, AFailedWriteNamesTheFileAndLeavesNothingUnderItsName)
{
    const auto table = samples();
    RowProjection rows(table.get());
    const ExportView view(rows, allColumns);
    for (ExportFormat kind : allExportFormats) {
        // The folder "missing" is never created, so the file cannot be written in any format.
        const QString file = path(u"missing/export."_s + ExportFormatDescription::of(kind).extension);
        const ExportResult result = ExportFormatDescription::of(kind).save(view, file);
        EXPECT_FALSE(result.ok());
        EXPECT_TRUE(worded(result.problem).contains(QDir::toNativeSeparators(file)))
            << worded(result.problem).toStdString();
        EXPECT_FALSE(QFile::exists(file));
    }
}

TEST_F(ExportFileTest, AnExportReplacesAnOldFileAndLeavesNoTemporaryFileBehind)
{
    const auto table = samples();
    RowProjection rows(table.get());
    const ExportView view(rows, allColumns);
    for (ExportFormat kind : allExportFormats) {
        const QString file = path(u"old."_s + ExportFormatDescription::of(kind).extension);
        QFile old(file);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        // The old file holds three bytes, so a size above 100 afterwards shows that it was
        // replaced.
        old.write("old");
        old.close();
        ASSERT_TRUE(ExportFormatDescription::of(kind).save(view, file).ok());
        EXPECT_GT(QFileInfo(file).size(), 100);
    }
    // One file per format and no more. Hidden files are listed too, so that a leftover temporary
    // file whose name starts with a dot is counted. A new entry in allExportFormats changes the 6.
    EXPECT_EQ(QDir(m_folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 6);
}

} // namespace
