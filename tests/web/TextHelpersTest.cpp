#include "TextHelpers.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(ParseBTags, ReturnsOuterElementOfNestedSameNameTags)
{
    EXPECT_EQ(ParseBTags(u"  <div>A<div>B</div>C</div><div>D</div>"_s, u"div"), u"<div>A<div>B</div>C</div>"_s);
}

TEST(ParseBTags, WithoutOpeningTagReturnsLessThanAndPrefix)
{
    EXPECT_EQ(ParseBTags(u"hello world"_s, u"div"), u"<hello"_s);
    EXPECT_EQ(ParseBTags(QString(), u"div"), u"<"_s);
}

TEST(ParseITags, CasesFromTheReadingRules)
{
    EXPECT_EQ(ParseITags(u"<div class=\"x\">Hi <b>x</b></div><div>2</div>"_s, u"div"), u"Hi <b>x</b>"_s);
    EXPECT_EQ(ParseITags(u"<DIV>Text</DIV>"_s, u"div"), u"Text"_s);
    EXPECT_EQ(ParseITags(u"no tags"_s, u"div"), u"no tags"_s);
    EXPECT_EQ(ParseITags(u"<div>hello"_s, u"div"), QString());
    EXPECT_EQ(ParseITags(u"<div>x</div>"_s, u"DIV"), u"<div>x</div>"_s);
}
