/*
 * Picture bytes become a thumbnail by one of two ways, chosen by the format found in the bytes.
 * Raster pictures are checked for a complete end and an acceptable size before any pixel is
 * decoded, then scaled while being read. SVG text is rewritten by SafeSvg first, and only the
 * rewritten text reaches the renderer. Both ways share the size calculation and end in the same
 * pixel format, and a refusal comes back as a problem with its reason.
 */
#include "PictureDecoder.h"

#include "SafeSvg.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

Result<Thumbnail> refused(const QString &reason)
{
    return failure(Problem{.what = Problem::What::NoPicture, .reason = reason});
}

// The thumbnail's size for a picture of this size.
QSize thumbnailSize(QSizeF picture, int height)
{
    // A picture without a usable size gets a square, which also avoids dividing by zero below.
    if (picture.isEmpty())
        return {height, height};
    // For height 100 the box is 400 by 100. A 2000 × 1000 picture scales by 0.1 to 200 × 100; one
    // of 8000 × 1000 is limited by its width, scales by 0.05 and becomes 400 × 50. Smaller
    // pictures are scaled up.
    const double scale = std::min(double(height) / picture.height(),
                                  double(height * PictureLimits::MaxAspect) / picture.width());
    // A very flat picture would round to no height at all: 10000 × 1 scales by 0.04, and its
    // height is raised from 0 to 1.
    return {std::max(1, int(std::lround(picture.width() * scale))),
            std::max(1, int(std::lround(picture.height() * scale)))};
}

// Whether the bytes hold the end their format writes last: decoders fill a cut picture's missing
// part with grey and call it read.
bool isWhole(const QByteArray &bytes, PictureFormat format)
{
    switch (format) {
    case PictureFormat::Jpeg: {
        // The end of image after the last scan; inside a scan a 0xFF byte is always followed by 0.
        const qsizetype scan = bytes.lastIndexOf("\xFF\xDA");
        // Searching from the last scan passes over the end marker of a preview embedded in the
        // metadata.
        return scan > 0 && bytes.indexOf("\xFF\xD9", scan) > scan;
    }
    case PictureFormat::Png:
        return bytes.lastIndexOf("IEND") > 8;
    case PictureFormat::Gif:
        return true; // its first frame is read; a cut frame fails to decode
    case PictureFormat::Webp: {
        // The RIFF size is little-endian at byte 4 and leaves out the first 8 bytes: a size of
        // 1000 needs a file of 1008. sniff() has made sure of 12 bytes, and reading them as
        // unsigned keeps high bytes from turning negative.
        const auto *size = reinterpret_cast<const uchar *>(bytes.constData() + 4);
        const qint64 riffSize =
            qint64(size[0]) | qint64(size[1]) << 8 | qint64(size[2]) << 16 | qint64(size[3]) << 24;
        return riffSize + 8 <= bytes.size();
    }
    case PictureFormat::Svg:
        return true;
    }
    return false;
}

Result<Thumbnail> decodeRaster(const QByteArray &bytes, PictureFormat format, int height)
{
    const PictureFormatDescription &described = PictureFormatDescription::of(format);
    if (!isWhole(bytes, format))
        return refused(u"the %1 picture is cut short"_s.arg(described.name));
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, described.reader);
    // Only the reader for the sniffed format may try, so Qt does not pick another by its own look
    // at the content.
    reader.setDecideFormatFromContent(false);
    const QSize size = reader.size();
    if (!size.isValid())
        return refused(u"the %1 picture does not decode"_s.arg(described.name));
    // Widened before multiplying: 100,000 × 100,000 does not fit an int.
    if (qint64(size.width()) * size.height() > PictureLimits::MaxPixels)
        return refused(u"the picture claims %1 × %2 pixels, more than %3 million"_s.arg(size.width())
                           .arg(size.height())
                           .arg(PictureLimits::MaxPixels / 1'000'000));
    // Has to be set before read(), which then delivers the image already at thumbnail size.
    reader.setScaledSize(thumbnailSize(size, height));
    QImage image;
    if (!reader.read(&image) || image.isNull())
        return refused(u"the %1 picture does not decode (%2)"_s.arg(described.name, reader.errorString()));
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    return Thumbnail{std::move(image), format};
}

Result<Thumbnail> drawSvg(const QByteArray &bytes, int height)
{
    const std::variant<QByteArray, QString> safe = SafeSvg::rewrite(bytes);
    if (const QString *refusal = std::get_if<QString>(&safe))
        return refused(u"the picture is "_s + *refusal);
    QSvgRenderer renderer(std::get<QByteArray>(safe));
    if (!renderer.isValid())
        return refused(u"the SVG picture cannot be drawn"_s);
    const QRectF box = renderer.viewBoxF();
    // Without a view box the document's default size gives the proportions; if that is empty too,
    // the thumbnail is a square.
    QImage image(thumbnailSize(box.isEmpty() ? QSizeF(renderer.defaultSize()) : box.size(), height),
                 QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, and a drawing need not cover them all.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), image.size()));
    // The painter must let go of the image before it is moved out.
    painter.end();
    return Thumbnail{std::move(image), PictureFormat::Svg};
}

} // namespace

Result<Thumbnail> decodeThumbnail(const QByteArray &bytes, int height)
{
    // Checked first, so that oversized input is neither sniffed nor parsed. The shift turns bytes
    // into MiB: 10,485,760 gives 10.
    if (bytes.size() > PictureLimits::MaxBytes)
        return refused(u"the picture is larger than %1 MiB"_s.arg(PictureLimits::MaxBytes >> 20));
    const std::optional<PictureFormat> format = PictureFormatDescription::sniff(bytes);
    if (!format)
        return refused(u"the site sent no %1 picture"_s.arg(PictureFormatDescription::namesRead()));
    if (*format == PictureFormat::Svg)
        return drawSvg(bytes, height);
    return decodeRaster(bytes, *format, height);
}
