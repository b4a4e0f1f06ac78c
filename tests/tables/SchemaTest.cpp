/*
 * Pins down the columns of the four result tables: their order, names, captions, value types and
 * roles. The expected columns are written out by hand, and one parameterized suite compares them
 * with TableSchema and with the column count of a real ResultTable. A schema change therefore has
 * to be repeated here, in the same position.
 */
#include "ResultTable.h"
#include "TableSchema.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace Qt::StringLiterals;

namespace {

// One row of an expected table; its index in the vector is the position the column must have.
// Names and captions are compared exactly, including case.
struct ExpectedColumn
{
    const char16_t *name;
    const char16_t *caption;
    ValueType type;
    bool threshold;
    bool filterable;
    bool groupable;
    bool link;
};

using S = ValueType;

// Comments is a LargeInt while Likes and Repins are Float, though all three take a threshold.
// Description can be filtered but not grouped, and the same goes for the link columns.
const std::vector<ExpectedColumn> popularPins = {
    {u"CategoryCol", u"Category", S::String, false, true, true, false},
    {u"UeserCol", u"User", S::String, false, true, true, false},
    {u"DescriptionCol", u"Description", S::WideString, false, true, false, false},
    {u"CommentsCol", u"Comments", S::LargeInt, true, true, true, false},
    {u"LikesCol", u"Likes", S::Float, true, true, true, false},
    {u"RepinsCol", u"Repins", S::Float, true, true, true, false},
    {u"SourceLinkCol", u"Source", S::String, false, true, false, true},
    {u"PinterestLinkCol", u"Pinterest", S::String, false, true, false, true},
    {u"ImageLinkCol", u"Image", S::String, false, true, false, true},
};

// Board and Description are both WideString, but only Board can be grouped, so the type alone does
// not decide the roles.
const std::vector<ExpectedColumn> popularBoards = {
    {u"BCategoryCol", u"Category", S::String, false, true, true, false},
    {u"BUserCol", u"User", S::String, false, true, true, false},
    {u"BBoardCol", u"Board", S::WideString, false, true, true, false},
    {u"BDescriptionCol", u"Description", S::WideString, false, true, false, false},
    {u"BFollowersCol", u"Followers", S::Float, true, true, true, false},
    {u"BPinsCol", u"Pins", S::Float, true, true, true, false},
    {u"BPinterestCol", u"Pinterest", S::String, false, true, false, true},
    {u"BImageCol", u"Image", S::String, false, true, false, true},
};

// Location is the one column in the four tables that cannot be filtered. Boards is a String that
// still carries a threshold, and the links here are Variant where the other tables use String.
const std::vector<ExpectedColumn> topPinners = {
    {u"TUserCol", u"User", S::String, false, true, true, false},
    {u"TLocationCol", u"Location", S::String, false, false, true, false},
    {u"TBioCol", u"Biography", S::WideString, false, true, false, false},
    {u"TFollowersCol", u"Followers", S::Float, true, true, true, false},
    {u"TFolloweringCol", u"Following", S::Float, true, true, true, false},
    {u"TBoardsCol", u"Boards", S::String, true, true, true, false},
    {u"TLikesCol", u"Likes", S::Float, true, true, true, false},
    {u"TPinsCol", u"Pins", S::Float, true, true, true, false},
    {u"TPinterestCol", u"Pinterest", S::Variant, false, true, false, true},
    {u"TImageCol", u"Image", S::Variant, false, true, false, true},
};

// Captions, types and roles match popularPins position by position; only the column names differ.
const std::vector<ExpectedColumn> keywordSearch = {
    {u"SearchCategoryCol", u"Category", S::String, false, true, true, false},
    {u"SearchUserCol", u"User", S::String, false, true, true, false},
    {u"SearchDescriptionCol", u"Description", S::WideString, false, true, false, false},
    {u"SearchCommentsCol", u"Comments", S::LargeInt, true, true, true, false},
    {u"SearchLikesCol", u"Likes", S::Float, true, true, true, false},
    {u"SearchRepinsCol", u"Repins", S::Float, true, true, true, false},
    {u"SearchSourceCol", u"Source", S::String, false, true, false, true},
    {u"SearchPinterestCol", u"Pinterest", S::String, false, true, false, true},
    {u"SearchImageCol", u"Image", S::String, false, true, false, true},
};

struct ExpectedTable
{
    TableKind kind;
    // Points at one of the vectors above, which live as long as the program, so copying a case
    // does not copy its columns.
    const std::vector<ExpectedColumn> *columns;
    const char16_t *name; // names the case in test output
};

// Without this, GoogleTest would print the case as raw bytes.
void PrintTo(const ExpectedTable &table, std::ostream *os)
{
    *os << QString::fromUtf16(table.name).toStdString();
}

class SchemaTest : public ::testing::TestWithParam<ExpectedTable>
{
};

TEST_P(SchemaTest, ColumnsHaveTheirDesignedPositionsTypesAndRoles)
{
    const ExpectedTable &expected = GetParam();
    const QList<ColumnDef> &columns = TableSchema::columns(expected.kind);
    // Has to stop the test on a mismatch, because the loop reads the expected vector at every
    // schema index and at() throws past its end.
    ASSERT_EQ(columns.size(), static_cast<qsizetype>(expected.columns->size()));
    for (int i = 0; i < columns.size(); ++i) {
        const ExpectedColumn &want = expected.columns->at(static_cast<std::size_t>(i));
        const ColumnDef &column = columns.at(i);
        // Adds the column's name to any failure reported in this pass of the loop, which would
        // otherwise not say which column is wrong.
        SCOPED_TRACE(column.name.toStdString());
        // The stored position must equal the index in the list, so either can be used to address a
        // column.
        EXPECT_EQ(column.position, i);
        EXPECT_EQ(column.name, QString::fromUtf16(want.name));
        EXPECT_EQ(column.caption, QString::fromUtf16(want.caption));
        EXPECT_EQ(column.type, want.type);
        EXPECT_EQ(column.hasThreshold, want.threshold);
        EXPECT_EQ(column.filterable, want.filterable);
        EXPECT_EQ(column.groupable, want.groupable);
        EXPECT_EQ(column.isLink, want.link);
    }
}

// Checks the table built from the schema, not the schema itself: a ResultTable must offer as many
// columns as are expected for its kind.
TEST_P(SchemaTest, TableHasTheSchemaColumns)
{
    const ExpectedTable &expected = GetParam();
    ResultTable table(expected.kind);
    EXPECT_EQ(table.columnCount(), static_cast<int>(expected.columns->size()));
}

INSTANTIATE_TEST_SUITE_P(
    AllTables, SchemaTest,
    ::testing::Values(ExpectedTable{TableKind::PopularPins, &popularPins, u"PopularPins"},
                      ExpectedTable{TableKind::PopularBoards, &popularBoards, u"PopularBoards"},
                      ExpectedTable{TableKind::TopPinners, &topPinners, u"TopPinners"},
                      ExpectedTable{TableKind::KeywordSearch, &keywordSearch, u"KeywordSearch"}));

TEST(SchemaTest, ThirteenColumnsCarryTheThresholds)
{
    int thresholdColumns = 0;
    for (TableKind kind : allTableKinds) {
        // Each flag adds 0 or 1. The tables contribute 3 for popular pins, 2 for popular boards, 5
        // for top pinners and 3 for keyword search, 13 in all.
        for (const ColumnDef &column : TableSchema::columns(kind))
            thresholdColumns += column.hasThreshold;
    }
    EXPECT_EQ(thresholdColumns, 13);
}

} // namespace
