/*
 * Builds the statistics site's pages by joining strings of HTML. A list page reads its keys from
 * the query, has the world rank or search the records, cuts out one page of them, renders each as
 * an entry and adds a pager that repeats the keys. A detail page looks one record up by id and
 * lays it out in two columns. Each finished page goes through the shared frame. The methods are
 * const and keep nothing between calls; they share just the world and the base address.
 */
#include "StatisticsPages.h"

#include "HtmlText.h"
#include "StatsPageFrame.h"

using namespace Qt::StringLiterals;
using HtmlText::groupedCount;
using HtmlText::nameMarkup;
using HtmlText::queryValue;

namespace {

QString stat(const QString &label, qint64 value)
{
    return u"<li><span class=\"lbl\">"_s + label + u"</span> <span class=\"val\">"_s + groupedCount(value) +
           u"</span></li>"_s;
}

// The row of labelled counts that opens every detail page.
QString statsRow(const QList<std::pair<QString, qint64>> &counts)
{
    QString row = u"<ul class=\"stats\">"_s;
    for (const auto &[label, value] : counts)
        row += stat(label, value);
    return row + u"</ul>\n"_s;
}

// The body goes into the first div inside "cont_l". The side column is written even when side is
// empty, so the layout stays the same.
QString detailPage(const QString &cssClass, const QString &body, const QString &side)
{
    return u"<div class=\"cont_l\"><div class=\""_s + cssClass + u"\">\n"_s + body + u"</div></div>\n"_s +
           u"<div class=\"cont_r\">\n"_s + side + u"</div>\n"_s;
}

// keys is put straight after the page number inside an attribute, so it must begin with "&amp;"
// and have its values encoded already. With page 2 and hasNext set, the links lead to p=1 and p=3;
// on page 1 there is no link back.
QString pager(const QString &listPath, const QString &keys, int page, bool hasNext)
{
    QString links = u"<div class=\"pager\">"_s;
    if (page > 1)
        links += u"<a href=\""_s + listPath + u"?p="_s + QString::number(page - 1) + keys +
                 u"\">&laquo; Previous</a>"_s;
    links += u"<span>Page "_s + QString::number(page) + u"</span>"_s;
    if (hasNext)
        links += u"<a href=\""_s + listPath + u"?p="_s + QString::number(page + 1) + keys +
                 u"\">Next &raquo;</a>"_s;
    return links + u"</div>\n"_s;
}

// Links restart at page 1, since a page number from one category means nothing in another. The
// category is appended last, so keysBeforeCategory must not contain a "cat" key of its own.
QString categorySide(const QString &listPath, const QString &keysBeforeCategory)
{
    QString side = u"<div class=\"side\"><h3>Categories</h3><ul>"_s;
    const QStringList &items = DemoWorld::categoryItems();
    for (qsizetype i = 0; i < items.size(); ++i) {
        // The first item stands for no filter, so its link carries an empty "cat". Other items are
        // encoded exactly as listed, with any outer spaces; only the caption is trimmed.
        const QString value = i == 0 ? QString() : queryValue(items.at(i));
        side += u"<li><a href=\""_s + listPath + u"?p=1"_s + keysBeforeCategory + u"&amp;cat="_s + value +
                u"\">"_s + nameMarkup(items.at(i).trimmed()) + u"</a></li>"_s;
    }
    return side + u"</ul></div>\n"_s;
}

QString periodCaption(PinPeriod period)
{
    switch (period) {
    case PinPeriod::Last30Days:
        return u"Last 30 Days"_s;
    case PinPeriod::Last7Days:
        return u"Last 7 Days"_s;
    // Leaves the switch for the shared return below, which also covers a value outside the
    // enumeration.
    case PinPeriod::AllTime:
        break;
    }
    return u"All Time"_s;
}

// Title and content are passed on as finished markup, so callers escape them first. The phrase is
// passed as plain text, because the frame escapes it. Status and content type keep their defaults.
SiteResponse htmlResponse(const QString &title, const QString &content, StatsSection section,
                          const QString &searchPhrase = QString())
{
    SiteResponse response;
    response.body = StatsPageFrame::wrap(title, content, section, searchPhrase);
    return response;
}

bool hasNextPage(qsizetype total, int page)
{
    // The comparison is strict: when the total exactly fills this page, there is no next one. The
    // page is widened first so that the product is not computed in int.
    return qsizetype(page) * DemoWorld::EntriesPerPage < total;
}

} // namespace

// Only a reference to the world is stored, so the world must live longer than this object.
StatisticsPages::StatisticsPages(const DemoWorld &world, QString baseUrl)
    : m_world(world), m_baseUrl(std::move(baseUrl))
{
}

// Case and outer spaces are ignored, so " Likes " ranks by likes. An unknown or empty word falls
// back to repins, and a request is never refused for it.
PinOrder StatisticsPages::pinOrder(const QString &word)
{
    const QString w = word.trimmed().toLower();
    if (w == u"likes")
        return PinOrder::Likes;
    if (w == u"comments")
        return PinOrder::Comments;
    if (w == u"date")
        return PinOrder::Date;
    return PinOrder::Repins;
}

// Only the exact texts "7" and "30" limit the period. "0", which the site's own links send, an
// absent key and a form such as "07" all mean all time.
PinPeriod StatisticsPages::pinPeriod(const QString &value)
{
    const QString v = value.trimmed();
    if (v == u"7")
        return PinPeriod::Last7Days;
    if (v == u"30")
        return PinPeriod::Last30Days;
    return PinPeriod::AllTime;
}

// Anything but "pin" or "pins" ranks by followers. That includes the "foll" sent by the navigation
// bar, which has no case of its own.
BoardOrder StatisticsPages::boardOrder(const QString &word)
{
    const QString w = word.trimmed().toLower();
    return (w == u"pin" || w == u"pins") ? BoardOrder::Pins : BoardOrder::Followers;
}

// The navigation bar's "follr" is not listed here either and reaches followers through the
// fallback.
PinnerOrder StatisticsPages::pinnerOrder(const QString &word)
{
    const QString w = word.trimmed().toLower();
    if (w == u"boards")
        return PinnerOrder::Boards;
    if (w == u"pins" || w == u"pin")
        return PinnerOrder::Pins;
    return PinnerOrder::Followers;
}

QString StatisticsPages::image(const QString &path) const
{
    // Plain concatenation: no slash is added or removed between the two parts, so they must
    // already fit together.
    return m_baseUrl + path;
}

// A record without a user still gets an element, an empty span, so the surrounding line keeps its
// shape but offers no link.
QString StatisticsPages::userLink(qint64 pinnerId, const QString &user) const
{
    if (user.isEmpty())
        return u"<span class=\"none\"></span>"_s;
    return u"<a href='/pinner/"_s + QString::number(pinnerId) + u"/'>"_s + nameMarkup(user) + u"</a>"_s;
}

QString StatisticsPages::categoryLink(const QString &category) const
{
    if (category.isEmpty())
        return u"<span class=\"none\"></span>"_s;
    // The link carries the category as stored, outer spaces included, while the caption shows it
    // trimmed. The remaining keys lead to the first page of the all-time ranking by repins.
    return u"<a href='/popular_pins.aspx?p=1&amp;by=repins&amp;t=0&amp;cat="_s + queryValue(category) +
           u"'>"_s + nameMarkup(category.trimmed()) + u"</a>"_s;
}

// Entries open with their detail link; only "in <category>" and "by <user>" follow the text.
QString StatisticsPages::pinEntry(const DemoPin &pin, int rank) const
{
    QString entry = u"<div class=\"pin_item\"><a class=\"thumb\" href='"_s + pin.detailPath +
                    u"'><img src=\""_s + image(pin.imagePath) +
                    u"\" alt=\"\" width=\"192\" height=\"192\"></a>\n"_s;
    entry += u"<p class=\"rank\">#"_s + QString::number(rank) + u" &middot; "_s + groupedCount(pin.repins) +
             u" repins &middot; "_s + groupedCount(pin.likes) + u" likes</p>\n"_s;
    // The description is inserted as stored, so any markup it holds becomes part of the page.
    entry += u"<p class=\"txt\">"_s + pin.description + u"</p>\n"_s;
    // The whole line is left out for a pin without a user, rather than showing "by" before an
    // empty span.
    if (!pin.user.isEmpty())
        entry += u"<p class=\"by\">by "_s + userLink(pin.pinnerId, pin.user) + u"</p>\n"_s;
    // No newline follows the closing tag. The lists join entries directly, and a line break here
    // would put text between divs that must be adjacent.
    return entry + u"</div>"_s;
}

QString StatisticsPages::boardEntry(const DemoBoard &board, int rank) const
{
    // The cover is the background of a span, not an img as in the other two entry kinds, so its
    // address stands inside url(...).
    QString entry = u"<div class=\"brd_item\"><a class=\"thumb\" href='"_s + board.detailPath +
                    u"'><span class=\"cover\" style=\"background-image: url("_s + image(board.imagePath) +
                    u")\"></span><strong>"_s + nameMarkup(board.name) + u"</strong></a>\n"_s;
    entry += u"<p class=\"rank\">#"_s + QString::number(rank) + u" &middot; "_s +
             groupedCount(board.followers) + u" followers &middot; "_s + groupedCount(board.pins) +
             u" pins</p>\n"_s;
    if (!board.user.isEmpty())
        entry += u"<p class=\"by\">by "_s + userLink(board.pinnerId, board.user) + u"</p>\n"_s;
    return entry + u"</div>"_s;
}

QString StatisticsPages::pinnerEntry(const DemoPinner &pinner, int rank) const
{
    // Picture and name share one link, so the name is not linked separately through userLink().
    QString entry = u"<div class=\"usr_item\"><a class=\"thumb\" href='"_s + pinner.detailPath +
                    u"'><img src=\""_s + image(pinner.imagePath) +
                    u"\" alt=\"\" width=\"96\" height=\"96\"><strong>"_s + nameMarkup(pinner.user) +
                    u"</strong></a>\n"_s;
    entry += u"<p class=\"rank\">#"_s + QString::number(rank) + u" &middot; "_s +
             groupedCount(pinner.followers) + u" followers</p>\n"_s;
    entry += u"<p class=\"loc\">"_s + pinner.location + u"</p>\n"_s;
    return entry + u"</div>"_s;
}

// The container's first inner div holds the entries of the page, back to back.
QString StatisticsPages::pinList(const QList<const DemoPin *> &pins, int page) const
{
    const QList<const DemoPin *> shown = DemoWorld::page(pins, page);
    QString entries;
    // Ranks continue across pages. On page 3 this starts at twice EntriesPerPage, and the
    // increment before each entry makes the first rank one higher.
    int rank = (page - 1) * DemoWorld::EntriesPerPage;
    for (const DemoPin *pin : shown)
        entries += pinEntry(*pin, ++rank);
    // Differs from the board and pinner lists, whose container holds its entries directly; here
    // the grid is a separate inner div.
    return u"<div class=\"hp_c_board\"><div class=\"grid\">"_s + entries + u"</div></div>\n"_s;
}

SiteResponse StatisticsPages::popularPins(const SiteQuery &query) const
{
    const QString by = query.value(u"by");
    const QString t = query.value(u"t");
    const QString category = query.value(u"cat");
    const int page = query.page();
    // The world gets the category as received, and the trimmed form below is for display only.
    const QList<const DemoPin *> ranked = m_world.popularPins(category, pinOrder(by), pinPeriod(t));
    // A missing category and one made of spaces both show as "All Categories".
    const QString shownCategory = category.trimmed().isEmpty() ? u"All Categories"_s : category.trimmed();
    // The order is shown in the request's own word, not the parsed one, and that text is escaped
    // because it comes from the client.
    QString main = u"<div class=\"main\">\n<h1>Popular Pins</h1>\n<p class=\"crumbs\">"_s +
                   HtmlText::escaped(shownCategory) + u" &middot; "_s + periodCaption(pinPeriod(t)) +
                   u" &middot; ranked by "_s + HtmlText::escaped(by) + u"</p>\n"_s;
    main += pinList(ranked, page);
    // The keys repeat the received words rather than the parsed orders, so following the pager
    // asks the same question again with just the page changed.
    const QString keys =
        u"&amp;by="_s + queryValue(by) + u"&amp;t="_s + queryValue(t) + u"&amp;cat="_s + queryValue(category);
    main += pager(u"/popular_pins.aspx"_s, keys, page, hasNextPage(ranked.size(), page)) + u"</div>\n"_s;
    // The category is absent here because categorySide() adds one to each link.
    const QString side =
        categorySide(u"/popular_pins.aspx"_s, u"&amp;by="_s + queryValue(by) + u"&amp;t="_s + queryValue(t));
    return htmlResponse(u"Popular Pins"_s, main + side, StatsSection::Pins);
}

SiteResponse StatisticsPages::popularBoards(const SiteQuery &query) const
{
    const QString by = query.value(u"by");
    const QString category = query.value(u"cat");
    const int page = query.page();
    const QList<const DemoBoard *> ranked = m_world.popularBoards(category, boardOrder(by));
    // Same rank arithmetic as in pinList(), but with the entries collected for a container without
    // an inner grid div.
    QString entries;
    int rank = (page - 1) * DemoWorld::EntriesPerPage;
    for (const DemoBoard *board : DemoWorld::page(ranked, page))
        entries += boardEntry(*board, ++rank);
    QString main = u"<div class=\"main\">\n<h1>Popular Boards</h1>\n"_s;
    main += u"<div class=\"hp_c_board grid\">"_s + entries + u"</div>\n"_s;
    const QString keys = u"&amp;by="_s + queryValue(by) + u"&amp;cat="_s + queryValue(category);
    main += pager(u"/popular_boards.aspx"_s, keys, page, hasNextPage(ranked.size(), page)) + u"</div>\n"_s;
    // Order is kept when the category changes. Boards have no period key, so "t" is not passed on.
    const QString side = categorySide(u"/popular_boards.aspx"_s, u"&amp;by="_s + queryValue(by));
    return htmlResponse(u"Popular Boards"_s, main + side, StatsSection::Boards);
}

// Pinners have neither category nor period, so "by" is the only key the pager repeats, and no
// category column follows the list.
SiteResponse StatisticsPages::popularPinners(const SiteQuery &query) const
{
    const QString by = query.value(u"by");
    const int page = query.page();
    const QList<const DemoPinner *> ranked = m_world.topPinners(pinnerOrder(by));
    QString entries;
    int rank = (page - 1) * DemoWorld::EntriesPerPage;
    for (const DemoPinner *pinner : DemoWorld::page(ranked, page))
        entries += pinnerEntry(*pinner, ++rank);
    QString main = u"<div class=\"main\">\n<h1>Top Pinners</h1>\n"_s;
    main += u"<div class=\"hp_c_board grid\">"_s + entries + u"</div>\n"_s;
    main += pager(u"/popular_pinners.aspx"_s, u"&amp;by="_s + queryValue(by), page,
                  hasNextPage(ranked.size(), page)) +
            u"</div>\n"_s;
    return htmlResponse(u"Top Pinners"_s, main, StatsSection::Pinners);
}

SiteResponse StatisticsPages::search(const SiteQuery &query) const
{
    // Kept as received for the search, the pager links and the search box; only the line above the
    // results shows it trimmed.
    const QString phrase = query.value(u"q");
    const QString by = query.value(u"by");
    const QString t = query.value(u"t");
    const int page = query.page();
    const QList<const DemoPin *> found = m_world.searchPins(phrase, pinOrder(by), pinPeriod(t));
    QString main = u"<div class=\"main\">\n<h1>Search</h1>\n<p class=\"crumbs\">Pins matching &#34;"_s +
                   HtmlText::escaped(phrase.trimmed()) + u"&#34; &middot; "_s + periodCaption(pinPeriod(t)) +
                   u"</p>\n"_s;
    main += pinList(found, page);
    // Tests this page's slice rather than the whole result, so the message also appears when there
    // are matches but none on the requested page.
    if (DemoWorld::page(found, page).isEmpty())
        main += u"<p class=\"empty\">No results were found</p>\n"_s;
    const QString keys = u"&amp;by="_s + queryValue(by) + u"&amp;t="_s + queryValue(t);
    // The phrase has to travel in each pager link, or the next page would search for nothing.
    main += pager(u"/search.aspx"_s, u"&amp;q="_s + queryValue(phrase) + keys, page,
                  hasNextPage(found.size(), page)) +
            u"</div>\n"_s;
    return htmlResponse(u"Search"_s, main, StatsSection::Search, phrase);
}

// An unknown id gives a default response with an empty body, which the router turns into its 404
// page. The other two detail methods follow the same convention, so a page for an existing record
// must never be empty.
SiteResponse StatisticsPages::pinDetail(qint64 id) const
{
    const DemoPin *pin = m_world.pin(id);
    if (!pin)
        return {};
    QString body =
        statsRow({{u"Repins"_s, pin->repins}, {u"Likes"_s, pin->likes}, {u"Comments"_s, pin->comments}});
    body += u"<div class=\"pn_img_h\"><img src=\""_s + image(pin->imagePath) +
            u"\" alt=\"\" width=\"400\" height=\"400\"></div>\n"_s;
    body += u"<div class=\"pn_web_lnks\"><a href=\""_s + pin->sourceLink +
            u"\" rel=\"nofollow\" target=\"_blank\">Visit website</a> <a href=\""_s + pin->pinLink +
            u"\" target=\"_blank\">View on Pinterest</a></div>\n"_s;
    body += u"<p class=\"pn_desc\">"_s + pin->description + u"</p>\n"_s;
    body += u"<div class=\"pn_categ\">Category: "_s + categoryLink(pin->category) + u"</div>\n"_s;
    body += u"<div class=\"brd_u_name\">Pinned by "_s + userLink(pin->pinnerId, pin->user) + u"</div>\n"_s;
    // The day has no leading zero, as in "5 March 2013".
    body += u"<p class=\"when\">"_s + pin->date.toString(u"d MMMM yyyy") + u"</p>\n"_s;
    const QString side = u"<h3>Pin "_s + QString::number(pin->id) +
                         u"</h3>\n<p><a href=\"/popular_pins.aspx?p=1&amp;by=repins&amp;t=0&amp;cat=\">"
                         u"Back to the ranking</a></p>\n"_s;
    return htmlResponse(u"Pin "_s + QString::number(pin->id), detailPage(u"pin_detail"_s, body, side),
                        StatsSection::Pins);
}

SiteResponse StatisticsPages::boardDetail(qint64 id) const
{
    const DemoBoard *board = m_world.board(id);
    if (!board)
        return {};
    QString body = statsRow({{u"Followers"_s, board->followers}, {u"Pins"_s, board->pins}});
    body += u"<h1 class=\"b_name\">"_s + nameMarkup(board->name) + u"</h1>\n"_s;
    // The category is plain text here, unlike the linked one on a pin's page.
    body += u"<p class=\"b_info\">Category: <span class=\"b_category\">"_s +
            nameMarkup(board->category.trimmed()) + u"</span></p>\n"_s;
    body += u"<p><a class=\"b_link\" href=\""_s + board->link +
            u"\" target=\"_blank\">Open on Pinterest</a></p>\n"_s;
    body += u"<div class=\"cover\" style=\"background-image: url("_s + image(board->imagePath) +
            u")\"></div>\n"_s;
    body += u"<p class=\"b_desc\">"_s + board->description + u"</p>\n"_s;
    // The owner's name is not a link at this place; the link to the owner's page is in the side
    // column.
    body += u"<p class=\"owner\">Board of <span class=\"brd_u_name\">"_s + nameMarkup(board->user) +
            u"</span></p>\n"_s;
    // Without a user there is nobody to link to, so the side column stays empty.
    const QString side = board->user.isEmpty()
                             ? QString()
                             : u"<p><a href='/pinner/"_s + QString::number(board->pinnerId) +
                                   u"/'>More from "_s + nameMarkup(board->user) + u"</a></p>\n"_s;
    // The board's name goes through nameMarkup() for the title too, since the frame inserts titles
    // without escaping them.
    return htmlResponse(nameMarkup(board->name), detailPage(u"brd_detail"_s, body, side),
                        StatsSection::Boards);
}

SiteResponse StatisticsPages::pinnerDetail(qint64 id) const
{
    const DemoPinner *pinner = m_world.pinner(id);
    if (!pinner)
        return {};
    QString body = statsRow({{u"Followers"_s, pinner->followers},
                             {u"Following"_s, pinner->following},
                             {u"Boards"_s, pinner->boards},
                             {u"Likes"_s, pinner->likes},
                             {u"Pins"_s, pinner->pins}});
    body += u"<h1 class=\"u_name\">"_s + nameMarkup(pinner->user) + u"</h1>\n"_s;
    body += u"<p class=\"u_loc\">"_s + pinner->location + u"</p>\n"_s;
    body += u"<p class=\"u_about\">"_s + pinner->biography + u"</p>\n"_s;
    body += u"<p><a class=\"u_link\" href=\""_s + pinner->link +
            u"\" target=\"_blank\">Profile on Pinterest</a></p>\n"_s;
    body += u"<div class=\"u_pic\"><img src=\""_s + image(pinner->imagePath) +
            u"\" alt=\"\" width=\"160\" height=\"160\"></div>\n"_s;
    // Without this fallback, the title of an account with no user name would begin with the bare "
    // - " that the frame appends.
    const QString title = pinner->user.isEmpty() ? u"Closed account"_s : nameMarkup(pinner->user);
    // There is no side content, so the right-hand column is written empty.
    return htmlResponse(title, detailPage(u"usr_detail"_s, body, QString()), StatsSection::Pinners);
}
