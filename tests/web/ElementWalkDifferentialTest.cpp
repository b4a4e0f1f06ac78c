// Compares the offset-based helpers with a plain transcription of the reading
// rules, which walks by deleting from the front of copies, on generated markup.
#include "CursorWalk.h"
#include "LiteralWalk.h"
#include "MarkupCursor.h"
#include "TextHelpers.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <array>
#include <random>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Markup made of pieces that trip the walk: tags whose names begin with another
// tag's name, capitals, unclosed and stray tags, non-ASCII text and bare brackets.
class MarkupGenerator
{
public:
    // A fixed seed gives the same inputs on each run with the same standard library, so a failure
    // can be repeated.
    explicit MarkupGenerator(unsigned seed) : m_random(seed) {}

    // About one input in four is empty. Of the rest, a quarter have 0 to 5 parts and the others 0
    // to 59, and a part is a nested element one time in three.
    QString next()
    {
        QString out;
        if (pick(4) == 0)
            return out;
        const int pieces = pick(4) == 0 ? pick(6) : pick(60);
        for (int i = 0; i < pieces; ++i)
            out += pick(3) == 0 ? element(pick(4)) : piece();
        return out;
    }

private:
    // Both bounds are inclusive, so pick(4) gives 0 to 3; n must be at least 1.
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }

    QString piece()
    {
        // Some pieces, such as "<div" and "</div", lack their ">" and become a tag only if a later
        // piece brings one. The size must follow the list: with fewer than 34 entries the rest
        // would be null strings that add nothing.
        static const std::array<QString, 34> pieces = {
            u"<div>"_s,       u"</div>"_s,     u"<div class=\"e\">"_s,
            u"<DIV>"_s,       u"</DIV>"_s,     u"</Div >"_s,
            u"<divx>"_s,      u"</divx>"_s,    u"<a href='/p/1'>"_s,
            u"</a>"_s,        u"<abbr>"_s,     u"</abbr>"_s,
            u"<span>"_s,      u"</span>"_s,    u"</div"_s,
            u"<div"_s,        u"hp_c_board"_s, u"HP_C_Board\">"_s,
            u"text"_s,        u" "_s,          u"\r\n"_s,
            u"\t"_s,          u"é"_s,          u"日本"_s,
            u"Ä"_s,           u"😀"_s,          u"<"_s,
            u">"_s,           u"</"_s,         u"'"_s,
            u"\""_s,          u"HREF"_s,       u"cont_l"_s,
            u"<b>1,234</b>"_s};
        return pieces[pick(int(pieces.size()))];
    }

    QString openTag()
    {
        static const std::array<QString, 6> tags = {u"<div>"_s,          u"<DIV class=x>"_s, u"<divx>"_s,
                                                    u"<div id=\"2\">"_s, u"<a>"_s,           u"<span>"_s};
        return tags[pick(int(tags.size()))];
    }

    QString closeTag()
    {
        static const std::array<QString, 6> tags = {u"</div>"_s,  u"</DIV>"_s, u"</div >"_s,
                                                    u"</divx>"_s, u"</a>"_s,   u"</div"_s};
        return tags[pick(int(tags.size()))];
    }

    // A nested element that is now and then left open or closed by the wrong tag.
    QString element(int depth)
    {
        // The depth falls by one per level and at 0 the children are plain pieces, so the
        // recursion ends; element(3) nests at most four levels. One element in eight gets no
        // closing tag. The others mostly get "</div>", whatever tag opened them, and a quarter of
        // them get a random one from closeTag().
        QString out = openTag();
        const int children = pick(4);
        for (int i = 0; i < children; ++i)
            out += (depth > 0 && pick(2) == 0) ? element(depth - 1) : piece();
        if (pick(8) != 0)
            out += pick(4) == 0 ? closeTag() : u"</div>"_s;
        return out;
    }

    // All draws come from this one engine, so an added pick or a changed list alters the inputs
    // that follow for the same seed.
    std::mt19937 m_random;
};

constexpr int GeneratedInputs = 3000;
// The order matters: the step test draws only from the first three. The empty tag at the end
// covers a walk without a tag name.
const std::array<QString, 6> Tags = {u"div"_s, u"a"_s, u"span"_s, u"divx"_s, u"DIV"_s, QString()};

// Goes into SCOPED_TRACE, so a failure shows the exact input and tag to reproduce it with.
std::string traceOf(const QString &input, const QString &tag)
{
    return QString(u"tag \""_s + tag + u"\", input \""_s + input + u'"').toStdString();
}

} // namespace

TEST(ElementWalkDifferential, ParseBTagsAndParseITagsMatchTheLiteralWalk)
{
    MarkupGenerator generator(20261213);
    for (int n = 0; n < GeneratedInputs; ++n) {
        const QString input = generator.next();
        for (const QString &tag : Tags) {
            SCOPED_TRACE(traceOf(input, tag));
            // ASSERT ends the test at the first mismatch, so one bad input is reported instead of
            // thousands that follow from the same cause.
            ASSERT_EQ(ParseBTags(input, tag), literal::ParseBTags(input, tag));
            ASSERT_EQ(ParseITags(input, tag), literal::ParseITags(input, tag));
        }
    }
}

TEST(ElementWalkDifferential, CursorWalksMatchTheLiteralWalk)
{
    MarkupGenerator generator(7);
    for (int n = 0; n < GeneratedInputs; ++n) {
        const QString input = generator.next();
        for (const QString &tag : Tags) {
            SCOPED_TRACE(traceOf(input, tag));
            ASSERT_EQ(MarkupCursor(input).parseBTags(tag), literal::ParseBTags(input, tag));
            // Narrowing changes the cursor, so each check begins with a fresh one on the whole
            // input.
            MarkupCursor narrowed(input);
            ASSERT_EQ(narrowed.narrowToInner(tag).toString(), literal::ParseITags(input, tag));

            // takeElement has two results to check: the element it returns and the text it leaves.
            // The expected remainder is the input with as many characters deleted from its front
            // as the element is long.
            MarkupCursor taken(input);
            QString rest = input;
            const QString element = literal::ParseBTags(rest, tag);
            literal::deleteFirst(rest, element.size());
            ASSERT_EQ(taken.takeElement(tag), element);
            ASSERT_EQ(taken.toString(), rest);
        }
    }
}

TEST(ElementWalkDifferential, EntryLoopMatchesTheLiteralLoop)
{
    MarkupGenerator generator(99);
    for (int n = 0; n < GeneratedInputs; ++n) {
        const QString input = generator.next();
        SCOPED_TRACE(traceOf(input, u"div"_s));
        ASSERT_EQ(cursorWalk::entries(MarkupCursor(input)), literal::entries(input));
        // Runs the list walk both without a filler and with one that ends inside an open tag.
        for (const QString &filler : {QString(), u"sadf<div "_s}) {
            SCOPED_TRACE(filler.toStdString());
            ASSERT_EQ(cursorWalk::listEntries(input, filler), literal::listEntries(input, filler));
        }
    }
}

// Random sequences of reading steps on one cursor, each checked against the same
// step done by deletion on a plain copy.
TEST(ElementWalkDifferential, ReadingStepSequencesMatchTheLiteralSteps)
{
    const std::array<QString, 8> markers = {u"<div"_s, u"</div"_s, u"hp_c_board"_s, u"href"_s,
                                            u"'"_s,    u">"_s,     u"</"_s,         u"HREF"_s};
    MarkupGenerator generator(4242);
    // The steps have an engine of their own, so changing how they are drawn does not change the
    // generated markup.
    std::mt19937 random(17);
    auto pick = [&random](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    for (int n = 0; n < GeneratedInputs; ++n) {
        const QString input = generator.next();
        MarkupCursor cursor(input);
        QString s = input;
        QString trace;
        // The cursor and the copy carry over from step to step, so later steps work on text that
        // earlier ones have cut, emptied or extended.
        for (int step = 0; step < 12; ++step) {
            const QString marker = markers[pick(int(markers.size()))];
            const QString tag = Tags[pick(3)];
            // Gives 0 to 6; the default branch below is therefore step 6 alone.
            const int op = pick(7);
            // Only steps 4 and 5 use the tag. Steps 3 and 6 use neither, but the marker is still
            // worth showing, as the find after each step searches for it.
            trace += u' ' + QString::number(op) + u' ' + (op == 4 || op == 5 ? tag : marker);
            SCOPED_TRACE(QString(u"input \""_s + input + u"\", steps"_s + trace).toStdString());
            // Positions count from 1, and 0 means not found. With "<div" in "ab<div", p is 3: the
            // text up to the marker is the first two characters, "ab", while cutting deletes three
            // and leaves "div".
            const qsizetype p = literal::pos(marker, literal::lower(s));
            switch (op) {
            case 0: // cut to M
                cursor.cutTo(marker);
                // A missing marker deletes nothing here, whereas in case 2 it empties the text.
                literal::deleteFirst(s, p);
                break;
            case 1: // up to M
                ASSERT_EQ(cursor.upTo(marker), p == 0 ? QString() : literal::copyFirst(s, p - 1));
                break;
            case 2: // keep only the text up to M
                cursor.keepUpTo(marker);
                s = p == 0 ? QString() : literal::copyFirst(s, p - 1);
                break;
            case 3: { // text of the tag
                // For "<b> x </b>" the step drops "<b>" from the text and returns "x", trimmed,
                // while " x </b>" stays. With no "<" left, the result is empty.
                literal::deleteFirst(s, literal::pos(u">"_s, s));
                const qsizetype lt = literal::pos(u"<"_s, s);
                ASSERT_EQ(cursor.textOfTag(),
                          literal::trim(lt == 0 ? QString() : literal::copyFirst(s, lt - 1)));
                break;
            }
            case 4:
                cursor.narrowToInner(tag);
                s = literal::ParseITags(s, tag);
                break;
            case 5: {
                const QString element = literal::ParseBTags(s, tag);
                literal::deleteFirst(s, element.size());
                ASSERT_EQ(cursor.takeElement(tag), element);
                break;
            }
            default:
                // Puts text in front that is not part of the input. Its open "<div " takes its ">"
                // from whatever follows, so later steps have to read across the seam.
                cursor.prepend(u"sadf<div ");
                s = u"sadf<div "_s + s;
                break;
            }
            // Comparing the text and a search position after each step catches a cursor whose
            // offsets have drifted, at the step where it happens.
            ASSERT_EQ(cursor.toString(), s);
            ASSERT_EQ(cursor.find(marker), literal::pos(marker, literal::lower(s)));
        }
    }
}
