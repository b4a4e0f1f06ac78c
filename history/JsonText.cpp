#include "JsonText.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace JsonText {

namespace {

bool needsEscapes(QStringView text)
{
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() < 0x20 || c == u'"' || c == u'\\'; });
}

} // namespace

void appendString(QString &json, QStringView text)
{
    json += u'"';
    if (!needsEscapes(text)) {
        json += text;
        json += u'"';
        return;
    }
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'"':
            json += u"\\\""_s;
            break;
        case u'\\':
            json += u"\\\\"_s;
            break;
        default:
            if (c.unicode() < 0x20)
                json += u"\\u"_s + QString::number(c.unicode(), 16).rightJustified(4, u'0');
            else
                json += c;
        }
    }
    json += u'"';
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
    appendString(m_json, text);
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
