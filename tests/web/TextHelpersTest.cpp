/*
 * Pins the exact results of the text helpers, odd edge results included, so that a change in
 * behaviour shows up here. Most tests walk a table of rows and call one helper per row;
 * SCOPED_TRACE adds the row's input to a failure message, and EXPECT_EQ, unlike ASSERT_EQ, lets
 * the later rows still run. The rows share no state, so their order does not matter.
 */
#include "TextHelpers.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace {

// One row shape serves both tag tests; expected holds the element with its tags in one and its
// inner text in the other.
struct TagCase
{
    QString input;
    QString tag;
    QString expected;
};

std::string traceOf(const TagCase &c)
{
    return QString(u"input \""_s + c.input + u"\", tag \""_s + c.tag + u'"').toStdString();
}

} // namespace

// The odd rows follow from one length, Length(tag) + 2, which is 5 for div and just covers "/div>"
// after the "<". For tag a it is 3, so the closing tag of abbr is cut after "ab". Where nothing
// opens, the prefix is as long as the 1-based position of the closing marker plus 5, an absent
// marker counting as 0: "hello world" gives 0 + 5 characters, the "ab" row 3 + 5.
TEST(ParseBTags, CutsTheFirstBalancedElement)
{
    const std::vector<TagCase> cases = {
        // The outer element whole, whatever stands between the closing tags.
        {u"  <div>A<div>B</div>C</div><div>D</div>"_s, u"div"_s, u"<div>A<div>B</div>C</div>"_s},
        {u"x<div><div><div>1</div>2</div>3</div>tail</div>"_s, u"div"_s,
         u"<div><div><div>1</div>2</div>3</div>"_s},
        // Capitals are found; the result keeps them.
        {u"<DIV class=X>A</Div>B"_s, u"div"_s, u"<DIV class=X>A</Div>"_s},
        // A marker matches every tag name that begins with the tag.
        {u"<abbr>x</abbr><a href=1>y</a>"_s, u"a"_s, u"<abbr>x</ab"_s},
        {u"<divx>a</divx><div>b</div>"_s, u"div"_s, u"<divx>a</divx"_s},
        // A space before ">" is found, but the result stops Length(tag) + 2 after the "<".
        {u"<div>x</div >rest"_s, u"div"_s, u"<div>x</div "_s},
        // Never closed: the opening "<" and Length(tag) + 2 more characters.
        {u"<div>hello"_s, u"div"_s, u"<div>h"_s},
        {u"<div>a</div"_s, u"div"_s, u"<div>a</div"_s},
        // No opening tag: "<" and a prefix of the input.
        {u"hello world"_s, u"div"_s, u"<hello"_s},
        {QString(), u"div"_s, u"<"_s},
        {u"ab</div>cd"_s, u"div"_s, u"<ab</div>"_s},
        // A tag name in capitals is never found.
        {u"<div>x</div>"_s, u"DIV"_s, u"<<div>"_s},
        {u"<div>Grüße 😀</div>"_s, u"div"_s, u"<div>Grüße 😀</div>"_s},
    };
    for (const TagCase &c : cases) {
        SCOPED_TRACE(traceOf(c));
        EXPECT_EQ(ParseBTags(c.input, c.tag), c.expected);
    }
}

// An unclosed "hello" is cut to an element that holds no "</", so no inner text is left. Input in
// which no element opens takes another path and comes back whole.
TEST(ParseITags, TakesTheInnerTextOfTheFirstElement)
{
    const std::vector<TagCase> cases = {
        {u"<div class=\"x\">Hi <b>x</b></div><div>2</div>"_s, u"div"_s, u"Hi <b>x</b>"_s},
        {u"<DIV>Text</DIV>"_s, u"div"_s, u"Text"_s},
        {u"x<div a><div>in</div>mid</div>"_s, u"div"_s, u"<div>in</div>mid"_s},
        {u"<div>x</div >"_s, u"div"_s, u"x"_s},
        {u"<abbr title=t>ab</abbr> <a>link</a>"_s, u"a"_s, u"ab"_s},
        {u"<div>a</div"_s, u"div"_s, u"a"_s},
        // Unchanged when no element opens, case included.
        {u"Plain Text"_s, u"div"_s, u"Plain Text"_s},
        {QString(), u"div"_s, QString()},
        {u"<div>x</div>"_s, u"DIV"_s, u"<div>x</div>"_s},
        {u"text </div> more"_s, u"div"_s, u"text </div> more"_s},
        // Opened but not closed: nothing.
        {u"<div>hello"_s, u"div"_s, QString()},
        {u"<div"_s, u"div"_s, QString()},
        {u"<span> Ünïcödé ✓ </span>"_s, u"span"_s, u" Ünïcödé ✓ "_s},
    };
    for (const TagCase &c : cases) {
        SCOPED_TRACE(traceOf(c));
        EXPECT_EQ(ParseITags(c.input, c.tag), c.expected);
    }
}

// Positions count from 1. Occurrences may overlap, so "aa" is last found in "aaa" at 2. An empty
// sub gives the length of the text, hence 0 in an empty text, the same answer as for absent.
TEST(LastPos, FindsTheLastOccurrence)
{
    struct Case
    {
        QString sub;
        QString s;
        qsizetype expected;
    };
    const std::vector<Case> cases = {
        {u"</"_s, u"<div>a</b></div>"_s, 11},
        {u"a"_s, u"aXa"_s, 3},
        {u"abcd"_s, u"abc"_s, 0},
        {u"A"_s, u"abc"_s, 0},
        {u"x"_s, QString(), 0},
        {QString(), u"abc"_s, 3},
        {QString(), QString(), 0},
        {u"aa"_s, u"aaa"_s, 2},
        // A NUL is looked for in the text only, never in the terminator behind it.
        {QString(QChar(0)), u"x"_s, 0},
        {QString(QChar(0)), QString(QChar(0)), 1},
        {QString(QChar(0)), QString(QChar(0)) + u"x"_s, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QString(c.sub + u" in "_s + c.s).toStdString());
        EXPECT_EQ(LastPos(c.sub, c.s), c.expected);
    }
}

// Integer mode drops the point and keeps the digits behind it, so "$3.50" becomes 350 and not 3.
// The minus sign goes in the same way. A mode word that is not recognised gives an empty result.
TEST(CleanText, KeepsOnlyDigitsAndForDecimalsPoints)
{
    struct Case
    {
        QString s;
        QString ttype;
        QString expected;
    };
    const std::vector<Case> cases = {
        {u"1,234 likes"_s, u"integer"_s, u"1234"_s},
        {u"-7"_s, u"integer"_s, u"7"_s},
        {u"$3.50"_s, u"decimal"_s, u"3.50"_s},
        {u"$3.50"_s, u"integer"_s, u"350"_s},
        {QString(), u"integer"_s, QString()},
        // The mode word is compared case-sensitively.
        {u"123"_s, u"Integer"_s, QString()},
        {u"123"_s, QString(), QString()},
        // Digits of other scripts are not digits here.
        {u"١٢3 ４5"_s, u"integer"_s, u"35"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QString(c.s + u" as "_s + c.ttype).toStdString());
        EXPECT_EQ(CleanText(c.s, c.ttype), c.expected);
    }
}

// Removal goes on until no occurrence is left, also across the joins it makes: "aabcbcc" loses the
// "abc" at index 1, becomes "abcc", and ends as "c". An empty sub has to leave the text alone.
TEST(Deletesub, RemovesEveryOccurrenceIgnoringCase)
{
    struct Case
    {
        QString sub;
        QString s;
        QString expected;
    };
    const std::vector<Case> cases = {
        // Deleting "aB" brings "A" and "b" together, which go next.
        {u"ab"_s, u"xAaBby"_s, u"xy"_s}, {u"AB"_s, u"xaby"_s, u"xy"_s},
        {u"ab"_s, u"XaBY"_s, u"XY"_s},   {u"<br>"_s, u"a<BR>b<br>c"_s, u"abc"_s},
        {u"aa"_s, u"aaa"_s, u"a"_s},     {u"abc"_s, u"aabcbcc"_s, u"c"_s},
        {QString(), u"abc"_s, u"abc"_s}, {u"ab"_s, QString(), QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QString(c.sub + u" from "_s + c.s).toStdString());
        EXPECT_EQ(deletesub(c.sub, c.s), c.expected);
    }
}

// Nothing takes the place of a removed break, so the words around it join. Tabs and vertical tabs
// stay.
TEST(RemoveNewlines, DropsEveryCarriageReturnAndLineFeed)
{
    EXPECT_EQ(RemoveNewlines(u"\r\r\n\n"_s), QString());
    EXPECT_EQ(RemoveNewlines(u"a\r\nb\n\rc\rd\ne"_s), u"abcde"_s);
    EXPECT_EQ(RemoveNewlines(u"\tno breaks \v"_s), u"\tno breaks \v"_s);
}

// Only points behind the last path separator count, so the one in "my.data" survives while
// "proj.a.b" loses both parts. The extension is passed without its point.
TEST(ForceExtension, ReplacesEverythingFromTheFirstPointOfTheFileName)
{
    struct Case
    {
        QString fullname;
        QString expected;
    };
    const std::vector<Case> cases = {
        {u"C:\\data\\proj"_s, u"C:\\data\\proj.PPPF"_s},
        {u"C:\\data\\proj.a.b"_s, u"C:\\data\\proj.PPPF"_s},
        {u"C:\\data\\proj."_s, u"C:\\data\\proj.PPPF"_s},
        {u"C:\\my.data\\proj"_s, u"C:\\my.data\\proj.PPPF"_s},
        {u"C:proj"_s, u"C:proj.PPPF"_s},
        {u"C:\\dir\\"_s, u"C:\\dir\\.PPPF"_s},
        {u"/home/u/my.dir/proj"_s, u"/home/u/my.dir/proj.PPPF"_s},
        {u"/home/u/proj.tar.gz"_s, u"/home/u/proj.PPPF"_s},
        {u"proj"_s, u"proj.PPPF"_s},
        {u".hidden"_s, u".PPPF"_s},
        {QString(), u".PPPF"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.fullname.toStdString());
        EXPECT_EQ(ForceExtension(c.fullname, u"PPPF"), c.expected);
    }
}

TEST(StringConventions, LowerCasingTouchesAsciiLettersOnly)
{
    const QString text = u"ÀBÇd İZ😀"_s;
    // Full Unicode lowering can turn "İ" into two characters. Keeping the length equal lets a
    // position found in the lowered copy be used in the original text.
    EXPECT_EQ(asciiLower(text), u"ÀbÇd İz😀"_s);
    EXPECT_EQ(asciiLower(text).size(), text.size());
}

TEST(StringConventions, ContainsAsciiLowerFindsTheNeedleAcrossTheChunksItReads)
{
    const QString needle = u"no results were found"_s;
    // The 21-character needle starts at 65531 up to 65537, so it straddles index 65536 in the
    // first five rounds, then starts right at it and just behind it.
    for (qsizetype cut = (qsizetype(1) << 16) - 5; cut <= (qsizetype(1) << 16) + 1; ++cut) {
        SCOPED_TRACE(cut);
        const QString text = QString(cut, u'x') + u"No Results WERE Found"_s + QString(10, u'y');
        EXPECT_TRUE(containsAsciiLower(text, needle));
        // One changed letter must be enough to lose the match, wherever the needle is split.
        EXPECT_FALSE(containsAsciiLower(QString(text).replace(u"Found"_s, u"F\u00D6und"_s), needle));
    }
    // An empty needle counts as contained, whereas Pos reports it as absent.
    EXPECT_TRUE(containsAsciiLower(u"x"_s, u""));
}

// The limit is the character code, not the Unicode notion of white space: U+0001 goes, while the
// no-break space U+00A0 and U+007F stay. The space inside "x y" is untouched.
TEST(StringConventions, TrimmingRemovesEveryCharacterUpToSpace)
{
    EXPECT_EQ(trimControl(u"\t\r\n x y\x01 ").toString(), u"x y"_s);
    EXPECT_EQ(trimControl(u"\u00A0x\x7F").toString(), u"\u00A0x\x7F"_s);
    EXPECT_EQ(trimControl(u" \t ").toString(), QString());
}

TEST(StringConventions, PosIsOneBasedAndZeroWhenAbsent)
{
    EXPECT_EQ(Pos(u"b", u"abcb"), 2);
    EXPECT_EQ(Pos(u"B", u"abc"), 0);
    EXPECT_EQ(Pos(u"abcd", u"abc"), 0);
    // Unlike LastPos, which answers an empty sub with the length of the text, Pos gives 0.
    EXPECT_EQ(Pos(QStringView(), u"abc"), 0);
}
