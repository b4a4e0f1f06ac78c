// Reading project files: encodings, line ends, fields, and adding the lines to a table
// with messages that name the line and the column.
#include "ProjectFileReader.h"
#include "EdgeCounts.h"
#include "ProjectFileWriter.h"
#include "ProjectRowAppender.h"
#include "ResultTable.h"
#include "WordedOutcome.h"

#include <QBuffer>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Reads to the end in batches and returns the fields of each line. The line numbers must run on
// from 1 across batches without a gap. With the default of 3, a text of four lines already needs a
// second batch.
QList<QStringList> allFields(ProjectFileReader reader, int batch = 3)
{
    QList<QStringList> rows;
    qint64 expectedNumber = 1;
    while (!reader.atEnd()) {
        for (const ProjectLine &line : reader.nextLines(batch)) {
            EXPECT_EQ(line.number, expectedNumber++);
            rows.append(line.fields());
        }
    }
    // Once at the end, a further call must give nothing, not the last lines again.
    EXPECT_TRUE(reader.nextLines(batch).isEmpty());
    return rows;
}

// The encoder writes no byte order mark unless asked to, so the cases put the mark in front
// themselves.
QByteArray utf16(const QString &text, QStringConverter::Encoding encoding)
{
    QStringEncoder encoder(encoding);
    return encoder.encode(text);
}

// The bytes are a whole file, including its mark where the case has one.
struct EncodingCase
{
    const char *name;
    QByteArray bytes;
};

// The four encodings of one text must give the same fields. The last input has neither a mark nor
// valid UTF-8: 0xE9 opens a three-byte sequence, but a "|" follows it, so the bytes are read as
// Windows-1252.
TEST(ProjectFileReaderTest, MarksPickTheEncodingAndWithoutOneInvalidUtf8IsWindows1252)
{
    // The text has characters of one, two, three and four bytes in UTF-8, and the emoji takes a
    // surrogate pair in UTF-16.
    const QString text = u"Café|Zoë 山田 😀|\r\n"_s;
    const QList<QStringList> want{{u"Café"_s, u"Zoë 山田 😀"_s}};
    for (const EncodingCase &c : {
             EncodingCase{"UTF-8 with mark", "\xEF\xBB\xBF" + text.toUtf8()},
             EncodingCase{"UTF-8 without mark", text.toUtf8()},
             EncodingCase{"UTF-16 LE", "\xFF\xFE" + utf16(text, QStringConverter::Utf16LE)},
             EncodingCase{"UTF-16 BE", "\xFE\xFF" + utf16(text, QStringConverter::Utf16BE)},
         }) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(allFields(ProjectFileReader(c.bytes)), want);
    }
    // The older ANSI writer: accents and the euro sign of Windows-1252.
    EXPECT_EQ(allFields(ProjectFileReader("Caf\xE9|\x80 5|na\xEFve|\r\n")),
              (QList<QStringList>{{u"Café"_s, u"€ 5"_s, u"naïve"_s}}));
}

TEST(ProjectFileReaderTest, LinesEndAtCrLfCrOrLfAndTheTextAtNul)
{
    struct Case
    {
        const char *name;
        QByteArray bytes;
        QList<QStringList> fields;
    };
    // In the NUL case the array gets an explicit length, because one made from a plain literal
    // would already end at the NUL. The second line is then "b|c", and its "c" is dropped because
    // no separator follows it.
    const Case cases[] = {
        {"every break", "a|\r\nb|\rc|\nd|", {{u"a"_s}, {u"b"_s}, {u"c"_s}, {u"d"_s}}},
        {"final break adds no line", "a|\r\n", {{u"a"_s}}},
        {"blank line is a row without values", "a|\r\n\r\nb|\r\n", {{u"a"_s}, {}, {u"b"_s}}},
        {"CR CR is two breaks", "a|\r\rb|", {{u"a"_s}, {}, {u"b"_s}}},
        {"NUL ends the text", QByteArray("a|\r\nb|c\0d|\r\ne|\r\n", 15), {{u"a"_s}, {u"b"_s}}},
        {"empty file", "", {}},
        {"only a mark", "\xEF\xBB\xBF", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(allFields(ProjectFileReader(c.bytes)), c.fields);
    }
}

TEST(ProjectFileReaderTest, FieldsRunUpToTheLastSeparator)
{
    // A field counts only once its separator has been seen, so the "c" at the end is not one.
    EXPECT_EQ(ProjectFileReader::splitFields(u"a|b|c"_s), (QStringList{u"a"_s, u"b"_s}));
    // Leading separators give empty fields, which keeps later values in their columns.
    EXPECT_EQ(ProjectFileReader::splitFields(u"||x|"_s), (QStringList{QString(), QString(), u"x"_s}));
    EXPECT_EQ(ProjectFileReader::splitFields(u"no separator"_s), QStringList());
}

TEST(ProjectFileReaderTest, CharactersAndLineBreaksCutByTheDecodingChunksStayWhole)
{
    // The text is decoded a mebibyte at a time: put a four-byte character and a CR LF
    // across every possible cut near the first boundary.
    constexpr int Chunk = 1 << 20;
    // One "|" stands between the filler and the emoji. With shift 0 the first chunk ends after one
    // byte of the emoji, with 1 after two, with 2 after three, and with 3 just behind the whole
    // character.
    for (int shift = 0; shift < 4; ++shift) {
        SCOPED_TRACE(shift);
        QByteArray bytes(Chunk - 2 - shift, 'x');
        bytes += "|😀|\r\nnext|\r\n";
        const QList<QStringList> rows = allFields(ProjectFileReader(bytes), 1);
        ASSERT_EQ(rows.size(), 2);
        EXPECT_EQ(rows[0].value(1), u"😀"_s);
        EXPECT_EQ(rows[1], QStringList{u"next"_s});
    }
    // With shift 0 the CR is the last byte of the first chunk and the LF the first of the next.
    // With 1 the cut falls after the LF, and with 2 one character later. A CR LF taken as two
    // breaks would give a third, blank row.
    for (int shift = 0; shift < 3; ++shift) {
        SCOPED_TRACE(shift);
        QByteArray bytes(Chunk - 2 - shift, 'y');
        bytes += "|\r\nz|\r\n";
        EXPECT_EQ(allFields(ProjectFileReader(bytes), 1).size(), 2);
    }
}

// A late byte changes how the first line reads, so the encoding has to be settled for the whole
// file before any line is handed out.
TEST(ProjectFileReaderTest, WithoutAMarkOneInvalidByteAnywhereMakesTheWholeFileWindows1252)
{
    // The check reads the file a chunk at a time: the invalid byte lies beyond the first.
    QByteArray bytes = "na\xC3\xAFve|\r\n" + QByteArray(3 << 20, 'x') + "|\r\n\xE9|\r\n";
    const QList<QStringList> rows = allFields(ProjectFileReader(bytes), 10);
    ASSERT_EQ(rows.size(), 3);
    // C3 AF is a valid "ï" in UTF-8, but here it must come out as two Windows-1252 characters, in
    // step with the lone E9 in the third row.
    EXPECT_EQ(rows[0], QStringList{u"na\u00C3\u00AFve"_s});
    EXPECT_EQ(rows[2], QStringList{u"\u00E9"_s});
}

TEST(ProjectFileReaderTest, AFolderCannotBeRead)
{
    QTemporaryDir dir;
    // This starts out empty, so a value found in it after the call was put there by open().
    std::optional<Problem> problem;
    EXPECT_FALSE(ProjectFileReader::open(dir.path(), problem));
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->file, dir.path());
}

TEST(ProjectRowAppenderTest, SavedRowsLoadBackWithTheSameCellsInTheSameOrder)
{
    ResultTable saved(TableKind::TopPinners);
    // The row gathers what could get lost on the way: a separator inside a cell, markup, an emoji,
    // a count beyond 32 bits, leading zeros and an empty cell.
    saved.appendRow({u"Ann"_s, u"Bath | UK"_s, u"Bio é 😀 <b>&amp;</b>"_s, u"3000000000"_s, u"12"_s, u"0042"_s,
                     u""_s, u"7"_s, u"https://p.example/ann"_s, u"/img/a.jpg"_s});
    saved.appendRow(
        {u"Bo"_s, QString(), QString(), u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, QString(), QString()});
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(ProjectFileWriter::write(saved, buffer));

    ResultTable loaded(TableKind::TopPinners);
    ProjectFileReader reader(buffer.data());
    // The batch is larger than the two saved lines, so one call takes the whole file. The file
    // name serves for messages, and an empty wording means that there was none.
    EXPECT_EQ(worded(ProjectRowAppender(loaded, u"a.tppf"_s).append(reader.nextLines(100))), QString());
    ASSERT_EQ(loaded.recordCount(), 2);
    for (int record = 0; record < 2; ++record) {
        // The expected cells come from the saved table and not from the literals above, since the
        // table may already have converted a value to its column's type.
        QStringList want = ProjectFileWriter::recordCells(saved, record);
        // A "|" inside a cell is written as a space.
        want.replaceInStrings(u"|"_s, u" "_s);
        EXPECT_EQ(ProjectFileWriter::recordCells(loaded, record), want);
    }
}

TEST(ProjectRowAppenderTest, EdgeCountsAreWrittenAndLoadBackExactly)
{
    // These are the positions of the two count columns in a row of this table. The row and the
    // expected line below have to keep to them.
    constexpr int likes = 4;
    constexpr int repins = 5;
    ResultTable saved(TableKind::PopularPins);
    QByteArray lines = QByteArrayLiteral("\xEF\xBB\xBF");
    for (const EdgeCount &count : edgeCounts) {
        const QString written = QString::fromUtf16(count.written);
        saved.appendRow({u"c"_s, u"u"_s, u"d"_s, u"0"_s, written, written, u"s"_s, u"p"_s, u"i"_s});
        const QByteArray shown = QString::fromUtf16(count.shown).toUtf8();
        // The file must hold the count in its shown form, which can differ from the text that was
        // put into the table.
        lines += "c|u|d|0|" + shown + '|' + shown + "|s|p|i|\r\n";
    }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(ProjectFileWriter::write(saved, buffer));
    EXPECT_EQ(buffer.data(), lines);

    ResultTable loaded(TableKind::PopularPins);
    ProjectFileReader reader(buffer.data());
    EXPECT_EQ(worded(ProjectRowAppender(loaded, u"a.pppf"_s).append(reader.nextLines(100))), QString());
    ASSERT_EQ(loaded.recordCount(), saved.recordCount());
    for (int record = 0; record < saved.recordCount(); ++record) {
        for (const int column : {likes, repins}) {
            const QVariant value = loaded.cellValue(record, column);
            // The type is compared on its own because QVariant treats equal numbers of different
            // types as equal, so a whole number that came back as a double could pass the value
            // check.
            EXPECT_EQ(value.typeId(), saved.cellValue(record, column).typeId()) << record;
            EXPECT_EQ(value, saved.cellValue(record, column)) << record;
            // Rows were added in the order of edgeCounts, so the record number is also the index
            // there.
            EXPECT_EQ(loaded.cellText(record, column), QString::fromUtf16(edgeCounts[record].shown));
        }
    }
}

TEST(ProjectRowAppenderTest, ALineThatCannotBeTakenStopsWithItsFileLineAndColumn)
{
    // The number of records includes the row that was begun by the line that failed, and
    // lastRecord is what that row holds.
    struct Case
    {
        const char *name;
        QByteArray bytes;
        QString message;
        int records;
        QStringList lastRecord;
    };
    const QByteArray good = "Art|Ann|d|1|2|3|s|p|i|\r\n";
    // The columns before the bad value stay filled and the rest are empty. In the first case a
    // valid line follows the bad one, yet there are two records and not three, so reading on stops
    // at the failure. A surplus field is reported after the nine columns have been filled.
    const Case cases[] = {
        {"letters in a number column",
         good + "Art|Bo|d|1|12k|3|s|p|i|\r\n" + good,
         u"pins.pppf, line 2: \"12k\" in column \"Likes\" is not a number."_s,
         2,
         {u"Art"_s, u"Bo"_s, u"d"_s, u"1"_s, QString(), QString(), QString(), QString(), QString()}},
        {"more fields than columns",
         good + good + "a|b|c|1|2|3|s|p|i|extra|\r\n",
         u"pins.pppf, line 3: 10 fields, but the table has 9 columns."_s,
         3,
         {u"a"_s, u"b"_s, u"c"_s, u"1"_s, u"2"_s, u"3"_s, u"s"_s, u"p"_s, u"i"_s}},
        {"short line and empty number fields are empty cells",
         good + "Art|Cy||||\r\n",
         QString(),
         2,
         {u"Art"_s, u"Cy"_s, QString(), QString(), QString(), QString(), QString(), QString(), QString()}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ResultTable table(TableKind::PopularPins);
        ProjectFileReader reader(c.bytes);
        // The appender is given a full path, but the message names just the file.
        EXPECT_EQ(worded(ProjectRowAppender(table, u"/data/pins.pppf"_s).append(reader.nextLines(100))),
                  c.message);
        ASSERT_EQ(table.recordCount(), c.records);
        EXPECT_EQ(ProjectFileWriter::recordCells(table, c.records - 1), c.lastRecord);
        // The lines taken before a failure stay as they were. The line break at the end of "good"
        // falls away here as text behind the last separator.
        EXPECT_EQ(ProjectFileWriter::recordCells(table, 0),
                  ProjectFileReader::splitFields(QString::fromUtf8(good)));
    }
}

} // namespace
