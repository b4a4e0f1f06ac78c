// Project-file lines as saving the filled table writes them.
#include "ProjectFileWriter.h"
#include "ResultTable.h"
#include "WordedOutcome.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The mark that starts the written files. Expected bytes are built by adding the lines to it.
const QByteArray Bom = QByteArrayLiteral("\xEF\xBB\xBF");

// Writes the whole table to memory and returns the bytes. The buffer must be open before the
// writer gets it. A failed write is reported, but the bytes are still returned, so the caller's
// comparison shows how far it came.
QByteArray written(const ResultTable &table)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(ProjectFileWriter::write(table, buffer));
    return buffer.data();
}

TEST(ProjectFileWriterTest, EachCellFollowedBySeparatorAndEveryLineEndedByCrLf)
{
    ResultTable table(TableKind::PopularPins);
    table.appendRow({u"Art"_s, u"Ann"_s, u"Red\r\nbarn"_s, u"3"_s, u"10"_s, u"25"_s, u"s"_s, u"p"_s, u"i"_s});
    table.appendRow({u"Geek"_s, u"Zoë 山田"_s, u"a|b\nc"_s, u"0"_s, u"1"_s, u"2"_s, u""_s, u"p2"_s, u"i2"_s});
    // A break inside a cell vanishes while a separator becomes a space, so "a|b\nc" is written as
    // "a bc". The empty cell in the second row still gets its separator, which gives "2||p2".
    EXPECT_EQ(written(table), Bom + u"Art|Ann|Redbarn|3|10|25|s|p|i|\r\n"
                                    "Geek|Zoë 山田|a bc|0|1|2||p2|i2|\r\n"_s.toUtf8());
}

// Long texts are copied sixteen characters at a time: a separator, a break or a character beyond
// ASCII anywhere in a run is still found.
TEST(ProjectFileWriterTest, LongTextsAreCleanedAndEncodedWhereverTheirCharactersFall)
{
    ResultTable table(TableKind::PopularPins);
    // Counted from the start of each text, the first one is exactly sixteen characters long, the
    // "|" of the second is the sixteenth, and the break in the third and the "é" in the address
    // fall in the second run. The text before the last cell has its break right at the start of a
    // second run.
    table.appendRow({u"Sixteen chars ab"_s, u"0123456789abcde|x"_s,
                     u"A description that\nruns past thirty-two"_s, u"3"_s, u"10"_s, u"25"_s,
                     u"https://s.example/café/and/more/path"_s, u"0123456789abcdef\r\n"_s, u"i"_s});
    EXPECT_EQ(written(table),
              Bom + u"Sixteen chars ab|0123456789abcde x|A description thatruns past thirty-two|"
                    "3|10|25|https://s.example/café/and/more/path|0123456789abcdef|i|\r\n"_s.toUtf8());
}

// One row of cells for a kind of table and the line expected for it. The name also becomes part of
// the test's name.
struct ConversionCase
{
    const char *name;
    TableKind kind;
    QStringList cells;
    QString line;
};

// Adds nothing of its own and only hands the cases to the test below.
class ColumnTypesTest : public ::testing::TestWithParam<ConversionCase>
{
};

TEST_P(ColumnTypesTest, CellsPassThroughTheColumnTypesFirst)
{
    ResultTable table(GetParam().kind);
    table.appendRow(GetParam().cells);
    // This goes through line() and not through write(), so the expected text has neither the mark
    // nor a line break at its end.
    EXPECT_EQ(ProjectFileWriter::line(ProjectFileWriter::recordCells(table, 0)), GetParam().line);
}

// 9007199254740993 is 2^53 + 1, which a double cannot hold, so its digits survive only if it is
// kept as an integer. 4503599627370495.5 lies below 2^52, where doubles still have halves.
// 9223372036854775808 is one more than the largest signed 64-bit integer. As a double it needs
// just the digits 9223372036854776, and zeros fill the rest.
INSTANTIATE_TEST_SUITE_P(
    Tables, ColumnTypesTest,
    ::testing::Values(
        // LargeInt Comments drops leading zeros; Float Likes and Repins stay plain digits.
        ConversionCase{
            "PinsNumbers",
            TableKind::PopularPins,
            {u"c"_s, u"u"_s, u"d"_s, u"007"_s, u"2147483647"_s, u"0123456789"_s, u"s"_s, u"p"_s, u"i"_s},
            u"c|u|d|7|2147483647|123456789|s|p|i|"_s},
        ConversionCase{"BoardsNumbers",
                       TableKind::PopularBoards,
                       {u"c"_s, u"u"_s, u"b"_s, u"d"_s, u"0"_s, u"2147483647"_s, u"p"_s, u"i"_s},
                       u"c|u|b|d|0|2147483647|p|i|"_s},
        // The Boards column holds text: "007" stays; a location keeps no "|".
        ConversionCase{"PinnersBoardsColumnIsText",
                       TableKind::TopPinners,
                       {u"u"_s, u"Lyon | Grenoble"_s, u"bio"_s, u"12"_s, u"007"_s, u"007"_s, u"1"_s, u"2"_s,
                        u"p"_s, u"i"_s},
                       u"u|Lyon   Grenoble|bio|12|7|007|1|2|p|i|"_s},
        // Counts at the edges of 64 bits and of doubles keep their digits; the double beyond 64 bits
        // is written in its shortest form.
        ConversionCase{"PinsEdgeCounts",
                       TableKind::PopularPins,
                       {u"c"_s, u"u"_s, u"d"_s, u"9223372036854775807"_s, u"9223372036854775807"_s,
                        u"-9223372036854775808"_s, u"s"_s, u"p"_s, u"i"_s},
                       u"c|u|d|9223372036854775807|9223372036854775807|-9223372036854775808|s|p|i|"_s},
        ConversionCase{
            "BoardsEdgeCounts",
            TableKind::PopularBoards,
            {u"c"_s, u"u"_s, u"b"_s, u"d"_s, u"9007199254740993"_s, u"4503599627370495.5"_s, u"p"_s, u"i"_s},
            u"c|u|b|d|9007199254740993|4503599627370495.5|p|i|"_s},
        ConversionCase{"PinnersEdgeCounts",
                       TableKind::TopPinners,
                       {u"u"_s, u"l"_s, u"bio"_s, u"9223372036854775807"_s, u"-9223372036854775808"_s,
                        u"9007199254740993"_s, u"9007199254740993"_s, u"9223372036854775806"_s, u"p"_s,
                        u"i"_s},
                       u"u|l|bio|9223372036854775807|-9223372036854775808|9007199254740993|9007199254740993|"
                       u"9223372036854775806|p|i|"_s},
        ConversionCase{"SearchEdgeCounts",
                       TableKind::KeywordSearch,
                       {u"c"_s, u"u"_s, u"d"_s, u"1"_s, u"9007199254740993"_s, u"9223372036854775808"_s,
                        u"s"_s, u"p"_s, u"i"_s},
                       u"c|u|d|1|9007199254740993|9223372036854776000|s|p|i|"_s},
        ConversionCase{"SearchNumbers",
                       TableKind::KeywordSearch,
                       {u"c"_s, u"u"_s, u"d"_s, u"1"_s, u"00"_s, u"1000000"_s, u"s"_s, u"p"_s, u"i"_s},
                       u"c|u|d|1|0|1000000|s|p|i|"_s}),
    [](const ::testing::TestParamInfo<ConversionCase> &testCase) {
        // GoogleTest accepts only letters, digits and underscores here, and the names must differ
        // within the suite.
        return std::string(testCase.param.name);
    });

TEST(ProjectFileWriterTest, EmptyTableWritesTheByteOrderMarkAlone)
{
    EXPECT_EQ(written(ResultTable(TableKind::TopPinners)), Bom);
}

TEST(ProjectFileWriterTest, GivenRecordsAreWrittenInTheGivenOrder)
{
    ResultTable table(TableKind::PopularBoards);
    for (const QString &name : {u"a"_s, u"b"_s, u"c"_s})
        table.appendRow({name, u"u"_s, u"b"_s, u"d"_s, u"1"_s, u"2"_s, u"p"_s, u"i"_s});
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // The list both picks and orders the records: 2 then 0 writes "c" before "a" and leaves "b"
    // out.
    ASSERT_TRUE(ProjectFileWriter::write(table, {2, 0}, buffer));
    EXPECT_EQ(buffer.data(), Bom + "c|u|b|d|1|2|p|i|\r\na|u|b|d|1|2|p|i|\r\n");
}

// A file that cannot be opened gives empty bytes, so the failure shows up as a mismatch in the
// caller's comparison.
QByteArray fileBytes(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(ProjectFileWriterTest, SaveReplacesAnExistingFileWhole)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fileName = dir.filePath(u"rows.tppf"_s);
    ResultTable table(TableKind::TopPinners);
    for (const QString &user : {u"first"_s, u"second"_s}) {
        // Each round saves a single row. If the second save added to the file instead of replacing
        // it, "first" would still be found there.
        table.clear();
        table.appendRow({user, u"l"_s, u"b"_s, u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"p"_s, u"i"_s});
        EXPECT_EQ(worded(ProjectFileWriter::save(table, fileName)), QString());
    }
    EXPECT_EQ(fileBytes(fileName), Bom + "second|l|b|1|2|3|4|5|p|i|\r\n");
    // No other file may be listed beside the target once the save is done.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{u"rows.tppf"_s});
}

TEST(ProjectFileWriterTest, SaveThatCannotWriteReportsWhyAndLeavesTheTargetAlone)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A folder where the file should go: it can be neither written nor replaced.
    const QString target = dir.filePath(u"taken.pppf"_s);
    ASSERT_TRUE(QDir().mkdir(target));
    ResultTable table(TableKind::PopularPins);
    table.appendRow({u"c"_s, u"u"_s, u"d"_s, u"1"_s, u"2"_s, u"3"_s, u"s"_s, u"p"_s, u"i"_s});
    // The reason comes from the system and can differ, so the test asks for some message and not
    // for its words.
    EXPECT_FALSE(worded(ProjectFileWriter::save(table, target)).isEmpty());
    // A failed save must not have removed the folder to make room for the file.
    EXPECT_TRUE(QFileInfo(target).isDir());
    // The parent folder does not exist, and saving must report that instead of creating it.
    EXPECT_FALSE(worded(ProjectFileWriter::save(table, dir.filePath(u"missing/rows.pppf"_s))).isEmpty());
}

} // namespace
