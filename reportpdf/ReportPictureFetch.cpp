/*
 * Turns addresses into embeddable pictures, one after another: each thumbnail comes from a source
 * built on the picture cache and a network session, is encoded in memory and is stored under its
 * address. An address without a picture is skipped silently, so the result can hold fewer entries
 * than the list.
 */
#include "ReportPictureFetch.h"

#include "FetchSession.h"
#include "PictureCache.h"
#include "PictureSource.h"

#include <QBuffer>

namespace ReportPictureFetch {

namespace {

constexpr int JpegQuality = 85;

std::optional<EmbeddedPicture> encoded(const QImage &image)
{
    EmbeddedPicture picture;
    QBuffer buffer(&picture.bytes);
    buffer.open(QIODevice::WriteOnly);
    // This asks about the image's format, not its pixels, so a fully opaque picture with an alpha
    // channel becomes PNG too. JPEG would lose the transparency; -1 is Qt's default quality.
    const bool transparent = image.hasAlphaChannel();
    if (!image.save(&buffer, transparent ? "PNG" : "JPEG", transparent ? -1 : JpegQuality))
        return std::nullopt;
    picture.mediaType = transparent ? QByteArrayLiteral("image/png") : QByteArrayLiteral("image/jpeg");
    picture.width = image.width();
    picture.height = image.height();
    return picture;
}

} // namespace

ReportPictures fetch(const QStringList &addresses, const PictureSettings &settings,
                     const std::function<bool()> &dropped,
                     const std::function<void(qsizetype done, qsizetype total)> &progress)
{
    PictureCache cache(settings.cacheFolder, settings.cacheBytes, settings.clock);
    // One request at a time: a report's few pictures come mostly from the cache.
    FetchSession session(1, std::chrono::milliseconds(settings.requestDelayMs), settings.proxy);
    PictureSource source(cache, session);
    // Calling an empty std::function throws, so a missing dropped is replaced by one that never
    // stops the loop.
    const std::function<bool()> stop = dropped ? dropped : [] { return false; };
    ReportPictures pictures;
    for (qsizetype i = 0; i < addresses.size() && !stop(); ++i) {
        const auto obtained = source.obtainThumbnail(addresses.at(i), Height, stop);
        if (obtained) {
            if (std::optional<EmbeddedPicture> picture = encoded(obtained->second.image))
                pictures.insert(addresses.at(i), std::move(*picture));
        }
        // Also told for an address that gave no picture: three addresses, run to the end, give 1,
        // 2 and 3 of 3.
        if (progress)
            progress(i + 1, addresses.size());
    }
    return pictures;
}

} // namespace ReportPictureFetch
