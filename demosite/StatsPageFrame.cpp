/*
 * Puts the shared document head, navigation bar, search form and footer around a page's content
 * and encodes the result as UTF-8. The section passed in decides which navigation item is
 * highlighted, and the search phrase refills the form. Nothing is stored, so calls do not affect
 * one another. The style sheet is served separately and relies on the class names and ids written
 * by the page builders.
 */
#include "StatsPageFrame.h"

#include "HtmlText.h"

using namespace Qt::StringLiterals;

namespace {

// Both texts are inserted unchanged, so an ampersand in href must already be written as "&amp;".
QString navItem(const QString &href, const QString &caption, bool active)
{
    return u"<li"_s + (active ? u" class=\"on\""_s : QString()) + u"><a href=\""_s + href + u"\">"_s +
           caption + u"</a></li>"_s;
}

// Neither None nor Search matches a navigation item, so on those pages nothing is highlighted.
QString header(StatsSection active, const QString &searchPhrase)
{
    // Adjacent literals merge into one before "+" applies, so the _s on the last piece makes the
    // whole run a QString. A piece added after it needs a suffix of its own. The phrase is escaped
    // because it sits in a quoted attribute. The hidden fields make a new search start at page 1,
    // by repins and over all time, whatever the current page used.
    return u"<div id=\"top\">\n"
           u"<a class=\"brand\" href=\"/popular_pins.aspx?p=1&amp;by=repins&amp;t=0&amp;cat=\">PinRank</a>\n"
           u"<ul class=\"nav\">"_s +
           navItem(u"/popular_pins.aspx?p=1&amp;by=repins&amp;t=0&amp;cat="_s, u"Popular Pins"_s,
                   active == StatsSection::Pins) +
           navItem(u"/popular_boards.aspx?p=1&amp;by=foll&amp;cat="_s, u"Popular Boards"_s,
                   active == StatsSection::Boards) +
           navItem(u"/popular_pinners.aspx?p=1&amp;by=follr"_s, u"Top Pinners"_s,
                   active == StatsSection::Pinners) +
           u"</ul>\n"
           u"<form class=\"find\" action=\"/search.aspx\" method=\"get\">"
           u"<input type=\"text\" name=\"q\" value=\""_s +
           HtmlText::escaped(searchPhrase) +
           u"\" placeholder=\"Search pins\">"
           u"<input type=\"hidden\" name=\"p\" value=\"1\"><input type=\"hidden\" name=\"by\" "
           u"value=\"repins\">"
           u"<input type=\"hidden\" name=\"t\" value=\"0\"><button type=\"submit\">Search</button></form>\n"
           u"</div>\n"_s;
}

QString footer()
{
    return u"<div id=\"bottom\">\n"
           u"<p>PinRank ranks public Pinterest content every hour. This copy runs on your own computer "
           u"with generated data, for trying Vantorel out.</p>\n"
           u"<p><a href=\"/\">Orvalen</a> &middot; <a href=\"/apps/vantorel/help.php\">Help</a> &middot; "
           u"&copy; 2013</p>\n"
           u"</div>\n"_s;
}

} // namespace

QByteArray StatsPageFrame::wrap(const QString &title, const QString &content, StatsSection active,
                                const QString &searchPhrase)
{
    // Title and content go in as markup, so callers must have escaped them; only searchPhrase is
    // escaped on the way, in header().
    const QString page = u"<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
                         u"<title>"_s +
                         title +
                         u" - PinRank</title>\n"
                         u"<link rel=\"stylesheet\" href=\"/static/site.css\">\n"
                         u"</head>\n<body>\n"_s +
                         header(active, searchPhrase) + u"<div id=\"page\">\n"_s + content + u"</div>\n"_s +
                         footer() + u"</body>\n</html>\n"_s;
    // The encoding must agree with the charset in the head above and in the default content type
    // of SiteResponse.
    return page.toUtf8();
}

QByteArray StatsPageFrame::styleSheet()
{
    // ".grid>div" styles direct children only. It therefore fits both list layouts: entries in a
    // pin list's inner grid div, and entries directly in a board or pinner container that itself
    // has the grid class.
    return "body{margin:0;font:14px/1.4 Arial,Helvetica,sans-serif;background:#f4f1ee;color:#333}\n"
           "#top{background:#b0181d;color:#fff;padding:8px 16px;display:flex;gap:24px;align-items:center}\n"
           "#top a{color:#fff;text-decoration:none}.brand{font-size:22px;font-weight:bold}\n"
           ".nav{list-style:none;display:flex;gap:16px;margin:0;padding:0}.nav .on "
           "a{text-decoration:underline}\n"
           "#page{display:flex;gap:16px;padding:16px}#bottom{padding:16px;color:#777;font-size:12px}\n"
           ".grid>div{display:inline-block;vertical-align:top;width:200px;margin:6px;background:#fff;padding:"
           "6px}\n"
           ".grid img{width:192px;height:192px}.pager a{margin-right:8px}\n"
           ".cont_r{width:240px}.lbl{color:#888;margin-right:4px}.val{font-weight:bold}\n"
           ".stats{list-style:none;display:flex;gap:16px;padding:0}\n"
           ".cover{width:400px;height:200px;background-size:cover}\n";
}
