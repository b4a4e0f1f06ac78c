/*
 * Parses a raw request target and tries the known paths in order until one produces the response.
 * List and search pages come from the statistics pages, the maker's pages from static builders,
 * and what is left is tried as a record link before it ends as a 404. The router changes no state
 * of its own while answering, and the version texts come in with each call, so they can differ
 * from one request to the next.
 */
#include "SiteRouter.h"

#include "DemoPicture.h"
#include "MakerPages.h"
#include "StatsPageFrame.h"
#include "SvgPicture.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

// The day the pictures were drawn: they never change.
constexpr char PicturesLastModified[] = "Fri, 17 May 2013 12:00:00 GMT";

// Compares the whole path: "/Popular_Pins.ASPX" matches "/popular_pins.aspx", but a trailing slash
// does not.
bool isPath(const QString &path, QStringView wanted)
{
    return path.compare(wanted, Qt::CaseInsensitive) == 0;
}

// The type matters: browsers ignore a style sheet served as HTML for a page in standards mode.
SiteResponse styleSheet(const QByteArray &css)
{
    SiteResponse response;
    response.contentType = "text/css";
    response.body = css;
    return response;
}

} // namespace

SiteRouter::SiteRouter(const DemoWorld &world, const QString &baseUrl) : m_statistics(world, baseUrl) {}

SiteResponse SiteRouter::respond(const QByteArray &target, const QString &versionText,
                                 const QString &versionMessage) const
{
    const SiteQuery query(target);
    const QString &path = query.path();
    if (path == u"/" || path.isEmpty())
        return MakerPages::home();
    if (isPath(path, u"/popular_pins.aspx"))
        return m_statistics.popularPins(query);
    if (isPath(path, u"/popular_boards.aspx"))
        return m_statistics.popularBoards(query);
    if (isPath(path, u"/popular_pinners.aspx"))
        return m_statistics.popularPinners(query);
    if (isPath(path, u"/search.aspx"))
        return m_statistics.search(query);
    if (path == u"/apps/vantorel/welcome.php")
        return MakerPages::welcome();
    if (path == u"/apps/vantorel/help.php")
        return MakerPages::help();
    if (path == u"/apps/vantorel/download.php")
        return MakerPages::download(query);
    if (path == u"/apps/vantorel/version.php")
        return MakerPages::version(versionText);
    if (path == u"/apps/vantorel/versionMessage.php")
        return MakerPages::versionMessage(versionMessage);
    if (path == u"/static/site.css")
        return styleSheet(StatsPageFrame::styleSheet());
    if (path == u"/static/orvalen.css")
        return styleSheet(MakerPages::styleSheet());
    // Must come before the record fallback, whose pattern would turn every picture path into a
    // 404.
    if (path.startsWith(u"/img/"))
        return picture(path);
    return recordPage(path);
}

SiteResponse SiteRouter::recordPage(const QString &path) const
{
    // Built per call rather than shared, as the server's threads route at the same time.
    const QRegularExpression detail(u"^/(pin|board|pinner)/(\\d{1,12})/?$"_s);
    // The pattern is case-sensitive and allows an optional final slash. Twelve digits at most keep
    // the id below 10^12, so toLongLong() cannot overflow; a longer number is a 404.
    const QRegularExpressionMatch match = detail.match(path);
    if (!match.hasMatch())
        return errorPage(404);
    const QString kind = match.captured(1);
    const qint64 id = match.captured(2).toLongLong();
    // The last branch can only be "pinner", as the pattern admits just three kinds.
    const SiteResponse page = kind == u"pin"     ? m_statistics.pinDetail(id)
                              : kind == u"board" ? m_statistics.boardDetail(id)
                                                 : m_statistics.pinnerDetail(id);
    // An empty body is how the detail pages report an unknown id.
    return page.body.isEmpty() ? errorPage(404) : page;
}

SiteResponse SiteRouter::picture(const QString &path)
{
    SiteResponse response;
    // The logo carries no ETag, so it is sent in full each time.
    if (path == u"/img/orvalen.svg") {
        response.contentType = "image/svg+xml";
        response.body = SvgPicture::logo();
        return response;
    }
    const std::optional<DemoPicture> picture = DemoPicture::atPath(path);
    if (!picture)
        return errorPage(404);
    response.contentType = picture->contentType();
    response.body = picture->encoded();
    response.etag = picture->etag();
    response.lastModified = PicturesLastModified;
    // 86400 seconds is 24 * 60 * 60, one day.
    response.cacheControl = "public, max-age=86400";
    return response;
}

SiteResponse SiteRouter::errorPage(int status)
{
    // Only 404 has its own wording; 503 becomes "Error 503".
    const QString title = status == 404 ? u"404 - Page not found"_s : u"Error %1"_s.arg(status);
    SiteResponse response;
    response.status = status;
    response.body = (u"<!DOCTYPE html>\n<html><head><title>"_s + title + u"</title></head>\n<body><h1>"_s +
                     title + u"</h1>\n<p>The server could not complete this request.</p></body></html>\n"_s)
                        .toUtf8();
    return response;
}
