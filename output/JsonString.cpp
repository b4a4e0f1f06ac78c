#include "JsonString.h"

#include <QLatin1StringView>

#include <algorithm>

namespace JsonString {

namespace {

constexpr char HexDigits[] = "0123456789abcdef";

// A unit that needs an escape, or a surrogate, which JSON takes as it is only as half of a pair.
unsigned needsALook(char16_t unit)
{
    return unsigned(unit < 0x20) | unsigned(unit == u'"') | unsigned(unit == u'\\') |
           unsigned((unit & 0xF800) == 0xD800);
}

// Texts are checked in runs of 16 units, each run whole and without an early exit, so that the
// compiler checks a run with vector instructions: the history writes every text of every row.
constexpr qsizetype Run = 16;

bool runNeedsALook(const char16_t *units)
{
    unsigned looks = 0;
    for (qsizetype i = 0; i < Run; ++i)
        looks |= needsALook(units[i]);
    return looks != 0;
}

} // namespace

qsizetype endOfPlain(QStringView text, qsizetype at)
{
    const char16_t *units = text.utf16();
    const qsizetype size = text.size();
    while (at + Run <= size && !runNeedsALook(units + at))
        at += Run;
    // From the run that holds a unit to look at, or in the last few units, one by one.
    while (at < size) {
        const char16_t unit = units[at];
        if (!needsALook(unit))
            ++at;
        else if (QChar::isHighSurrogate(unit) && at + 1 < size && QChar::isLowSurrogate(units[at + 1]))
            at += 2;
        else
            return at;
    }
    return at;
}

namespace {

// The escape of a unit that needs one.
class Escape
{
public:
    explicit Escape(char16_t unit)
    {
        const char shortForm = unit == u'"'    ? '"'
                               : unit == u'\\' ? '\\'
                               : unit == u'\n' ? 'n'
                               : unit == u'\r' ? 'r'
                               : unit == u'\t' ? 't'
                                               : '\0';
        if (shortForm) {
            m_text[1] = shortForm;
            m_size = 2;
            return;
        }
        m_text[1] = 'u';
        for (int digit = 0; digit < 4; ++digit)
            m_text[2 + digit] = HexDigits[(unit >> (12 - 4 * digit)) & 0xF];
        m_size = 6;
    }

    QLatin1StringView text() const { return QLatin1StringView(m_text, m_size); }

private:
    char m_text[6] = {'\\'};
    qsizetype m_size = 0;
};

// Hands each stretch of text that JSON takes as it is to `plain`, and each unit that needs an
// escape, as its escape, to `escaped`, in order.
template <typename Plain, typename Escaped> void writeParts(QStringView text, Plain plain, Escaped escaped)
{
    qsizetype at = 0;
    while (true) {
        const qsizetype end = endOfPlain(text, at);
        if (end > at)
            plain(text.sliced(at, end - at));
        if (end == text.size())
            return;
        escaped(Escape(text[end].unicode()).text());
        at = end + 1;
    }
}

} // namespace

void append(QString &json, QStringView text)
{
    // Most texts need no escape: they go in with their quotes in one step, which costs less than
    // three appends, and the JSON grows as appending grows it.
    if (endOfPlain(text, 0) == text.size()) {
        const qsizetype at = json.size();
        json.resize(at + text.size() + 2);
        QChar *quoted = json.data() + at;
        quoted[0] = u'"';
        std::copy(text.begin(), text.end(), quoted + 1);
        quoted[text.size() + 1] = u'"';
        return;
    }
    json += u'"';
    writeParts(
        text, [&json](QStringView plain) { json += plain; },
        [&json](QLatin1StringView escape) { json += escape; });
    json += u'"';
}

QByteArray utf8(QStringView text)
{
    QByteArray json;
    json.reserve(text.size() + 2);
    json += '"';
    writeParts(
        text, [&json](QStringView plain) { json += plain.toUtf8(); },
        [&json](QLatin1StringView escape) { json.append(escape.data(), escape.size()); });
    json += '"';
    return json;
}

} // namespace JsonString
