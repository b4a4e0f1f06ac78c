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
            return folded == 0 ? char16_t(1) : folded;
        }
        startDigitRun();
        return digitRunMarker;
    }

private:
    void startDigitRun()
    {
        while (m_pos < m_text.size() && m_text[m_pos] == u'0')
            ++m_pos;
        qsizetype end = m_pos;
        while (end < m_text.size() && isAsciiDigit(m_text[end].unicode()))
            ++end;
        const qsizetype length = end - m_pos;
        m_digitsLeft = length;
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

std::uint64_t NaturalOrder::prefix(QStringView text, int depth, bool *exhausted)
{
    KeyCursor cursor(text);
    for (int skip = 4 * depth; skip > 0; --skip) {
        if (cursor.next() == 0) {
            *exhausted = true;
            return 0;
        }
    }
    std::uint64_t packed = 0;
    bool ended = false;
    for (int i = 0; i < 4; ++i) {
        const char16_t unit = ended ? char16_t(0) : cursor.next();
        ended = ended || unit == 0;
        packed = (packed << 16) | unit;
    }
    *exhausted = ended || cursor.next() == 0;
    return packed;
}
