/*
 * Evens out the line ends and characters of HTML text before a browser view shows it.
 */
#include "WebLoadHTML.h"

#include "BrowserView.h"

#include <QRegularExpression>
#include <QStringList>

using namespace Qt::StringLiterals;

QString htmlForBrowser(const QString &HTMLCode)
{
    static const QRegularExpression lineBreak(u"\r\n|\r|\n"_s);
    QStringList lines = HTMLCode.split(lineBreak);
    // A final line break leaves an empty last piece, which would become an extra line: "a\n"
    // splits into "a" and "", and must give just "a\r\n".
    if (HTMLCode.isEmpty() || lines.last().isEmpty())
        lines.removeLast();
    QString joined;
    for (const QString &line : std::as_const(lines))
        joined += line + u"\r\n"_s;
    return QString::fromLatin1(joined.toLatin1());
}

void WebLoadHTML(BrowserView &WebBrowser, const QString &HTMLCode)
{
    WebBrowser.setHtml(htmlForBrowser(HTMLCode));
}
