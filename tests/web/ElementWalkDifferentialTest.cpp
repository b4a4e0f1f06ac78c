// Compares the offset-based helpers with a plain transcription of the reading
// rules, which walks by deleting from the front of copies, on generated markup.
#include "MarkupCursor.h"
#include "TextHelpers.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <array>
#include <random>
#include <vector>

using namespace Qt::StringLiterals;

namespace literal {

QString lower(QString s)
{
    for (QChar &c : s) {
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
    }
    return s;
}

qsizetype pos(const QString &sub, const QString &s)
{
    if (sub.isEmpty())
        return 0;
    for (qsizetype i = 0; i + sub.size() <= s.size(); ++i) {
        if (QStringView(s).mid(i, sub.size()) == sub)
            return i + 1;
    }
    return 0;
}

qsizetype lastPos(const QString &subStr, const QString &s)
{
    for (qsizetype i = s.size(); i >= 1; --i) {
        if (QStringView(s).mid(i - 1, subStr.size()) == subStr)
            return i;
    }
    return 0;
}

void deleteFirst(QString &s, qsizetype n)
{
    s.remove(0, n);
}

QString copyFirst(const QString &s, qsizetype n)
{
    return n <= 0 ? QString() : s.left(n);
}

QString trim(QString s)
{
    while (!s.isEmpty() && s.front().unicode() <= 32)
        s.remove(0, 1);
    while (!s.isEmpty() && s.back().unicode() <= 32)
        s.chop(1);
    return s;
}

QString ParseBTags(QString s, const QString &tag)
{
    QString st = s;
    s = lower(s);
    const QString stag = u'<' + tag;
    const QString etag = u"</" + tag;
    const qsizetype p = pos(stag, s);
    deleteFirst(s, p);
    deleteFirst(st, p);
    int i = 1;
    qsizetype cnt = 0;
    while (i > 0) {
        const qsizetype p1 = pos(stag, s);
        const qsizetype p2 = pos(etag, s);
        if (p1 > 0 && p1 < p2) {
            ++i;
            deleteFirst(s, p1);
            cnt += p1;
        } else {
            --i;
            deleteFirst(s, p2);
            cnt += p2;
        }
    }
    return u'<' + copyFirst(st, cnt + tag.size() + 2);
}

QString ParseITags(const QString &s, const QString &tag)
{
    if (pos(u'<' + tag, lower(s)) == 0)
        return s;
    QString el = ParseBTags(s, tag);
    deleteFirst(el, pos(u">"_s, el));
    const qsizetype close = lastPos(u"</"_s, el);
    return close == 0 ? QString() : copyFirst(el, close - 1);
}

// The list page's entry loop.
QStringList entries(QString s)
{
    QStringList out;
    qsizetype p = pos(u"</div"_s, lower(s));
    while (p > 0) {
        QString st = ParseBTags(s, u"div"_s);
        deleteFirst(s, st.size());
        out.append(trim(ParseITags(st, u"div"_s)));
        p = pos(u"</div"_s, lower(s));
    }
    return out;
}

// List content, then the entry loop; `filler` is put in front after the cut.
QStringList listEntries(QString s, const QString &filler)
{
    deleteFirst(s, pos(u"hp_c_board"_s, lower(s)));
    return entries(ParseITags(filler + s, u"div"_s));
}

} // namespace literal

namespace {

QStringList cursorEntries(MarkupCursor s)
{
    QStringList out;
    while (s.find(u"</div") > 0)
        out.append(trimControl(ParseITags(s.takeElement(u"div"), u"div")).toString());
    return out;
}

QStringList cursorListEntries(const QString &text, const QString &filler)
{
    MarkupCursor s(text);
    s.cutTo(u"hp_c_board");
    if (!filler.isEmpty())
        s.prepend(filler);
    s.narrowToInner(u"div");
    return cursorEntries(s);
}

// Markup made of pieces that trip the walk: tags whose names begin with another
// tag's name, capitals, unclosed and stray tags, non-ASCII text and bare brackets.
class MarkupGenerator
{
public:
    explicit MarkupGenerator(unsigned seed) : m_random(seed) {}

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
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }

    QString piece()
    {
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
        QString out = openTag();
        const int children = pick(4);
        for (int i = 0; i < children; ++i)
            out += (depth > 0 && pick(2) == 0) ? element(depth - 1) : piece();
        if (pick(8) != 0)
            out += pick(4) == 0 ? closeTag() : u"</div>"_s;
        return out;
    }

    std::mt19937 m_random;
};

constexpr int GeneratedInputs = 3000;
const std::array<QString, 6> Tags = {u"div"_s, u"a"_s, u"span"_s, u"divx"_s, u"DIV"_s, QString()};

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
            MarkupCursor narrowed(input);
            ASSERT_EQ(narrowed.narrowToInner(tag).toString(), literal::ParseITags(input, tag));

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
        ASSERT_EQ(cursorEntries(MarkupCursor(input)), literal::entries(input));
        for (const QString &filler : {QString(), u"sadf<div "_s}) {
            SCOPED_TRACE(filler.toStdString());
            ASSERT_EQ(cursorListEntries(input, filler), literal::listEntries(input, filler));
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
    std::mt19937 random(17);
    auto pick = [&random](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    for (int n = 0; n < GeneratedInputs; ++n) {
        const QString input = generator.next();
        MarkupCursor cursor(input);
        QString s = input;
        QString trace;
        for (int step = 0; step < 12; ++step) {
            const QString marker = markers[pick(int(markers.size()))];
            const QString tag = Tags[pick(3)];
            const int op = pick(7);
            trace += u' ' + QString::number(op) + u' ' + (op == 4 || op == 5 ? tag : marker);
            SCOPED_TRACE(QString(u"input \""_s + input + u"\", steps"_s + trace).toStdString());
            const qsizetype p = literal::pos(marker, literal::lower(s));
            switch (op) {
            case 0: // cut to M
                cursor.cutTo(marker);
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
                cursor.prepend(u"sadf<div ");
                s = u"sadf<div "_s + s;
                break;
            }
            ASSERT_EQ(cursor.toString(), s);
            ASSERT_EQ(cursor.find(marker), literal::pos(marker, literal::lower(s)));
        }
    }
}
