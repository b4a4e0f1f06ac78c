// Every harvester against a site that attacks it: stalls, resets, redirect loops,
// huge and compressed bodies, zero bytes and broken UTF-8, links to other hosts and
// script in every field. Each case states what the run ends with: the message the
// caller shows (none, or the connection message), the rows written, and a deadline
// of the time-outs the fault runs into plus 10 s. No case may reach another host.
#include "HarvestRun.h"
#include "HostilePages.h"
#include "HostileServer.h"
#include "RecordingListener.h"
#include "RunContext.h"
#include "WordedOutcome.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

using namespace Qt::StringLiterals;
using namespace HostilePages;

namespace {

const QString ConnectionMessage =
    u"There was an error connecting to the internet. Please check your connection and try again."_s;
constexpr qint64 GiB = qint64(1) << 30;
// Each tier gives up on a stalled read after this long.
constexpr int ReadTimeoutSeconds = 4;

// The site both servers stand for: the harvested one and "another host" on another port.
struct Sites
{
    HostileServer site;
    HostileServer otherHost;
    QTemporaryDir dir;
};

using Rows = QList<QStringList>;

struct FaultCase
{
    const char *name;
    // Changes the plain site (a list of /d/1, /d/2, /d/3, each a plain detail page).
    std::function<void(Sites &, TableKind)> serve;
    // The message the run ends with, empty for none.
    QString message;
    std::function<Rows(TableKind)> rows;
    // Seconds of time-outs the fault runs into: the deadline is these plus 10 s.
    int timeoutSeconds = 0;
    // Stalls cost seconds: they run at the window's parallel requests only.
    bool serialToo = true;
    // Entries the run counts (progress positions), -1: not checked.
    int counted = -1;
    // The paths the site is asked for, in sorted order; empty: not checked.
    QStringList sitePaths = {};
};

void PrintTo(const FaultCase &c, std::ostream *out)
{
    *out << c.name;
}

void servePlainSite(HostileServer &server, TableKind kind)
{
    server.page(listPath(kind), listPage(kind, plainEntries(3)));
    server.plainDetails(kind);
}

std::function<Rows(TableKind)> plainRows(QList<int> entries)
{
    return [entries](TableKind kind) {
        Rows rows;
        for (int n : entries)
            rows.append(plainRow(kind, n));
        return rows;
    };
}

// The list page up to the end of its entries' container: only the page's end is missing.
QByteArray listWithoutItsEnd(TableKind kind)
{
    const QByteArray page = listPage(kind, plainEntries(3)).toUtf8();
    return page.left(page.indexOf("</body>"));
}

// The list page up to the end of its first entry: the container never closes.
QByteArray listWithOneEntry(TableKind kind)
{
    const QByteArray page = listPage(kind, plainEntries(3)).toUtf8();
    const QByteArray first = entry(detailPath(1)).toUtf8();
    return page.left(page.indexOf(first) + first.size());
}

// The detail page cut before the values the row needs (the counts come first).
QByteArray detailWithCountsOnly(TableKind kind, int n)
{
    const QByteArray page = detailPage(kind, plainRow(kind, n)).toUtf8();
    return page.left(page.indexOf("</ul>") + 5);
}

// The bytes of a detail page whose every field has a zero byte after its first
// character and, unless it is a count, a UTF-8 sequence cut short at its end.
QByteArray brokenDetail(TableKind kind, int n)
{
    QStringList marked;
    const QStringList row = plainRow(kind, n);
    for (const QString &field : row)
        marked.append(u"\u0001"_s + field);
    QByteArray page = detailPage(kind, marked).toUtf8();
    for (const QString &field : row) {
        bool count = false;
        field.toLongLong(&count);
        QByteArray bytes = field.left(1).toUtf8() + '\0' + field.mid(1).toUtf8();
        if (!count)
            bytes += "\xE2\x82";
        page.replace(QByteArray(QByteArray("\x01") + field.toUtf8()), bytes);
    }
    return page;
}

// A list page with zero bytes inside the links and broken UTF-8 in the entries' text.
QByteArray brokenList(TableKind kind)
{
    QByteArray entries;
    for (int n = 1; n <= 3; ++n)
        entries += QByteArray("<div class=\"e\"><a href='/d/") + '\0' + QByteArray::number(n) +
                   QByteArray("'>bad \xFF\xFE \xC0\xAF\xED\xA0\x80</a></div>");
    return listPage(kind, u"ENTRIES"_s).toUtf8().replace("ENTRIES", entries);
}

// The row of brokenDetail: zero bytes gone, the cut sequence read as `broken`.
std::function<Rows(TableKind)> rowsWithBrokenSecond(const QString &broken)
{
    return [broken](TableKind kind) {
        QStringList second;
        for (const QString &field : plainRow(kind, 2)) {
            bool count = false;
            field.toLongLong(&count);
            second.append(count ? field : field + broken);
        }
        return Rows{plainRow(kind, 1), second, plainRow(kind, 3)};
    };
}

// Script and markup in every field. Each reading takes what its rule takes: a tag's
// text ends at the first "<", a quoted link at the first double quote, a count keeps
// its digits, and only the described cleaning touches entities.
QStringList markupFields(TableKind kind)
{
    switch (kind) {
    case TableKind::PopularPins:
    case TableKind::KeywordSearch:
        return {u"Art<script>alert(1)</script>"_s,
                u"&lt;b&gt;Eve&lt;/b&gt;&#39;"_s,
                u"Nice \"><img src=x onerror=alert(1)> pin"_s,
                u"<script>1</script>"_s,
                u"9<img src=x onerror=alert(1)>9"_s,
                u"javascript:alert(1)"_s,
                u"javascript:alert(1)"_s,
                u"https://www.pinterest.com/pin/2/\" onmouseover=\"alert(1)"_s,
                u"x\" onerror=\"alert(1)"_s};
    case TableKind::PopularBoards:
        return {u"Travel\"><img src=x onerror=alert(1)>"_s,
                u"Eve&#39;s <iframe src=javascript:alert(1)>"_s,
                u"<script>alert(1)</script>Board"_s,
                u"Hi &#34;there&#34; <script>alert(\"x\")</script>"_s,
                u"<b>12</b>"_s,
                u"&#49;&#50;"_s,
                u"javascript:alert(1)"_s,
                u"x) ; background:url(javascript:alert(1)"_s};
    case TableKind::TopPinners:
        return {u"&lt;script&gt;alert(1)&lt;/script&gt;"_s,
                u"Bath\"><img src=x onerror=alert(1)>"_s,
                u"Hello | &#34;world&#34; &lt;3 <script>alert(1)</script>"_s,
                u"1e9"_s,
                u"-5"_s,
                u"<script>7</script>"_s,
                u"0x10"_s,
                u"' OR 1=1 --"_s,
                u"javascript:alert(document.cookie)"_s,
                u"x\" onerror=\"alert(1)"_s};
    }
    return {};
}

QStringList markupRow(TableKind kind)
{
    switch (kind) {
    case TableKind::PopularPins:
    case TableKind::KeywordSearch:
        return {u"Art"_s,
                u"&lt;b&gt;Eve&lt;/b&gt;'"_s,
                u"Nice \">"_s,
                u"1"_s,
                u"919"_s,
                u"1"_s,
                u"javascript:alert(1)"_s,
                u"https://www.pinterest.com/pin/2/"_s,
                u"x"_s};
    case TableKind::PopularBoards:
        return {u"Travel\">"_s,           u"Eve's"_s, u""_s, u"Hi \"there\""_s, u"12"_s, u"4950"_s,
                u"javascript:alert(1)"_s, u"x"_s};
    case TableKind::TopPinners:
        return {u"&lt;script&gt;alert(1)&lt;/script&gt;"_s, u"Bath\">"_s, u"Hello   \"world\" "_s, u"19"_s,
                u"5"_s, u"7"_s, u"010"_s, u"11"_s, u"javascript:alert(document.cookie)"_s,
                // "<img" is first found in the location; "src" follows it, and the next
                // double quote opens the biography's class.
                u"u_about"_s};
    }
    return {};
}

// The list entries with markup in their own text, and one whose link is a script.
QString markupEntries()
{
    return u"<div class=\"e\"><a href='/d/1'>one</a><script>alert(1)</script></div>"
           "<div class=\"e\"><a href='/d/2'>\"><img src=x onerror=alert(1)></a></div>"
           "<div class=\"e\"><a href='javascript:alert(1)'>three</a></div>"
           "<div class=\"e\"><a href='/d/3'>&lt;script&gt;</a></div>"_s;
}

// Links that leave the site; the other host serves a page that would give a row.
void serveOffSiteLinks(Sites &sites, TableKind kind)
{
    const QString other = QString::number(sites.otherHost.port());
    sites.otherHost.onPrefix(u"/"_s, [kind](const httplib::Request &, httplib::Response &response) {
        response.set_content(detailPage(kind, plainRow(kind, 99)).toStdString(), "text/html");
    });
    const QString file = sites.dir.filePath(u"detail.html"_s);
    QFile out(file);
    if (out.open(QIODevice::WriteOnly))
        out.write(detailPage(kind, plainRow(kind, 98)).toUtf8());
    out.close();
    const QString fileUrl = u"file://"_s + file;
    sites.site.redirectTo(u"/to-file"_s, fileUrl);
    sites.site.redirectTo(u"/to-other"_s, u"ftp://127.0.0.1:"_s + other + u"/d/1"_s);
    const QStringList links{detailPath(1),
                            u"@127.0.0.1:"_s + other + u"/d/2"_s,
                            u"\\@127.0.0.1:"_s + other + u"/d/2"_s,
                            u".evil/d/2"_s,
                            u":"_s + other + u"/d/2"_s,
                            u"http://127.0.0.1:"_s + other + u"/d/2"_s,
                            fileUrl,
                            u"/to-file"_s,
                            u"/to-other"_s,
                            detailPath(3)};
    QString entries;
    for (const QString &link : links)
        entries += entry(link);
    sites.site.page(listPath(kind), listPage(kind, entries));
}

const FaultCase FaultCases[] = {
    // Both tiers wait 4 s for the missing rest, and the fallback keeps what arrived.
    {"ListStallsInItsBody",
     [](Sites &s, TableKind k) { s.site.stallInBody(listPath(k), listWithoutItsEnd(k)); }, QString(),
     plainRows({1, 2, 3}), 2 * ReadTimeoutSeconds, false},
    // No response at all: the fallback cannot open the URL, the run ends there.
    {"ListStallsBeforeItsHeaders", [](Sites &s, TableKind k) { s.site.stallBeforeHeaders(listPath(k)); },
     ConnectionMessage, plainRows({}), 2 * ReadTimeoutSeconds, false},
    {"DetailStallsBeforeItsHeaders", [](Sites &s, TableKind) { s.site.stallBeforeHeaders(detailPath(2)); },
     ConnectionMessage, plainRows({1}), 2 * ReadTimeoutSeconds, false},
    // A response arrived: the fallback keeps the part that came, and shows nothing. A
    // list cut inside its entries has no closed container, and so no entries.
    {"ListResetInItsBody",
     [](Sites &s, TableKind k) {
         const QByteArray page = listPage(k, plainEntries(3)).toUtf8();
         s.site.resetInBody(listPath(k), page, listWithOneEntry(k).size() + 20);
     },
     QString(), plainRows({})},
    {"DetailResetInItsBody",
     [](Sites &s, TableKind k) {
         s.site.resetInBody(detailPath(2), detailPage(k, plainRow(k, 2)).toUtf8(),
                            detailWithCountsOnly(k, 2).size());
     },
     QString(), plainRows({1, 3})},
    // 20 redirects for the first tier, 50 for the fallback, which got responses: no message.
    {"ListRedirectsToItself", [](Sites &s, TableKind k) { s.site.redirectLoop(listPath(k)); }, QString(),
     plainRows({})},
    {"DetailRedirectsToItself", [](Sites &s, TableKind) { s.site.redirectLoop(detailPath(2)); }, QString(),
     plainRows({1, 3})},
    // Over 64 MiB both tiers stop reading; the fallback raises, which gives empty text.
    {"ListOf1GiB", [](Sites &s, TableKind k) { s.site.endlessBody(listPath(k), GiB); }, QString(),
     plainRows({})},
    {"DetailOf1GiB", [](Sites &s, TableKind) { s.site.endlessBody(detailPath(2), GiB); }, QString(),
     plainRows({1, 3})},
    // Compressed transfer is asked for: the bomb inflates until the decoded page passes
    // 64 MiB, where both tiers stop reading, and it reads as an empty page.
    {"ListIsAGzipBomb",
     [](Sites &s, TableKind k) {
         s.site.gzipBody(listPath(k), HostileServer::gzipBomb(listPage(k, plainEntries(3)).toUtf8(), GiB));
     },
     QString(), plainRows({})},
    {"DetailIsAGzipBomb",
     [](Sites &s, TableKind k) {
         s.site.gzipBody(detailPath(2), HostileServer::gzipBomb(detailPage(k, plainRow(k, 2)).toUtf8(), GiB));
     },
     QString(), plainRows({1, 3})},
    // Zero bytes are dropped; a page that declares UTF-8 shows U+FFFD for each byte of
    // a cut sequence, an undeclared page that is not valid UTF-8 is read as Windows-1252.
    {"ZeroBytesAndBrokenUtf8InADeclaredPage",
     [](Sites &s, TableKind k) {
         s.site.page(listPath(k), brokenList(k));
         s.site.page(detailPath(2), brokenDetail(k, 2));
     },
     QString(), rowsWithBrokenSecond(u"\uFFFD\uFFFD"_s)},
    {"ZeroBytesAndBrokenUtf8InAnUndeclaredPage",
     [](Sites &s, TableKind k) {
         s.site.page(listPath(k), brokenList(k), "text/html");
         s.site.page(detailPath(2), brokenDetail(k, 2), "text/html");
     },
     QString(), rowsWithBrokenSecond(u"\u00E2\u201A"_s)},
    // Off-site links are not fetched and read as empty pages; their entries still count.
    // Only the two links on the site are fetched, and the two redirects, which end at
    // once in both tiers: libcurl follows them to http(s) only.
    {"LinksToOtherHostsAndFiles", serveOffSiteLinks, QString(), plainRows({1, 3}), 0, true, 10,
     QStringList{u"/d/1"_s, u"/d/3"_s, u"/to-file"_s, u"/to-file"_s, u"/to-other"_s, u"/to-other"_s}},
    {"ScriptAndMarkupInEveryField",
     [](Sites &s, TableKind k) {
         s.site.page(listPath(k), listPage(k, markupEntries()));
         s.site.page(detailPath(2), detailPage(k, markupFields(k)));
     },
     QString(),
     [](TableKind k) {
         return Rows{plainRow(k, 1), markupRow(k), plainRow(k, 3)};
     },
     0, true, 4},
};

class HostileSiteTest : public ::testing::TestWithParam<std::tuple<FaultCase, TableKind>>
{
};

TEST_P(HostileSiteTest, EndsAsTheFailureTablesSay)
{
    const auto &[fault, kind] = GetParam();
    const QList<int> parallels = fault.serialToo ? QList<int>{1, 4} : QList<int>{4};
    for (int parallel : parallels) {
        SCOPED_TRACE("parallel requests " + std::to_string(parallel));
        Sites sites;
        ASSERT_TRUE(sites.dir.isValid());
        servePlainSite(sites.site, kind);
        fault.serve(sites, kind);

        RecordingListener listener;
        RunContext context;
        HarvestRun run(queryFor(kind), sites.site.baseUrl(), context, RunOptions{parallel, 0});
        const auto started = std::chrono::steady_clock::now();
        const RunOutcome outcome = run.run(listener);
        const auto took = std::chrono::steady_clock::now() - started;

        EXPECT_EQ(worded(outcome).message, fault.message);
        EXPECT_EQ(listener.rows, fault.rows(kind));
        EXPECT_LT(took, std::chrono::seconds(fault.timeoutSeconds + 10));
        EXPECT_EQ(sites.otherHost.targets(), QStringList());
        if (fault.counted >= 0) {
            EXPECT_EQ(listener.positions.size(), fault.counted);
        }
        if (!fault.sitePaths.isEmpty()) {
            QStringList paths;
            for (const QString &target : sites.site.targets()) {
                if (!target.startsWith(listPath(kind)))
                    paths.append(target);
            }
            paths.sort();
            EXPECT_EQ(paths, fault.sitePaths);
        }
    }
#ifndef VANTOREL_SANITIZED
    EXPECT_LT(peakResidentBytes(), qint64(1) << 30);
#endif
}

std::string caseName(const ::testing::TestParamInfo<HostileSiteTest::ParamType> &info)
{
    return std::string(std::get<0>(info.param).name) + "_" + kindName(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(EveryHarvester, HostileSiteTest,
                         ::testing::Combine(::testing::ValuesIn(FaultCases),
                                            ::testing::ValuesIn(allTableKinds)),
                         caseName);

} // namespace
