/*
 * Checks the generated world behind the demonstration site: its fixed category list, its pins,
 * boards and pinners, and the rankings, searches and pages drawn from them. Most tests read the
 * one world that DemoWorld::instance() hands out. Two build further worlds from a seed and a day
 * offset and compare them with it entry by entry, so they depend on equal seeds giving equally
 * many records in the same order.
 */
#include "DemoWorld.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

TEST(DemoWorldTest, CategoryListHasTheThirtyFourItemsWithTheirTrailingSpaces)
{
    const QStringList &items = DemoWorld::categoryItems();
    ASSERT_EQ(items.size(), 34);
    EXPECT_EQ(items.first(), u"All Categories"_s);
    EXPECT_EQ(items.last(), u"Other"_s);
    // Each case gives the list position, the visible text and the number of blanks after it: item
    // 1 must be "Animals" followed by exactly 21 blanks.
    const struct
    {
        int index;
        const char16_t *text;
        int spaces;
    } padded[] = {
        {1, u"Animals", 21}, {2, u"Architecture", 31}, {3, u"Art", 11}, {4, u"Cars & Motorcycles", 11}};
    for (const auto &p : padded)
        EXPECT_EQ(items.at(p.index), QStringView(p.text) + QString(p.spaces, u' '));
    EXPECT_EQ(items.at(21), u"Men's Fashion"_s);
    // Counting over the whole list shows that the four padded items above are the only ones ending
    // in a blank, which checking them one by one would not.
    const auto trailing =
        std::count_if(items.begin(), items.end(), [](const QString &i) { return i.endsWith(u' '); });
    EXPECT_EQ(trailing, 4);
}

TEST(DemoWorldTest, SameSeedSameWorldOtherSeedOtherWorld)
{
    const DemoWorld again(DemoWorld::DefaultSeed);
    const DemoWorld other(7);
    const DemoWorld &world = DemoWorld::instance();
    // The loop indexes both worlds with one counter, so a difference in size has to end the test
    // here.
    ASSERT_EQ(again.pins().size(), world.pins().size());
    for (size_t i = 0; i < world.pins().size(); ++i) {
        EXPECT_EQ(again.pins()[i].description, world.pins()[i].description);
        EXPECT_EQ(again.pins()[i].repins, world.pins()[i].repins);
    }
    // Text and count are joined so that a difference in either one is enough; two seeds may well
    // give the first pin the same description.
    EXPECT_NE(other.pins().front().description + QString::number(other.pins().front().repins),
              world.pins().front().description + QString::number(world.pins().front().repins));
}

TEST(DemoWorldTest, SizesAndIdsLookUp)
{
    const DemoWorld &world = DemoWorld::instance();
    EXPECT_GE(world.pins().size(), 2000u);
    EXPECT_GE(world.boards().size(), 200u);
    EXPECT_GE(world.pinners().size(), 200u);
    EXPECT_EQ(world.pin(5)->detailPath, u"/pin/5/"_s);
    EXPECT_EQ(world.board(9)->id, 9);
    EXPECT_EQ(world.pinner(1)->imagePath, u"/img/pinner/1.webp"_s);
    // Ids count from 1, so 0 and the number of pinners plus one lie just outside the range. Both
    // give a null pointer instead of a neighbouring record.
    EXPECT_EQ(world.pin(0), nullptr);
    EXPECT_EQ(world.pinner(qint64(world.pinners().size()) + 1), nullptr);
}

TEST(DemoWorldTest, CategoryTextMatchesWithOrWithoutItsTrailingSpaces)
{
    const DemoWorld &world = DemoWorld::instance();
    const auto exact =
        world.popularPins(u"Animals"_s + QString(21, u' '), PinOrder::Repins, PinPeriod::AllTime);
    EXPECT_FALSE(exact.isEmpty());
    EXPECT_EQ(world.popularPins(u"Animals"_s, PinOrder::Repins, PinPeriod::AllTime), exact);
    EXPECT_EQ(world.popularPins(1, PinOrder::Repins, PinPeriod::AllTime), exact);
    // An unknown category finds nothing; it does not fall back to the full list that "All
    // Categories" gives.
    EXPECT_TRUE(world.popularPins(u"Plants"_s, PinOrder::Repins, PinPeriod::AllTime).isEmpty());
    EXPECT_EQ(world.popularPins(u"All Categories"_s, PinOrder::Repins, PinPeriod::AllTime).size(),
              qsizetype(world.pins().size()));
}

TEST(DemoWorldTest, RankingsRunFromTheHighestKeyDown)
{
    const DemoWorld &world = DemoWorld::instance();
    const auto byDate = world.popularPins(0, PinOrder::Date, PinPeriod::AllTime);
    // The comparison has to be strict: with >= two pins of equal date would count as out of order.
    // Ties may therefore stand in either order.
    EXPECT_TRUE(
        std::is_sorted(byDate.begin(), byDate.end(), [](auto a, auto b) { return a->date > b->date; }));
    const auto boards = world.popularBoards(0, BoardOrder::Pins);
    EXPECT_TRUE(
        std::is_sorted(boards.begin(), boards.end(), [](auto a, auto b) { return a->pins > b->pins; }));
    const auto pinners = world.topPinners(PinnerOrder::Boards);
    EXPECT_TRUE(
        std::is_sorted(pinners.begin(), pinners.end(), [](auto a, auto b) { return a->boards > b->boards; }));
    const auto week = world.popularPins(0, PinOrder::Repins, PinPeriod::Last7Days);
    const auto month = world.popularPins(0, PinOrder::Repins, PinPeriod::Last30Days);
    // The periods nest, and the strict signs also demand that some pins are older than a week and
    // some older than a month.
    EXPECT_LT(week.size(), month.size());
    EXPECT_LT(month.size(), qsizetype(world.pins().size()));
}

TEST(DemoWorldTest, SearchNeedsEveryWordAndIgnoresLetterCase)
{
    const DemoWorld &world = DemoWorld::instance();
    const auto cake = world.searchPins(u"CAKE"_s, PinOrder::Repins, PinPeriod::AllTime);
    // The words come in another order than in "chocolate cake" and with two blanks between them;
    // neither may matter. Each hit must also be among the hits for "cake" alone.
    const auto chocolateCake = world.searchPins(u"cake  chocolate"_s, PinOrder::Repins, PinPeriod::AllTime);
    EXPECT_FALSE(chocolateCake.isEmpty());
    EXPECT_LT(chocolateCake.size(), cake.size());
    for (const DemoPin *pin : chocolateCake)
        EXPECT_TRUE(cake.contains(pin));
    EXPECT_TRUE(world.searchPins(u"   "_s, PinOrder::Repins, PinPeriod::AllTime).isEmpty());
}

TEST(DemoWorldTest, PageTakesSixteenEntries)
{
    // Eighteen entries fill page 1 with 16 and leave 17 and 18 for page 2. Pages count from 1, so
    // page 0 is as empty as page 3.
    const QList<int> ranked = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};
    EXPECT_EQ(DemoWorld::page(ranked, 1).size(), 16);
    EXPECT_EQ(DemoWorld::page(ranked, 2), (QList<int>{17, 18}));
    EXPECT_TRUE(DemoWorld::page(ranked, 3).isEmpty());
    EXPECT_TRUE(DemoWorld::page(ranked, 0).isEmpty());
}

TEST(DemoWorldTest, DaysLaterTheCountsRiseEachAtItsOwnRateAndTheLinksAndTextsStay)
{
    const DemoWorld &today = DemoWorld::instance();
    const DemoWorld weekLater(DemoWorld::DefaultSeed, 7);
    const DemoWorld threeWeeksBefore(DemoWorld::DefaultSeed, -21);
    ASSERT_EQ(weekLater.pins().size(), today.pins().size());
    int flat = 0;
    int fast = 0;
    for (std::size_t i = 0; i < today.pins().size(); ++i) {
        const DemoPin &now = today.pins()[i];
        const DemoPin &later = weekLater.pins()[i];
        const DemoPin &earlier = threeWeeksBefore.pins()[i];
        // The link, text and user must stay the same at each position, or the count comparisons
        // below would set two different pins against each other.
        ASSERT_EQ(later.pinLink, now.pinLink);
        ASSERT_EQ(later.description, now.description);
        ASSERT_EQ(later.user, now.user);
        EXPECT_GE(later.repins, now.repins);
        EXPECT_LE(earlier.repins, now.repins);
        EXPECT_GE(earlier.repins, 0);
        flat += later.repins == now.repins && later.likes == now.likes ? 1 : 0;
        // A fast pin gains at least 280 repins in the week or a fifth of today's count, whichever
        // is more: with 1000 repins it needs 280, with 5000 it needs 1000.
        fast += later.repins - now.repins >= std::max<qint64>(7 * 40, now.repins / 5) ? 1 : 0;
    }
    const int pins = int(today.pins().size());
    // For 2000 pins these bounds ask for more than 500 flat ones and for between 41 and 199 fast
    // ones.
    EXPECT_GT(flat, pins / 4) << "some stay flat";
    EXPECT_GT(fast, pins / 50) << "a few rise fast";
    EXPECT_LT(fast, pins / 10);
    // The rankings follow: the first page of a week later is not today's.
    const auto first = [](const DemoWorld &world) {
        // Links are compared instead of pointers, because each world holds pin objects of its own
        // and their addresses would differ even for the same pin.
        QStringList links;
        for (const DemoPin *pin :
             DemoWorld::page(world.popularPins(0, PinOrder::Repins, PinPeriod::AllTime), 1))
            links.append(pin->pinLink);
        return links;
    };
    EXPECT_NE(first(weekLater), first(today));
    EXPECT_EQ(first(DemoWorld(DemoWorld::DefaultSeed, 0)), first(today)) << "day 0 is today's world";
    for (std::size_t i = 0; i < today.pinners().size(); ++i)
        ASSERT_GE(weekLater.pinners()[i].followers, today.pinners()[i].followers);
}

} // namespace
