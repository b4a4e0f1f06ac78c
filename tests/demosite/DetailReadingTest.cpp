// Every detail page of the world, read with the harvesters' reading steps,
// yields the record it was made from.
#include "HarvestReading.h"
#include "StatisticsPages.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace HarvestReading;

namespace {

// No server runs in these tests: the pages are built in memory, and this address only goes in
// front of the links they contain.
const QString Base = u"http://127.0.0.1:8080"_s;

QString pageText(const SiteResponse &response)
{
    return QString::fromUtf8(response.body);
}

class DetailReadingTest : public ::testing::Test
{
protected:
    const DemoWorld &world = DemoWorld::instance();
    // The pages are built from the world, so this member must stay below it: members are
    // initialised in the order of their declaration.
    StatisticsPages pages{world, Base};
};

TEST_F(DetailReadingTest, EveryPinPageYieldsItsNineValues)
{
    for (const DemoPin &pin : world.pins()) {
        SCOPED_TRACE(pin.id);
        // The record goes through the whole round trip, from the world to HTML and back through
        // the reader. The expected values therefore come from the record itself.
        const PinValues v = readPin(pageText(pages.pinDetail(pin.id)));
        // The reader drops the padding that some categories carry at their end.
        EXPECT_EQ(v.category, pin.category.trimmed());
        EXPECT_EQ(v.user, pin.user);
        // Free text is cleaned on reading, so the expected text goes through the same cleaning and
        // can't be compared raw.
        EXPECT_EQ(v.description, cleanFreeText(pin.description));
        EXPECT_EQ(v.repins, QString::number(pin.repins));
        EXPECT_EQ(v.likes, QString::number(pin.likes));
        EXPECT_EQ(v.comments, QString::number(pin.comments));
        // A source link of "../#" leads nowhere, and the reader then gives the pin's own link in
        // its place.
        EXPECT_EQ(v.sourceLink, pin.sourceLink == u"../#" ? pin.pinLink : pin.sourceLink);
        EXPECT_EQ(v.link, pin.pinLink);
        EXPECT_EQ(v.imageLink, Base + pin.imagePath);
        // One broken reading step would fail for thousands of pins, so the loop stops after the
        // first bad record, whose id is in the trace.
        if (HasFailure())
            break;
    }
}

TEST_F(DetailReadingTest, EveryBoardPageYieldsItsEightValues)
{
    for (const DemoBoard &board : world.boards()) {
        SCOPED_TRACE(board.id);
        const BoardValues v = readBoard(pageText(pages.boardDetail(board.id)));
        EXPECT_EQ(v.board, board.name);
        EXPECT_EQ(v.category, board.category.trimmed());
        EXPECT_EQ(v.link, board.link);
        EXPECT_EQ(v.imageLink, Base + board.imagePath);
        EXPECT_EQ(v.followers, QString::number(board.followers));
        EXPECT_EQ(v.pins, QString::number(board.pins));
        // Of the board's texts only the description is cleaned; the name must come back exactly as
        // stored.
        EXPECT_EQ(v.description, cleanFreeText(board.description));
        EXPECT_EQ(v.user, board.user);
        if (HasFailure())
            break;
    }
}

TEST_F(DetailReadingTest, EveryPinnerPageYieldsItsTenValues)
{
    for (const DemoPinner &pinner : world.pinners()) {
        SCOPED_TRACE(pinner.id);
        const PinnerValues v = readPinner(pageText(pages.pinnerDetail(pinner.id)));
        EXPECT_EQ(v.user, pinner.user);
        // The world stores an apostrophe in a location as an entity, which the reader turns back
        // into the character.
        EXPECT_EQ(v.location, QString(pinner.location).replace(u"&#39;"_s, u"'"_s));
        EXPECT_EQ(v.biography, cleanFreeText(pinner.biography));
        EXPECT_EQ(v.followers, QString::number(pinner.followers));
        EXPECT_EQ(v.following, QString::number(pinner.following));
        EXPECT_EQ(v.boards, QString::number(pinner.boards));
        EXPECT_EQ(v.likes, QString::number(pinner.likes));
        EXPECT_EQ(v.pins, QString::number(pinner.pins));
        EXPECT_EQ(v.link, pinner.link);
        EXPECT_EQ(v.imageLink, Base + pinner.imagePath);
        if (HasFailure())
            break;
    }
}

// The readings above only prove something if the world holds the awkward cases.
TEST_F(DetailReadingTest, WorldHoldsTheAwkwardCases)
{
    auto anyPin = [&](auto predicate) {
        return std::any_of(world.pins().begin(), world.pins().end(), predicate);
    };
    auto anyPinner = [&](auto predicate) {
        return std::any_of(world.pinners().begin(), world.pinners().end(), predicate);
    };
    EXPECT_TRUE(anyPin([](const DemoPin &p) { return p.sourceLink == u"../#"; }));
    EXPECT_TRUE(anyPin([](const DemoPin &p) { return p.category.isEmpty(); }));
    EXPECT_TRUE(anyPin([](const DemoPin &p) { return p.user.isEmpty(); }));
    // The count is above the largest signed 32-bit number, so a reader that went through int would
    // lose it.
    EXPECT_TRUE(anyPin([](const DemoPin &p) { return p.repins > 2147483647; }));
    // These counts have eight digits or more and still fit into 32 bits, so they test long grouped
    // numbers apart from overflow.
    EXPECT_TRUE(anyPin([](const DemoPin &p) { return p.repins >= 10000000 && p.repins <= 2147483647; }));
    EXPECT_TRUE(anyPin([](const DemoPin &p) { return p.likes == 0; }));
    EXPECT_TRUE(anyPin([](const DemoPin &p) { return p.user.contains(u'\''); }));
    EXPECT_TRUE(anyPin([](const DemoPin &p) { return p.category.endsWith(u' '); }));
    EXPECT_TRUE(anyPin([](const DemoPin &p) { return p.category.contains(u'\''); }));
    // The pieces cover a separator character, HTML entities, a line break, and characters outside
    // Latin, one of which takes two UTF-16 units.
    for (const QString &piece :
         {u"|"_s, u"&#39;"_s, u"&#34;"_s, u"&lt;3"_s, u"\n"_s, u"😍"_s, u"Очень"_s, u"週末"_s}) {
        SCOPED_TRACE(piece.toStdString());
        EXPECT_TRUE(anyPin([&](const DemoPin &p) { return p.description.contains(piece); }));
    }
    EXPECT_TRUE(anyPinner([](const DemoPinner &p) { return p.location.isEmpty(); }));
    EXPECT_TRUE(anyPinner([](const DemoPinner &p) { return p.biography.isEmpty(); }));
    EXPECT_TRUE(anyPinner([](const DemoPinner &p) { return p.user.isEmpty(); }));
    EXPECT_TRUE(anyPinner([](const DemoPinner &p) { return p.location.contains(u'|'); }));
    EXPECT_TRUE(anyPinner([](const DemoPinner &p) { return p.biography.contains(u"\r\n"_s); }));
    EXPECT_TRUE(anyPinner([](const DemoPinner &p) { return p.followers > 2147483647; }));
    // Boards need only the apostrophe in a name.
    EXPECT_TRUE(std::any_of(world.boards().begin(), world.boards().end(),
                            [](const DemoBoard &b) { return b.name.contains(u'\''); }));
}

TEST_F(DetailReadingTest, CountsAreWrittenWithThousandsSeparators)
{
    const DemoPin *big = nullptr;
    for (const DemoPin &pin : world.pins()) {
        // Seven digits are the least that need two separators, so the grouping has to repeat.
        if (pin.repins >= 1000000) {
            big = &pin;
            break;
        }
    }
    // The pointer is used below, so a world without such a pin must end the test here.
    ASSERT_NE(big, nullptr);
    QString grouped = QString::number(big->repins);
    // Working from the right keeps the positions still to come valid: 1234567 gets a comma at 4,
    // giving 1234,567, then at 1, giving 1,234,567. Stopping at 0 keeps a six-digit number from
    // starting with a comma.
    for (qsizetype at = grouped.size() - 3; at > 0; at -= 3)
        grouped.insert(at, u',');
    // The search includes the surrounding span, so the digits can't match inside a longer number
    // or a link.
    EXPECT_TRUE(
        pageText(pages.pinDetail(big->id)).contains(u"<span class=\"val\">"_s + grouped + u"</span>"_s));
}

} // namespace
