// The markup and text helpers on arbitrary UTF-16 text, each compared with the literal
// transcription of its rule. Input: a header of 9 bytes (tag and filler, then eight
// reading steps), the rest UTF-16 LE code units.
#include "CursorWalk.h"
#include "FuzzCheck.h"
#include "LiteralWalk.h"
#include "MarkupCursor.h"
#include "TextHelpers.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

constexpr size_t HeaderBytes = 9;
// The quadratic literal entry loop is compared on texts up to this length only.
constexpr qsizetype LiteralLoopLimit = 2048;

// checkElementWalk gets any of the six, including the longer, upper-case and null ones; checkSteps
// takes only the first three.
const std::array<QString, 6> Tags = {u"div"_s, u"a"_s, u"span"_s, u"divx"_s, u"DIV"_s, QString()};
// Exactly eight entries, because the selectors mask with 7 and index without a further check.
const std::array<QString, 8> Markers = {u"<div"_s, u"</div"_s, u"hp_c_board"_s, u"href"_s,
                                        u"'"_s,    u">"_s,     u"</"_s,         u"HREF"_s};

// The search starts over after each removal, so a match formed by the joined ends goes too: with
// sub "ab", "aabb" loses positions 2 and 3, becomes "ab" and then empty. Positions count from 1,
// and 0 means not found.
QString literalDeletesub(const QString &sub, QString s)
{
    const QString needle = literal::lower(sub);
    // Removing an empty needle would never shorten s, so it must not reach the loop.
    if (needle.isEmpty())
        return s;
    for (qsizetype p = literal::pos(needle, literal::lower(s)); p > 0;
         p = literal::pos(needle, literal::lower(s)))
        s.remove(p - 1, needle.size());
    return s;
}

// Keeps ASCII digits only, and with decimal every point as well: "a1.2.3" gives "1.2.3", otherwise
// "123".
QString kept(const QString &s, bool decimal)
{
    QString out;
    for (const QChar c : s) {
        if ((c >= u'0' && c <= u'9') || (decimal && c == u'.'))
            out += c;
    }
    return out;
}

void checkElementWalk(const QString &input, const QString &tag)
{
    const QString element = literal::ParseBTags(input, tag);
    FUZZ_CHECK_EQ(ParseBTags(input, tag), element);
    FUZZ_CHECK_EQ(ParseITags(input, tag), literal::ParseITags(input, tag));
    FUZZ_CHECK_EQ(MarkupCursor(input).parseBTags(tag), element);
    MarkupCursor narrowed(input);
    FUZZ_CHECK_EQ(narrowed.narrowToInner(tag).toString(), literal::ParseITags(input, tag));
    MarkupCursor taken(input);
    QString rest = input;
    // The count is taken off the front of the text, wherever the element began: a 12-character
    // element at position 3 leaves its own last two characters behind.
    literal::deleteFirst(rest, element.size());
    FUZZ_CHECK_EQ(taken.takeElement(tag), element);
    FUZZ_CHECK_EQ(taken.toString(), rest);
}

// Reading steps on one cursor, each checked against the same step done by deletion.
void checkSteps(const QString &input, const uint8_t *steps, size_t count)
{
    MarkupCursor cursor(input);
    QString s = input;
    for (size_t i = 0; i < count; ++i) {
        // One byte drives a step: the low three bits pick the marker, the top three the operation,
        // and everything above bit 2 the tag. 0x61 gives marker 1, tag 12 % 3 = 0 and case 3.
        const QString &marker = Markers[steps[i] & 7];
        const QString &tag = Tags[(steps[i] >> 3) % 3];
        const qsizetype p = literal::pos(marker, literal::lower(s));
        switch ((steps[i] >> 5) & 7) {
        case 0:
            cursor.cutTo(marker);
            // Deleting p characters takes the marker's first character too: "href" at position 5
            // leaves "ref" in front. With p = 0 nothing goes.
            literal::deleteFirst(s, p);
            break;
        case 1:
            // A pure read: s stays as it was, so the check after the switch fails if upTo moved
            // the cursor.
            FUZZ_CHECK_EQ(cursor.upTo(marker), p == 0 ? QString() : literal::copyFirst(s, p - 1));
            break;
        case 2:
            cursor.keepUpTo(marker);
            // An absent marker empties the text, unlike case 0, which then leaves it whole.
            s = p == 0 ? QString() : literal::copyFirst(s, p - 1);
            break;
        case 3: {
            // textOfTag also moves the cursor past the first ">", but not past the text it
            // returns.
            literal::deleteFirst(s, literal::pos(u">"_s, s));
            const qsizetype lt = literal::pos(u"<"_s, s);
            FUZZ_CHECK_EQ(cursor.textOfTag(),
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
            FUZZ_CHECK_EQ(cursor.takeElement(tag), element);
            break;
        }
        case 6:
            cursor.prepend(u"sadf<div ");
            s = u"sadf<div "_s + s;
            break;
        default:
            cursor.deleteFirst(steps[i] & 31);
            literal::deleteFirst(s, steps[i] & 31);
            break;
        }
        FUZZ_CHECK_EQ(cursor.toString(), s);
        FUZZ_CHECK_EQ(cursor.find(marker), literal::pos(marker, literal::lower(s)));
    }
}

void checkTextRoutines(const QString &input, const QString &sub)
{
    FUZZ_CHECK_EQ(asciiLower(input), literal::lower(input));
    FUZZ_CHECK_EQ(trimControl(input).toString(), literal::trim(input));
    FUZZ_CHECK_EQ(Pos(sub, input), literal::pos(sub, input));
    FUZZ_CHECK_EQ(LastPos(sub, input), literal::lastPos(sub, input));
    FUZZ_CHECK_EQ(CleanText(input, u"integer"), kept(input, false));
    FUZZ_CHECK_EQ(CleanText(input, u"decimal"), kept(input, true));
    FUZZ_CHECK(CleanText(input, u"Integer").isEmpty());
    QString noBreaks = input;
    noBreaks.remove(u'\r').remove(u'\n');
    FUZZ_CHECK_EQ(RemoveNewlines(input), noBreaks);
    FUZZ_CHECK_EQ(deletesub(sub, input), literalDeletesub(sub, input));
    FUZZ_CHECK(!blankDataSeperators(input).contains(u'|'));
    FUZZ_CHECK_EQ(blankDataSeperators(input).size(), input.size());

    const QString escaped = htmlEscaped(input);
    for (const QChar c : {u'<', u'>', u'"', u'\''})
        FUZZ_CHECK(!escaped.contains(c));
    QString unescaped = escaped;
    // The ampersand must come last: the text "&lt;" escapes to "&amp;lt;", and undoing "&amp;"
    // first would turn it into "<".
    unescaped.replace(u"&lt;"_s, u"<"_s)
        .replace(u"&gt;"_s, u">"_s)
        .replace(u"&quot;"_s, u"\""_s)
        .replace(u"&#39;"_s, u"'"_s)
        .replace(u"&amp;"_s, u"&"_s);
    FUZZ_CHECK_EQ(unescaped, input);

    // The folder part stays; the name keeps what precedes its first point.
    const QString forced = ForceExtension(input, u"PPPF");
    // The last separator ends the folder part, and -1 means none, so the whole input is the name.
    // "a.b/c.d.e" gives cut 3, name "c.d.e", dot 1 and "a.b/c.PPPF".
    qsizetype cut = input.size() - 1;
    while (cut >= 0 && input[cut] != u'\\' && input[cut] != u':' && input[cut] != u'/')
        --cut;
    const QString name = input.mid(cut + 1);
    const qsizetype dot = name.indexOf(u'.');
    const QString expected = input.left(cut + 1) + name.left(dot < 0 ? name.size() : dot) + u".PPPF"_s;
    FUZZ_CHECK_EQ(forced, expected);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < HeaderBytes)
        return 0;
    const QString input = utf16Text(data + HeaderBytes, size - HeaderBytes);
    const QString &tag = Tags[data[0] % Tags.size()];
    checkElementWalk(input, tag);
    checkSteps(input, data + 1, HeaderBytes - 1);

    // A marker from the selector, or a piece of the text itself.
    const qsizetype from = input.isEmpty() ? 0 : data[1] % input.size();
    const QString sub = (data[0] & 0x80) ? input.mid(from, data[2] % 8) : Markers[data[2] & 7];
    checkTextRoutines(input, sub);

    if (input.size() <= LiteralLoopLimit) {
        FUZZ_CHECK_EQ(cursorWalk::entries(MarkupCursor(input)), literal::entries(input));
        const QString filler = (data[0] & 0x40) ? u"sadf<div "_s : QString();
        FUZZ_CHECK_EQ(cursorWalk::listEntries(input, filler), literal::listEntries(input, filler));
    }
    return 0;
}
