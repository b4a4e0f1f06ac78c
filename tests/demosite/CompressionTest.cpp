// The demonstration site compresses a page only behind its switch, and then only for a
// client that asks; what the page says is the same either way.
#include "DemoSite.h"
#include "PageFetcher.h"
#include "RunContext.h"

#include <httplib.h>

#include <gtest/gtest.h>

#include <string>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

const char *const ListPage = "/popular_pins.aspx?p=1&by=repins&t=0&cat=";

// The Content-Encoding and the bytes on the wire of one response, undecoded.
std::pair<std::string, size_t> wireResponse(const DemoSite &site, const char *acceptEncoding)
{
    httplib::Client client("127.0.0.1", site.port());
    client.set_decompress(false);
    httplib::Headers headers;
    if (acceptEncoding)
        headers.emplace("Accept-Encoding", acceptEncoding);
    const httplib::Result result = client.Get(ListPage, headers);
    EXPECT_TRUE(result);
    if (!result)
        return {};
    return {result->get_header_value("Content-Encoding"), result->body.size()};
}

DemoSiteOptions compressingOptions()
{
    DemoSiteOptions options;
    options.compress = true;
    return options;
}

TEST(CompressionTest, SiteSendsPagesAsTheyAreWithoutItsSwitch)
{
    DemoSite site;
    ASSERT_TRUE(site.start());
    const auto [coding, bytes] = wireResponse(site, "deflate, gzip, br, zstd");
    EXPECT_EQ(coding, "");
    EXPECT_EQ(wireResponse(site, nullptr), std::make_pair(std::string(), bytes));
}

TEST(CompressionTest, SiteCompressesForAClientThatAsksWhenSwitchedOn)
{
    DemoSite site(compressingOptions());
    ASSERT_TRUE(site.start());
    const auto [plainCoding, plainBytes] = wireResponse(site, nullptr);
    EXPECT_EQ(plainCoding, "");
    const auto [brCoding, brBytes] = wireResponse(site, "deflate, gzip, br, zstd");
    EXPECT_EQ(brCoding, "br");
    const auto [gzipCoding, gzipBytes] = wireResponse(site, "gzip");
    EXPECT_EQ(gzipCoding, "gzip");
    EXPECT_LT(brBytes * 3, plainBytes);
    EXPECT_LT(gzipBytes * 3, plainBytes);
}

TEST(CompressionTest, PagesReadTheSameCompressedOrNot)
{
    DemoSite plain;
    DemoSite compressingSite(compressingOptions());
    ASSERT_TRUE(plain.start());
    ASSERT_TRUE(compressingSite.start());
    RunContext run;
    const QString page = MyGetContents(plain.baseUrl() + QString::fromLatin1(ListPage), run).text;
    EXPECT_TRUE(page.contains(u"hp_c_board"_s));
    // The site writes its own address into its links.
    EXPECT_EQ(MyGetContents(compressingSite.baseUrl() + QString::fromLatin1(ListPage), run).text,
              QString(page).replace(plain.baseUrl(), compressingSite.baseUrl()));
}

TEST(CompressionTest, BytesSentCountEachResponseAsItWentOnTheWire)
{
    for (const bool compress : {false, true}) {
        SCOPED_TRACE(compress);
        DemoSite site(compress ? compressingOptions() : DemoSiteOptions{});
        ASSERT_TRUE(site.start());
        const auto [coding, bodyBytes] = wireResponse(site, "gzip");
        EXPECT_EQ(coding, compress ? "gzip" : "");
        // A response is counted once written, maybe after the client has it; stopping waits for that.
        site.stop();
        // The body and a status line and headers of some 100 to 300 bytes.
        EXPECT_GT(site.bytesSent(), qint64(bodyBytes) + 100);
        EXPECT_LT(site.bytesSent(), qint64(bodyBytes) + 300);
    }
}

} // namespace
