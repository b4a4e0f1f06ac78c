/*
 * Finds, cuts and cleans pieces of page text with plain string searches instead of an HTML parser.
 * Tag searches run on a lower-cased copy of equal length, and the offsets found are applied to the
 * original text, so the two must match position for position. findElementIn does the balanced
 * walk; ParseBTags takes the element with its tags, while innerText and ParseITags take what lies
 * between them. The other routines work on their own, on numbers, line breaks, file names and HTML
 * output.
 */
#include "TextHelpers.h"

#include "Globals.h"
#include "MarkerFinder.h"

#include <algorithm>

using namespace Qt::StringLiterals;

QString asciiLower(QStringView s)
{
    QString out(s.size(), Qt::Uninitialized);
    QChar *d = out.data();
    for (qsizetype i = 0; i < s.size(); ++i) {
        const char16_t c = s[i].unicode();
        d[i] = QChar((c >= u'A' && c <= u'Z') ? char16_t(c + (u'a' - u'A')) : c);
    }
    return out;
}

bool containsAsciiLower(QStringView text, QStringView lowerNeedle)
{
    // Chunks that overlap by the needle's length less one: an occurrence across a cut is whole in one.
    constexpr qsizetype chunk = qsizetype(1) << 16;
    for (qsizetype from = 0; from < text.size(); from += chunk) {
        // With a needle of 5 characters a full window spans 65540, so an occurrence starting at
        // 65535 still lies whole in the first one.
        if (asciiLower(text.mid(from, chunk + lowerNeedle.size() - 1)).contains(lowerNeedle))
            return true;
    }
    // Reached for an empty text too, which contains only the empty needle.
    return lowerNeedle.isEmpty();
}

QStringView trimControl(QStringView s)
{
    qsizetype b = 0;
    qsizetype e = s.size();
    while (b < e && s[b].unicode() <= 0x20)
        ++b;
    while (e > b && s[e - 1].unicode() <= 0x20)
        --e;
    return s.mid(b, e - b);
}

qsizetype Pos(QStringView sub, QStringView s)
{
    // indexOf finds an empty needle at 0, which would otherwise come back as position 1.
    if (sub.isEmpty())
        return 0;
    return s.indexOf(sub) + 1;
}

qsizetype LastPos(QStringView SubStr, QStringView S)
{
    if (S.isEmpty())
        return 0;
    if (SubStr.isEmpty())
        return S.size();
    if (SubStr.size() > S.size())
        return 0;
    // An explicit start: Qt 6.4 otherwise matches a one-character NUL needle at S.size().
    return S.lastIndexOf(SubStr, S.size() - SubStr.size()) + 1;
}

// Walks from the first opening tag and counts depth until it is closed. In
// "<div>a<div>b</div></div>" p is 1, the inner opening raises depth to 2 at off 7, and the two
// closings bring it to 0 at off 19 with cnt 18. Adding 5 for "/div>" gives a span with start 1 and
// length 24.
ElementSpan findElementIn(QStringView lower, qsizetype begin, qsizetype end, MarkerFinder &finder,
                          QStringView tag)
{
    const QString stag = u'<' + tag;
    const QString etag = u"</" + tag;
    // 1-based position relative to `from`, 0 when the marker does not occur before `end`.
    auto relPos = [&](const QString &marker, qsizetype from) -> qsizetype {
        const qsizetype at = finder.indexFrom(lower, marker, from, end);
        return at < 0 ? 0 : at - from + 1;
    };

    const qsizetype p = relPos(stag, begin);
    // After a match, off stands just past its "<", so the same tag is not found again.
    qsizetype off = begin + p;
    qsizetype depth = 1;
    qsizetype cnt = 0;
    while (depth > 0) {
        const qsizetype p1 = relPos(stag, off);
        const qsizetype p2 = relPos(etag, off);
        if (p1 > 0 && p1 < p2) {
            ++depth;
            off += p1;
            cnt += p1;
        } else {
            // A missing closing tag also lands here with p2 = 0: depth falls though off stays,
            // which ends the loop on unbalanced text.
            --depth;
            off += p2;
            cnt += p2;
        }
    }
    const qsizetype available = end - (begin + p);
    // Keeps the span within end when the text stops before the closing tag is complete.
    const qsizetype taken = std::min(cnt + tag.size() + 2, available);
    ElementSpan span;
    span.start = begin + p;
    span.length = 1 + taken;
    span.syntheticOpen = (p == 0);
    return span;
}

ElementSpan findElement(QStringView text, QStringView lower, QStringView tag)
{
    MarkerFinder finder;
    return findElementIn(lower, 0, text.size(), finder, tag);
}

QStringView innerOfElement(QStringView element)
{
    // For "<b>x</b>", rest is "x</b>", close is 2 and one character is taken. Without a "</" the
    // result is empty.
    const qsizetype gt = element.indexOf(u'>');
    const QStringView rest = element.mid(gt + 1);
    const qsizetype close = LastPos(u"</", rest);
    return close == 0 ? QStringView() : rest.left(close - 1);
}

// The returned view points into text, which must outlive it. The tag must be in lower case to
// match the lower-cased copy.
QStringView innerText(QStringView text, QStringView lower, QStringView tag)
{
    if (Pos(QString(u'<' + tag), lower) == 0)
        return text;
    const ElementSpan span = findElement(text, lower, tag);
    // An opening tag exists, so the element is a real slice of the text.
    return innerOfElement(text.mid(span.start - 1, span.length));
}

QString ParseBTags(const QString &s, QStringView tag)
{
    const QString lower = asciiLower(s);
    const ElementSpan span = findElement(s, lower, tag);
    if (span.syntheticOpen)
        return u'<' + QStringView(s).left(span.length - 1);
    return s.mid(span.start - 1, span.length);
}

QString ParseITags(const QString &s, QStringView tag)
{
    const QString lower = asciiLower(s);
    return innerText(s, lower, tag).toString();
}

// From "$1,299.50", "integer" gives "129950" and "decimal" gives "1299.50"; another ttype gives an
// empty string.
QString CleanText(QStringView s, QStringView ttype)
{
    const bool integer = (ttype == u"integer");
    const bool decimal = (ttype == u"decimal");
    QString out;
    if (!integer && !decimal)
        return out;
    out.reserve(s.size());
    for (const QChar c : s) {
        if ((c >= u'0' && c <= u'9') || (decimal && c == u'.'))
            out.append(c);
    }
    return out;
}

QString deletesub(QStringView sub, const QString &s)
{
    QString result = s;
    if (sub.isEmpty())
        return result;
    const QString needle = asciiLower(sub);
    QString lower = asciiLower(result);
    // A deletion at `at` can only bring together an occurrence that starts less than
    // one needle before it; nothing earlier changes.
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = lower.indexOf(needle, from);
        if (at < 0)
            return result;
        result.remove(at, needle.size());
        // Both strings are cut alike, so that positions found in lower stay valid in result.
        lower.remove(at, needle.size());
        // Deleting "ab" from "aabb" at 1 leaves "ab"; the search resumes at max(0, 1 - 2 + 1) = 0
        // and removes that too.
        from = std::max<qsizetype>(0, at - needle.size() + 1);
    }
}

QString RemoveNewlines(QString s)
{
    s.replace(u"\r\n"_s, QString());
    s.replace(u"\n\r"_s, QString());
    s.remove(u'\r');
    s.remove(u'\n');
    return s;
}

QString ForceExtension(const QString &fullname, QStringView ftype)
{
    // "/" counts as a folder delimiter too, so that a point in a POSIX folder name is ignored.
    qsizetype cut = -1;
    for (qsizetype i = fullname.size() - 1; i >= 0; --i) {
        const QChar c = fullname[i];
        if (c == u'\\' || c == u':' || c == u'/') {
            cut = i;
            break;
        }
    }
    const QStringView folder = QStringView(fullname).left(cut + 1);
    QStringView name = QStringView(fullname).mid(cut + 1);
    // The first point counts: "list.tar.gz" with "csv" becomes "list.csv".
    const qsizetype dot = name.indexOf(u'.');
    if (dot < 0)
        return folder + name + u'.' + ftype;
    return folder + name.left(dot + 1) + ftype;
}

QString blankDataSeperators(QString text)
{
    return text.replace(vantorel::dataSeperator, u" "_s);
}

QString htmlEscaped(QStringView text)
{
    QString html;
    html.reserve(text.size() + 16);
    // One pass over the input, so the "&" of an entity just written is not escaped again.
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'&':
            html.append(u"&amp;");
            break;
        case u'<':
            html.append(u"&lt;");
            break;
        case u'>':
            html.append(u"&gt;");
            break;
        case u'"':
            html.append(u"&quot;");
            break;
        case u'\'':
            html.append(u"&#39;");
            break;
        default:
            html.append(c);
        }
    }
    return html;
}
