/*
 * Walks a page by moving two offsets over a text and its lower-cased copy. Positions found in the
 * copy are used in the original, so both must keep equal length and be cut alike. Most steps rest
 * on find, whose 0 for an absent marker makes cutTo delete nothing.
 */
#include "MarkupCursor.h"

#include "TextHelpers.h"

#include <algorithm>

MarkupCursor::MarkupCursor(QString text)
    : m_text(std::move(text)), m_lower(asciiLower(m_text)), m_begin(0), m_end(m_text.size())
{
}

void MarkupCursor::releasePassedText()
{
    // Copying the rest only once half is passed keeps the copying linear in the text's length.
    constexpr qsizetype longText = qsizetype(1) << 20;
    if (m_begin < longText || m_begin < m_text.size() / 2)
        return;
    m_text = m_text.sliced(m_begin);
    m_lower = m_lower.sliced(m_begin);
    m_end -= m_begin;
    m_begin = 0;
    // The remembered positions count from the old start of the text, so they must go.
    m_finder = MarkerFinder();
}

QStringView MarkupCursor::text() const
{
    return QStringView(m_text).mid(m_begin, m_end - m_begin);
}

qsizetype MarkupCursor::find(QStringView marker) const
{
    const qsizetype at = m_finder.indexFrom(m_lower, marker.toString(), m_begin, m_end);
    // A marker right at the start gives 1, so cutTo then deletes exactly its first character.
    return at < 0 ? 0 : at - m_begin + 1;
}

MarkupCursor &MarkupCursor::cutTo(QStringView marker)
{
    return deleteFirst(find(marker));
}

QString MarkupCursor::upTo(QStringView marker) const
{
    const qsizetype p = find(marker);
    return p == 0 ? QString() : text().left(p - 1).toString();
}

MarkupCursor &MarkupCursor::keepUpTo(QStringView marker)
{
    const qsizetype p = find(marker);
    m_end = p == 0 ? m_begin : m_begin + p - 1;
    return *this;
}

QString MarkupCursor::textOfTag()
{
    cutTo(u">");
    return trimControl(QStringView(upTo(u"<"))).toString();
}

MarkupCursor &MarkupCursor::deleteFirst(qsizetype n)
{
    m_begin += std::clamp<qsizetype>(n, 0, m_end - m_begin);
    return *this;
}

MarkupCursor &MarkupCursor::prepend(QStringView text)
{
    *this = MarkupCursor(text + this->text());
    return *this;
}

QString MarkupCursor::parseBTags(QStringView tag) const
{
    const ElementSpan span = findElementIn(m_lower, m_begin, m_end, m_finder, tag);
    // The span's length includes a "<" that the text lacks: a length of 10 takes only 9 characters
    // from the text.
    if (span.syntheticOpen)
        return u'<' + text().left(span.length - 1);
    return QStringView(m_text).mid(span.start - 1, span.length).toString();
}

MarkupCursor &MarkupCursor::narrowToInner(QStringView tag)
{
    if (find(QString(u'<' + tag)) == 0)
        return *this;
    const ElementSpan span = findElementIn(m_lower, m_begin, m_end, m_finder, tag);
    const QStringView element = QStringView(m_text).mid(span.start - 1, span.length);
    const QStringView inner = innerOfElement(element);
    // inner is a view into m_text, so the pointer difference is its offset. An empty view may
    // point elsewhere; then the start stays and the working text becomes empty.
    m_begin = inner.isEmpty() ? m_begin : inner.data() - m_text.constData();
    m_end = m_begin + inner.size();
    return *this;
}

QString MarkupCursor::takeElement(QStringView tag)
{
    QString element = parseBTags(tag);
    deleteFirst(element.size());
    return element;
}
