/*
 * Works out, from the demonstration world's own records, the rows and entry counts a harvest
 * should give, so tests can compare without parsing a page. forQuery() turns the query's indexes
 * into enum values, has the world rank the records and passes them to pins(), boards() or
 * pinners(). These walk the records that listed() selects, count each entry, then either append
 * its row or count it as rowless. The world is held by reference and must outlive this object.
 */
#include "ExpectedRows.h"

#include <limits>

using namespace Qt::StringLiterals;

namespace {

// Cuts code units up to 0x20 from both ends, control characters included. QString::trimmed() would
// also cut a no-break space, which stays here.
QString trimmedText(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin].unicode() <= 0x20)
        ++begin;
    // For blank text begin has already reached end, so this loop does not run and the result is
    // empty.
    while (end > begin && text[end - 1].unicode() <= 0x20)
        --end;
    return text.mid(begin, end - begin);
}

QString withoutLineBreaks(QString text)
{
    return text.remove(u'\r').remove(u'\n');
}

QString name(const QString &pageText)
{
    return trimmedText(pageText).replace(u"&#39;"_s, u"'"_s);
}

PinOrder pinOrder(int sortIndex)
{
    static const PinOrder orders[] = {PinOrder::Repins, PinOrder::Likes, PinOrder::Comments, PinOrder::Date};
    // The table is indexed directly, so sortIndex must be 0 to 3.
    return orders[sortIndex];
}

PinPeriod pinPeriod(int periodIndex)
{
    static const PinPeriod periods[] = {PinPeriod::AllTime, PinPeriod::Last30Days, PinPeriod::Last7Days};
    return periods[periodIndex];
}

// The records that list pages 1 to pages show, at most limit of them (-1: all).
template <typename T> QList<T> listed(const QList<T> &ranked, int pages, int limit)
{
    // Page numbers start at 1, so pages == 0 lists nothing. With 3 pages and limit 5, the first 5
    // records of page 1 remain.
    QList<T> shown;
    for (int p = 1; p <= pages; ++p)
        shown += DemoWorld::page(ranked, p);
    return limit < 0 ? shown : shown.mid(0, limit);
}

} // namespace

ExpectedRows::ExpectedRows(const DemoWorld &world, QString baseUrl)
    : m_world(world), m_baseUrl(std::move(baseUrl))
{
}

QString ExpectedRows::count(qint64 value)
{
    // Every count of the world fits 64 bits, so each keeps its value.
    return QString::number(value);
}

QString ExpectedRows::freeText(const QString &pageText)
{
    return withoutLineBreaks(trimmedText(pageText))
        .replace(u"&#39;"_s, u"'"_s)
        .replace(u"&#34;"_s, u"\""_s)
        .replace(u"&lt;3"_s, QString())
        .replace(u"|"_s, u" "_s);
}

ExpectedRun ExpectedRows::forQuery(const HarvestQuery &query, int entryLimit) const
{
    // Whole pages of 16 entries: 48 gives 3, 40 gives 2 and 15 gives 0.
    const int pages = query.totItems / 16;
    switch (query.kind) {
    case TableKind::PopularPins:
        return pins(
            m_world.popularPins(query.categoryIndex, pinOrder(query.sortIndex), pinPeriod(query.periodIndex)),
            pages, entryLimit);
    case TableKind::KeywordSearch:
        return pins(m_world.searchPins(query.phrase, pinOrder(query.sortIndex), pinPeriod(query.periodIndex)),
                    pages, entryLimit);
    case TableKind::PopularBoards:
        return boards(m_world.popularBoards(query.categoryIndex,
                                            query.sortIndex == 0 ? BoardOrder::Followers : BoardOrder::Pins),
                      pages, entryLimit);
    case TableKind::TopPinners: {
        static const PinnerOrder orders[] = {PinnerOrder::Followers, PinnerOrder::Boards, PinnerOrder::Pins};
        return pinners(m_world.topPinners(orders[query.sortIndex]), pages, entryLimit);
    }
    }
    return {};
}

ExpectedRun ExpectedRows::pins(const QList<const DemoPin *> &ranked, int pages, int entryLimit) const
{
    ExpectedRun run;
    for (const DemoPin *pin : listed(ranked, pages, entryLimit)) {
        // Counted before the key check, so entryLimit and entries measure entries met, not rows: 5
        // entries with one lacking a category give 4 rows.
        ++run.entries;
        const QString category = trimmedText(pin->category);
        // The category is tested after trimming but the user as stored, so a blank category drops
        // the row while a user of spaces gives a row with an empty name.
        if (category.isEmpty() || pin->user.isEmpty()) {
            ++run.entriesWithoutRow;
            continue;
        }
        // A source link containing "../#" leads nowhere useful, so the row repeats the pin's own
        // link in that column.
        const bool placeholder = pin->sourceLink.contains(u"../#"_s);
        run.placeholderSources += placeholder ? 1 : 0;
        run.countsBeyond32Bits += pin->repins > std::numeric_limits<qint32>::max() ? 1 : 0;
        run.rows.append({category, name(pin->user), freeText(pin->description), count(pin->comments),
                         count(pin->likes), count(pin->repins), placeholder ? pin->pinLink : pin->sourceLink,
                         pin->pinLink, m_baseUrl + pin->imagePath});
    }
    return run;
}

ExpectedRun ExpectedRows::boards(const QList<const DemoBoard *> &ranked, int pages, int entryLimit) const
{
    ExpectedRun run;
    for (const DemoBoard *board : listed(ranked, pages, entryLimit)) {
        ++run.entries;
        const QString category = trimmedText(board->category);
        if (category.isEmpty() || board->user.isEmpty()) {
            ++run.entriesWithoutRow;
            continue;
        }
        run.countsBeyond32Bits += board->followers > std::numeric_limits<qint32>::max() ? 1 : 0;
        // The board's name goes through name(), so "&#34;" and "|" stay in it, while the
        // description loses both.
        run.rows.append({category, name(board->user), name(board->name), freeText(board->description),
                         count(board->followers), count(board->pins), board->link,
                         m_baseUrl + board->imagePath});
    }
    return run;
}

ExpectedRun ExpectedRows::pinners(const QList<const DemoPinner *> &ranked, int pages, int entryLimit) const
{
    ExpectedRun run;
    for (const DemoPinner *pinner : listed(ranked, pages, entryLimit)) {
        ++run.entries;
        // Pinners have no category, so the user is the sole key value.
        if (pinner->user.isEmpty()) {
            ++run.entriesWithoutRow;
            continue;
        }
        run.countsBeyond32Bits += pinner->followers > std::numeric_limits<qint32>::max() ? 1 : 0;
        // The location keeps "&#34;", "&lt;3" and "|": only names' apostrophes and line breaks go.
        run.rows.append({name(pinner->user), withoutLineBreaks(name(pinner->location)),
                         freeText(pinner->biography), count(pinner->followers), count(pinner->following),
                         count(pinner->boards), count(pinner->likes), count(pinner->pins), pinner->link,
                         m_baseUrl + pinner->imagePath});
    }
    return run;
}
