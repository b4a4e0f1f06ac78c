// Each harvester against the demonstration site: rows, counts and status texts.
#include "HarvestSiteTest.h"

#include "Globals.h"
#include "HarvestChoices.h"

using namespace Qt::StringLiterals;

namespace {

QString entryWord(HarvestKind kind)
{
    switch (kind) {
    case HarvestKind::PopularBoards:
        return u"Board "_s;
    case HarvestKind::TopPinners:
        return u"Pinner "_s;
    default:
        return u"Pin "_s;
    }
}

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
    bool meetsCountAboveRange;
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
    if (c.meetsCountAboveRange) {
        EXPECT_GT(want.countsAboveRange, 0);
    }
    if (c.meetsPlaceholderSource) {
        EXPECT_GT(want.placeholderSources, 0);
    }
    if (c.meetsEntryWithoutRow) {
        EXPECT_GT(want.entriesWithoutRow, 0);
    }

    RecordingListener got;
    EXPECT_EQ(harvest(c.query, got), HarvestEnd::PagesDone);
    expectRows(got.rows, want.rows);

    const int totPages = c.query.totItems / 16;
    QStringList pageTexts{QString()};
    for (int i = 1; i <= totPages; ++i)
        pageTexts.append(u"Page %1 of %2"_s.arg(i).arg(totPages));
    EXPECT_EQ(got.pageTexts, pageTexts);

    QStringList itemTexts{QString()};
    QList<int> positions;
    for (int cnt = 1; cnt <= want.entries; ++cnt) {
        itemTexts.append(entryWord(c.query.kind) + u"%1 of %2"_s.arg(cnt).arg(c.query.totItems));
        positions.append(cnt);
    }
    itemTexts.append(u"Done"_s);
    EXPECT_EQ(got.itemTexts, itemTexts);
    EXPECT_EQ(got.positions, positions);
    EXPECT_EQ(got.maximum, c.query.totItems);
    EXPECT_TRUE(got.stopped);
    EXPECT_TRUE(m_user->warnings().isEmpty());
}

const int CarsAndMotorcycles = 4;
const int MensFashion = 21;

INSTANTIATE_TEST_SUITE_P(
    DemoWorld, HarvesterRowsTest,
    ::testing::Values(
        RowsCase{"PinsAllByRepins", makeQuery(HarvestKind::PopularPins, 0, 0, 0, 160), true, true, true},
        RowsCase{"PinsCarsByLikesLast30Days",
                 makeQuery(HarvestKind::PopularPins, CarsAndMotorcycles, 1, 1, 16), false, false, false},
        RowsCase{"PinsMensFashionByDate", makeQuery(HarvestKind::PopularPins, MensFashion, 3, 0, 16), false,
                 false, false},
        RowsCase{"PinsAllByCommentsLast7Days", makeQuery(HarvestKind::PopularPins, 0, 2, 2, 48), false, false,
                 false},
        RowsCase{"BoardsAllByFollowers", makeQuery(HarvestKind::PopularBoards, 0, 0, 0, 160), true, false,
                 true},
        RowsCase{"BoardsAnimalsByPins", makeQuery(HarvestKind::PopularBoards, 1, 1, 0, 16), false, false,
                 false},
        RowsCase{"PinnersByFollowers", makeQuery(HarvestKind::TopPinners, 0, 0, 0, 48), true, false, false},
        RowsCase{"PinnersByBoards", makeQuery(HarvestKind::TopPinners, 0, 1, 0, 320), false, false, true},
        RowsCase{"PinnersByPins", makeQuery(HarvestKind::TopPinners, 0, 2, 0, 16), false, false, false},
        RowsCase{"SearchByRepins", makeQuery(HarvestKind::KeywordSearch, 0, 0, 0, 16, u"  cake  "_s), false,
                 false, false},
        RowsCase{"SearchTwoWordsByLikes",
                 makeQuery(HarvestKind::KeywordSearch, 0, 1, 0, 16, u"chocolate cake"_s), false, false,
                 false}),
    [](const ::testing::TestParamInfo<RowsCase> &info) { return std::string(info.param.name); });

} // namespace
