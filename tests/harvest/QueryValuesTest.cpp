// The query values as the list URLs carry them, written out from the site's lists.

#include "QueryValues.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(QueryValuesTest, EveryCategoryIsSentAsItsItemWithAmpersandsAsPercent26AndTrailingSpacesKept)
{
    const struct
    {
        int index;
        QString sent;
        int trailingSpaces;
    } categories[] = {
        {0, u""_s, 0},
        {1, u"Animals"_s, 21},
        {2, u"Architecture"_s, 31},
        {3, u"Art"_s, 11},
        {4, u"Cars %26 Motorcycles"_s, 11},
        {5, u"Celebrities"_s, 0},
        {6, u"Design"_s, 0},
        {7, u"DIY %26 Crafts"_s, 0},
        {8, u"Education"_s, 0},
        {9, u"Film, Music %26 Books"_s, 0},
        {10, u"Food %26 Drink"_s, 0},
        {11, u"Gardening"_s, 0},
        {12, u"Geek"_s, 0},
        {13, u"Hair %26 Beauty"_s, 0},
        {14, u"Health %26 Fitness"_s, 0},
        {15, u"History"_s, 0},
        {16, u"Holidays %26 Events"_s, 0},
        {17, u"Home Decor"_s, 0},
        {18, u"Humor"_s, 0},
        {19, u"Illustrations %26 Posters"_s, 0},
        {20, u"Kids"_s, 0},
        {21, u"Men's Fashion"_s, 0},
        {22, u"Outdoors"_s, 0},
        {23, u"Photography"_s, 0},
        {24, u"Products"_s, 0},
        {25, u"Quotes"_s, 0},
        {26, u"Science %26 Nature"_s, 0},
        {27, u"Sports"_s, 0},
        {28, u"Tattoos"_s, 0},
        {29, u"Technology"_s, 0},
        {30, u"Travel"_s, 0},
        {31, u"Weddings"_s, 0},
        {32, u"Women's Fashion"_s, 0},
        {33, u"Other"_s, 0},
    };
    for (const auto &c : categories)
        EXPECT_EQ(QueryValues::categoryValue(c.index), c.sent + QString(c.trailingSpaces, u' '))
            << "index " << c.index;
    // No selection sends no category either.
    EXPECT_EQ(QueryValues::categoryValue(-1), QString());
}

TEST(QueryValuesTest, PeriodIndexGivesDaysOrZeroAndNothingWithoutSelection)
{
    EXPECT_EQ(QueryValues::periodValue(0), u"0"_s);
    EXPECT_EQ(QueryValues::periodValue(1), u"30"_s);
    EXPECT_EQ(QueryValues::periodValue(2), u"7"_s);
    EXPECT_EQ(QueryValues::periodValue(-1), QString());
}

} // namespace
