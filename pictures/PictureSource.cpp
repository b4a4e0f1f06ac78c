/*
 * Gets a picture's bytes and a thumbnail of them, trying the disk cache before the site.
 * obtainThumbnail calls obtain, which answers from a fresh copy or passes a stale one on to fetch;
 * fetch asks the site and stores what the answer lets it keep. Each result carries its origin, and
 * obtainThumbnail relies on it: only bytes from the cache that do not decode lead to a second
 * fetch.
 */
#include "PictureSource.h"

#include "FetchSession.h"
#include "ResourceFetcher.h"

using namespace Qt::StringLiterals;

namespace {

using End = ResourceResponse::End;

QString reasonOf(const ResourceResponse &response)
{
    switch (response.end) {
    case End::NotWebAddress:
        return u"it is no http(s) address"_s;
    case End::NotReached:
        return u"the site cannot be reached"_s;
    case End::Stalled:
        return u"the site stopped sending it"_s;
    case End::TooLarge:
        // The shift by 20 turns bytes into whole MiB: a limit of 8388608 bytes would read as 8.
        return u"it is larger than %1 MiB"_s.arg(PictureLimits::MaxBytes >> 20);
    case End::BadRedirect:
        return u"the site redirects it outside http(s)"_s;
    case End::Refused:
        return u"the site answered %1"_s.arg(response.status);
    case End::NotModified:
        return u"the site answered 304 for a picture not kept"_s;
    // fetch returns before it asks for a reason in both cases.
    case End::Received:
    case End::Dropped:
        break;
    }
    return {};
}

Problem noPicture(const QString &url, const QString &reason)
{
    return Problem{.what = Problem::What::NoPicture, .text = url, .reason = reason};
}

} // namespace

Result<ObtainedPicture> PictureSource::obtain(const QString &url, const std::function<bool()> &dropped)
{
    std::optional<CachedPicture> kept = m_cache.find(url);
    // The bytes are moved out on the fresh path alone; a stale copy reaches fetch whole, with its
    // validators.
    if (kept && kept->isFresh(m_cache.now()))
        return ObtainedPicture{std::move(kept->bytes), PictureOrigin::Cache};
    return fetch(url, kept, dropped);
}

Result<ObtainedPicture> PictureSource::fetch(const QString &url, const std::optional<CachedPicture> &kept,
                                             const std::function<bool()> &dropped)
{
    ResourceRequest request{url, {}, {}, PictureLimits::MaxBytes};
    if (kept) {
        request.ifNoneMatch = kept->etag;
        request.ifModifiedSince = kept->lastModified;
    }
    FetchControl control;
    control.session = &m_session;
    control.dropped = dropped;
    control.proxy = m_session.proxy();
    control.fallback = false;
    ResourceResponse response = fetchResource(request, control);
    // Checked first, so that a picture no longer wanted ends as Aborted even where a kept copy
    // could stand in.
    if (response.end == End::Dropped)
        return failure(Problem::of(Problem::What::Aborted));
    const std::optional<qint64> freshness = freshnessOf(response.cacheControl);
    if (response.end == End::NotModified && kept) {
        // A 304 brings no new bytes, so the copy keeps its own and its age starts again from now.
        // Without a freshness in the answer its maximum age becomes 0.
        CachedPicture revalidated = *kept;
        revalidated.fetched = m_cache.now();
        revalidated.maxAgeSeconds = freshness.value_or(0);
        if (!response.etag.isEmpty())
            revalidated.etag = response.etag;
        m_cache.store(url, revalidated);
        return ObtainedPicture{std::move(revalidated.bytes), PictureOrigin::Cache};
    }
    if (response.end == End::Received) {
        // Without a freshness the bytes are handed back but not stored. The cache entry is built
        // before the return moves the body away.
        if (freshness)
            m_cache.store(url, CachedPicture{response.body, response.etag, response.lastModified,
                                             m_cache.now(), *freshness});
        return ObtainedPicture{std::move(response.body), PictureOrigin::Site};
    }
    // A copy whose revalidation failed is still the best picture there is.
    if (kept)
        return ObtainedPicture{kept->bytes, PictureOrigin::Cache};
    return failure(noPicture(url, reasonOf(response)));
}

Result<std::pair<ObtainedPicture, Thumbnail>>
PictureSource::obtainThumbnail(const QString &url, int height, const std::function<bool()> &dropped)
{
    Result<ObtainedPicture> obtained = obtain(url, dropped);
    if (!obtained)
        return failure(obtained.error());
    Result<Thumbnail> thumbnail = decodeThumbnail(obtained->bytes, height);
    if (!thumbnail && obtained->origin == PictureOrigin::Cache) {
        // The copy kept was no picture after all: the site's own may be.
        m_cache.remove(url);
        // Passing no copy leaves the validators out, so that the site is asked for the whole
        // picture and the bytes just rejected cannot return as the fallback.
        obtained = fetch(url, std::nullopt, dropped);
        if (!obtained)
            return failure(obtained.error());
        thumbnail = decodeThumbnail(obtained->bytes, height);
    }
    if (!thumbnail) {
        // Kept, it would only be fetched again next time.
        m_cache.remove(url);
        // The decoder was given bytes and a height, so the address is filled in here.
        Problem problem = thumbnail.error();
        problem.text = url;
        return failure(problem);
    }
    return std::pair{std::move(*obtained), std::move(*thumbnail)};
}
