/*
 * Checks how a result table stores, converts and gives back its cells. Texts go in through
 * setCellText, appendRow or appendRows and are read back as text or as a QVariant, while refused
 * numbers come back as a Problem that names column and text. The shared edge counts run through
 * both the cells and CellNumber, whose exact ordering is tested on its own. The later tests
 * delete, clear and overwrite records on a scale that makes the table move its storage, and then
 * check that the remaining cells kept their contents and order.
 */
#include "CellNumber.h"
#include "EdgeCounts.h"
#include "ResultTable.h"
#include "RowProjection.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Column indexes of the Popular Pins table. Tests on other kinds of table write their indexes as
// plain numbers, as the same index means another column there.
constexpr int category = 0;
constexpr int description = 2;
constexpr int comments = 3;
constexpr int likes = 4;
constexpr int repins = 5;

// A text written to one Popular Pins column and the text the cell must then show. Both pointers
// must end in a null character, because fromUtf16 is given no length.
struct WrittenAndRead
{
    int column;
    const char16_t *written;
    const char16_t *read;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print the parameter. Without
// it a failure would show the raw bytes of the struct.
void PrintTo(const WrittenAndRead &cell, std::ostream *os)
{
    *os << cell.column << ':' << QString::fromUtf16(cell.written).toStdString();
}

class CellConversionTest : public ::testing::TestWithParam<WrittenAndRead>
{
};

TEST_P(CellConversionTest, ReadsBackAsPlainText)
{
    ResultTable table(TableKind::PopularPins);
    const int record = table.appendRecord();
    table.setCellText(record, GetParam().column, QString::fromUtf16(GetParam().written));
    EXPECT_EQ(table.cellText(record, GetParam().column), QString::fromUtf16(GetParam().read));
}

// The same text reads back differently by column: "007" becomes "7" in Comments but stays "007" in
// Category, which holds text. Likes also takes fractions and values beyond 64 bits, and shows 1e20
// with all its digits instead of an exponent. An empty text is accepted in a number column and
// reads back empty.
INSTANTIATE_TEST_SUITE_P(
    Cells, CellConversionTest,
    ::testing::Values(
        WrittenAndRead{comments, u"007", u"7"}, WrittenAndRead{comments, u"-12", u"-12"},
        WrittenAndRead{comments, u"9223372036854775807", u"9223372036854775807"},
        WrittenAndRead{comments, u" 42 ", u"42"}, WrittenAndRead{likes, u"2147483648", u"2147483648"},
        WrittenAndRead{likes, u"0", u"0"}, WrittenAndRead{likes, u"1.5", u"1.5"},
        WrittenAndRead{likes, u"1e20", u"100000000000000000000"}, WrittenAndRead{likes, u"00120", u"120"},
        WrittenAndRead{likes, u"", u""}, WrittenAndRead{category, u"Art & Design", u"Art & Design"},
        WrittenAndRead{category, u"007", u"007"},
        WrittenAndRead{description, u"Zoë \u6F22\u5B57 \U0001F600", u"Zoë \u6F22\u5B57 \U0001F600"},
        WrittenAndRead{description, u"", u""},
        // The last Latin-1 character and the first beyond it, inside a run of sixteen and after.
        WrittenAndRead{description, u"Caf\u00E9 \u00FF", u"Caf\u00E9 \u00FF"},
        WrittenAndRead{description, u"aaaaaaaaaaaaaaa\u0100aaaaaaaaaaaaaaaa",
                       u"aaaaaaaaaaaaaaa\u0100aaaaaaaaaaaaaaaa"},
        WrittenAndRead{description, u"aaaaaaaaaaaaaaaaaaaa\u0100", u"aaaaaaaaaaaaaaaaaaaa\u0100"}));

// Every edge count is tried in both Likes and Repins, so each entry in the shared list adds two
// cases.
std::vector<WrittenAndRead> edgeCountCells()
{
    std::vector<WrittenAndRead> cells;
    for (const EdgeCount &count : edgeCounts) {
        cells.push_back({likes, count.written, count.shown});
        cells.push_back({repins, count.written, count.shown});
    }
    return cells;
}

INSTANTIATE_TEST_SUITE_P(EdgeCounts, CellConversionTest, ::testing::ValuesIn(edgeCountCells()));

TEST(CellTest, CountsReadAsExactWholeNumbersAndFractionsAsDoubles)
{
    ResultTable table(TableKind::PopularPins);
    for (const EdgeCount &count : edgeCounts) {
        const QString shown = QString::fromUtf16(count.shown);
        SCOPED_TRACE(shown.toStdString());
        // The row stops at its fifth field, which is Likes, so the count is the last cell written.
        table.appendRow({u"c"_s, u"u"_s, u"d"_s, u"0"_s, QString::fromUtf16(count.written)});
        const int record = table.recordCount() - 1;
        const QVariant value = table.cellValue(record, likes);
        // The type matters as much as the value. 9007199254740993 has no exact double, so a whole
        // count returned as a double could already have lost its last digit.
        if (count.whole) {
            ASSERT_EQ(value.typeId(), QMetaType::LongLong);
            EXPECT_EQ(value.toLongLong(), shown.toLongLong());
        } else {
            ASSERT_EQ(value.typeId(), QMetaType::Double);
            EXPECT_EQ(value.toDouble(), shown.toDouble());
        }
    }
}

// Every pair is compared in both directions. This relies on edgeCounts being strictly ascending
// without equal values: an entry added out of order, or a second spelling of the same number,
// fails here.
TEST(CellNumberTest, EdgeCountsOrderExactlyByValue)
{
    for (std::size_t i = 0; i < std::size(edgeCounts); ++i) {
        for (std::size_t j = 0; j < std::size(edgeCounts); ++j) {
            const std::optional<CellNumber> left = CellNumber::parse(edgeCounts[i].written);
            const std::optional<CellNumber> right = CellNumber::parse(edgeCounts[j].written);
            // Both optionals are dereferenced below, so a count that does not parse has to end the
            // test first.
            ASSERT_TRUE(left && right);
            EXPECT_EQ(*left < *right, i < j) << i << ' ' << j;
            EXPECT_EQ(*left == *right, i == j) << i << ' ' << j;
        }
    }
}

TEST(CellNumberTest, WholeDoublesAreWholeNumbersAndTinyFractionsKeepTheirOrder)
{
    // value() throws on an empty optional, so a text that unexpectedly fails to parse fails the
    // test.
    const auto parsed = [](const char16_t *text) { return CellNumber::parse(QStringView(text)).value(); };
    EXPECT_EQ(parsed(u"5.0"), CellNumber::fromWhole(5));
    EXPECT_TRUE(parsed(u"1.5e18").isWhole());
    // The lowest 64-bit number is written as a subtraction because 9223372036854775808 on its own
    // does not fit a signed 64-bit literal.
    EXPECT_EQ(parsed(u"-9.223372036854775808e18"), CellNumber::fromWhole(-9223372036854775807 - 1));
    // Negative zero must equal the whole number 0, or two cells that both mean zero would be
    // ordered apart.
    EXPECT_EQ(CellNumber::fromDouble(-0.0), CellNumber::fromWhole(0));
    // Both values lie just below zero, so an order that looked only at the whole part, or added
    // the fraction to -1, would find them equal.
    EXPECT_LT(parsed(u"-1e-300"), parsed(u"-5e-301"));
    EXPECT_LT(parsed(u"-5e-301"), CellNumber::fromWhole(0));
    // 5e-324 is the smallest positive double and must still count as more than zero.
    EXPECT_LT(CellNumber::fromWhole(0), parsed(u"5e-324"));
    // A negative fraction belongs between its neighbours: -2 < -1.5 < -1. Cutting -1.5 down to -1
    // would break one of these two comparisons.
    EXPECT_LT(parsed(u"-1.5"), CellNumber::fromWhole(-1));
    EXPECT_LT(CellNumber::fromWhole(-2), parsed(u"-1.5"));
    EXPECT_EQ(parsed(u"-1e19").toDouble(), -1e19);
    EXPECT_EQ(parsed(u"-0.5").toDouble(), -0.5);
    // The number lies halfway between two doubles, 9007199254740992 and 9007199254740994, and the
    // conversion picks the even one.
    EXPECT_EQ(parsed(u"9007199254740993").toDouble(), 9007199254740992.0) << "the nearest double";
    // Infinities and NaN have no place in an order of numbers, 1e999 is too large for a double,
    // and "12k" shows that trailing letters are not skipped over.
    for (const char16_t *text : {u"inf", u"-inf", u"nan", u"1e999", u"12k", u""})
        EXPECT_FALSE(CellNumber::parse(QStringView(text))) << QString::fromUtf16(text).toStdString();
}

// A text that a number column must refuse. The caption is the column's heading, which the problem
// has to name, and it must match the kind and the column index.
struct RejectedText
{
    TableKind kind;
    int column;
    const char16_t *caption;
    const char16_t *text;
};

void PrintTo(const RejectedText &rejected, std::ostream *os)
{
    *os << QString::fromUtf16(rejected.caption).toStdString() << ':'
        << QString::fromUtf16(rejected.text).toStdString();
}

class CellRejectionTest : public ::testing::TestWithParam<RejectedText>
{
};

TEST_P(CellRejectionTest, NumberColumnRejectsTextNamingColumnAndText)
{
    const RejectedText &rejected = GetParam();
    ResultTable table(rejected.kind);
    const int record = table.appendRecord();
    // The cell gets a valid value first, so that the last check can tell an untouched cell from
    // one that was emptied.
    table.setCellText(record, rejected.column, u"5"_s);
    const std::optional<Problem> problem =
        table.setCellText(record, rejected.column, QString::fromUtf16(rejected.text));
    ASSERT_TRUE(problem.has_value()) << "no error";
    EXPECT_EQ(*problem,
              Problem::notANumber(QString::fromUtf16(rejected.caption), QString::fromUtf16(rejected.text)));
    EXPECT_EQ(table.cellText(record, rejected.column), u"5"_s) << "a failed write leaves the cell as it was";
}

// Comments refuses "1.5", a text that Likes accepts, so the number columns do not share one rule.
// A thousands separator is refused too, so "1,000" is not read as 1 or 1000.
INSTANTIATE_TEST_SUITE_P(
    Cells, CellRejectionTest,
    ::testing::Values(RejectedText{TableKind::PopularPins, likes, u"Likes", u"many"},
                      RejectedText{TableKind::PopularPins, comments, u"Comments", u"1.5"},
                      RejectedText{TableKind::PopularPins, comments, u"Comments", u"1,000"},
                      RejectedText{TableKind::PopularBoards, 4, u"Followers", u"12k"},
                      RejectedText{TableKind::TopPinners, 7, u"Pins", u"nan"},
                      RejectedText{TableKind::KeywordSearch, 5, u"Repins", u"inf"}));

TEST(CellTest, NeverWrittenCellReadsEmptyAndHasNoValue)
{
    ResultTable table(TableKind::TopPinners);
    // Only columns 0 and 1 get a field, so every later column counts as never written.
    table.appendRow({u"ann"_s, u"Oslo"_s});
    const int record = table.recordCount() - 1;
    for (int column = 0; column < table.columnCount(); ++column)
        EXPECT_EQ(table.hasValue(record, column), column < 2) << column;
    // Reading the text of an unwritten cell gives an empty string, while its value is an invalid
    // QVariant.
    EXPECT_EQ(table.cellText(record, 9), QString());
    EXPECT_FALSE(table.cellValue(record, 3).isValid());
}

TEST(CellTest, TopPinnersBoardsKeepsItsTextAndLinksAreVariants)
{
    ResultTable table(TableKind::TopPinners);
    // Column 5 takes "abc" without a problem because it holds text, although it usually carries a
    // count. Column 3 is a number column, so its "1" comes back as a number.
    table.appendRow({u"u"_s, u""_s, u""_s, u"1"_s, u"2"_s, u"abc"_s, u"3"_s, u"4"_s, u"https://x/"_s, u""_s});
    const int record = table.recordCount() - 1;
    EXPECT_EQ(table.cellText(record, 5), u"abc"_s);
    EXPECT_EQ(table.cellValue(record, 8), QVariant(u"https://x/"_s));
    EXPECT_EQ(table.cellValue(record, 3), QVariant(1.0));
}

TEST(CellTest, AppendRowFailureKeepsTheFieldsBeforeTheFailingOne)
{
    ResultTable table(TableKind::PopularPins);
    // The view is attached before the append, so its row count shows that it also learns of a row
    // that was only partly filled.
    RowProjection view(&table);
    EXPECT_EQ(table.appendRow({u"Art"_s, u"ann"_s, u"d"_s, u"3"_s, u"lots"_s, u"5"_s}),
              Problem::notANumber(u"Likes"_s, u"lots"_s));
    ASSERT_EQ(table.recordCount(), 1);
    EXPECT_EQ(table.cellText(0, comments), u"3"_s);
    EXPECT_FALSE(table.hasValue(0, likes));
    // The "5" after the refused field is a valid number, but the append stops at the first problem
    // and never reaches it.
    EXPECT_FALSE(table.hasValue(0, 5));
    EXPECT_EQ(view.rowCount(), 1);
}

TEST(CellTest, MoreFieldsThanColumnsFails)
{
    ResultTable table(TableKind::PopularBoards);
    // Nine fields are more than this kind has columns. That is answered with an exception, unlike
    // a refused text, which is returned as a problem.
    QStringList fields(9, u"1"_s);
    EXPECT_THROW(table.appendRow(fields), std::out_of_range);
}

TEST(CellTest, DeleteMovesLaterRecordsUp)
{
    ResultTable table(TableKind::PopularPins);
    RowProjection view(&table);
    for (int i = 0; i < 5; ++i)
        table.appendRow({u"c"_s + QString::number(i), u"u"_s, u"d"_s, QString::number(i)});
    // Both indexes refer to the numbering before the call. Of the records 0 to 4 this leaves 0, 2
    // and 4, which then sit at 0, 1 and 2.
    table.deleteRecords({1, 3});
    ASSERT_EQ(table.recordCount(), 3);
    EXPECT_EQ(table.cellText(0, category), u"c0"_s);
    EXPECT_EQ(table.cellText(1, category), u"c2"_s);
    EXPECT_EQ(table.cellText(2, comments), u"4"_s);
    // Removing c0 moves c2 to the front, which shows that deleting also works on records that have
    // already moved.
    table.deleteRecord(0);
    EXPECT_EQ(table.cellText(0, category), u"c2"_s);
    table.clear();
    EXPECT_EQ(table.recordCount(), 0);
    EXPECT_EQ(view.rowCount(), 0);
}

// Latin-1 texts of odd lengths between UTF-16 ones, texts longer than a chunk, and then a
// compaction that moves them all.
TEST(CellTest, TextsOfEitherFormAndAnyLengthReadBackBeforeAndAfterCompaction)
{
    ResultTable table(TableKind::PopularPins);
    const QStringList texts = {u"\u00E9"_s,
                               u"\u6F22"_s,
                               u"abc"_s,
                               u"\U0001F600!"_s,
                               QString(3 << 20, u'l'),
                               u"x"_s,
                               QString(1 << 20, u'\u0100'),
                               u"after the long ones"_s};
    for (const QString &text : texts)
        table.appendRow({u"c"_s, u"u"_s, text});
    // Reads all descriptions in record order, so that the same comparison serves before and after
    // the overwrites.
    const auto readBack = [&table] {
        QStringList read;
        for (int record = 0; record < table.recordCount(); ++record)
            read.append(table.cellText(record, description));
        return read;
    };
    ASSERT_EQ(readBack(), texts);
    // Overwritten long texts leave enough behind to compact the column.
    for (int round = 0; round < 3; ++round)
        table.setCellText(4, description, QString(3 << 20, QChar(u'0' + round)));
    // Record 4 holds the long text of "l". The rounds write "0", "1" and "2" over it, so the last
    // one must remain and its neighbours must be unchanged.
    QStringList expected = texts;
    expected[4] = QString(3 << 20, u'2');
    EXPECT_EQ(readBack(), expected);
}

TEST(CellTest, OverwrittenTextsSurviveArenaCompaction)
{
    ResultTable table(TableKind::PopularPins);
    const QString longText(5000, u'x');
    for (int i = 0; i < 100; ++i)
        table.appendRow({u"c"_s, u"u"_s, longText});
    // Twenty rounds over 100 records replace each text of about 5000 characters again and again,
    // so nearly all the text ever written is dead at the end. Only round 19 may be readable.
    for (int round = 0; round < 20; ++round) {
        for (int record = 0; record < 100; ++record)
            table.setCellText(record, description, longText + QString::number(round));
    }
    EXPECT_EQ(table.cellText(42, description), longText + u"19"_s);
    // Category was never overwritten and must not be disturbed by what happens to Description.
    EXPECT_EQ(table.cellText(0, category), u"c"_s);
}

} // namespace

namespace {

TEST(CellTest, DeletingAcrossStorageBlocksKeepsEveryOtherRecordInOrder)
{
    ResultTable table(TableKind::PopularPins);
    QList<QStringList> rows;
    // The number is large enough to spread the records over several storage blocks, so the delete
    // has to move records from one block to another.
    constexpr int count = 140'000;
    for (int i = 0; i < count; ++i)
        rows.append({u"c"_s + QString::number(i), u"u"_s, u"d"_s, QString::number(i)});
    table.appendRows(rows);
    QList<int> odd;
    for (int i = 1; i < count; i += 2)
        odd.append(i);
    table.deleteRecords(odd);
    ASSERT_EQ(table.recordCount(), count / 2);
    // Only even records remain, so record r now holds the number 2r, for example 139998 at 69999.
    // The samples include both ends and positions around powers of two.
    for (int record : {0, 1, 32'768, 65'535, 69'999})
        EXPECT_EQ(table.cellText(record, comments), QString::number(record * 2));
    EXPECT_EQ(table.cellText(69'999, category), u"c139998"_s);
}

} // namespace
