/*
 * Cuts single values out of an entry's markup and the detail page it links to. The link comes
 * first: detailUrl builds it, and detailContent fetches only what passes the site check and
 * returns a cursor for the other readers. Readers that take the cursor by value leave the caller's
 * place alone, while quotedLinkAfterHref moves it, so the order of its calls matters. The text
 * cleaners work on plain strings.
 */
#include "EntryReading.h"

#include "Globals.h"
#include "TextHelpers.h"
#include "WebAddress.h"

using namespace Qt::StringLiterals;

namespace EntryReading {

QString detailUrl(const QString &baseUrl, const QString &entry)
{
    MarkupCursor st(entry);
    st.cutTo(u"href").cutTo(u"'");
    const QString url = baseUrl + trimmed(st.upTo(u"'"));
    return staysOnSite(baseUrl, url) ? url : QString();
}

MarkupCursor detailContent(const QString &baseUrl, const QString &entry, RunFetcher &fetcher)
{
    const QString url = detailUrl(baseUrl, entry);
    if (url.isEmpty())
        return MarkupCursor();
    MarkupCursor sw(fetcher.page(url));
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
    // Counts beyond 32 bits are real (a pin with three billion repins is not a
    // pin with none); the count columns hold them exactly.
    bool valid = false;
    // toLongLong fails on an empty text and above 9223372036854775807, so both give nothingText;
    // the digits themselves are returned unconverted.
    digits.toLongLong(&valid);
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
    return blankDataSeperators(std::move(text));
}

QString cleanLocation(QString text)
{
    return RemoveNewlines(withApostrophes(std::move(text)));
}

QString trimmed(QStringView text)
{
    return trimControl(text).toString();
}

} // namespace EntryReading
