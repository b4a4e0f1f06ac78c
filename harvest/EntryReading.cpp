#include "EntryReading.h"

#include "Globals.h"
#include "PageFetcher.h"
#include "TextHelpers.h"

using namespace Qt::StringLiterals;

namespace EntryReading {

MarkupCursor detailContent(const QString &baseUrl, const QString &entry)
{
    MarkupCursor st(entry);
    st.cutTo(u"href").cutTo(u"'");
    const QString curl = baseUrl + trimmed(st.upTo(u"'"));
    MarkupCursor sw(MyGetContents(curl));
    sw.cutTo(u"cont_l").narrowToInner(u"div");
    return sw;
}

QString textOfTagAfter(MarkupCursor swt, QStringView marker)
{
    swt.cutTo(marker);
    return swt.textOfTag();
}

QString countAfter(MarkupCursor swt, QStringView marker)
{
    swt.cutTo(marker).cutTo(u"</").narrowToInner(u"span");
    return CleanText(trimControl(swt.text()), u"integer");
}

QString quotedLinkAfterHref(MarkupCursor &swt)
{
    swt.cutTo(u"href").cutTo(u"\"");
    return trimmed(swt.upTo(u"\""));
}

QString validCount(const QString &digits)
{
    bool valid = false;
    digits.toInt(&valid);
    return valid ? digits : vantorel::nothingText;
}

QString withApostrophes(QString text)
{
    return text.replace(u"&#39;"_s, u"'"_s);
}

QString cleanFreeText(QString text)
{
    text = RemoveNewlines(std::move(text));
    text.replace(u"&#39;"_s, u"'"_s);
    text.replace(u"&#34;"_s, u"\""_s);
    text.replace(u"&lt;3"_s, QString());
    text.replace(vantorel::dataSeperator, u" "_s);
    return text;
}

QString trimmed(QStringView text)
{
    return trimControl(text).toString();
}

} // namespace EntryReading
