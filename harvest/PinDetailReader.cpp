/*
 * Reads a pin's detail page into a row by searching its markup for fixed marker words. The fetched
 * page stays in one constant cursor, and each local helper cuts down its own copy, so no lookup
 * disturbs the next. The row is built only after the values have been read and the required ones
 * checked.
 */
#include "PinDetailReader.h"

#include "EntryReading.h"

using namespace EntryReading;

namespace {

struct PinLinks
{
    // Equals pLink when the page names no usable source.
    QString pSourceLink;
    QString pLink;
};

// The first two links of the "pn_web_lnks" block: the pin's source and its Pinterest page.
PinLinks readLinks(MarkupCursor swt)
{
    // Ending the text at the closing div keeps a missing link from being filled by one further
    // down the page.
    swt.cutTo(u"pn_web_lnks").keepUpTo(u"</div");
    PinLinks links;
    // Each call moves the cursor past the link it returns, so swapping these two calls would swap
    // the source and the Pinterest page.
    links.pSourceLink = quotedLinkAfterHref(swt);
    links.pLink = quotedLinkAfterHref(swt);
    // A placeholder source ("../#") is no source: the Pinterest page stands in.
    if (links.pSourceLink.isEmpty() || links.pSourceLink.contains(u"../#"))
        links.pSourceLink = links.pLink;
    return links;
}

QString readImageLink(MarkupCursor swt)
{
    swt.cutTo(u"pn_img_h").cutTo(u"<img").cutTo(u"src").cutTo(u"\"");
    return trimmed(swt.upTo(u"\""));
}

QString readCategory(MarkupCursor swt)
{
    swt.cutTo(u"pn_categ").cutTo(u"category");
    return withApostrophes(swt.textOfTag());
}

QString readUser(MarkupCursor swt)
{
    swt.cutTo(u"brd_u_name").cutTo(u"pinned by");
    return withApostrophes(swt.textOfTag());
}

} // namespace

PinDetailReader::PinDetailReader(TableKind kind, QString baseUrl)
    : m_kind(kind), m_baseUrl(std::move(baseUrl))
{
}

std::optional<HarvestRow> PinDetailReader::read(const QString &entry, RunFetcher &fetcher) const
{
    const MarkupCursor sw = detailContent(m_baseUrl, entry, fetcher);
    const QString pRepins = countAfter(sw, u"repins");
    const QString pLikes = countAfter(sw, u"likes");
    const QString pComments = countAfter(sw, u"comments");
    const PinLinks links = readLinks(sw);
    const QString pImageLink = readImageLink(sw);
    const QString pDescription = cleanFreeText(textOfTagAfter(sw, u"pn_desc"));
    const QString pCat = readCategory(sw);
    const QString pUser = readUser(sw);

    // Only category and user are required; other missing values still give a row.
    if (pCat.isEmpty() || pUser.isEmpty())
        return std::nullopt;
    HarvestRow row(m_kind);
    row.set(u"Category", pCat);
    row.set(u"User", pUser);
    row.set(u"Description", pDescription);
    row.set(u"Comments", validCount(pComments));
    row.set(u"Likes", validCount(pLikes));
    row.set(u"Repins", validCount(pRepins));
    row.set(u"Source", links.pSourceLink);
    row.set(u"Pinterest", links.pLink);
    row.set(u"Image", pImageLink);
    return row;
}
