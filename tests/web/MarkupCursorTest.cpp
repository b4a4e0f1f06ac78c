#include "MarkupCursor.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
const QString DetailFixture = u"<div class=\"pn_desc\">\r\n  Red Velvet <b>Cake</b>  </div>"
                              u"<A HREF=\"/p/7\">Open</A><span class=\"Repins\">1,204 repins</span>"_s;
} // namespace

TEST(MarkupCursor, CutToFindsTheMarkerIgnoringCaseAndKeepsTheTextsCase)
{
    MarkupCursor s(DetailFixture);
    s.cutTo(u"href");
    EXPECT_EQ(s.toString(), u"REF=\"/p/7\">Open</A><span class=\"Repins\">1,204 repins</span>"_s);
    s.cutTo(u"\"");
    EXPECT_EQ(s.upTo(u"\""), u"/p/7"_s);
}

TEST(MarkupCursor, CutToAnAbsentMarkerDeletesNothing)
{
    MarkupCursor s(DetailFixture);
    s.cutTo(u"pn_categ");
    EXPECT_EQ(s.toString(), DetailFixture);
    // A marker is taken as written, so capitals never match the lower-cased copy.
    s.cutTo(u"HREF");
    EXPECT_EQ(s.toString(), DetailFixture);
}

TEST(MarkupCursor, UpToGivesTheTextBeforeTheMarkerOrNothing)
{
    const MarkupCursor s(DetailFixture);
    EXPECT_EQ(s.upTo(u"\r\n"), u"<div class=\"pn_desc\">"_s);
    EXPECT_EQ(s.upTo(u"<div"), QString());
    EXPECT_EQ(s.upTo(u"no such marker"), QString());
    EXPECT_EQ(s.upTo(QString()), QString());
}

TEST(MarkupCursor, TextOfTheTagIsTheTrimmedTextAfterTheNextClosingBracket)
{
    MarkupCursor s(DetailFixture);
    s.cutTo(u"pn_desc");
    EXPECT_EQ(s.textOfTag(), u"Red Velvet"_s);
    s.cutTo(u"repins");
    EXPECT_EQ(s.textOfTag(), u"1,204 repins"_s);
    // Without a further "<" the text up to it is empty.
    EXPECT_EQ(MarkupCursor(u"<i>no end"_s).textOfTag(), QString());
}

TEST(MarkupCursor, KeepUpToShortensTheWorkingText)
{
    MarkupCursor links(u"<div class=pn_web_lnks><a href=\"s\">S</a></DIV><a href=\"x\">"_s);
    links.keepUpTo(u"</div");
    EXPECT_EQ(links.toString(), u"<div class=pn_web_lnks><a href=\"s\">S</a>"_s);
    // Later steps see only the kept text.
    EXPECT_EQ(links.find(u"href=\"x"), 0);

    MarkupCursor none(DetailFixture);
    EXPECT_TRUE(none.keepUpTo(u"pn_img_h").isEmpty());
}

TEST(MarkupCursor, NarrowToInnerAndTakeElementFollowTheElementWalk)
{
    MarkupCursor list(u"hp_c_board\"> <div class=e><div>1</div></div>\n<div class=e>2</div></div>x"_s);
    list.cutTo(u"hp_c_board").prepend(u"sadf<div ").narrowToInner(u"div");
    EXPECT_EQ(list.toString(), u" <div class=e><div>1</div></div>\n<div class=e>2</div>"_s);
    // The element's length is deleted from the start, so the leading blank costs the
    // first element its last character.
    EXPECT_EQ(list.takeElement(u"div"), u"<div class=e><div>1</div></div>"_s);
    EXPECT_EQ(list.toString(), u">\n<div class=e>2</div>"_s);
    EXPECT_EQ(list.takeElement(u"div"), u"<div class=e>2</div>"_s);
    EXPECT_EQ(list.find(u"</div"), 0);
}

TEST(MarkupCursor, DeleteFirstClampsToTheText)
{
    MarkupCursor s(u"abc"_s);
    s.deleteFirst(0);
    EXPECT_EQ(s.toString(), u"abc"_s);
    s.deleteFirst(10);
    EXPECT_TRUE(s.isEmpty());
    EXPECT_EQ(s.find(u"a"), 0);
}
