// Bytes to thumbnails: every format read at the thumbnail's height, and every picture that is not
// one, or is too large, refused with its reason.
#include "PictureDecoder.h"
#include "PictureBytes.h"
#include "ProblemText.h"
#include "SafeSvg.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

// One demonstration picture, with the format and the size its thumbnail is checked against.
struct FormatCase
{
    const char *path;
    PictureFormat format;
    QSize picture; // as the site draws it
};

// The SVG's height is worked out from its number 7, from left to right: 7 * 37 is 259, 259 % 5 is
// 4, 4 * 40 is 160, so 360 in all.
const FormatCase FormatCases[] = {
    {"/img/pin/1.jpg", PictureFormat::Jpeg, {236, 280}},
    {"/img/board/2.png", PictureFormat::Png, {222, 150}},
    {"/img/pinner/3.webp", PictureFormat::Webp, {140, 140}},
    {"/img/pin/7.svg", PictureFormat::Svg, {236, 200 + 7 * 37 % 5 * 40}},
};

class FormatTest : public ::testing::TestWithParam<FormatCase>
{
};

// Runs the whole way from encoded bytes to image, so it covers recognising the format as well as
// scaling.
TEST_P(FormatTest, IsRead48PixelsHighInItsProportions)
{
    const Result<Thumbnail> thumbnail =
        decodeThumbnail(PictureBytes::demo(QString::fromLatin1(GetParam().path)), 48);
    ASSERT_TRUE(thumbnail) << problemText(thumbnail.error()).toStdString();
    EXPECT_EQ(thumbnail->format, GetParam().format);
    EXPECT_EQ(thumbnail->image.height(), 48);
    // The tolerance of one pixel leaves the rounding open: the JPEG of 236 × 280 gives 48 * 236 /
    // 280, about 40.5.
    EXPECT_NEAR(thumbnail->image.width(), 48.0 * GetParam().picture.width() / GetParam().picture.height(),
                1.0);
    // Drawn, not blank: the middle shows the item's shape.
    EXPECT_GT(qAlpha(thumbnail->image.pixel(thumbnail->image.width() / 2, 18)), 0);
}

// Without a name generator the cases are numbered from 0 in the table's order.
INSTANTIATE_TEST_SUITE_P(EveryFormat, FormatTest, ::testing::ValuesIn(FormatCases));

TEST(PictureDecoderTest, AGifGivesItsFirstFrame)
{
    const Result<Thumbnail> thumbnail = decodeThumbnail(PictureBytes::twoFrameGif(), 48);
    ASSERT_TRUE(thumbnail) << problemText(thumbnail.error()).toStdString();
    EXPECT_EQ(thumbnail->format, PictureFormat::Gif);
    // The frame is a single pixel enlarged to the thumbnail's height, so the middle has its
    // colour: red for the first frame, blue if the second had been taken.
    EXPECT_EQ(QColor(thumbnail->image.pixel(24, 24)), QColor(Qt::red));
}

TEST(PictureDecoderTest, AWidePictureIsFittedIntoFourTimesItsHeight)
{
    // At 48 high this would be 960 wide. The width is held to 4 * 48 = 192 instead, and the height
    // follows: 100 * 192 / 2000 is 9.6, rounded to 10.
    QImage wide(2000, 100, QImage::Format_RGB32);
    wide.fill(Qt::green);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(wide.save(&buffer, "PNG"));
    const Result<Thumbnail> thumbnail = decodeThumbnail(png, 48);
    ASSERT_TRUE(thumbnail);
    EXPECT_EQ(thumbnail->image.size(), QSize(192, 10));
}

// The bytes come from a function, so they are made inside the test and not while the table is
// initialised at the program's start.
struct RefusalCase
{
    const char *name;
    std::function<QByteArray()> bytes;
    QString reason;
};

void PrintTo(const RefusalCase &c, std::ostream *out)
{
    *out << c.name;
}

// The reasons are compared word for word, so a change of wording in the decoder must be repeated
// here. Two cases sit close to a limit: 40000 × 1001 is 40,040,000 pixels, just over 40 million,
// and a whole JPEG followed by 10 MiB of zeros is refused for its total size although its picture
// is intact.
const RefusalCase RefusalCases[] = {
    {"Nothing", [] { return QByteArray(); }, u"the site sent no JPEG, PNG, GIF, WebP or SVG picture"_s},
    {"AnHtmlPage", [] { return QByteArray("<!DOCTYPE html><html><body>Not found</body></html>"); },
     u"the site sent no JPEG, PNG, GIF, WebP or SVG picture"_s},
    {"ATiff", [] { return QByteArray("II*\0\x08\0\0\0", 8); },
     u"the site sent no JPEG, PNG, GIF, WebP or SVG picture"_s},
    {"ACutJpeg", [] { return PictureBytes::demo(u"/img/pin/1.jpg"_s).chopped(600); },
     u"the JPEG picture is cut short"_s},
    {"ACutPng", [] { return PictureBytes::demo(u"/img/board/2.png"_s).chopped(100); },
     u"the PNG picture is cut short"_s},
    {"ACutWebp", [] { return PictureBytes::demo(u"/img/pinner/3.webp"_s).chopped(100); },
     u"the WebP picture is cut short"_s},
    {"APngClaiming100000x100000", [] { return PictureBytes::pngClaiming(100000, 100000); },
     u"the picture claims 100000 × 100000 pixels, more than 40 million"_s},
    {"APngClaiming40000x1001", [] { return PictureBytes::pngClaiming(40000, 1001); },
     u"the picture claims 40000 × 1001 pixels, more than 40 million"_s},
    {"AJpegWhoseScanHeaderIsBroken",
     []() -> QByteArray {
         QByteArray jpeg = PictureBytes::demo(u"/img/pin/1.jpg"_s);
         // Everything before the last scan marker stays. The new scan header has a length of 2,
         // which covers just the length field, so it describes no components. The end marker is
         // put back so that the picture counts as undecodable and not as cut short, which is a
         // different reason.
         const qsizetype scan = jpeg.lastIndexOf("\xFF\xDA");
         return jpeg.left(scan) + QByteArray("\xFF\xDA\x00\x02", 4) + QByteArray(64, '\x55') + "\xFF\xD9";
     },
     u"the JPEG picture does not decode"_s},
    {"AnSvgWithEntitiesAndExternalReferences",
     [] {
         // No server listens for this test, so it checks the reason alone; whether the other host
         // is asked is checked in PictureFaultsTest.
         return PictureBytes::svgWithEntitiesAndExternalReferences(u"/etc/hostname"_s,
                                                                   u"http://127.0.0.1:9"_s);
     },
     u"the picture is an SVG that declares entities"_s},
    {"AnSvgThatDoesNotParse",
     [] { return QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\"><g></svg>"); },
     u"the picture is an SVG that does not parse"_s},
    {"AnSvgThatUsesAnUndeclaredEntity",
     [] { return QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\"><text>&ext;</text></svg>"); },
     u"the picture is an SVG that does not parse"_s},
    {"MoreThan10MiB",
     []() -> QByteArray { return PictureBytes::demo(u"/img/pin/1.jpg"_s) + QByteArray(10 << 20, '\0'); },
     u"the picture is larger than 10 MiB"_s},
};

class RefusalTest : public ::testing::TestWithParam<RefusalCase>
{
};

TEST_P(RefusalTest, GivesNoThumbnailButItsReason)
{
    // The clock also covers making the bytes. The limit matters most for the entities and the huge
    // claimed sizes, where doing the work before refusing it would take far longer.
    const auto started = std::chrono::steady_clock::now();
    const Result<Thumbnail> thumbnail = decodeThumbnail(GetParam().bytes(), 48);
    // Must end the test on failure, as error() is read next.
    ASSERT_FALSE(thumbnail);
    EXPECT_EQ(thumbnail.error().what, Problem::What::NoPicture);
    EXPECT_EQ(thumbnail.error().reason, GetParam().reason);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
}

INSTANTIATE_TEST_SUITE_P(Faults, RefusalTest, ::testing::ValuesIn(RefusalCases),
                         [](const auto &param) { return std::string(param.param.name); });

// An SVG is drawn without what lies outside it: a file it names is never read, and a <use> that
// would repeat uses is dropped, so that nesting cannot multiply the drawing.
TEST(SafeSvgTest, DrawsWithoutExternalPicturesAndWithoutRepeatedUses)
{
    // The red picture really exists, so reading it would show.
    QTemporaryDir dir;
    QImage red(10, 10, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(dir.filePath(u"red.png"_s)));
    // Both images come after the blue rectangle and cover it fully, so if either were drawn the
    // middle would be red. The file is named once as a plain path and once as a file address; the
    // single arg() fills both places.
    const QByteArray svg =
        u"<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
        u"width=\"100\" height=\"100\"><rect id=\"r\" width=\"100\" height=\"100\" fill=\"#00f\"/>"
        u"<image xlink:href=\"%1\" width=\"100\" height=\"100\"/>"
        u"<image xlink:href=\"file://%1\" width=\"100\" height=\"100\"/></svg>"_s
            .arg(dir.filePath(u"red.png"_s))
            .toUtf8();
    const Result<Thumbnail> thumbnail = decodeThumbnail(svg, 48);
    ASSERT_TRUE(thumbnail);
    EXPECT_EQ(QColor(thumbnail->image.pixel(24, 24)), QColor(Qt::blue));

    // Ten levels of ten uses each would draw the rectangle 10^10 times.
    QString nested =
        u"<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
        u"width=\"10\" height=\"10\"><defs><rect id=\"l0\" width=\"1\" height=\"1\"/>"_s;
    // Level 1 uses the rectangle l0 ten times, and each later level uses the group before it ten
    // times.
    for (int level = 1; level <= 10; ++level) {
        nested += u"<g id=\"l%1\">"_s.arg(level);
        for (int use = 0; use < 10; ++use)
            nested += u"<use xlink:href=\"#l%1\"/>"_s.arg(level - 1);
        nested += u"</g>"_s;
    }
    // The use of l10 stands for the whole expansion; the use of l0 leaves something to draw once
    // the others are dropped.
    nested += u"</defs><use xlink:href=\"#l10\"/><use xlink:href=\"#l0\"/></svg>"_s;
    const std::variant<QByteArray, QString> safe = SafeSvg::rewrite(nested.toUtf8());
    ASSERT_TRUE(std::holds_alternative<QByteArray>(safe));
    // Ten of them are inside l1 and one is at the end. The 90 in the groups l2 to l10 and the use
    // of l10 point at groups that hold uses themselves, so they go.
    EXPECT_EQ(std::get<QByteArray>(safe).count("<use"), 11); // the uses of l0 alone
    const auto started = std::chrono::steady_clock::now();
    // The decoder gets the original text, not the rewritten one, so this shows that it guards
    // itself against the nesting.
    EXPECT_TRUE(decodeThumbnail(nested.toUtf8(), 48));
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
}

} // namespace
