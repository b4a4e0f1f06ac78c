/*
 * Splits a request target at its first "?" and decodes both halves, so later lookups compare plain
 * text.
 */
#include "SiteQuery.h"

#include <QByteArrayList>

namespace {

QString formDecoded(QByteArray raw)
{
    // Runs before percent-decoding so that an encoded plus survives: "a+b%2Bc" becomes "a b+c".
    raw.replace('+', ' ');
    return QString::fromUtf8(QByteArray::fromPercentEncoding(raw));
}

} // namespace

SiteQuery::SiteQuery(const QByteArray &target)
{
    const qsizetype question = target.indexOf('?');
    const QByteArray path = question < 0 ? target : target.left(question);
    m_path = QString::fromUtf8(QByteArray::fromPercentEncoding(path));
    if (question < 0)
        return;
    // Pieces are joined before decoding: "cat=Food&Drink&p=2" yields cat "Food&Drink" and p "2". A
    // piece without "=" ahead of the first key is dropped.
    QList<std::pair<QByteArray, QByteArray>> raw;
    for (const QByteArray &piece : target.mid(question + 1).split('&')) {
        const qsizetype equals = piece.indexOf('=');
        if (equals < 0 && !raw.isEmpty())
            raw.last().second += '&' + piece;
        else if (equals >= 0)
            raw.append({piece.left(equals), piece.mid(equals + 1)});
    }
    for (const auto &[key, value] : raw)
        m_params.append({formDecoded(key), formDecoded(value)});
}

QString SiteQuery::value(QStringView key) const
{
    for (const auto &[k, v] : m_params) {
        if (k == key)
            return v;
    }
    return QString();
}

int SiteQuery::page() const
{
    bool ok = false;
    const int p = value(u"p").trimmed().toInt(&ok);
    // "abc", "0", "-3" and numbers too large for int all give page 1.
    return ok && p > 0 ? p : 1;
}
