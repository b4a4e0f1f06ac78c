/*
 * Checks which rows a projection shows under a filter, and how it words that filter. Tests fill a
 * table, put a view on it, and add conditions either as thresholds such as "> 1000" or as a
 * TableFilter built by hand. They then compare the users of the visible rows, while the table
 * itself keeps all its records. Number comparisons must be exact up to the limits of 64 bits, and
 * text comparisons must ignore case. The last tests combine conditions in nested groups and count
 * rows when filter and grouping work together.
 */
#include "EdgeCounts.h"
#include "ResultTable.h"
#include "RowProjection.h"
#include "ThresholdList.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace Qt::StringLiterals;

namespace {

// Column indexes of Popular Pins. In Top Pinners the user is in column 0, which those tests pass
// or write out as a number.
constexpr int user = 1;
constexpr int comments = 3;
constexpr int likes = 4;
constexpr int repins = 5;

// Lists the users in the order the view shows them, which makes both the selection and its order
// comparable. It is called only on ungrouped views, where every row stands for a record.
QStringList shownUsers(const RowProjection &view, int userColumn = user)
{
    QStringList users;
    for (int row = 0; row < view.rowCount(); ++row)
        users.append(view.table().cellText(view.recordAt(row), userColumn));
    return users;
}

TEST(ThresholdListTest, SeventeenEntriesInOrder)
{
    const QList<ThresholdEntry> &entries = ThresholdList::entries();
    // The steps follow no formula, so the list is written out in full. A changed threshold must be
    // changed here too.
    const QList<int> thresholds = {5,    10,    25,    50,    100,   250,    500,    1000,  2500,
                                   5000, 10000, 20000, 50000, 75000, 100000, 200000, 500000};
    ASSERT_EQ(entries.size(), thresholds.size());
    for (int i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries.at(i).ordinal, i);
        EXPECT_EQ(entries.at(i).threshold, thresholds.at(i));
        // The text is built as "> 5" and must also parse back to 5. The same form is what
        // addThreshold is given in the tests below.
        EXPECT_EQ(entries.at(i).text, u"> "_s + QString::number(thresholds.at(i)));
        EXPECT_EQ(ThresholdList::thresholdOf(entries.at(i).text), thresholds.at(i));
    }
}

// Popular Pins rows: user, comments, likes, repins.
ResultTable *pinsWith(const QList<std::array<const char16_t *, 4>> &rows)
{
    // The caller owns the table; every test puts it in a unique_ptr that is declared before the
    // view and so outlives it.
    auto *table = new ResultTable(TableKind::PopularPins);
    for (const auto &row : rows) {
        // The four texts go to columns 1, 3, 4 and 5. Category gets a fixed "c" and the
        // description stays empty.
        table->appendRow({u"c"_s, QString::fromUtf16(row[0]), u""_s, QString::fromUtf16(row[1]),
                          QString::fromUtf16(row[2]), QString::fromUtf16(row[3])});
    }
    return table;
}

TEST(ThresholdTest, StrictlyGreaterAndEmptyCellsNeverPass)
{
    // Likes of 1000, 1001 and nothing: only 1001 is greater than 1000, and an empty cell is not
    // treated as zero or as a match.
    std::unique_ptr<ResultTable> table(pinsWith(
        {{u"at", u"0", u"1000", u"0"}, {u"above", u"0", u"1001", u"0"}, {u"empty", u"0", u"", u"0"}}));
    RowProjection view(table.get());
    ASSERT_TRUE(view.addThreshold(likes, u"> 1000"_s));
    EXPECT_EQ(shownUsers(view), QStringList({u"above"_s}));
    EXPECT_EQ(view.rowCount(), 1);
    // The filter hides rows in the view only; the table still holds all three records.
    EXPECT_EQ(table->recordCount(), 3);
    EXPECT_EQ(view.filterText(), u"[Likes] > 1000"_s);
}

TEST(ThresholdTest, ConditionsOnTwoColumnsApplyTogether)
{
    // Each of the last two rows misses one condition by the smallest step, 100 against "> 100" and
    // 50 against "> 50", so each condition is seen to exclude a row alone.
    std::unique_ptr<ResultTable> table(pinsWith({{u"both", u"51", u"0", u"101"},
                                                 {u"comments", u"51", u"0", u"100"},
                                                 {u"repins", u"50", u"0", u"101"}}));
    RowProjection view(table.get());
    view.addThreshold(comments, u"> 50"_s);
    view.addThreshold(repins, u"> 100"_s);
    EXPECT_EQ(shownUsers(view), QStringList({u"both"_s}));
    EXPECT_EQ(view.filterText(), u"[Comments] > 50 AND [Repins] > 100"_s);
}

TEST(ThresholdTest, LaterLowerThresholdKeepsTheHigherOneInForce)
{
    std::unique_ptr<ResultTable> table(pinsWith(
        {{u"six", u"0", u"6", u"0"}, {u"thousand", u"0", u"1000", u"0"}, {u"more", u"0", u"1001", u"0"}}));
    RowProjection view(table.get());
    // The second threshold is added to the first and does not replace it. "six" passes "> 5" but
    // fails "> 1000", and both conditions appear in the filter text.
    view.addThreshold(likes, u"> 1000"_s);
    view.addThreshold(likes, u"> 5"_s);
    EXPECT_EQ(shownUsers(view), QStringList({u"more"_s}));
    EXPECT_EQ(view.filterText(), u"[Likes] > 1000 AND [Likes] > 5"_s);
}

TEST(ThresholdTest, ChoosingAThresholdSwitchesTheTopLevelToAndAndTheFilterOn)
{
    std::unique_ptr<ResultTable> table(pinsWith({{u"a", u"1", u"0", u"0"}, {u"b", u"9", u"0", u"0"}}));
    RowProjection view(table.get());
    TableFilter filter;
    // The starting filter is an Or that is switched off, so both rows show at first. Adding the
    // threshold must change both settings.
    filter.setRootOperator(BoolOperator::Or);
    filter.addCondition({user, FilterOperator::Equal, u"A"_s, u"A"_s, false});
    filter.setActive(false);
    view.setFilter(filter);
    EXPECT_EQ(view.rowCount(), 2);
    view.addThreshold(comments, u"> 5"_s);
    EXPECT_TRUE(view.filter().isActive());
    EXPECT_EQ(view.filter().rootOperator(), BoolOperator::And);
    // Row a matches the user but has 1 comment, and row b has 9 comments but the wrong user, so
    // And leaves nothing. Had the top level stayed Or, both rows would show.
    EXPECT_EQ(view.rowCount(), 0);
    // A column without thresholds is answered with false, not with a condition that matches
    // nothing.
    EXPECT_FALSE(view.addThreshold(user, u"> 5"_s)) << "User carries no thresholds";
}

TEST(ThresholdTest, TopPinnersFollowingAndBoardsCompareAsNumbers)
{
    ResultTable table(TableKind::TopPinners);
    RowProjection view(&table);
    // Column 4 separates 500 from 501. The texts in column 5 then separate a number from a word
    // and from an empty cell.
    const QList<QStringList> rows = {{u"low"_s, u""_s, u""_s, u"0"_s, u"500"_s, u"9"_s},
                                     {u"high"_s, u""_s, u""_s, u"0"_s, u"501"_s, u"100"_s},
                                     {u"text"_s, u""_s, u""_s, u"0"_s, u"900"_s, u"many"_s},
                                     {u"blank"_s, u""_s, u""_s, u"0"_s, u"900"_s, u""_s}};
    table.appendRows(rows);
    view.addThreshold(4, u"> 500"_s);
    EXPECT_EQ(shownUsers(view, 0), QStringList({u"high"_s, u"text"_s, u"blank"_s}));
    // Compared as text, "100" would come before "25" and "high" would be lost; compared as numbers
    // it passes.
    view.addThreshold(5, u"> 25"_s);
    EXPECT_EQ(shownUsers(view, 0), QStringList({u"high"_s}));
}

TEST(ThresholdTest, TopPinnersBoardsTextsThatAreNotNumbersNeverPass)
{
    // A project file may put any text into "Boards"; only numbers take part in the comparison.
    ResultTable table(TableKind::TopPinners);
    RowProjection view(&table);
    // "inf" and "Infinity" would exceed any threshold if they were taken as numbers, and "30
    // boards" would pass if only its first digits were read. Surrounding spaces are allowed, so "
    // 40 " counts as 40.
    const QStringList boards = {u"26"_s,    u"inf"_s, u"Infinity"_s, u"nan"_s, u"30 boards"_s,
                                u"1,000"_s, u"25"_s,  u" 40 "_s,     u"-99"_s, u""_s};
    for (const QString &text : boards)
        table.appendRow({text, u""_s, u""_s, u"0"_s, u"0"_s, text});
    view.addThreshold(5, u"> 25"_s);
    EXPECT_EQ(shownUsers(view, 0), QStringList({u"26"_s, u" 40 "_s}));
}

TEST(ThresholdTest, RowsAppendedUnderAFilterAreWrittenInFullAndShownOnlyWhenTheyPass)
{
    std::unique_ptr<ResultTable> table(pinsWith({}));
    RowProjection view(table.get());
    view.addThreshold(likes, u"> 10"_s);
    // A new record starts empty and would fail the filter. Inside the update it gets its cells
    // first, and once the update has ended it has to be shown with its 11 likes.
    table->beginUpdate();
    const int record = table->appendRecord();
    table->setCellText(record, user, u"late"_s);
    table->setCellText(record, likes, u"11"_s);
    table->endUpdate();
    table->appendRow({u"c"_s, u"hidden"_s, u""_s, u"0"_s, u"3"_s});
    EXPECT_EQ(shownUsers(view), QStringList({u"late"_s}));
    // The second row fails with 3 likes and stays out of the view, yet its cells are stored like
    // those of any other record.
    EXPECT_EQ(table->cellText(1, likes), u"3"_s);
}

// One condition and the users it must leave visible, joined by commas. The fourth test row has an
// empty user, so a trailing comma as in "bob," means that this row is shown too.
struct BuilderCase
{
    int column;
    FilterOperator op;
    const char16_t *value;
    const char16_t *shown;
};

void PrintTo(const BuilderCase &builderCase, std::ostream *os)
{
    *os << builderCase.column << ' ' << FilterCondition::operatorText(builderCase.op).toStdString() << ' '
        << QString::fromUtf16(builderCase.value).toStdString();
}

class FilterOperatorTest : public ::testing::TestWithParam<BuilderCase>
{
};

TEST_P(FilterOperatorTest, BuilderConditionsSelectRows)
{
    // User names differ in case, one of them is empty, and bob has no Likes, so that each operator
    // meets both filled and blank cells.
    std::unique_ptr<ResultTable> table(pinsWith({{u"Anna", u"5", u"10", u"0"},
                                                 {u"bob", u"7", u"", u"0"},
                                                 {u"Hannah", u"5", u"20", u"0"},
                                                 {u"", u"9", u"30", u"0"}}));
    RowProjection view(table.get());
    TableFilter filter;
    filter.addCondition({GetParam().column, GetParam().op, QString::fromUtf16(GetParam().value), {}, false});
    view.setFilter(filter);
    EXPECT_EQ(shownUsers(view).join(u','), QString::fromUtf16(GetParam().shown));
}

// Text is compared without regard to case: "anna" finds Anna, and Less than "b" takes Anna and the
// empty name but not bob. Blank numbers never satisfy a comparison, so bob is missing from Likes <
// 25. A value that is no number, "abc", matches no row of a number column. Contains works on the
// digits as text, so "0" is found in 10, 20 and 30.
INSTANTIATE_TEST_SUITE_P(
    Operators, FilterOperatorTest,
    ::testing::Values(BuilderCase{user, FilterOperator::Equal, u"anna", u"Anna"},
                      BuilderCase{user, FilterOperator::NotEqual, u"anna", u"bob,Hannah,"},
                      BuilderCase{user, FilterOperator::Contains, u"NN", u"Anna,Hannah"},
                      BuilderCase{user, FilterOperator::BeginsWith, u"h", u"Hannah"},
                      BuilderCase{user, FilterOperator::EndsWith, u"A", u"Anna"},
                      BuilderCase{user, FilterOperator::IsBlank, u"", u""},
                      BuilderCase{user, FilterOperator::IsNotBlank, u"", u"Anna,bob,Hannah"},
                      BuilderCase{user, FilterOperator::Less, u"b", u"Anna,"},
                      BuilderCase{comments, FilterOperator::Equal, u"5", u"Anna,Hannah"},
                      BuilderCase{comments, FilterOperator::GreaterOrEqual, u"7", u"bob,"},
                      BuilderCase{likes, FilterOperator::Less, u"25", u"Anna,Hannah"},
                      BuilderCase{likes, FilterOperator::LessOrEqual, u"abc", u""},
                      BuilderCase{likes, FilterOperator::IsBlank, u"", u"bob"},
                      BuilderCase{likes, FilterOperator::Contains, u"0", u"Anna,Hannah,"}));

// Cells of Latin-1 characters and cells beyond them, stored differently, compare alike.
TEST(FilterTest, TextConditionsReadEveryCharacterOfACellWhateverItsForm)
{
    // The first name fits Latin-1, the second is the same in capitals with an emoji beyond it, and
    // the third has no accents. The third matches none of the conditions, because accents count
    // even though case does not.
    std::unique_ptr<ResultTable> table(
        pinsWith({{u"Cr\u00E8me Br\u00FBl\u00E9e", u"0", u"0", u"0"},
                  {u"CR\u00C8ME BR\u00DBL\u00C9E \U0001F600", u"0", u"0", u"0"},
                  {u"creme brulee", u"0", u"0", u"0"}}));
    RowProjection view(table.get());
    // Each call sets a new filter in place of the last one, so the counts do not build on each
    // other.
    const auto shownWith = [&](FilterOperator op, const QString &value) {
        TableFilter filter;
        filter.addCondition({user, op, value, {}, false});
        view.setFilter(filter);
        return shownUsers(view).size();
    };
    EXPECT_EQ(shownWith(FilterOperator::Contains, u"br\u00FBl\u00E9e"_s), 2);
    EXPECT_EQ(shownWith(FilterOperator::BeginsWith, u"CR\u00C8ME"_s), 2);
    // The second name is longer by a space and the emoji, so only the first is equal.
    EXPECT_EQ(shownWith(FilterOperator::Equal, u"cr\u00E8me br\u00FBl\u00E9e"_s), 1);
    // The emoji takes two UTF-16 units, and both have to match at the end of the cell.
    EXPECT_EQ(shownWith(FilterOperator::EndsWith, u"\U0001F600"_s), 1);
}

// One comparison and the counts that must pass it. The same list is expected from a number column
// and from a text column, so it needs the spelling in which the counts are written.
struct EdgeCountCondition
{
    FilterOperator op;
    const char16_t *value;
    QStringList passing; // the counts' texts that pass, ascending
};

void PrintTo(const EdgeCountCondition &condition, std::ostream *os)
{
    *os << FilterCondition::operatorText(condition.op).toStdString() << ' '
        << QString::fromUtf16(condition.value).toStdString();
}

class EdgeCountThresholdTest : public ::testing::TestWithParam<EdgeCountCondition>
{
};

// A threshold condition on the counts in Likes, and on the same counts as Top Pinners' Boards texts.
TEST_P(EdgeCountThresholdTest, ComparesExactly)
{
    ResultTable pins(TableKind::PopularPins);
    ResultTable pinners(TableKind::TopPinners);
    for (const EdgeCount &count : edgeCounts) {
        const QString written = QString::fromUtf16(count.written);
        // The count doubles as the user name, which keeps its spelling, so the shown users are the
        // counts that passed.
        pins.appendRow({u"c"_s, written, u""_s, u"0"_s, written});
        pinners.appendRow({written, u""_s, u""_s, u"0"_s, u"0"_s, written});
    }
    // The view lives only during the call, so each table is filtered afresh. GetParam is static,
    // so the lambda can use it without capturing anything.
    const auto passing = [](ResultTable &table, int userColumn, int countColumn) {
        RowProjection view(&table);
        TableFilter filter;
        filter.addCondition({countColumn, GetParam().op, QString::fromUtf16(GetParam().value), {}, true});
        view.setFilter(filter);
        return shownUsers(view, userColumn);
    };
    EXPECT_EQ(passing(pins, user, likes), GetParam().passing);
    EXPECT_EQ(passing(pinners, 0, 5), GetParam().passing);
}

// These limits lie where a comparison through doubles goes wrong. 9007199254740993 would round to
// 9007199254740992 and no longer be greater than it. 9223372036854775808 is one more than a signed
// 64-bit number can hold and must still come after 9223372036854775807. At 4503599627370495.5 the
// half decides, so cutting it off would drop the count from the Greater case.
INSTANTIATE_TEST_SUITE_P(
    Counts, EdgeCountThresholdTest,
    ::testing::Values(
        EdgeCountCondition{FilterOperator::Greater,
                           u"9007199254740992",
                           {u"9007199254740993"_s, u"9223372036854775806"_s, u"9223372036854775807"_s,
                            u"9223372036854775808"_s}},
        EdgeCountCondition{FilterOperator::Equal, u"9007199254740993", {u"9007199254740993"_s}},
        EdgeCountCondition{FilterOperator::Greater,
                           u"9223372036854775806",
                           {u"9223372036854775807"_s, u"9223372036854775808"_s}},
        EdgeCountCondition{FilterOperator::Greater, u"9223372036854775807", {u"9223372036854775808"_s}},
        EdgeCountCondition{
            FilterOperator::LessOrEqual, u"-9223372036854775808", {u"-1e19"_s, u"-9223372036854775808"_s}},
        EdgeCountCondition{FilterOperator::Less, u"-9223372036854775808", {u"-1e19"_s}},
        EdgeCountCondition{FilterOperator::Greater,
                           u"4503599627370495",
                           {u"4503599627370495.5"_s, u"4503599627370496"_s, u"9007199254740992"_s,
                            u"9007199254740993"_s, u"9223372036854775806"_s, u"9223372036854775807"_s,
                            u"9223372036854775808"_s}},
        EdgeCountCondition{FilterOperator::Less,
                           u"4503599627370496",
                           {u"-1e19"_s, u"-9223372036854775808"_s, u"-0.5"_s, u"0"_s, u"4503599627370495"_s,
                            u"4503599627370495.5"_s}}));

TEST(FilterTest, OrAtTheTopLevelAndNestedGroups)
{
    std::unique_ptr<ResultTable> table(
        pinsWith({{u"a", u"1", u"0", u"0"}, {u"b", u"2", u"0", u"0"}, {u"c", u"3", u"0", u"0"}}));
    RowProjection view(table.get());
    // The inner group is completed before it is added to the root, since the root receives a copy
    // and later changes to inner would not reach it.
    FilterNode inner = FilterNode::makeGroup(BoolOperator::And);
    inner.children.push_back(
        FilterNode::makeCondition({comments, FilterOperator::Greater, u"1"_s, {}, false}));
    inner.children.push_back(FilterNode::makeCondition({comments, FilterOperator::Less, u"3"_s, {}, false}));
    FilterNode root = FilterNode::makeGroup(BoolOperator::Or);
    root.children.push_back(FilterNode::makeCondition({user, FilterOperator::Equal, u"c"_s, {}, false}));
    root.children.push_back(inner);
    TableFilter filter;
    filter.setRoot(root);
    view.setFilter(filter);
    // Row b passes the inner group, as 2 lies between 1 and 3, and row c passes by its user. Row a
    // meets neither side.
    EXPECT_EQ(shownUsers(view), QStringList({u"b"_s, u"c"_s}));
    // Nested groups are bracketed and the top level is not. Text values stand in quotes, numbers
    // do not.
    EXPECT_EQ(view.filterText(), u"[User] = 'c' OR ([Comments] > 1 AND [Comments] < 3)"_s);
    // Switching the filter off shows every row, while clearing it also removes its conditions.
    view.setFilterActive(false);
    EXPECT_EQ(view.rowCount(), 3);
    view.setFilterActive(true);
    view.clearFilter();
    EXPECT_TRUE(view.filter().isEmpty());
    EXPECT_EQ(view.rowCount(), 3);
}

TEST(FilterTest, RowCountUnderFilterAndGrouping)
{
    std::unique_ptr<ResultTable> table(pinsWith({{u"a", u"1", u"0", u"0"},
                                                 {u"a", u"60", u"0", u"0"},
                                                 {u"b", u"70", u"0", u"0"},
                                                 {u"c", u"80", u"0", u"0"}}));
    RowProjection view(table.get());
    view.addThreshold(comments, u"> 50"_s);
    EXPECT_EQ(view.rowCount(), 3);
    // Grouping follows the filter: a, b and c each keep one passing row and so each gets a
    // heading.
    view.groupByColumn(user);
    EXPECT_EQ(view.rowCount(), 3) << "three groups, all collapsed";
    view.setGroupExpanded(0, true);
    // The three headings plus the one passing row of group a. Its other record, with 1 comment,
    // stays hidden inside the open group.
    EXPECT_EQ(view.rowCount(), 4);
    EXPECT_EQ(view.groupRowInfo(0).recordCount, 1) << "the group counts only rows that pass";
}

} // namespace
