#pragma once

#include "PictureCache.h"
#include "PictureDecoder.h"
#include "Result.h"

#include <QByteArray>
#include <QString>

#include <functional>

class FetchSession;

// Where a picture came from.
enum class PictureOrigin
{
    // Fetched whole from the site.
    Site,
    // The copy on disk: still fresh, revalidated by a 304, or kept because its revalidation failed.
    Cache
};

struct ObtainedPicture
{
    QByteArray bytes;
    PictureOrigin origin = PictureOrigin::Site;
};

// A picture had through the disk cache: a fresh copy is used as it is, a stale one is revalidated
// with its validators, anything else is fetched (at most PictureLimits::MaxBytes, through the
// session's politeness and proxy). On a worker thread only.
class PictureSource
{
public:
    PictureSource(PictureCache &cache, FetchSession &session) : m_cache(cache), m_session(session) {}

    // The picture's bytes, or a NoPicture problem for the address. dropped: true once the picture
    // is no longer wanted; the problem is then Aborted.
    Result<ObtainedPicture> obtain(const QString &url, const std::function<bool()> &dropped);
    // The bytes and a thumbnail `height` high; a cached copy that does not decode is fetched again.
    Result<std::pair<ObtainedPicture, Thumbnail>> obtainThumbnail(const QString &url, int height,
                                                                  const std::function<bool()> &dropped);

private:
    Result<ObtainedPicture> fetch(const QString &url, const std::optional<CachedPicture> &kept,
                                  const std::function<bool()> &dropped);

    PictureCache &m_cache;
    FetchSession &m_session;
};
