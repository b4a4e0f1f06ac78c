/*
 * Converts names, counts and other text into the forms that HTML and links need; each function
 * returns a new string and keeps no state.
 */
#include "HtmlText.h"

#include <QUrl>

using namespace Qt::StringLiterals;

namespace HtmlText {

QString escaped(QStringView text)
{
    QString out;
    out.reserve(text.size());
    // Each source character is handled once, so the ampersand of an inserted entity isn't escaped
    // again.
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'&':
            out += u"&amp;"_s;
            break;
        case u'<':
            out += u"&lt;"_s;
            break;
        case u'>':
            out += u"&gt;"_s;
            break;
        case u'"':
            out += u"&#34;"_s;
            break;
        case u'\'':
            out += u"&#39;"_s;
            break;
        default:
            out += c;
        }
    }
    return out;
}

QString nameMarkup(QStringView name)
{
    return name.toString().replace(u'\'', u"&#39;"_s);
}

QString groupedCount(qint64 value)
{
    const QString digits = QString::number(value < 0 ? -value : value);
    QString out;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        // A comma goes in where a multiple of three digits is left: 1234567 gets one at i = 1 (6
        // left) and at i = 4 (3 left). The test i > 0 keeps 123456 from starting with one.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += u',';
        out += digits[i];
    }
    return value < 0 ? u'-' + out : out;
}

QString queryValue(QStringView value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value.toString()));
}

} // namespace HtmlText
