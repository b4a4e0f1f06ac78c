// The site's pictures: each kind in its format, named by its address's ending, with the headers a
// cache needs, and 304 for a conditional request that names the picture's ETag.
#include "DemoSite.h"

#include <httplib.h>

#include <gtest/gtest.h>

#include <string>

using namespace Qt::StringLiterals;

namespace {

struct PictureCase
{
    const char *path;
    const char *contentType;
    // The bytes the body must begin with, so that the format is checked by the content and not
    // just by the header.
    std::string firstBytes;
};

// In "\x89PNG" the escape ends before the P, which is no hex digit, so the string holds four
// bytes.
const PictureCase PictureCases[] = {
    {"/img/pin/1.jpg", "image/jpeg", "\xFF\xD8\xFF"},
    {"/img/board/2.png", "image/png", "\x89PNG"},
    {"/img/pinner/3.webp", "image/webp", "RIFF"},
    {"/img/pin/7.svg", "image/svg+xml", "<svg"},
};

// Each case runs with a site of its own, started before the body of the test.
class PicturesTest : public ::testing::TestWithParam<PictureCase>
{
protected:
    void SetUp() override { ASSERT_TRUE(site.start()); }

    DemoSite site;
};

TEST_P(PicturesTest, ComeInTheirFormatWithValidatorsAndAnswerAConditionalRequestWith304)
{
    httplib::Client client("127.0.0.1", site.port());
    const auto first = client.Get(GetParam().path);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->status, 200);
    EXPECT_EQ(first->get_header_value("Content-Type"), GetParam().contentType);
    EXPECT_EQ(first->body.substr(0, GetParam().firstBytes.size()), GetParam().firstBytes);
    EXPECT_EQ(first->get_header_value("Cache-Control"), "public, max-age=86400");
    EXPECT_FALSE(first->get_header_value("Last-Modified").empty());
    const std::string etag = first->get_header_value("ETag");
    // Without a tag the conditional request below would test nothing, so the test ends here.
    ASSERT_FALSE(etag.empty());

    const auto again = client.Get(GetParam().path, {{"If-None-Match", etag}});
    ASSERT_TRUE(again);
    EXPECT_EQ(again->status, 304);
    // A 304 carries no body; the client is to use the copy it has, and the repeated ETag says
    // which one that is.
    EXPECT_TRUE(again->body.empty());
    EXPECT_EQ(again->get_header_value("ETag"), etag);

    // The quotes are part of a tag's value in HTTP. A tag that does not match must bring the whole
    // picture again, byte for byte.
    const auto other = client.Get(GetParam().path, {{"If-None-Match", "\"another\""}});
    ASSERT_TRUE(other);
    EXPECT_EQ(other->status, 200);
    EXPECT_EQ(other->body, first->body);
}

INSTANTIATE_TEST_SUITE_P(EveryFormat, PicturesTest, ::testing::ValuesIn(PictureCases));

TEST(DemoPicturesTest, EachItemsAddressEndsInItsFormat)
{
    const DemoWorld &world = DemoWorld::instance();
    // The ending belongs to the record, so these addresses are the ones requested in PictureCases
    // above.
    EXPECT_EQ(world.pin(1)->imagePath, u"/img/pin/1.jpg"_s);
    EXPECT_EQ(world.board(2)->imagePath, u"/img/board/2.png"_s);
    EXPECT_EQ(world.pinner(3)->imagePath, u"/img/pinner/3.webp"_s);
    for (qint64 id : {7, 23})
        EXPECT_EQ(world.pin(id)->imagePath, u"/img/pin/%1.svg"_s.arg(id));
}

TEST(DemoPicturesTest, UnknownPicturesAreNotFound)
{
    DemoSite site;
    ASSERT_TRUE(site.start());
    httplib::Client client("127.0.0.1", site.port());
    // Each path breaks one part of a valid address: the id, the ending of pin 1, the kind of
    // record, and the end of the path.
    for (const char *path : {"/img/pin/x.jpg", "/img/pin/1.gif", "/img/photo/1.jpg", "/img/pin/1.jpg/"})
        EXPECT_EQ(client.Get(path)->status, 404) << path;
}

} // namespace
