#include "PageFetcher.h"
#include "LocalHttpServer.h"
#include "RunContext.h"
#include "WordedOutcome.h"

#include <gtest/gtest.h>

#include <QTemporaryFile>

#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

const std::string PrimaryAgent = "Mozilla/5.0 (Windows NT 6.1; WOW64) AppleWebKit/535.2 (KHTML, like Gecko) "
                                 "Chrome/15.0.874.121 Safari/535.2";
const std::string FallbackAgent = "SoftApp";
const QString ConnectionError =
    u"There was an error connecting to the internet. Please check your connection and try again."_s;
const QString AbortedMessage = u"The process has been aborted."_s;
constexpr size_t MaxBodyBytes = 64 * 1024 * 1024;

// windowBits 16 + 15: a gzip member; 15: the zlib stream that HTTP's "deflate" means.
std::string compressed(const std::string &data, int windowBits)
{
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, windowBits, 9, Z_DEFAULT_STRATEGY);
    std::string out(deflateBound(&stream, uLong(data.size())), '\0');
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.data()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

// The bytes exactly as given: the server compresses a body given whole when the request allows it.
void sendAsIs(httplib::Response &res, const std::string &coding, std::string bytes)
{
    auto body = std::make_shared<std::string>(std::move(bytes));
    if (!coding.empty())
        res.set_header("Content-Encoding", coding);
    res.set_content_provider(body->size(), "text/html",
                             [body](size_t offset, size_t length, httplib::DataSink &sink) {
                                 return sink.write(body->data() + offset, length);
                             });
}

int statusOf(const httplib::Request &req)
{
    return req.has_param("status") ? std::stoi(req.get_param_value("status")) : 200;
}

struct CharsetCase
{
    const char *name;
    std::string contentType;
    std::string body;
    int status;
    QString expected;
};

std::string repeatedBytes(const std::string &text, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

const std::vector<CharsetCase> &charsetCases()
{
    static const std::vector<CharsetCase> cases = {
        {"charset in the header", "text/html; charset=windows-1252", "caf\xE9 \x80", 200, u"café €"_s},
        {"header before meta", "text/html; charset=utf-8", "<meta charset=\"windows-1252\">caf\xC3\xA9", 200,
         u"<meta charset=\"windows-1252\">café"_s},
        {"charset in a meta tag", "text/html",
         "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=ISO-8859-1\">\x93q\x94", 200,
         u"<meta http-equiv=\"Content-Type\" content=\"text/html; charset=ISO-8859-1\">“q”"_s},
        {"two-byte charset in the header", "text/plain; charset=utf-16le", std::string("h\0i\0", 4), 200,
         u"hi"_s},
        {"undeclared valid UTF-8", "text/html", "caf\xC3\xA9 \xE2\x9C\x93", 200, u"café ✓"_s},
        {"undeclared invalid UTF-8", "text/html", "caf\xE9 \x93q\x94", 200, u"café “q”"_s},
        // Read by the fallback, whose characters would straddle its chunks.
        {"fallback decodes the whole body", "text/html",
         repeatedBytes("\xC3\xA9\xE6\x97\xA5\xF0\x9F\x98\x80", 3000), 404, u"é日😀"_s.repeated(3000)},
    };
    return cases;
}

class PageFetcherTest : public ::testing::Test
{
protected:
    // The local servers must be reached directly even where a proxy is configured.
    static void SetUpTestSuite()
    {
        qputenv("no_proxy", "127.0.0.1");
        qputenv("NO_PROXY", "127.0.0.1");
    }
    void SetUp() override { addRoutes(); }

    // A fetch as a run makes it: the failures it reports are collected in order.
    QString fetch(const QString &address)
    {
        FetchResult result = MyGetContents(address, m_run);
        if (result.failure)
            m_failures.append(worded(*result.failure));
        return result.text;
    }
    QStringList failureMessages() const
    {
        QStringList messages;
        for (const WordedOutcome &failure : m_failures)
            messages.append(failure.message);
        return messages;
    }

    QString url(const QString &pathAndQuery) const { return m_server.url(pathAndQuery); }
    QString refusedUrl() const { return u"http://127.0.0.1:"_s + QString::number(closedPort()) + u"/page"_s; }

    std::vector<std::string> agents(int primary, int fallback) const
    {
        std::vector<std::string> out(size_t(primary), PrimaryAgent);
        out.insert(out.end(), size_t(fallback), FallbackAgent);
        return out;
    }

    LocalHttpServer m_server;
    RunContext m_run;
    QList<WordedOutcome> m_failures;
    // What the server wrote of a body that announces a gibibyte.
    std::atomic<qint64> m_hugeBytesSent = 0;

private:
    void addRoutes();
};

void PageFetcherTest::addRoutes()
{
    httplib::Server &routes = m_server.routes();
    routes.Get("/page", [](const httplib::Request &req, httplib::Response &res) {
        res.status = statusOf(req);
        res.set_content("<html>the page</html>", "text/html");
    });
    routes.Get("/headers", [](const httplib::Request &req, httplib::Response &res) {
        res.status = statusOf(req);
        res.set_content("agent=" + req.get_header_value("User-Agent") + ";version=" + req.version +
                            ";cache-control=" + req.get_header_value("Cache-Control") +
                            ";pragma=" + req.get_header_value("Pragma"),
                        "text/plain");
    });
    routes.Get(R"(/redirect/(\d+))", [](const httplib::Request &req, httplib::Response &res) {
        const int left = std::stoi(req.matches[1]);
        if (left == 0)
            res.set_content("arrived", "text/plain");
        else
            res.set_redirect("/redirect/" + std::to_string(left - 1));
    });
    routes.Get("/cookie/set", [](const httplib::Request &, httplib::Response &res) {
        res.set_header("Set-Cookie", "session=42; Path=/");
        res.set_redirect("/cookie/show");
    });
    routes.Get("/cookie/show", [](const httplib::Request &req, httplib::Response &res) {
        res.set_content("cookie=" + req.get_header_value("Cookie"), "text/plain");
    });
    routes.Get("/zero", [](const httplib::Request &req, httplib::Response &res) {
        res.status = statusOf(req);
        res.set_content(std::string("abc\0def", 7) + std::string(5000, 'x') + std::string("\0end", 4),
                        "text/plain");
    });
    routes.Get("/stall", [this](const httplib::Request &req, httplib::Response &res) {
        if (req.get_header_value("User-Agent") == FallbackAgent) {
            res.set_content("fallback answered", "text/plain");
            return;
        }
        res.set_chunked_content_provider("text/html", [this](size_t, httplib::DataSink &sink) {
            sink.write("partial", 7);
            m_server.holdUntilShutdown();
            return false;
        });
    });
    routes.Get("/large", [](const httplib::Request &, httplib::Response &res) {
        res.set_content_provider(MaxBodyBytes + 1, "text/plain",
                                 [](size_t, size_t length, httplib::DataSink &sink) {
                                     static const std::string block(64 * 1024, 'x');
                                     return sink.write(block.data(), std::min(length, block.size()));
                                 });
    });
    routes.Get("/announced-huge", [this](const httplib::Request &, httplib::Response &res) {
        res.set_content_provider(size_t(1) << 30, "text/plain",
                                 [this](size_t, size_t length, httplib::DataSink &sink) {
                                     static const std::string block(64 * 1024, 'x');
                                     const size_t bytes = std::min(length, block.size());
                                     m_hugeBytesSent += qint64(bytes);
                                     return sink.write(block.data(), bytes);
                                 });
    });
    routes.Get("/encoded", [](const httplib::Request &req, httplib::Response &res) {
        // Plain bytes that would read as a page, labelled with a coding.
        sendAsIs(res, req.get_param_value("coding"), "<html>the page</html>");
    });
    routes.Get("/compressed", [](const httplib::Request &req, httplib::Response &res) {
        const std::string page =
            "<html>" + std::string(std::stoul(req.get_param_value("spaces")), ' ') + "</html>";
        const std::string coding = req.get_param_value("coding");
        sendAsIs(res, coding, compressed(page, coding == "gzip" ? 16 + 15 : 15));
    });
    routes.Get("/accept-encoding", [](const httplib::Request &req, httplib::Response &res) {
        res.status = statusOf(req);
        res.set_content(req.get_header_value("Accept-Encoding"), "text/plain");
    });
    routes.Get("/query", [](const httplib::Request &req, httplib::Response &res) {
        res.set_content(req.target, "text/plain");
    });
    routes.Get(R"(/charset/(\d+))", [](const httplib::Request &req, httplib::Response &res) {
        const CharsetCase &c = charsetCases().at(std::stoul(req.matches[1]));
        res.status = c.status;
        res.set_content(c.body, c.contentType.c_str());
    });
    routes.Get("/to-file", [](const httplib::Request &req, httplib::Response &res) {
        res.set_redirect("file://" + req.get_param_value("path"));
    });
}

} // namespace

TEST_F(PageFetcherTest, PrimaryTierReadsThePageSilently)
{
    EXPECT_EQ(fetch(url(u"/page"_s)), u"<html>the page</html>"_s);
    EXPECT_EQ(m_server.userAgents(), agents(1, 0));
    EXPECT_TRUE(m_failures.isEmpty());
}

TEST_F(PageFetcherTest, EachTierIdentifiesItself)
{
    // An error status fails the primary tier, so the fallback answers the second request.
    EXPECT_EQ(fetch(url(u"/headers"_s)),
              QString::fromStdString("agent=" + PrimaryAgent + ";version=HTTP/1.1;cache-control=;pragma="));
    EXPECT_EQ(fetch(url(u"/headers?status=500"_s)),
              u"agent=SoftApp;version=HTTP/1.1;cache-control=no-cache;pragma=no-cache"_s);
}

TEST_F(PageFetcherTest, ErrorStatusIsReadThroughTheFallbackWithoutMessage)
{
    EXPECT_EQ(fetch(url(u"/page?status=404"_s)), u"<html>the page</html>"_s);
    EXPECT_EQ(m_server.userAgents(), agents(1, 1));
    EXPECT_TRUE(m_failures.isEmpty());
}

TEST_F(PageFetcherTest, RefusedHostReportsOneConnectionFailure)
{
    EXPECT_EQ(fetch(refusedUrl()), QString());
    EXPECT_EQ(m_failures, (QList<WordedOutcome>{{RunEnd::ConnectionFailed, ConnectionError}}));
}

TEST_F(PageFetcherTest, CancelledRunStopsOnlyTheFallback)
{
    struct Case
    {
        QString url;
        QString expected;
        QStringList warnings;
    };
    const std::vector<Case> cases = {
        {url(u"/page"_s), u"<html>the page</html>"_s, {}},
        // The fallback opens the page but reads nothing.
        {url(u"/page?status=404"_s), QString(), {}},
        {refusedUrl(), QString(), {AbortedMessage}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.url.toStdString());
        const qsizetype shown = m_failures.size();
        m_run.requestCancel();
        EXPECT_EQ(fetch(c.url), c.expected);
        EXPECT_EQ(failureMessages().mid(shown), c.warnings);
        for (const WordedOutcome &failure : m_failures.mid(shown))
            EXPECT_EQ(failure.end, RunEnd::Cancelled);
    }
}

TEST_F(PageFetcherTest, PrimaryTierFollowsTwentyRedirectsAndTheFallbackMore)
{
    EXPECT_EQ(fetch(url(u"/redirect/20"_s)), u"arrived"_s);
    EXPECT_EQ(m_server.userAgents(), agents(21, 0));

    EXPECT_EQ(fetch(url(u"/redirect/21"_s)), u"arrived"_s);
    // 21 requests for the primary tier until the 21st redirect, then the fallback's 22.
    EXPECT_EQ(m_server.userAgents(), agents(42, 22));
    EXPECT_TRUE(m_failures.isEmpty());
}

TEST_F(PageFetcherTest, CookieOfARedirectReachesItsTargetButNotTheNextCall)
{
    EXPECT_EQ(fetch(url(u"/cookie/set"_s)), u"cookie=session=42"_s);
    EXPECT_EQ(fetch(url(u"/cookie/show"_s)), u"cookie="_s);
}

TEST_F(PageFetcherTest, ZeroByteIsDroppedAloneByBothTiers)
{
    const QString expected = u"abcdef"_s + QString(5000, u'x') + u"end"_s;
    EXPECT_EQ(fetch(url(u"/zero"_s)), expected);
    EXPECT_EQ(fetch(url(u"/zero?status=404"_s)), expected);
    EXPECT_EQ(m_server.userAgents(), agents(2, 1));
}

TEST_F(PageFetcherTest, StalledPrimaryReadGivesUpAndTheFallbackIsTried)
{
    EXPECT_EQ(fetch(url(u"/stall"_s)), u"fallback answered"_s);
    EXPECT_EQ(m_server.userAgents(), agents(1, 1));
    EXPECT_TRUE(m_failures.isEmpty());
}

TEST_F(PageFetcherTest, BodyOverSixtyFourMebibytesFailsBothTiersSilently)
{
    EXPECT_EQ(fetch(url(u"/large"_s)), QString());
    EXPECT_EQ(m_server.userAgents(), agents(1, 1));
    EXPECT_TRUE(m_failures.isEmpty());
}

TEST_F(PageFetcherTest, BodyThatAnnouncesMoreThanSixtyFourMebibytesIsRefusedBeforeItIsRead)
{
    EXPECT_EQ(fetch(url(u"/announced-huge"_s)), QString());
    EXPECT_EQ(m_server.userAgents(), agents(1, 1));
    EXPECT_TRUE(m_failures.isEmpty());
    // What the sockets took before the connections closed, not 64 MiB a tier.
    EXPECT_LT(m_hugeBytesSent, qint64(MaxBodyBytes / 2));
}

TEST_F(PageFetcherTest, BothTiersAskForEveryCodingLibcurlDecodes)
{
    EXPECT_EQ(fetch(url(u"/accept-encoding"_s)), u"deflate, gzip, br, zstd"_s);
    EXPECT_EQ(fetch(url(u"/accept-encoding?status=500"_s)), u"deflate, gzip, br, zstd"_s);
}

TEST_F(PageFetcherTest, CompressedBodyIsReadDecoded)
{
    const QString page = u"<html>"_s + QString(100000, u' ') + u"</html>"_s;
    EXPECT_EQ(fetch(url(u"/compressed?coding=gzip&spaces=100000"_s)), page);
    EXPECT_EQ(fetch(url(u"/compressed?coding=deflate&spaces=100000"_s)), page);
    EXPECT_EQ(m_server.userAgents(), agents(2, 0));
    EXPECT_TRUE(m_failures.isEmpty());
}

TEST_F(PageFetcherTest, CompressedBodyDecodingPastSixtyFourMebibytesFailsBothTiersSilently)
{
    // 64 MiB of spaces between the tags: the decoded page is 13 bytes over the limit.
    EXPECT_EQ(fetch(url(u"/compressed?coding=gzip&spaces="_s + QString::number(MaxBodyBytes))), QString());
    EXPECT_EQ(m_server.userAgents(), agents(1, 1));
    EXPECT_TRUE(m_failures.isEmpty());
}

TEST_F(PageFetcherTest, BodyThatDoesNotDecodeReadsAsEmptyWithoutMessage)
{
    // Plain bytes labelled gzip, and a coding libcurl does not know.
    EXPECT_EQ(fetch(url(u"/encoded?coding=gzip"_s)), QString());
    EXPECT_EQ(fetch(url(u"/encoded?coding=compress"_s)), QString());
    EXPECT_EQ(fetch(url(u"/encoded?coding=identity"_s)), u"<html>the page</html>"_s);
    std::vector<std::string> expected = agents(1, 1);
    expected.insert(expected.end(), {PrimaryAgent, FallbackAgent, PrimaryAgent});
    EXPECT_EQ(m_server.userAgents(), expected);
    EXPECT_TRUE(m_failures.isEmpty());
}

TEST_F(PageFetcherTest, BodyIsDecodedByItsDeclaredCharsetElseUtf8ElseWindows1252)
{
    for (size_t i = 0; i < charsetCases().size(); ++i) {
        SCOPED_TRACE(charsetCases()[i].name);
        EXPECT_EQ(fetch(url(u"/charset/"_s + QString::number(i))), charsetCases()[i].expected);
    }
}

TEST_F(PageFetcherTest, UnencodedSpacesAreEncodedAndPercentEscapesKept)
{
    EXPECT_EQ(fetch(url(u"/query?p=1&cat=Food %26 Drink "_s)), u"/query?p=1&cat=Food%20%26%20Drink%20"_s);
}

TEST_F(PageFetcherTest, RedirectsLeadOnlyToHttp)
{
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    file.write("text from the disk");
    file.close();
    const QString fetched = fetch(url(u"/to-file?path="_s + file.fileName()));
    EXPECT_FALSE(fetched.contains(u"disk"_s));
    EXPECT_EQ(m_server.userAgents(), agents(1, 1));
}
