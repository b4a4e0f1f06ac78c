/*
 * Parses and builds small JSON texts in one forward pass. Both readers move one index through the
 * text, leave strings to readString, and return views into the JSON or the caller's unescape
 * buffer, so both must stay alive and unchanged while the views are used. A reader that returns
 * false may already have stored some values. Array appends straight to the caller's buffer and is
 * complete only after finished().
 */
#include "JsonText.h"

#include "JsonString.h"

#include <algorithm>
#include <iterator>
#include <utility>

using namespace Qt::StringLiterals;

namespace JsonText {

namespace {

// Reads the string at `at` (its opening quote): a view into the JSON, or, when it holds escapes,
// into `unescaped`, where its text is appended. False for what a flat reader does not take.
bool readString(QStringView json, qsizetype &at, QStringView &text, QString &unescaped)
{
    if (at >= json.size() || json[at] != u'"')
        return false;
    const qsizetype start = ++at;
    // A string without escapes ends in this scan and is returned as a view, with nothing copied.
    while (at < json.size() && json[at] != u'"' && json[at] != u'\\')
        ++at;
    if (at < json.size() && json[at] == u'"') {
        text = json.mid(start, at - start);
        ++at;
        return true;
    }
    // Strings with escapes share one buffer, so this one's text begins where the earlier ones end.
    const qsizetype first = unescaped.size();
    unescaped += json.mid(start, at - start);
    while (at < json.size() && json[at] != u'"') {
        if (json[at] != u'\\') {
            unescaped += json[at++];
            continue;
        }
        if (++at >= json.size())
            return false;
        const char16_t escaped = json[at].unicode();
        static constexpr std::pair<char16_t, char16_t> simple[] = {
            {u'"', u'"'},  {u'\\', u'\\'}, {u'/', u'/'},  {u'b', u'\b'},
            {u'f', u'\f'}, {u'n', u'\n'},  {u'r', u'\r'}, {u't', u'\t'}};
        const auto found = std::find_if(std::begin(simple), std::end(simple),
                                        [escaped](const auto &pair) { return pair.first == escaped; });
        if (found != std::end(simple)) {
            unescaped += QChar(found->second);
            ++at;
            continue;
        }
        // `at` stands on the u, so the four digits end at index at + 4, which must exist.
        if (escaped != u'u' || at + 4 >= json.size())
            return false;
        bool ok = false;
        const ushort unit = json.mid(at + 1, 4).toUShort(&ok, 16);
        if (!ok)
            return false;
        // A surrogate pair is written as two escapes; appending each as one UTF-16 unit joins them
        // again.
        unescaped += QChar(unit);
        at += 5;
    }
    if (at >= json.size())
        return false;
    ++at;
    text = QStringView(unescaped).mid(first);
    return true;
}

bool isNumberCharacter(QChar c)
{
    return (c >= u'0' && c <= u'9') || c == u'-' || c == u'+' || c == u'.' || c == u'e' || c == u'E';
}

} // namespace

bool readFlatArray(QStringView json, std::vector<FlatValue> &values, QString &unescaped)
{
    values.clear();
    unescaped.resize(0);
    // Never longer than the JSON, so that appending never moves what the views see.
    unescaped.reserve(json.size());
    // Two characters at least also make the read of json[1] below valid.
    if (json.size() < 2 || json.front() != u'[' || json.back() != u']')
        return false;
    qsizetype at = 1;
    if (json[at] == u']')
        return at + 1 == json.size();
    while (true) {
        FlatValue value;
        if (json[at] == u'"') {
            value.type = FlatValue::Type::String;
            if (!readString(json, at, value.text, unescaped))
                return false;
        } else if (json.mid(at).startsWith(u"null")) {
            // The value keeps its default type Null and an empty text.
            at += 4;
        } else {
            const qsizetype start = at;
            while (at < json.size() && isNumberCharacter(json[at]))
                ++at;
            // Spaces, true, nested arrays and the gap after a trailing comma all stop here, since
            // no number character was passed.
            if (at == start)
                return false;
            value.type = FlatValue::Type::Number;
            value.text = json.mid(start, at - start);
        }
        values.push_back(value);
        if (at >= json.size())
            return false;
        if (json[at] == u']')
            return at + 1 == json.size();
        // The last character is known to be a closing bracket, so a comma is never last and
        // json[at] stays in range on the next turn.
        if (json[at++] != u',')
            return false;
    }
}

bool readStringObject(QStringView json, std::vector<QStringView> &keysAndValues, QString &unescaped)
{
    keysAndValues.clear();
    unescaped.resize(0);
    // Never longer than the JSON, so that appending never moves what the views see.
    unescaped.reserve(json.size());
    if (json.size() < 2 || json.front() != u'{' || json.back() != u'}')
        return false;
    qsizetype at = 1;
    if (json[at] == u'}')
        return at + 1 == json.size();
    while (true) {
        QStringView key;
        QStringView value;
        // The order matters: each step leaves `at` where the next begins, the colon being passed
        // between key and value.
        if (!readString(json, at, key, unescaped) || at >= json.size() || json[at++] != u':' ||
            !readString(json, at, value, unescaped))
            return false;
        keysAndValues.push_back(key);
        keysAndValues.push_back(value);
        if (at >= json.size())
            return false;
        if (json[at] == u'}')
            return at + 1 == json.size();
        if (json[at++] != u',')
            return false;
    }
}

Array::Array(QString &buffer) : m_json(buffer)
{
    m_json.resize(0);
    m_json += u'[';
}

// Closes the row before, if there is one. Adding 1 and 2, starting a second row and adding 3 gives
// [[1,2],[3]].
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
    // Within a row the length says nothing, as the brackets already exceed one character, so the
    // flag tells whether a value came before.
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

// To be called once, after the last value: each call appends a closing bracket. The text returned
// is the caller's buffer, which the next Array on it empties.
const QString &Array::finished()
{
    m_json += m_inRow ? u"]]"_s : u"]"_s;
    m_inRow = false;
    return m_json;
}

} // namespace JsonText
