// The hostile site's picture faults, loaded as the window loads its thumbnails: each ends in a
// placeholder with its reason, within its time-outs plus 10 s, without a request to another host,
// and (in the normal build) with the process's peak memory under 1 GiB.
#include "HostilePages.h"
#include "HostileServer.h"
#include "PictureBytes.h"
#include "PictureLoader.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

// One constant is both the length of the two oversized bodies and the memory ceiling, so a loader
// that held such a body whole would reach the ceiling by that alone.
constexpr qint64 GiB = qint64(1) << 30;

// Built afresh for each case. The folder holds both the decoy picture and, under "pictures", the
// loader's cache, and otherHost is there to show that nobody asks it for anything.
struct Sites
{
    HostileServer site;
    HostileServer otherHost;
    QTemporaryDir dir;
};

struct PictureFault
{
    const char *name;
    // Takes the sites as an argument because their addresses and the folder exist only once the
    // test runs, long after the table is built.
    std::function<void(Sites &)> serve; // at "/p"
    QString reason;
    // The cases below leave this at 0, so they have the 10 s of grace and nothing more.
    int timeoutSeconds = 0;
};

// GoogleTest finds this by the argument's type and prints the name instead of the struct's raw
// bytes.
void PrintTo(const PictureFault &fault, std::ostream *out)
{
    *out << fault.name;
}

const PictureFault PictureFaults[] = {
    {"APngClaiming100000x100000",
     [](Sites &s) { s.site.page(u"/p"_s, PictureBytes::pngClaiming(100000, 100000), "image/png"); },
     u"the picture claims 100000 × 100000 pixels, more than 40 million"_s},
    {"ACutJpeg",
     [](Sites &s) {
         // Only the end is missing: the beginning still identifies a JPEG, so the reason is the
         // cut and not an unknown format.
         s.site.page(u"/p"_s, PictureBytes::demo(u"/img/pin/1.jpg"_s).chopped(700), "image/jpeg");
     },
     u"the JPEG picture is cut short"_s},
    {"ABodyThatIsNotWhatItsContentTypeSays",
     [](Sites &s) { s.site.page(u"/p"_s, QByteArray("<html><body>Moved</body></html>"), "image/jpeg"); },
     u"the site sent no JPEG, PNG, GIF, WebP or SVG picture"_s},
    {"ABodyOf1GiB", [](Sites &s) { s.site.endlessBody(u"/p"_s, GiB); }, u"it is larger than 10 MiB"_s},
    {"ABodyOf1GiBOfUnannouncedLength",
     [](Sites &s) { s.site.endlessChunkedBody(u"/p"_s, GiB, "image/jpeg"); }, u"it is larger than 10 MiB"_s},
    {"ARedirectToAFile",
     [](Sites &s) { s.site.redirectTo(u"/p"_s, u"file://"_s + s.dir.filePath(u"picture.jpg"_s)); },
     u"the site redirects it outside http(s)"_s},
    {"AnSvgWithExternalReferencesAndEntityExpansion",
     [](Sites &s) {
         s.site.page(u"/p"_s,
                     PictureBytes::svgWithEntitiesAndExternalReferences(s.dir.filePath(u"picture.jpg"_s),
                                                                        s.otherHost.baseUrl()),
                     "image/svg+xml");
     },
     u"the picture is an SVG that declares entities"_s},
};

class PictureFaultsTest : public ::testing::TestWithParam<PictureFault>
{
};

TEST_P(PictureFaultsTest, EndsInAPlaceholderWithItsReason)
{
    // Declared before the loader, so the servers and the folder outlive it.
    Sites sites;
    ASSERT_TRUE(sites.dir.isValid());
    // A real picture where the faults point, so that reaching it would show.
    QFile file(sites.dir.filePath(u"picture.jpg"_s));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(PictureBytes::demo(u"/img/pin/1.jpg"_s));
    file.close();
    GetParam().serve(sites);

    // The cache may hold 500 MiB and there is no delay between requests, so neither the bound nor
    // politeness plays a part in the outcome.
    PictureLoader loader(
        PictureSettings{sites.dir.filePath(u"pictures"_s), qint64(500) << 20, ProxySetting::direct(), 0});
    // The spy must be connected before the wish, or a quick failure could be signalled unseen.
    QSignalSpy loaded(&loader, &PictureLoader::pictureLoaded);
    const QString url = sites.site.baseUrl() + u"/p"_s;
    const auto started = std::chrono::steady_clock::now();
    loader.wish({PictureWish{url, 48}});
    // The wait runs the event loop that delivers the signal and gives up after (0 + 10) * 1000 ms
    // for a case without a time-out.
    ASSERT_TRUE(loaded.wait((GetParam().timeoutSeconds + 10) * 1000));
    EXPECT_LT(std::chrono::steady_clock::now() - started,
              std::chrono::seconds(GetParam().timeoutSeconds + 10));

    const LoadedPicture *picture = loader.loaded(url, 48);
    ASSERT_NE(picture, nullptr);
    // A thumbnail here ends the test, since error() below needs a failed result.
    ASSERT_FALSE(picture->thumbnail);
    EXPECT_EQ(picture->thumbnail.error().what, Problem::What::NoPicture);
    EXPECT_EQ(picture->thumbnail.error().text, url);
    EXPECT_EQ(picture->thumbnail.error().reason, GetParam().reason);
    EXPECT_EQ(sites.otherHost.targets(), QStringList());
    // Nothing that cannot be had is kept on disk.
    EXPECT_TRUE(QDir(sites.dir.filePath(u"pictures"_s)).isEmpty());
#ifndef VANTOREL_SANITIZED
    // The peak belongs to the whole process, so cases that ran earlier in it count as well.
    EXPECT_LT(HostilePages::peakResidentBytes(), GiB);
#endif
}

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(EveryFault, PictureFaultsTest, ::testing::ValuesIn(PictureFaults),
                         [](const auto &param) { return std::string(param.param.name); });

} // namespace
