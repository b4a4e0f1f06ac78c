// The disk cache between the demonstration site and the thumbnails: a second start fetches
// nothing, a stale picture is revalidated (304 keeps it, a failed revalidation still uses it), the
// bound removes the least recently used first, and a damaged file is fetched again.
#include "PictureCache.h"
#include "DemoSite.h"
#include "FetchSession.h"
#include "PictureSource.h"
#include "ProblemText.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QDateTime Start = QDateTime(QDate(2026, 12, 1), QTime(9, 0), QTimeZone::utc());

class PictureCacheTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(site.start());
        ASSERT_TRUE(dir.isValid());
    }

    QString url(const QString &path) const { return site.baseUrl() + path; }

    // One program's start at a time: a cache of its own over the shared folder.
    Result<std::pair<ObtainedPicture, Thumbnail>> obtain(const QString &path, const QDateTime &at,
                                                         qint64 bound = qint64(500) << 20)
    {
        PictureCache cache(dir.path(), bound, [at] { return at; });
        FetchSession session(4, std::chrono::milliseconds(0), ProxySetting::direct());
        PictureSource source(cache, session);
        return source.obtainThumbnail(url(path), 48, [] { return false; });
    }

    int pictureRequests() const
    {
        int count = 0;
        for (const QString &target : site.requestLog())
            count += target.startsWith(u"/img/"_s) ? 1 : 0;
        return count;
    }

    QStringList files() const { return QDir(dir.path()).entryList(QDir::Files, QDir::Name); }

    DemoSite site;
    QTemporaryDir dir;
};

TEST_F(PictureCacheTest, ASecondStartFetchesNothing)
{
    const QStringList paths{u"/img/pin/1.jpg"_s, u"/img/board/2.png"_s, u"/img/pinner/3.webp"_s,
                            u"/img/pin/7.svg"_s};
    for (const QString &path : paths) {
        const auto first = obtain(path, Start);
        ASSERT_TRUE(first) << problemText(first.error()).toStdString();
        EXPECT_EQ(first->first.origin, PictureOrigin::Site);
    }
    EXPECT_EQ(pictureRequests(), 4);
    EXPECT_EQ(files().size(), 4);
    for (const QString &path : paths) {
        const auto again = obtain(path, Start.addSecs(3600));
        ASSERT_TRUE(again);
        EXPECT_EQ(again->first.origin, PictureOrigin::Cache);
        EXPECT_EQ(again->second.image.height(), 48);
    }
    EXPECT_EQ(pictureRequests(), 4);
}

TEST_F(PictureCacheTest, AStalePictureIsRevalidatedAndA304KeepsIt)
{
    ASSERT_TRUE(obtain(u"/img/pin/1.jpg"_s, Start));
    const QStringList kept = files();
    // The site's max-age is a day: two days later the copy is asked after, and a 304 keeps it.
    const auto later = obtain(u"/img/pin/1.jpg"_s, Start.addDays(2));
    ASSERT_TRUE(later);
    EXPECT_EQ(later->first.origin, PictureOrigin::Cache);
    EXPECT_EQ(pictureRequests(), 2);
    // Revalidated, it is fresh for another day from then.
    ASSERT_TRUE(obtain(u"/img/pin/1.jpg"_s, Start.addDays(2).addSecs(3600)));
    EXPECT_EQ(pictureRequests(), 2);
    EXPECT_EQ(files(), kept);
}

TEST_F(PictureCacheTest, AFailedRevalidationStillUsesTheCachedPicture)
{
    ASSERT_TRUE(obtain(u"/img/board/2.png"_s, Start));
    site.stop();
    const auto later = obtain(u"/img/board/2.png"_s, Start.addDays(3));
    ASSERT_TRUE(later) << problemText(later.error()).toStdString();
    EXPECT_EQ(later->first.origin, PictureOrigin::Cache);
    // Never kept, a picture of a site away is none.
    const auto never = obtain(u"/img/board/4.png"_s, Start.addDays(3));
    ASSERT_FALSE(never);
    EXPECT_EQ(never.error().reason, u"the site cannot be reached"_s);
}

TEST_F(PictureCacheTest, TheBoundRemovesTheLeastRecentlyUsedFirst)
{
    const QStringList paths{u"/img/pin/1.jpg"_s, u"/img/pin/2.jpg"_s, u"/img/pin/3.jpg"_s};
    qint64 allThree = 0;
    {
        QTemporaryDir scratch;
        PictureCache cache(scratch.path(), qint64(1) << 30);
        FetchSession session(4, std::chrono::milliseconds(0), ProxySetting::direct());
        PictureSource source(cache, session);
        for (const QString &path : paths)
            ASSERT_TRUE(source.obtain(url(path), [] { return false; }));
        for (const QFileInfo &file : QDir(scratch.path()).entryInfoList(QDir::Files))
            allThree += file.size();
    }
    const qint64 bound = allThree - 1;
    ASSERT_TRUE(obtain(paths[0], Start, bound));
    ASSERT_TRUE(obtain(paths[1], Start.addSecs(60), bound));
    // Pin 1 is used again, so pin 2 is now the least recently used.
    ASSERT_TRUE(obtain(paths[0], Start.addSecs(120), bound));
    ASSERT_TRUE(obtain(paths[2], Start.addSecs(180), bound));
    EXPECT_EQ(files().size(), 2);
    // Pin 1 and pin 3 remain: fetched from the cache, they cost no request.
    const int requests = pictureRequests();
    for (const QString &path : {paths[0], paths[2]})
        EXPECT_EQ(obtain(path, Start.addSecs(240), bound)->first.origin, PictureOrigin::Cache);
    EXPECT_EQ(pictureRequests(), requests);
    EXPECT_EQ(obtain(paths[1], Start.addSecs(300), bound)->first.origin, PictureOrigin::Site);
}

TEST_F(PictureCacheTest, ADamagedCacheFileIsFetchedAgain)
{
    for (const auto &damage :
         {std::function<void(QByteArray &)>([](QByteArray &file) { file.chop(10); }),
          std::function<void(QByteArray &)>([](QByteArray &file) { file[file.size() - 20] ^= 0x55; }),
          std::function<void(QByteArray &)>([](QByteArray &file) { file = "garbage"; })}) {
        site.clearRequestLog();
        for (const QString &name : files())
            QFile::remove(dir.filePath(name));
        ASSERT_TRUE(obtain(u"/img/pin/1.jpg"_s, Start));
        QFile file(dir.filePath(files().value(0)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QByteArray bytes = file.readAll();
        file.close();
        damage(bytes);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();

        const auto again = obtain(u"/img/pin/1.jpg"_s, Start.addSecs(60));
        ASSERT_TRUE(again);
        EXPECT_EQ(again->first.origin, PictureOrigin::Site);
        EXPECT_EQ(pictureRequests(), 2);
        // Stored whole again, it serves the next start.
        EXPECT_EQ(obtain(u"/img/pin/1.jpg"_s, Start.addSecs(120))->first.origin, PictureOrigin::Cache);
    }
}

} // namespace
