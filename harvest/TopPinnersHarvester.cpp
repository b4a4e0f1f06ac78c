/*
 * Reads one user's detail page into a row of the ranked table. The constructor turns the query's
 * sort index into the site's key, and listUrl() puts that key into each list page's address.
 * workEntry() then fetches an entry's detail page through the run's fetcher and picks the fields
 * out of its markup. The sort key is the only state added here and it is set once, so no call
 * changes the object.
 */
#include "TopPinnersHarvester.h"

#include "EntryReading.h"
#include "TextHelpers.h"

using namespace Qt::StringLiterals;
using namespace EntryReading;

namespace {

// Any index other than 0 or 1, including -1 for no selection, sorts by pins.
QString sortValue(int sortIndex)
{
    // The followers key is "follr" here, where the boards list takes "foll".
    switch (sortIndex) {
    case 0:
        return u"follr"_s;
    case 1:
        return u"boards"_s;
    default:
        return u"pins"_s;
    }
}

QString readLink(MarkupCursor swt)
{
    return quotedLinkAfterHref(swt);
}

QString readImageLink(MarkupCursor swt)
{
    // The cursor came by value, so cutting it leaves the caller's in place. From <img src="a.jpg">
    // this yields a.jpg.
    swt.cutTo(u"<img").cutTo(u"src").cutTo(u"\"");
    return trimmed(swt.upTo(u"\""));
}

} // namespace

TopPinnersHarvester::TopPinnersHarvester(const QString &baseUrl, const HarvestQuery &query)
    : HarvestStrategy(baseUrl), m_sortBy(sortValue(query.sortIndex))
{
}

const char *TopPinnersHarvester::entryText() const
{
    //: The item panel during a harvest: the entry %1 of %2 on the list.
    return QT_TRANSLATE_NOOP("HarvestRun", "Pinner %1 of %2");
}

QString TopPinnersHarvester::listUrl(int page) const
{
    // Page 2 by followers ends in /popular_pinners.aspx?p=2&by=follr.
    return baseUrl() + u"/popular_pinners.aspx?p="_s + QString::number(page) + u"&by="_s + m_sortBy;
}

bool TopPinnersHarvester::prefixesListContent() const
{
    return true;
}

std::optional<HarvestRow> TopPinnersHarvester::workEntry(const QString &entry, RunFetcher &fetcher) const
{
    const MarkupCursor sw = detailContent(baseUrl(), entry, fetcher);
    // sw is const, so every read starts from the same place and their order does not matter.
    const QString pUser = withApostrophes(textOfTagAfter(sw, u"u_name"));
    const QString pLocation = cleanLocation(textOfTagAfter(sw, u"u_loc"));
    const QString pBio = cleanFreeText(textOfTagAfter(sw, u"u_about"));
    const QString pFollowers = countAfter(sw, u"followers");
    const QString pFollowing = countAfter(sw, u"following");
    const QString pBoards = countAfter(sw, u"boards");
    const QString pLikes = countAfter(sw, u"likes");
    const QString pPins = countAfter(sw, u"pins");
    const QString pLink = readLink(sw);
    const QString pImageLink = readImageLink(sw);

    // Without a user name the entry gives no row, whatever else was read.
    if (pUser.isEmpty())
        return std::nullopt;
    HarvestRow row(TableKind::TopPinners);
    row.set(u"User", pUser);
    row.set(u"Location", pLocation);
    row.set(u"Biography", pBio);
    row.set(u"Followers", validCount(pFollowers));
    row.set(u"Following", validCount(pFollowing));
    row.set(u"Boards", validCount(pBoards));
    row.set(u"Likes", validCount(pLikes));
    row.set(u"Pins", validCount(pPins));
    row.set(u"Pinterest", pLink);
    row.set(u"Image", pImageLink);
    return row;
}
