// The export writers on a buffer: the exact bytes of the text formats, the workbook's
// container, and the view an export takes of the grid's rows.
#include "CsvExporter.h"
#include "ExportFormat.h"
#include "ExportView.h"
#include "HtmlExporter.h"
#include "JsonExporter.h"
#include "ResultTable.h"
#include "RowProjection.h"
#include "TextExporter.h"
#include "TextHelpers.h"
#include "WordedOutcome.h"
#include "XlsExporter.h"
#include "XlsxExporter.h"
#include "XlsxPackageCheck.h"

#include <QBuffer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int category = 0;
constexpr int user = 1;
constexpr int description = 2;
constexpr int likes = 4;

// Ann's texts hold a comma, quotes, a line break and a tab, which the formats treat differently;
// Bob's blanks show how an empty text and an empty count come out.
std::unique_ptr<ResultTable> pins()
{
    auto table = std::make_unique<ResultTable>(TableKind::PopularPins);
    table->appendRows({{u"Art"_s, u"Ann, \"A\""_s, u"two\r\nlines\tand tab"_s, u"3"_s, u"10"_s},
                       {u"Geek"_s, u"Bob"_s, u""_s, u""_s, u""_s}});
    return table;
}

// Calls the exporter's static write() on memory instead of a file, so the tests can compare exact
// bytes. A failed write is recorded and whatever reached the buffer is still returned.
template <typename Exporter> QByteArray written(const ExportView &view)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const ExportResult result = Exporter::write(view, buffer);
    EXPECT_TRUE(result.ok()) << worded(result.problem).toStdString();
    return buffer.data();
}

TEST(ExportWriterTest, TextIsTabSeparatedWithCrLfAndABom)
{
    const auto table = pins();
    RowProjection rows(table.get());
    // Tab and CR LF inside a cell each turn into one space, and quotes stay as they are. The hex
    // escape in the literal ends only because U is not a hex digit; a caption starting with A to F
    // right after \xBF would be read into it.
    EXPECT_EQ(written<TextExporter>(ExportView(rows, {user, description, likes})),
              "\xEF\xBB\xBFUser\tDescription\tLikes\r\n"
              "Ann, \"A\"\ttwo lines and tab\t10\r\n"
              "Bob\t\t\r\n");
}

TEST(ExportWriterTest, CsvQuotesOnlyWhereAFieldNeedsIt)
{
    const auto table = pins();
    RowProjection rows(table.get());
    // Ann's name is quoted for its comma and quotes, with each inner quote doubled; her
    // description is quoted too and keeps its line break. Bob's blanks leave nothing between the
    // commas.
    EXPECT_EQ(written<CsvExporter>(ExportView(rows, {user, description, likes})),
              "\xEF\xBB\xBFUser,Description,Likes\r\n"
              "\"Ann, \"\"A\"\"\",\"two\r\nlines\tand tab\",10\r\n"
              "Bob,,\r\n");
}

TEST(ExportWriterTest, JsonHasNumbersNullsAndEscapesWithoutABom)
{
    const auto table = pins();
    RowProjection rows(table.get());
    // Keys follow the view's column order. A blank depends on its column: Bob's Description is "",
    // his Likes null.
    EXPECT_EQ(
        written<JsonExporter>(ExportView(rows, {user, description, likes})),
        "[\n{\"User\": \"Ann, \\\"A\\\"\", \"Description\": \"two\\r\\nlines\\tand tab\", \"Likes\": 10},\n"
        "{\"User\": \"Bob\", \"Description\": \"\", \"Likes\": null}\n]\n");
}

TEST(ExportWriterTest, HtmlEscapesEveryText)
{
    EXPECT_EQ(htmlEscaped(u"<a href=\"x\">Tom & 'Jerry'</a>"_s),
              u"&lt;a href=&quot;x&quot;&gt;Tom &amp; &#39;Jerry&#39;&lt;/a&gt;"_s);
}

TEST(ExportWriterTest, XlsIsACompoundDocumentAndXlsxAZipPackage)
{
    const auto table = pins();
    RowProjection rows(table.get());
    const ExportView view(rows, {user, likes});
    const QByteArray xls = written<XlsExporter>(view);
    EXPECT_TRUE(xls.startsWith("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"));
    // The container is built from 512-byte sectors, so its last one has to be filled up too.
    EXPECT_EQ(xls.size() % 512, 0);
    EXPECT_TRUE(written<XlsxExporter>(view).startsWith("PK\x03\x04"));
}

// The spreadsheet library packs parts cut short by a full disk and reports success.
TEST(ExportWriterTest, XlsxPackageCheckFindsAWorkbookOrAPartCutShort)
{
    const auto table = pins();
    RowProjection rows(table.get());
    const QByteArray workbook = written<XlsxExporter>(ExportView(rows, {user, description, likes}));
    QTemporaryDir dir;
    // Each call overwrites the same file and closes it before the check opens it by name. An empty
    // answer means no problem.
    const auto check = [&dir](const QByteArray &bytes) {
        const QString fileName = dir.filePath(u"book.xlsx"_s);
        QFile file(fileName);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        return XlsxPackageCheck::problem(fileName);
    };
    EXPECT_EQ(check(workbook), QString());
    // An empty file, half a file and a file short by its last byte, which belongs to the record a
    // ZIP archive ends with.
    for (const qsizetype size : {qsizetype(0), workbook.size() / 2, workbook.size() - 1}) {
        SCOPED_TRACE(size);
        EXPECT_FALSE(check(workbook.left(size)).isEmpty());
    }

    // Repacked whole, with the sheet's last tags missing.
    QProcess python;
    // The new archive is valid; only the XML of the sheet lacks its last 20 bytes. A check of the
    // container alone would therefore find nothing.
    python.start(u"/usr/bin/python3"_s,
                 {u"-c"_s, u"import io, sys, zipfile\n"
                           "src = zipfile.ZipFile(io.BytesIO(sys.stdin.buffer.read()))\n"
                           "out = io.BytesIO()\n"
                           "with zipfile.ZipFile(out, 'w', zipfile.ZIP_DEFLATED) as dst:\n"
                           "    for name in src.namelist():\n"
                           "        data = src.read(name)\n"
                           "        dst.writestr(name, data[:-20] if name.endswith('sheet1.xml') else data)\n"
                           "sys.stdout.buffer.write(out.getvalue())\n"_s});
    python.write(workbook);
    // Python reads its input to the end, so without closing the channel it would wait until the
    // timeout.
    python.closeWriteChannel();
    ASSERT_TRUE(python.waitForFinished());
    const QByteArray repacked = python.readAllStandardOutput();
    ASSERT_TRUE(repacked.startsWith("PK")) << python.readAllStandardError().toStdString();
    EXPECT_EQ(check(repacked), u"the workbook came out incomplete; the disk may be full"_s);
}

TEST(ExportViewTest, TakesEveryGroupExpandedWithoutTouchingTheUsersExpansion)
{
    const auto table = pins();
    table->appendRow({u"Art"_s, u"Cy"_s});
    RowProjection rows(table.get());
    rows.groupByColumn(category);
    rows.groupByColumn(user);
    rows.setGroupExpanded(0, true); // Art open, its users closed; Geek closed
    const int shown = rows.rowCount();
    const ExportView view(rows, {description, likes});
    // Two categories, three users and three records make 8 rows, while the grid itself shows 4:
    // Art, its two users and Geek.
    ASSERT_EQ(view.rowCount(), 2 + 3 + 3);
    QStringList outline;
    for (int row = 0; row < view.rowCount(); ++row)
        outline.append(view.isGroupRow(row) ? view.groupRowText(row)
                                            : table->cellText(view.recordAt(row), user));
    EXPECT_EQ(outline, QStringList({u"Category: Art (2)"_s, u"User: Ann, \"A\" (1)"_s, u"Ann, \"A\""_s,
                                    u"User: Cy (1)"_s, u"Cy"_s, u"Category: Geek (1)"_s, u"User: Bob (1)"_s,
                                    u"Bob"_s}));
    EXPECT_EQ(view.dataRowCount(), 3);
    EXPECT_EQ(view.shownColumns(), QList<int>({description, likes}));
    // The grouped columns come first, in grouping order, though the view was given only the other
    // two.
    EXPECT_EQ(view.dataColumns(), QList<int>({category, user, description, likes}));
    EXPECT_EQ(rows.rowCount(), shown);
    EXPECT_TRUE(rows.groupRowInfo(0).expanded);
    EXPECT_FALSE(rows.groupRowInfo(1).expanded);
}

TEST(ExportViewTest, FormatsAreKnownByTheirExtensionInAnyCase)
{
    EXPECT_EQ(ExportFormatDescription::ofExtension(u"XLSX"_s), ExportFormat::Xlsx);
    EXPECT_EQ(ExportFormatDescription::ofExtension(u"txt"_s), ExportFormat::Text);
    // An unknown extension gives no format rather than a default one.
    EXPECT_EQ(ExportFormatDescription::ofExtension(u"pppf"_s), std::nullopt);
    EXPECT_EQ(ExportFormatDescription::of(ExportFormat::Xls).dialogFilter,
              u"Microsoft Excel Files (*.XLS)|*.XLS"_s);
}

} // namespace
