#include "UrlEncoding.h"

#include <QUrl>

using namespace Qt::StringLiterals;

QString encodedQueryValue(const QString &value)
{
    // toPercentEncoding keeps exactly the unreserved characters and writes capital hex digits.
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

QString pinCreationAddress(const QString &url, const QString &media, const QString &description)
{
    return u"https://www.pinterest.com/pin/create/button/?url="_s + encodedQueryValue(url) + u"&media="_s +
           encodedQueryValue(media) + u"&description="_s + encodedQueryValue(description);
}
