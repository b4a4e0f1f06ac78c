#pragma once

#include "PictureDecoder.h"
#include "PictureSource.h"
#include "ProxySetting.h"
#include "Result.h"

#include <QCache>
#include <QImage>
#include <QObject>
#include <QSet>
#include <QString>

#include <array>
#include <memory>
#include <optional>

class FetchSession;
class PictureCache;
class Worker;

// What the front end decides about pictures and hands down.
struct PictureSettings
{
    // The disk cache: the data folder's pictures/, and its bound.
    QString cacheFolder;
    qint64 cacheBytes = qint64(500) * 1024 * 1024;
    // The harvest's proxy rule and request delay.
    ProxySetting proxy{};
    int requestDelayMs = 0;
    // The memory cache of thumbnails.
    qint64 memoryBytes = qint64(48) * 1024 * 1024;
    PictureCache::Clock clock = PictureCache::systemClock;
};

// A picture wanted at a height; keepBytes also hands back the bytes as they came.
struct PictureWish
{
    QString url;
    int height = 48;
    bool keepBytes = false;

    bool operator==(const PictureWish &) const = default;
};

// One picture as loaded: its thumbnail, or why there is none.
struct LoadedPicture
{
    PictureWish wish;
    Result<Thumbnail> thumbnail = failure(Problem::of(Problem::What::Aborted));
    PictureOrigin origin = PictureOrigin::Site;
    // With keepBytes: the picture's bytes.
    QByteArray bytes;
};

// Loads pictures off the window's thread: four workers fetch (at most 4 requests at once to a
// host, starts spaced by the request delay, through the proxy rule), decode and scale, and hand
// the thumbnails back to the thread that owns the loader, which keeps them in a bounded memory
// cache. Only the pictures wished for last are loaded: a wish list replaces the one before, so
// that pictures scrolled away before their turn are never fetched. Owned by a front end.
class PictureLoader : public QObject
{
    Q_OBJECT

public:
    static constexpr int Workers = 4;

    explicit PictureLoader(PictureSettings settings, QObject *parent = nullptr);
    // Stops the workers; what they still had is dropped.
    ~PictureLoader() override;

    // The picture loaded for the wish's address and height; nullptr while it is on its way or not
    // yet wished for.
    const LoadedPicture *loaded(const QString &url, int height) const;
    // The pictures wanted now, most wanted first; replaces the wishes before. Pictures already
    // loaded or on their way are not asked for again.
    void wish(const QList<PictureWish> &wishes);
    // Nothing waits and nothing is on its way.
    bool isIdle() const;

signals:
    // A picture was loaded (its thumbnail, or why there is none).
    void pictureLoaded(const LoadedPicture &picture);

private:
    struct Shared;

    void startIdleWorkers();
    void deliver(LoadedPicture picture);
    static QString keyOf(const QString &url, int height);

    std::shared_ptr<Shared> m_shared;
    std::array<Worker *, Workers> m_workers{};
    QCache<QString, LoadedPicture> m_memory;
    // Wished for and not yet delivered: queued or on a worker.
    QSet<QString> m_pending;
};
