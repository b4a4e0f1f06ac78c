// Each kind's description: its designed columns, names, files and the identity of an item.
#include "KindDescription.h"
#include "HarvestRow.h"
#include "ResultTable.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace Qt::StringLiterals;

namespace {

// One designed column, stated by hand so that a change in the description shows up as a
// difference. It has no position field: the place in its vector is the position, so the order of
// the entries below is part of what is checked.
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

// Three threshold columns. Comments is LargeInt while Likes and Repins are Float, so the counts
// can't be treated as one type.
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

// Eight columns, two with thresholds. Board can be grouped although it is a WideString; the
// Description next to it can't.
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

// Ten columns, five with thresholds. Boards has a threshold although its type is String, Location
// is the one column of the four tables that can't be filtered, and the links are Variant where the
// other kinds use String.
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

// Same captions, types and roles as popularPins in the same order; only the column names differ.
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

// One parameter of KindColumnsTest. The columns are held by pointer, so copying a parameter
// doesn't copy them; they must outlive the tests, which the namespace-scope vectors do.
struct ExpectedTable
{
    TableKind kind;
    const std::vector<ExpectedColumn> *columns;
    const char16_t *name; // names the case in test output
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ExpectedTable. Without it a failing case would be shown as the raw bytes of the struct.
void PrintTo(const ExpectedTable &table, std::ostream *os)
{
    *os << QString::fromUtf16(table.name).toStdString();
}

class KindColumnsTest : public ::testing::TestWithParam<ExpectedTable>
{
};

TEST_P(KindColumnsTest, ColumnsHaveTheirDesignedPositionsTypesAndRoles)
{
    const ExpectedTable &expected = GetParam();
    const QList<ColumnDef> &columns = KindDescription::of(expected.kind).columns;
    // Has to stop the test on a mismatch: the loop runs over the actual columns, and at() on a
    // shorter expected vector would throw.
    ASSERT_EQ(columns.size(), static_cast<qsizetype>(expected.columns->size()));
    for (int i = 0; i < columns.size(); ++i) {
        const ExpectedColumn &want = expected.columns->at(static_cast<std::size_t>(i));
        const ColumnDef &column = columns.at(i);
        SCOPED_TRACE(column.name.toStdString());
        // The stored position must agree with the place in the list, so moving a column without
        // renumbering it fails here.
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

TEST_P(KindColumnsTest, TableHasTheKindsColumns)
{
    const ExpectedTable &expected = GetParam();
    ResultTable table(expected.kind);
    EXPECT_EQ(table.columnCount(), static_cast<int>(expected.columns->size()));
}

INSTANTIATE_TEST_SUITE_P(
    AllTables, KindColumnsTest,
    ::testing::Values(ExpectedTable{TableKind::PopularPins, &popularPins, u"PopularPins"},
                      ExpectedTable{TableKind::PopularBoards, &popularBoards, u"PopularBoards"},
                      ExpectedTable{TableKind::TopPinners, &topPinners, u"TopPinners"},
                      ExpectedTable{TableKind::KeywordSearch, &keywordSearch, u"KeywordSearch"}));

// A plain TEST, as the total spans all kinds. The parameterised tests run under the prefix
// AllTables/, so the two don't share a suite.
TEST(KindColumnsTest, ThirteenColumnsCarryTheThresholds)
{
    int thresholdColumns = 0;
    for (TableKind kind : allTableKinds) {
        // The flag adds 0 or 1 for each column.
        for (const ColumnDef &column : KindDescription::of(kind).columns)
            thresholdColumns += column.hasThreshold;
    }
    // 3 for the popular pins, 2 for the boards, 5 for the pinners and 3 for the keyword search.
    EXPECT_EQ(thresholdColumns, 13);
}

// The fixed names of one kind. The word and the extension are also looked up in the other
// direction, from text back to the kind.
struct ExpectedNames
{
    TableKind kind;
    const char16_t *grid;
    const char16_t *view;
    const char16_t *layoutFile;
    const char16_t *cliWord;
    // Without its dot; the test adds that when it builds a file name.
    const char16_t *extension;
    const char16_t *preview;
};

TEST(KindNamesTest, NamesFilesAndWordsOfEachKind)
{
    const ExpectedNames cases[] = {
        {TableKind::PopularPins, u"DataGrid", u"TableView", u"datagriddata.ini", u"pins", u"pppf",
         u"popular-pins-preview.html"},
        {TableKind::PopularBoards, u"BoardsGrid", u"BoardsTableView", u"boardsgriddata.ini", u"boards",
         u"pbpf", u"popular-boards-preview.html"},
        {TableKind::TopPinners, u"TopGrid", u"TopTableView", u"topgriddata.ini", u"pinners", u"tppf",
         u"top-pinners-preview.html"},
        {TableKind::KeywordSearch, u"SearchGrid", u"SearchTableView", u"Searchgriddata.ini", u"search",
         u"kspf", u"keyword-search-preview.html"},
    };
    for (const ExpectedNames &expected : cases) {
        SCOPED_TRACE(QString::fromUtf16(expected.grid).toStdString());
        const KindDescription &kind = KindDescription::of(expected.kind);
        EXPECT_EQ(kind.kind, expected.kind);
        EXPECT_EQ(kind.grid.grid, QString::fromUtf16(expected.grid));
        EXPECT_EQ(kind.grid.view, QString::fromUtf16(expected.view));
        EXPECT_EQ(kind.grid.layoutFile, QString::fromUtf16(expected.layoutFile));
        EXPECT_EQ(kind.preview.fileName, QString::fromUtf16(expected.preview));
        // The lookup gives an optional, and an empty one is unequal to every kind, so an unknown
        // word fails here without being dereferenced.
        EXPECT_EQ(kindOfCliWord(QString::fromUtf16(expected.cliWord)), expected.kind);
        const QString extension = QString::fromUtf16(expected.extension);
        EXPECT_EQ(kind.projectExtension, extension);
        // For the pins this is "/a.b/file.PPPF": the dot in the directory must not be taken for
        // the start of the extension, and case must not matter.
        EXPECT_EQ(kindOfProjectFile(u"/a.b/file."_s + extension.toUpper()), expected.kind);
        // The Pinterest address identifies an item across runs.
        EXPECT_EQ(kind.columns.at(kind.identityColumn).caption, u"Pinterest"_s);
    }
    // Command-line words are case-sensitive, unlike the extensions: "pins" is known, "Pins" isn't.
    EXPECT_FALSE(kindOfCliWord(u"Pins"_s).has_value());
    EXPECT_FALSE(kindOfProjectFile(u"pins.csv"_s).has_value());
    // A bare "pppf" is a file name without an extension, so it names no kind.
    EXPECT_FALSE(kindOfProjectFile(u"pppf"_s).has_value());
}

TEST(HarvestRowTest, CellsAreFilledByTheirColumnsCaption)
{
    HarvestRow row(TableKind::TopPinners);
    // A new row already has one cell per column of its kind, before anything is set.
    ASSERT_EQ(row.cells.size(), 10);
    row.set(u"Followers", u"12"_s);
    row.set(u"Image", u"https://i/"_s);
    // Followers is column 3 and Image column 9 of this kind; the cells that weren't set stay empty
    // and keep their places.
    EXPECT_EQ(row.cells, (QStringList{{}, {}, {}, u"12"_s, {}, {}, {}, {}, {}, u"https://i/"_s}));
    EXPECT_EQ(row.cell(u"Followers"), u"12"_s);
    // The pinners have no Repins column; asking for it gives an empty string instead of failing.
    EXPECT_EQ(row.cell(u"Repins"), QString());
}

} // namespace
