/*
 * Orders texts by a key that is generated unit by unit and never stored whole. A cursor produces
 * the key, the full comparison walks two cursors in step, and the key head packs the first sixteen
 * units into integers so that a sort can settle most pairs without reading the texts again.
 */
#include "NaturalOrder.h"

#include <QChar>

namespace {

constexpr char16_t digitRunMarker = u'0';

bool isAsciiDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// Walks the comparison key of a text: a case-folded unit per character, and for a run of
// digits the marker, its significant length plus one, and its significant digits.
class KeyCursor
{
public:
    explicit KeyCursor(QStringView text) : m_text(text) {}

    // The next unit, or 0 at the end of the key.
    char16_t next()
    {
        // The order of these tests shapes the key: after a marker comes the run's length, then its
        // digits, and only then further text.
        if (m_lengthPending) {
            m_lengthPending = false;
            return m_runLength;
        }
        if (m_digitsLeft > 0) {
            --m_digitsLeft;
            return m_text[m_pos++].unicode();
        }
        if (m_pos >= m_text.size())
            return 0;
        const char16_t c = m_text[m_pos].unicode();
        if (!isAsciiDigit(c)) {
            ++m_pos;
            const char16_t folded = QChar(c).toCaseFolded().unicode();
            // Zero is reserved for the end of the key, so a NUL character in the text becomes 1.
            return folded == 0 ? char16_t(1) : folded;
        }
        startDigitRun();
        return digitRunMarker;
    }

private:
    void startDigitRun()
    {
        // Leading zeros are skipped, which makes "007" and "7" the same key.
        while (m_pos < m_text.size() && m_text[m_pos] == u'0')
            ++m_pos;
        qsizetype end = m_pos;
        while (end < m_text.size() && isAsciiDigit(m_text[end].unicode()))
            ++end;
        const qsizetype length = end - m_pos;
        m_digitsLeft = length;
        // The length precedes the digits, so a longer number is greater: 9 gives length unit 2 and
        // 10 gives 3. The added one keeps a run of zeros only, of length 0, from yielding the end
        // unit.
        m_runLength = static_cast<char16_t>(qMin<qsizetype>(length + 1, 0xFFFF));
        m_lengthPending = true;
    }

    QStringView m_text;
    qsizetype m_pos = 0;
    qsizetype m_digitsLeft = 0;
    char16_t m_runLength = 0;
    bool m_lengthPending = false;
};

} // namespace

int NaturalOrder::compare(QStringView a, QStringView b)
{
    KeyCursor left(a);
    KeyCursor right(b);
    for (;;) {
        const char16_t l = left.next();
        const char16_t r = right.next();
        if (l != r)
            return l < r ? -1 : 1;
        if (l == 0)
            return 0;
    }
}

NaturalOrder::KeyHead NaturalOrder::keyHead(QStringView text)
{
    KeyCursor cursor(text);
    KeyHead head;
    char16_t unit = 1;
    for (std::uint64_t &word : head.words) {
        for (int i = 0; i < 4; ++i) {
            unit = unit == 0 ? char16_t(0) : cursor.next();
            // The first unit ends up in the highest bits, so integer order equals key order: "a7"
            // gives 0x0061003000020037. Past the end, zeros fill the rest.
            word = (word << 16) | unit;
        }
    }
    head.goesOn = unit != 0 && cursor.next() != 0;
    return head;
}

int NaturalOrder::KeyHead::compare(const KeyHead &a, QStringView aText, const KeyHead &b, QStringView bText)
{
    if (a.words != b.words)
        return a.words < b.words ? -1 : 1;
    // With equal words, the key that goes on is the longer one and sorts after the other.
    if (a.goesOn != b.goesOn)
        return a.goesOn ? 1 : -1;
    return a.goesOn ? NaturalOrder::compare(aText, bText) : 0;
}
