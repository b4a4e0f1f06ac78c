// Each harvester against the demonstration site: rows, counts and status texts.
#include "HarvestSiteTest.h"

using namespace Qt::StringLiterals;

namespace {

// Checks a harvest of each listed query against the rows and counts that expected() works out from
// the site's data. A RowsCase names the cleaning rules its entries must meet; the test first makes
// sure the data hold such entries, then harvests into a RecordingListener and compares the rows
// with the expected ones and the status texts with those it builds itself. Keyword searches share
// the word "Pin " with popular pins.
QString entryWord(TableKind kind)
{
    switch (kind) {
    case TableKind::PopularBoards:
        return u"Board "_s;
    case TableKind::TopPinners:
        return u"Pinner "_s;
    default:
        return u"Pin "_s;
    }
}

// A difference in size leaves this function before the loop, so got[i] stays in range. The calling
// test goes on with its other checks.
void expectRows(const QList<QStringList> &got, const QList<QStringList> &want)
{
    ASSERT_EQ(got.size(), want.size());
    for (qsizetype i = 0; i < want.size(); ++i)
        EXPECT_EQ(got[i], want[i]) << "row " << i;
}

struct RowsCase
{
    const char *name;
    HarvestQuery query;
    // Cleaning rules this query's entries must put to work.
    bool meetsCountBeyond32Bits;
    bool meetsPlaceholderSource;
    bool meetsEntryWithoutRow;
};

class HarvesterRowsTest : public HarvestSiteTest, public ::testing::WithParamInterface<RowsCase>
{
};

TEST_P(HarvesterRowsTest, RowsAndStatusTextsFollowTheSiteData)
{
    const RowsCase &c = GetParam();
    const ExpectedRun want = expected().forQuery(c.query);
    // A false flag claims nothing: such entries may still occur in the case.
    if (c.meetsCountBeyond32Bits) {
        EXPECT_GT(want.countsBeyond32Bits, 0);
    }
    if (c.meetsPlaceholderSource) {
        EXPECT_GT(want.placeholderSources, 0);
    }
    if (c.meetsEntryWithoutRow) {
        EXPECT_GT(want.entriesWithoutRow, 0);
    }

    RecordingListener got;
    EXPECT_EQ(harvest(c.query, got), WordedOutcome{});
    expectRows(got.rows, want.rows);

    // A page holds 16 entries, so totItems is a multiple of 16 in the cases below: 48 gives 3
    // pages.
    const int totPages = c.query.totItems / 16;
    // The first text expected is an empty one, set before page 1; the same holds for the item
    // texts.
    QStringList pageTexts{QString()};
    for (int i = 1; i <= totPages; ++i)
        pageTexts.append(u"Page %1 of %2"_s.arg(i).arg(totPages));
    EXPECT_EQ(got.pageTexts, pageTexts);

    QStringList itemTexts{QString()};
    QList<int> positions;
    // Entries that give no row are counted too, so the position can run ahead of the number of
    // rows.
    for (int cnt = 1; cnt <= want.entries; ++cnt) {
        itemTexts.append(entryWord(c.query.kind) + u"%1 of %2"_s.arg(cnt).arg(c.query.totItems));
        positions.append(cnt);
    }
    itemTexts.append(u"Done"_s);
    EXPECT_EQ(got.itemTexts, itemTexts);
    EXPECT_EQ(got.positions, positions);
    EXPECT_EQ(got.maximum, c.query.totItems);
    EXPECT_TRUE(got.stopped);
    EXPECT_TRUE(got.messages.isEmpty());
}

// Positions in the category list; 0 in the same argument stands for all categories.
const int CarsAndMotorcycles = 4;
const int MensFashion = 21;

// The keyword "  cake  " keeps its outer spaces to cover untrimmed input. The names become parts
// of test names, so they must be unique and hold just letters and digits.
INSTANTIATE_TEST_SUITE_P(
    DemoWorld, HarvesterRowsTest,
    ::testing::Values(
        RowsCase{"PinsAllByRepins", makeQuery(TableKind::PopularPins, 0, 0, 0, 160), true, true, true},
        RowsCase{"PinsCarsByLikesLast30Days", makeQuery(TableKind::PopularPins, CarsAndMotorcycles, 1, 1, 16),
                 false, false, false},
        RowsCase{"PinsMensFashionByDate", makeQuery(TableKind::PopularPins, MensFashion, 3, 0, 16), false,
                 false, false},
        RowsCase{"PinsAllByCommentsLast7Days", makeQuery(TableKind::PopularPins, 0, 2, 2, 48), false, false,
                 false},
        RowsCase{"BoardsAllByFollowers", makeQuery(TableKind::PopularBoards, 0, 0, 0, 160), true, false,
                 true},
        RowsCase{"BoardsAnimalsByPins", makeQuery(TableKind::PopularBoards, 1, 1, 0, 16), false, false,
                 false},
        RowsCase{"PinnersByFollowers", makeQuery(TableKind::TopPinners, 0, 0, 0, 48), true, false, false},
        RowsCase{"PinnersByBoards", makeQuery(TableKind::TopPinners, 0, 1, 0, 320), false, false, true},
        RowsCase{"PinnersByPins", makeQuery(TableKind::TopPinners, 0, 2, 0, 16), false, false, false},
        RowsCase{"SearchByRepins", makeQuery(TableKind::KeywordSearch, 0, 0, 0, 16, u"  cake  "_s), false,
                 false, false},
        RowsCase{"SearchTwoWordsByLikes",
                 makeQuery(TableKind::KeywordSearch, 0, 1, 0, 16, u"chocolate cake"_s), false, false, false}),
    [](const ::testing::TestParamInfo<RowsCase> &testCase) { return std::string(testCase.param.name); });

} // namespace
