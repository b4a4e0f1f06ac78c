#include "JsonText.h"

#include "JsonString.h"

#include <QSet>

#include <algorithm>
#include <iterator>
#include <utility>

using namespace Qt::StringLiterals;

namespace JsonText {

namespace {

bool isSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

void skipSpace(QStringView json, qsizetype &at)
{
    while (at < json.size() && isSpace(json[at]))
        ++at;
}

// Whether nothing but space follows.
bool endsAt(QStringView json, qsizetype at)
{
    skipSpace(json, at);
    return at == json.size();
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

int hexDigit(QChar c)
{
    if (isDigit(c))
        return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    return -1;
}

// The escape at `at` (after its backslash) appended to `unescaped`; false for one RFC 8259 lacks.
bool readEscape(QStringView json, qsizetype &at, QString &unescaped)
{
    static constexpr std::pair<char16_t, char16_t> simple[] = {{u'"', u'"'},  {u'\\', u'\\'}, {u'/', u'/'},
                                                               {u'b', u'\b'}, {u'f', u'\f'},  {u'n', u'\n'},
                                                               {u'r', u'\r'}, {u't', u'\t'}};
    const char16_t escaped = json[at].unicode();
    const auto found = std::find_if(std::begin(simple), std::end(simple),
                                    [escaped](const auto &pair) { return pair.first == escaped; });
    if (found != std::end(simple)) {
        unescaped += QChar(found->second);
        ++at;
        return true;
    }
    // Exactly four hex digits; a half of a surrogate pair stays one, as the writer wrote it.
    if (escaped != u'u' || at + 4 >= json.size())
        return false;
    char16_t unit = 0;
    for (qsizetype digit = at + 1; digit <= at + 4; ++digit) {
        const int value = hexDigit(json[digit]);
        if (value < 0)
            return false;
        unit = char16_t(unit * 16 + value);
    }
    unescaped += QChar(unit);
    at += 5;
    return true;
}

// Reads the string at `at` (its opening quote): a view into the JSON, or, when it holds escapes,
// into `unescaped`, where its text is appended. False for a string RFC 8259 refuses: one with a
// control character, an escape it lacks, or a lone half of a surrogate pair (which is no Unicode,
// and which UTF-8 cannot carry) as it is.
bool readString(QStringView json, qsizetype &at, QStringView &text, QString &unescaped)
{
    if (at >= json.size() || json[at] != u'"')
        return false;
    const qsizetype start = ++at;
    at = JsonString::endOfPlain(json, at);
    if (at < json.size() && json[at] == u'"') {
        text = json.mid(start, at - start);
        ++at;
        return true;
    }
    const qsizetype first = unescaped.size();
    unescaped += json.mid(start, at - start);
    while (at < json.size() && json[at] == u'\\') {
        if (++at >= json.size() || !readEscape(json, at, unescaped))
            return false;
        const qsizetype plain = JsonString::endOfPlain(json, at);
        unescaped += json.mid(at, plain - at);
        at = plain;
    }
    if (at >= json.size() || json[at] != u'"')
        return false;
    ++at;
    text = QStringView(unescaped).mid(first);
    return true;
}

// Reads the number at `at` by RFC 8259's grammar: "-" or none, 0 or digits without a leading 0, a
// fraction, an exponent. One that no double holds (1e400, or 1e-400, which would read as 0) is
// refused, as QJsonDocument refuses it.
bool readNumber(QStringView json, qsizetype &at, QStringView &text)
{
    const qsizetype start = at;
    const auto digits = [&json, &at] {
        const qsizetype first = at;
        while (at < json.size() && isDigit(json[at]))
            ++at;
        return at > first;
    };
    const auto next = [&json, &at](QChar c) { return at < json.size() && json[at] == c; };
    if (next(u'-'))
        ++at;
    if (next(u'0'))
        ++at;
    else if (!digits())
        return false;
    bool whole = true;
    if (next(u'.')) {
        ++at;
        whole = false;
        if (!digits())
            return false;
    }
    if (next(u'e') || next(u'E')) {
        ++at;
        whole = false;
        if (next(u'+') || next(u'-'))
            ++at;
        if (!digits())
            return false;
    }
    text = json.mid(start, at - start);
    // A whole number of up to 18 digits is within 64 bits, and needs no look at its double.
    constexpr qsizetype CertainlyWithinRange = 18;
    if (whole && text.size() <= CertainlyWithinRange)
        return true;
    bool ok = false;
    (void)text.toDouble(&ok);
    return ok;
}

// Whether a key is there twice: RFC 8259 leaves what such an object means to each reader.
bool holdsAKeyTwice(const std::vector<QStringView> &keysAndValues)
{
    // The history's rows have a few keys, compared in turn; others are looked up.
    constexpr std::size_t FewKeys = 16;
    if (keysAndValues.size() <= 2 * FewKeys) {
        for (std::size_t key = 0; key < keysAndValues.size(); key += 2) {
            for (std::size_t other = key + 2; other < keysAndValues.size(); other += 2) {
                if (keysAndValues[key] == keysAndValues[other])
                    return true;
            }
        }
        return false;
    }
    QSet<QStringView> seen;
    seen.reserve(qsizetype(keysAndValues.size() / 2));
    for (std::size_t key = 0; key < keysAndValues.size(); key += 2) {
        const qsizetype before = seen.size();
        seen.insert(keysAndValues[key]);
        if (seen.size() == before)
            return true;
    }
    return false;
}

} // namespace

bool readFlatArray(QStringView json, std::vector<FlatValue> &values, QString &unescaped)
{
    values.clear();
    unescaped.resize(0);
    // Never longer than the JSON, so that appending never moves what the views see.
    unescaped.reserve(json.size());
    qsizetype at = 0;
    skipSpace(json, at);
    if (at >= json.size() || json[at++] != u'[')
        return false;
    skipSpace(json, at);
    if (at < json.size() && json[at] == u']')
        return endsAt(json, at + 1);
    while (at < json.size()) {
        FlatValue value;
        if (json[at] == u'"') {
            value.type = FlatValue::Type::String;
            if (!readString(json, at, value.text, unescaped))
                return false;
        } else if (json.sliced(at).startsWith(u"null")) {
            at += 4;
        } else {
            value.type = FlatValue::Type::Number;
            if (!readNumber(json, at, value.text))
                return false;
        }
        values.push_back(value);
        skipSpace(json, at);
        if (at >= json.size())
            return false;
        if (json[at] == u']')
            return endsAt(json, at + 1);
        if (json[at++] != u',')
            return false;
        skipSpace(json, at);
    }
    return false;
}

bool readStringObject(QStringView json, std::vector<QStringView> &keysAndValues, QString &unescaped)
{
    keysAndValues.clear();
    unescaped.resize(0);
    // Never longer than the JSON, so that appending never moves what the views see.
    unescaped.reserve(json.size());
    qsizetype at = 0;
    skipSpace(json, at);
    if (at >= json.size() || json[at++] != u'{')
        return false;
    skipSpace(json, at);
    if (at < json.size() && json[at] == u'}')
        return endsAt(json, at + 1);
    while (true) {
        QStringView key;
        QStringView value;
        if (!readString(json, at, key, unescaped))
            return false;
        skipSpace(json, at);
        if (at >= json.size() || json[at++] != u':')
            return false;
        skipSpace(json, at);
        if (!readString(json, at, value, unescaped))
            return false;
        keysAndValues.push_back(key);
        keysAndValues.push_back(value);
        skipSpace(json, at);
        if (at >= json.size())
            return false;
        if (json[at] == u'}')
            return endsAt(json, at + 1) && !holdsAKeyTwice(keysAndValues);
        if (json[at++] != u',')
            return false;
        skipSpace(json, at);
    }
}

Array::Array(QString &buffer) : m_json(buffer)
{
    m_json.resize(0);
    m_json += u'[';
}

Array &Array::startRow()
{
    if (m_inRow)
        m_json += u']';
    if (m_json.size() > 1)
        m_json += u',';
    m_json += u'[';
    m_inRow = true;
    m_rowEmpty = true;
    return *this;
}

void Array::separate()
{
    if (m_inRow ? !m_rowEmpty : m_json.size() > 1)
        m_json += u',';
    m_rowEmpty = false;
}

Array &Array::add(qint64 number)
{
    separate();
    m_json += QString::number(number);
    return *this;
}

Array &Array::add(QStringView text)
{
    separate();
    JsonString::append(m_json, text);
    return *this;
}

Array &Array::addNull()
{
    separate();
    m_json += u"null"_s;
    return *this;
}

const QString &Array::finished()
{
    m_json += m_inRow ? u"]]"_s : u"]"_s;
    m_inRow = false;
    return m_json;
}

} // namespace JsonText
