#pragma once

#include "PictureFormat.h"
#include "Result.h"

#include <QByteArray>
#include <QImage>

// What outside pictures may cost, and the one way their bytes become a thumbnail.
namespace PictureLimits {
// On the wire, and once the content coding is decoded.
constexpr qsizetype MaxBytes = 10 * 1024 * 1024;
// As the picture announces its size, before any pixel is decoded.
constexpr qint64 MaxPixels = 40'000'000;
// A thumbnail is at most this many times as wide as it is high.
constexpr int MaxAspect = 4;
} // namespace PictureLimits

struct Thumbnail
{
    QImage image;
    PictureFormat format = PictureFormat::Jpeg;
};

// The picture in bytes drawn `height` pixels high (narrower pictures keep their proportions, wider
// ones are fitted into PictureLimits::MaxAspect times the height), or a NoPicture problem whose
// reason says why it cannot be: a format other than those read (judged by the bytes), too many
// pixels, bytes cut short or that do not decode, an SVG refused by SafeSvg. Raster pictures go
// through QImageReader (whose allocation limit stays in force; a GIF gives its first frame), an
// SVG is drawn at the thumbnail's size. Safe on any thread; never raises.
Result<Thumbnail> decodeThumbnail(const QByteArray &bytes, int height);
