/*
 * Builds the list and detail pages that a test server hands out, along with the queries, paths and
 * rows that go with them. A list page wraps entries that link to /d/N, and a detail page sets a
 * row's cells into the markup of its kind, so a test can compare what is read with the row it
 * started from. Text goes into the markup unescaped, which leaves callers free to pass broken or
 * odd values. Nothing is kept between calls.
 */
#include "HostilePages.h"

#include <sys/resource.h>

using namespace Qt::StringLiterals;

namespace HostilePages {

// The kernel keeps this as a high-water mark that does not fall when memory is freed, so a test
// has to compare it with a limit or with an earlier reading.
qint64 peakResidentBytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return qint64(usage.ru_maxrss) * 1024; // kilobytes on Linux
}

HarvestQuery queryFor(TableKind kind)
{
    HarvestQuery query;
    query.kind = kind;
    query.totItems = 16;
    if (kind == TableKind::KeywordSearch)
        query.phrase = u"cake"_s;
    return query;
}

// The switch has no default, so a compiler can warn when a new kind lacks a path; the empty string
// after it is for a value outside the enum.
QString listPath(TableKind kind)
{
    switch (kind) {
    case TableKind::PopularPins:
        return u"/popular_pins.aspx"_s;
    case TableKind::PopularBoards:
        return u"/popular_boards.aspx"_s;
    case TableKind::TopPinners:
        return u"/popular_pinners.aspx"_s;
    case TableKind::KeywordSearch:
        return u"/search.aspx"_s;
    }
    return {};
}

// The kind's number is the index, so the names must stay in the order of TableKind's values, and a
// new kind needs its name here.
std::string kindName(TableKind kind)
{
    const char *names[] = {"PopularPins", "PopularBoards", "TopPinners", "KeywordSearch"};
    return names[int(kind)];
}

QString cliWord(TableKind kind)
{
    switch (kind) {
    case TableKind::PopularPins:
        return u"pins"_s;
    case TableKind::PopularBoards:
        return u"boards"_s;
    case TableKind::TopPinners:
        return u"pinners"_s;
    case TableKind::KeywordSearch:
        return u"search"_s;
    }
    return {};
}

// The link sits between single quotes as it is, so one that holds a single quote ends the
// attribute early.
QString entry(const QString &link)
{
    return u"<div class=\"e\"><a href='"_s + link + u"'>entry</a></div>"_s;
}

QString detailPath(int n)
{
    return u"/d/"_s + QString::number(n);
}

QString plainEntries(int count)
{
    QString entries;
    // Reserved once to spare regrowth on long lists. An entry is 45 characters with a one-digit
    // number and 48 with four digits; longer numbers still work, as the string can grow.
    entries.reserve(qsizetype(count) * 48);
    for (int n = 1; n <= count; ++n)
        entries += entry(detailPath(n));
    return entries;
}

QString listPage(TableKind kind, const QString &entries)
{
    // A Keyword Search lists pins too, so it shares the pins' nesting with a separate grid div;
    // the other kinds have both classes on one div.
    const bool pins = kind == TableKind::PopularPins || kind == TableKind::KeywordSearch;
    return pins ? u"<html><body><div class=\"hp_c_board\"><div class=\"grid\">"_s + entries +
                      u"</div></div></body></html>"_s
                : u"<html><body><div class=\"hp_c_board grid\">"_s + entries + u"</div></body></html>"_s;
}

namespace {

// Pairs names and values by position. A missing value gives an empty span, because value() returns
// an empty string past the end of the list.
QString counts(const QStringList &names, const QStringList &values)
{
    QString list = u"<ul>"_s;
    for (qsizetype i = 0; i < names.size(); ++i)
        list += u"<li><span>"_s + names.at(i) + u"</span> <span>"_s + values.value(i) + u"</span></li>"_s;
    return list + u"</ul>\n"_s;
}

// The kind's class on the inner div is what tells the three sorts of detail page apart.
QString detailFrame(const QString &kindClass, const QString &body)
{
    return u"<html><body><div class=\"cont_l\"><div class=\""_s + kindClass + u"\">\n"_s + body +
           u"</div></div></body></html>"_s;
}

} // namespace

// Cells are picked by their column number, so the order in the comments below must match
// plainRow's. A row that is too short gives empty cells and not a crash, since value() allows any
// index.
QString detailPage(TableKind kind, const QStringList &f)
{
    switch (kind) {
    // The page shows repins, likes and comments, while the row holds them the other way round in
    // cells 3 to 5; hence the falling indexes.
    case TableKind::PopularPins:
    case TableKind::KeywordSearch:
        // Category, User, Description, Comments, Likes, Repins, Source, Pinterest, Image
        return detailFrame(
            u"pin_detail"_s,
            counts({u"Repins"_s, u"Likes"_s, u"Comments"_s}, {f.value(5), f.value(4), f.value(3)}) +
                u"<div class=\"pn_img_h\"><img src=\""_s + f.value(8) +
                u"\"></div>\n"
                "<div class=\"pn_web_lnks\"><a href=\""_s +
                f.value(6) + u"\">Visit</a> <a href=\""_s + f.value(7) +
                u"\">View</a></div>\n<p class=\"pn_desc\">"_s + f.value(2) +
                u"</p>\n<div class=\"pn_categ\">Category: <a href='/c'>"_s + f.value(0) +
                u"</a></div>\n<div class=\"brd_u_name\">Pinned by <a href='/u/'>"_s + f.value(1) +
                u"</a></div>\n"_s);
    case TableKind::PopularBoards:
        // Category, User, Board, Description, Followers, Pins, Pinterest, Image
        return detailFrame(u"brd_detail"_s,
                           counts({u"Followers"_s, u"Pins"_s}, {f.value(4), f.value(5)}) +
                               u"<h1 class=\"b_name\">"_s + f.value(2) +
                               u"</h1>\n<p class=\"b_info\">Category: <span class=\"b_category\">"_s +
                               f.value(0) + u"</span></p>\n<p><a class=\"b_link\" href=\""_s + f.value(6) +
                               u"\">Open</a></p>\n<div class=\"cover\" style=\"background-image: url("_s +
                               f.value(7) + u")\"></div>\n<p class=\"b_desc\">"_s + f.value(3) +
                               u"</p>\n<p class=\"owner\">Board of <span class=\"brd_u_name\">"_s +
                               f.value(1) + u"</span></p>\n"_s);
    // The five counts stand in the row in the same order as on the page, so cells 3 to 7 are taken
    // as one slice.
    case TableKind::TopPinners:
        // User, Location, Biography, Followers, Following, Boards, Likes, Pins, Pinterest, Image
        return detailFrame(
            u"usr_detail"_s,
            counts({u"Followers"_s, u"Following"_s, u"Boards"_s, u"Likes"_s, u"Pins"_s}, f.mid(3, 5)) +
                u"<h1 class=\"u_name\">"_s + f.value(0) + u"</h1>\n<p class=\"u_loc\">"_s + f.value(1) +
                u"</p>\n<p class=\"u_about\">"_s + f.value(2) + u"</p>\n<p><a class=\"u_link\" href=\""_s +
                f.value(8) + u"\">Profile</a></p>\n<div class=\"u_pic\"><img src=\""_s + f.value(9) +
                u"\"></div>\n"_s);
    }
    return {};
}

// Nearly every cell carries the entry's number, so a value read from the wrong page or the wrong
// column shows up in a comparison.
QStringList plainRow(TableKind kind, int n)
{
    const QString k = QString::number(n);
    // Each count column has its own thousand: for entry 7, count(1) is 1007 and count(2) is 2007.
    // The columns stay apart for entries below 1000.
    const auto count = [n](int base) { return QString::number(base * 1000 + n); };
    switch (kind) {
    // The cells follow the column order that detailPage indexes; moving one here means changing it
    // there.
    case TableKind::PopularPins:
    case TableKind::KeywordSearch:
        return {u"Art"_s,
                u"User "_s + k,
                u"Pin number "_s + k,
                count(1),
                count(2),
                count(3),
                u"http://source.example/"_s + k,
                u"https://www.pinterest.com/pin/"_s + k + u'/',
                u"/img/"_s + k + u".jpg"_s};
    case TableKind::PopularBoards:
        return {u"Travel"_s,
                u"User "_s + k,
                u"Board "_s + k,
                u"About board "_s + k,
                count(1),
                count(2),
                u"https://www.pinterest.com/board/"_s + k + u'/',
                u"/img/b"_s + k + u".jpg"_s};
    case TableKind::TopPinners:
        return {u"User "_s + k,
                u"Town "_s + k,
                u"About user "_s + k,
                count(1),
                count(2),
                count(3),
                count(4),
                count(5),
                u"https://www.pinterest.com/user"_s + k + u'/',
                u"/img/u"_s + k + u".jpg"_s};
    }
    return {};
}

} // namespace HostilePages
