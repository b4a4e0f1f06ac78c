// The harvesters against hand-written pages whose outcome is worked out by hand:
// the entry loop's deletion from the start of the list text, counts with leading
// zeros and out of range, an empty source link and the cleaning order of texts.
#include "LoopbackServerThread.h"
#include "RecordingListener.h"
#include "WordedOutcome.h"

#include "HarvestRun.h"
#include "RunContext.h"
#include "RunFetcher.h"

#include <QMap>

#include <gtest/gtest.h>
#include <httplib.h>

#include <map>
#include <mutex>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Serves fixed bodies by path on 127.0.0.1 and logs every request target.
class PageServer
{
public:
    explicit PageServer(const QMap<QString, QString> &bodies)
    {
        for (auto it = bodies.cbegin(); it != bodies.cend(); ++it)
            m_bodies.emplace(it.key().toStdString(), it.value().toStdString());
        m_server.Get(".*", [this](const httplib::Request &request, httplib::Response &response) {
            {
                std::lock_guard lock(m_mutex);
                m_targets.append(QString::fromStdString(request.target));
            }
            const auto body = m_bodies.find(request.path);
            response.set_content(body == m_bodies.end() ? std::string("Not found") : body->second,
                                 "text/html; charset=utf-8");
        });
        m_running.emplace(m_server);
    }

    QString baseUrl() const { return u"http://127.0.0.1:"_s + QString::number(m_running->port()); }
    QStringList targets() const
    {
        std::lock_guard lock(m_mutex);
        return m_targets;
    }

private:
    std::map<std::string, std::string> m_bodies;
    httplib::Server m_server;
    mutable std::mutex m_mutex;
    QStringList m_targets;
    // Last, so it stops before the handler's state goes.
    std::optional<LoopbackServerThread> m_running;
};

HarvestQuery queryFor(TableKind kind, const QString &phrase = {})
{
    HarvestQuery query;
    query.kind = kind;
    query.totItems = 16;
    query.phrase = phrase;
    return query;
}

// One list entry, 45 characters long, linking to a detail page.
QString entry(const QString &path)
{
    return u"<div class='e'><a href='"_s + path + u"'>P</a></div>"_s;
}

// Counts in labelled spans, as the site writes them: "007" stays as it is, a count
// beyond 32 bits keeps its value and a count without digits becomes "0".
const QString PinWithEdgeValues =
    u"<html><div id=\"top\"><a href=\"/x\">Repins 99 Likes 98</a></div>\n"
    "<div class=\"cont_l\"><div class=\"pin_detail\">\n"
    "<ul><li><span>Repins</span> <span>007</span></li><li><span>Likes</span> <span>2,147,483,648</span></li>"
    "<li><span>Comments</span> <span>none yet</span></li></ul>\n"
    "<div class=\"pn_img_h\"><img class=\"big\" src=\" /img/1.jpg \"></div>\n"
    "<div class=\"pn_web_lnks\"><a href=\"\">Visit website</a> "
    "<a href=\"https://www.pinterest.com/pin/1/\">View</a></div>\n"
    "<p class=\"pn_desc\">\r\n Line one&#3\r\n9;s |\ntwo &#34;quoted&#34; &lt;3 end </p>\n"
    "<div class=\"pn_categ\">Category: <a href='/c'>Men&#39;s Fashion</a></div>\n"
    "<div class=\"brd_u_name\">Pinned by <a href='/u/1/'>Zo\u00eb&#39;s</a></div>\n"
    "</div></div></html>"_s;

const QStringList PinWithEdgeValuesRow{u"Men's Fashion"_s,
                                       u"Zo\u00eb's"_s,
                                       u"Line one's  two \"quoted\"  end"_s,
                                       u"0"_s,
                                       u"2147483648"_s,
                                       u"007"_s,
                                       u"https://www.pinterest.com/pin/1/"_s,
                                       u"https://www.pinterest.com/pin/1/"_s,
                                       u"/img/1.jpg"_s};

QString plainPin(const QString &user)
{
    return u"<div class=\"cont_l\"><div class=\"pin_detail\">"
           "<ul><li><span>Repins</span> <span>3</span></li><li><span>Likes</span> <span>2</span></li>"
           "<li><span>Comments</span> <span>1</span></li></ul>"
           "<div class=\"pn_img_h\"><img src=\"/img/3.jpg\"></div>"
           "<div class=\"pn_web_lnks\"><a href=\"http://src.example/3\">Visit</a> "
           "<a href=\"https://www.pinterest.com/pin/3/\">View</a></div>"
           "<p class=\"pn_desc\">Three</p>"
           "<div class=\"pn_categ\">Category: <a href='/c'>Art</a></div>"
           "<div class=\"brd_u_name\">Pinned by <a href='/u/3/'>"_s +
           user + u"</a></div></div></div>"_s;
}

const QStringList PlainPinRow{u"Art"_s,
                              u"Carol"_s,
                              u"Three"_s,
                              u"1"_s,
                              u"2"_s,
                              u"3"_s,
                              u"http://src.example/3"_s,
                              u"https://www.pinterest.com/pin/3/"_s,
                              u"/img/3.jpg"_s};

class CraftedPagesTest : public ::testing::Test
{
protected:
    // The run, its message, then the closing texts, as a caller does them.
    static WordedOutcome harvest(const HarvestQuery &query, const PageServer &server,
                                 RecordingListener &listener)
    {
        RunContext context;
        HarvestRun run(query, server.baseUrl(), context);
        const WordedOutcome outcome = worded(run.run(listener));
        if (!outcome.message.isEmpty())
            listener.messages.append(outcome.message);
        HarvestRun::showEnded(listener, Wording::English);
        return outcome;
    }
};

TEST_F(CraftedPagesTest, EntryLoopDeletesEachElementsLengthFromTheStartOfTheList)
{
    // 50 characters stand before the first entry, so deleting its 45 characters from
    // the start leaves the entry in place once more; the tail of each entry that is
    // left over is skipped by the next walk, the empty div counts for nothing, and
    // the last "</div>" left over is worked as an entry without a link (the base page).
    const QString list = u"<html><div class=\"hp_c_board\"><div class=\"grid\">"_s + QString(50, u'x') +
                         entry(u"/pin/1/"_s) + u"\n"_s + entry(u"/pin/2/"_s) + u"<div></div>"_s +
                         entry(u"/pin/3/"_s) +
                         u"</div></div><div class=\"pager\"><a href=\"/x\">2</a></div>"_s;
    PageServer server({{u"/popular_pins.aspx"_s, list},
                       {u"/pin/1/"_s, PinWithEdgeValues},
                       {u"/pin/2/"_s, plainPin(QString())},
                       {u"/pin/3/"_s, plainPin(u"Carol"_s)}});
    RecordingListener listener;
    EXPECT_EQ(harvest(queryFor(TableKind::PopularPins), server, listener), WordedOutcome{});

    EXPECT_EQ(server.targets(), (QStringList{u"/popular_pins.aspx?p=1&by=repins&t=0&cat="_s, u"/pin/1/"_s,
                                             u"/pin/1/"_s, u"/pin/2/"_s, u"/pin/3/"_s, u"/"_s}));
    EXPECT_EQ(listener.rows, (QList<QStringList>{PinWithEdgeValuesRow, PinWithEdgeValuesRow, PlainPinRow}));
    EXPECT_EQ(listener.positions, (QList<int>{1, 2, 3, 4, 5}));
    // The empty div shows its number before it turns out to count for nothing.
    EXPECT_EQ(listener.itemTexts,
              (QStringList{QString(), u"Pin 1 of 16"_s, u"Pin 2 of 16"_s, u"Pin 3 of 16"_s, u"Pin 4 of 16"_s,
                           u"Pin 4 of 16"_s, u"Pin 5 of 16"_s, u"Done"_s}));
}

// Hands out fixed bodies by path and logs what the run asked for, with no site behind it.
class PageTableFetcher : public RunFetcher
{
public:
    PageTableFetcher(QString baseUrl, QMap<QString, QString> bodies)
        : m_baseUrl(std::move(baseUrl)), m_bodies(std::move(bodies))
    {
    }

    QString page(const QString &url) override
    {
        const QString target = url.mid(m_baseUrl.size());
        targets.append(target);
        return m_bodies.value(target.section(u'?', 0, 0));
    }

    QStringList targets;

private:
    QString m_baseUrl;
    QMap<QString, QString> m_bodies;
};

TEST_F(CraftedPagesTest, ARunOverAGivenFetcherReadsWhatItHandsOutAsOverASite)
{
    const QString list = u"<div class=\"hp_c_board\"><div class=\"grid\">"_s + entry(u"/pin/1/"_s) +
                         entry(u"/pin/3/"_s) + u"</div></div>"_s;
    PageTableFetcher fetcher(u"http://no.site.example"_s, {{u"/popular_pins.aspx"_s, list},
                                                           {u"/pin/1/"_s, PinWithEdgeValues},
                                                           {u"/pin/3/"_s, plainPin(u"Carol"_s)}});
    RunContext context;
    HarvestRun run(queryFor(TableKind::PopularPins), u"http://no.site.example"_s, context);
    RecordingListener listener;
    EXPECT_EQ(worded(run.run(listener, fetcher)), WordedOutcome{});
    EXPECT_EQ(fetcher.targets,
              (QStringList{u"/popular_pins.aspx?p=1&by=repins&t=0&cat="_s, u"/pin/1/"_s, u"/pin/3/"_s}));
    EXPECT_EQ(listener.rows, (QList<QStringList>{PinWithEdgeValuesRow, PlainPinRow}));
}

TEST_F(CraftedPagesTest, PinListTakesTheFirstInnerDivWhereBoardsAndPinnersTakeTheWholeContainer)
{
    // The marker stands in the container's own tag: only the boards and pinners
    // lists turn its rest into a div again and so read both entries.
    const QString list = u"<div class=\"hp_c_board grid\">"_s + entry(u"/d/1/"_s) + entry(u"/d/2/"_s) +
                         u"</div><div class=\"pager\"></div>"_s;
    struct Case
    {
        TableKind kind;
        QString listPath;
        QStringList details;
    };
    for (const Case &c :
         {Case{TableKind::PopularPins, u"/popular_pins.aspx"_s, {}},
          Case{TableKind::PopularBoards, u"/popular_boards.aspx"_s, {u"/d/1/"_s, u"/d/2/"_s}},
          Case{TableKind::TopPinners, u"/popular_pinners.aspx"_s, {u"/d/1/"_s, u"/d/2/"_s}}}) {
        PageServer server({{c.listPath, list}});
        RecordingListener listener;
        harvest(queryFor(c.kind), server, listener);
        EXPECT_EQ(server.targets().mid(1), c.details) << c.listPath.toStdString();
    }
}

TEST_F(CraftedPagesTest, PinnerCountsAndTextsFollowTheirOwnCleaning)
{
    const QString list = u"<div class=\"hp_c_board grid\">"_s + entry(u"/pinner/1/"_s) + u"</div>"_s;
    // The location replaces "&#39;" before it loses its line breaks, the biography after.
    const QString detail =
        u"<div class=\"cont_l\"><div class=\"usr_detail\">\n"
        "<ul><li><span>Followers</span> <span>2,147,483,647</span></li>"
        "<li><span>Following</span> <span>-12</span></li><li><span>Boards</span> <span>0042</span></li>"
        "<li><span>Likes</span> <span>9,223,372,036,854,775,808</span></li><li><span>Pins</span> "
        "<span>9,999,999,999</span></li></ul>\n"
        "<h1 class=\"u_name\"> Ann&#39;s &amp; Co </h1>\n"
        "<p class=\"u_loc\">Bath | &#34;UK&#34; &#3\n9; &lt;3</p>\n"
        "<p class=\"u_about\">Bio &#3\n9; | &#34;x&#34; &lt;3 end</p>\n"
        "<p><a class=\"u_link\" href=\" https://www.pinterest.com/ann/ \">Profile</a></p>\n"
        "<div class=\"u_pic\"><img src=\"/img/u.jpg\"></div>\n</div></div>"_s;
    PageServer server({{u"/popular_pinners.aspx"_s, list}, {u"/pinner/1/"_s, detail}});
    RecordingListener listener;
    harvest(queryFor(TableKind::TopPinners), server, listener);

    const QStringList row{u"Ann's &amp; Co"_s,
                          u"Bath | &#34;UK&#34; &#39; &lt;3"_s,
                          u"Bio '   \"x\"  end"_s,
                          u"2147483647"_s,
                          u"12"_s,
                          u"0042"_s,
                          u"0"_s,
                          u"9999999999"_s,
                          u"https://www.pinterest.com/ann/"_s,
                          u"/img/u.jpg"_s};
    EXPECT_EQ(listener.rows, QList<QStringList>{row});
    EXPECT_EQ(listener.itemTexts, (QStringList{QString(), u"Pinner 1 of 16"_s, u"Done"_s}));
}

TEST_F(CraftedPagesTest, SearchPageSayingNoResultsInAnyCaseEndsTheRunBeforeItsEntries)
{
    const QString list = u"<div class=\"hp_c_board\"><div class=\"grid\">"_s + entry(u"/pin/1/"_s) +
                         u"</div></div><p>NO RESULTS Were Found</p>"_s;
    PageServer server({{u"/search.aspx"_s, list}, {u"/pin/1/"_s, plainPin(u"Carol"_s)}});
    RecordingListener listener;
    EXPECT_EQ(harvest(queryFor(TableKind::KeywordSearch, u"cake"_s), server, listener),
              (WordedOutcome{RunEnd::NoResults, u"No results were found"_s}));

    EXPECT_EQ(server.targets(), QStringList{u"/search.aspx?q=cake&p=1&by=repins&t=0"_s});
    EXPECT_EQ(listener.messages, QStringList{u"No results were found"_s});
    EXPECT_TRUE(listener.rows.isEmpty());
    EXPECT_EQ(listener.itemTexts, (QStringList{QString(), u"Done"_s}));
}

} // namespace
