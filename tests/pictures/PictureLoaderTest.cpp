// The loader on its workers against the demonstration site: thumbnails come back to the owning
// thread, politely (4 at once to a host, starts spaced by the delay), and only the pictures wished
// for last are fetched.
#include "PictureLoader.h"
#include "DemoSite.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Each test has a site and an empty cache folder of its own, so the request log shows exactly what
// its loaders fetched.
class PictureLoaderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(site.start());
        ASSERT_TRUE(dir.isValid());
    }

    PictureSettings settings(int delayMs = 0) const
    {
        // The cache bound of 500 MiB is far above what these tests store, so nothing is removed
        // from it while they run.
        return PictureSettings{dir.path(), qint64(500) << 20, ProxySetting::direct(), delayMs};
    }

    // Makes wishes for count pins in rising order of their numbers, starting at first.
    QList<PictureWish> pins(int first, int count) const
    {
        QList<PictureWish> wishes;
        for (int id = first; id < first + count; ++id)
            wishes.append(PictureWish{site.baseUrl() + u"/img/pin/%1.jpg"_s.arg(id), 48});
        return wishes;
    }

    static bool waitIdle(PictureLoader &loader)
    {
        // Waits with the event loop running, since the workers' results reach this thread through
        // it; gives up after 20 s.
        return QTest::qWaitFor([&loader] { return loader.isIdle(); }, 20000);
    }

    QStringList pictureTargets() const
    {
        // The site's log may hold other targets, so it is narrowed to pictures.
        QStringList targets;
        for (const QString &target : site.requestLog()) {
            if (target.startsWith(u"/img/"_s))
                targets.append(target);
        }
        return targets;
    }

    DemoSite site;
    QTemporaryDir dir;
};

TEST_F(PictureLoaderTest, HandsTheThumbnailsToTheOwningThreadAndKeepsThemInMemory)
{
    PictureLoader loader(settings());
    QSignalSpy loaded(&loader, &PictureLoader::pictureLoaded);
    // The ftp address is refused, but it is still answered with a signal and an entry of its own,
    // which makes seven.
    loader.wish(pins(1, 6) + QList<PictureWish>{{u"ftp://127.0.0.1/x.jpg"_s, 48}});
    ASSERT_TRUE(waitIdle(loader));
    EXPECT_EQ(loaded.size(), 7);
    for (const PictureWish &wish : pins(1, 6)) {
        const LoadedPicture *picture = loader.loaded(wish.url, 48);
        ASSERT_NE(picture, nullptr);
        ASSERT_TRUE(picture->thumbnail);
        EXPECT_EQ(picture->thumbnail->image.height(), 48);
    }
    const LoadedPicture *refused = loader.loaded(u"ftp://127.0.0.1/x.jpg"_s, 48);
    ASSERT_NE(refused, nullptr);
    EXPECT_EQ(refused->thumbnail.error().reason, u"it is no http(s) address"_s);
    // Loaded once, a picture is never asked for again.
    const int requests = int(pictureTargets().size());
    // Neither a request nor a signal follows: the counts stay at those of the first round.
    loader.wish(pins(1, 6));
    ASSERT_TRUE(waitIdle(loader));
    EXPECT_EQ(pictureTargets().size(), requests);
    EXPECT_EQ(loaded.size(), 7);
}

TEST_F(PictureLoaderTest, AskAtMostFourAtOnceAndSpaceTheirStartsByTheDelay)
{
    // The latency keeps requests open long enough to overlap; with instant answers four might
    // never be in flight together.
    site.setLatency(100);
    {
        PictureLoader loader(settings());
        loader.wish(pins(1, 12));
        ASSERT_TRUE(waitIdle(loader));
    }
    // Exactly four: more would be impolite, and fewer would mean the workers do not run side by
    // side.
    EXPECT_EQ(site.mostRequestsInFlight(), 4);
    site.setLatency(0);
    // The first round's requests must go from the log, or the count of four below would include
    // them.
    site.clearRequestLog();
    PictureLoader spaced(settings(150));
    spaced.wish(pins(20, 4));
    ASSERT_TRUE(waitIdle(spaced));
    const QList<DemoRequest> requests = site.requests();
    ASSERT_EQ(requests.size(), 4);
    // The delay is 150 ms; 10 ms less is accepted because the times are taken where the requests
    // arrive, not where they start.
    for (qsizetype i = 1; i < requests.size(); ++i)
        EXPECT_GE(requests[i].receivedMs - requests[i - 1].receivedMs, 140);
}

TEST_F(PictureLoaderTest, PicturesNoLongerWishedForBeforeTheirTurnAreNeverFetched)
{
    site.setLatency(200);
    PictureLoader loader(settings());
    // Nothing runs the event loop between the two wishes, and the slow site keeps the first
    // requests open meanwhile.
    loader.wish(pins(1, 200));
    // Scrolled on at once: the first wishes' workers have taken at most four.
    loader.wish(pins(1000, 8));
    ASSERT_TRUE(waitIdle(loader));
    const QStringList targets = pictureTargets();
    int early = 0;
    // Takes the number out of the target: "/img/pin/1003.jpg" gives "1003.jpg", then 1003. Below
    // 1000 it belongs to the first wish.
    for (const QString &target : targets)
        early += target.section(u'/', 3).section(u'.', 0, 0).toInt() < 1000 ? 1 : 0;
    // An upper bound, since how many workers had begun by the second wish depends on timing. The
    // eight pins of the second wish must be there in any case.
    EXPECT_LE(early, PictureLoader::Workers);
    EXPECT_EQ(targets.size() - early, 8);
}

} // namespace
