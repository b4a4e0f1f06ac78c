/*
 * Builds the boards list URLs and reads one board's row from its detail page. workEntry fetches
 * that page once and takes the values from copies of the same cursor, so most readings don't
 * depend on their order in the page.
 */
#include "PopularBoardsHarvester.h"

#include "EntryReading.h"
#include "QueryValues.h"

using namespace Qt::StringLiterals;
using namespace EntryReading;

namespace {

// Takes what stands between the parentheses: "background-image: url( a.jpg )" gives "a.jpg". The
// cursor is a copy, so the caller's stays where it was.
QString readImageLink(MarkupCursor swt)
{
    swt.cutTo(u"background-imag").cutTo(u"(");
    return trimmed(swt.upTo(u")"));
}

} // namespace

// Index 0 sorts by "foll"; every other index, -1 for no selection included, sorts by "pin".
PopularBoardsHarvester::PopularBoardsHarvester(const QString &baseUrl, const HarvestQuery &query)
    : HarvestStrategy(baseUrl), m_sortBy(query.sortIndex == 0 ? u"foll"_s : u"pin"_s),
      m_category(QueryValues::categoryValue(query.categoryIndex))
{
}

const char *PopularBoardsHarvester::entryText() const
{
    //: The item panel during a harvest: the entry %1 of %2 on the list.
    return QT_TRANSLATE_NOOP("HarvestRun", "Board %1 of %2");
}

QString PopularBoardsHarvester::listUrl(int page) const
{
    return baseUrl() + u"/popular_boards.aspx?p="_s + QString::number(page) + u"&by="_s + m_sortBy +
           u"&cat="_s + m_category;
}

bool PopularBoardsHarvester::prefixesListContent() const
{
    return true;
}

std::optional<HarvestRow> PopularBoardsHarvester::workEntry(const QString &entry, RunFetcher &fetcher) const
{
    const MarkupCursor sw = detailContent(baseUrl(), entry, fetcher);
    const QString pBoard = withApostrophes(textOfTagAfter(sw, u"b_name"));
    // The board's link follows its category, so both come from one working copy.
    MarkupCursor swt = sw;
    swt.cutTo(u"b_category");
    const QString pCat = withApostrophes(swt.textOfTag());
    // Moves swt on from the category, so it has to follow the textOfTag call above; a fresh copy
    // of sw would find the page's first href instead.
    const QString pLink = quotedLinkAfterHref(swt);
    const QString pImageLink = readImageLink(sw);
    const QString pFollowers = countAfter(sw, u"followers");
    const QString pPins = countAfter(sw, u"pins");
    const QString pDescription = cleanFreeText(textOfTagAfter(sw, u"b_desc"));
    const QString pUser = withApostrophes(textOfTagAfter(sw, u"brd_u_name"));

    // Category and user decide whether there is a row; a board lacking only its name or
    // description is still handed on.
    if (pCat.isEmpty() || pUser.isEmpty())
        return std::nullopt;
    HarvestRow row(TableKind::PopularBoards);
    row.set(u"Category", pCat);
    row.set(u"User", pUser);
    row.set(u"Board", pBoard);
    row.set(u"Description", pDescription);
    row.set(u"Followers", validCount(pFollowers));
    row.set(u"Pins", validCount(pPins));
    row.set(u"Pinterest", pLink);
    row.set(u"Image", pImageLink);
    return row;
}
