/*
 * Formats are recognised by their leading bytes, and one table holds each format's names and file
 * ending. Raster formats are matched by fixed signatures; SVG, being text, is tried last by
 * looking for its first element.
 */
#include "PictureFormat.h"

#include <QStringList>

#include <array>

using namespace Qt::StringLiterals;

namespace {

// An SVG may start with a byte-order mark, an XML declaration, comments and a document type
// before its first element; this much of it is looked at.
constexpr qsizetype SvgSniffBytes = 4096;

// The rows must stay in the order of the enum, because of() uses the enum's value as the index.
const std::array<PictureFormatDescription, 5> &descriptions()
{
    static const std::array<PictureFormatDescription, 5> all = {{
        {PictureFormat::Jpeg, u"jpg"_s, "jpeg", u"JPEG"_s},
        {PictureFormat::Png, u"png"_s, "png", u"PNG"_s},
        {PictureFormat::Gif, u"gif"_s, "gif", u"GIF"_s},
        {PictureFormat::Webp, u"webp"_s, "webp", u"WebP"_s},
        {PictureFormat::Svg, u"svg"_s, {}, u"SVG"_s},
    }};
    return all;
}

bool looksLikeSvg(QByteArrayView bytes)
{
    QByteArrayView head = bytes.first(std::min(bytes.size(), SvgSniffBytes));
    if (head.startsWith("\xEF\xBB\xBF"))
        head = head.sliced(3);
    // The first element, past the declaration, comments and document type.
    qsizetype at = 0;
    // A '<' that opens a declaration, comment or document type is stepped over and the next one is
    // looked at: in an XML declaration followed by "<svg>", the second '<' decides.
    while ((at = head.indexOf('<', at)) >= 0) {
        const QByteArrayView rest = head.sliced(at + 1);
        if (rest.startsWith("?") || rest.startsWith("!")) {
            ++at;
            continue;
        }
        // The character after the name must end it, so "<svgx>" does not match; the size check
        // keeps at(3) within the bytes.
        return rest.startsWith("svg") && rest.size() > 3 && QByteArrayView(" \t\r\n>/").contains(rest.at(3));
    }
    return false;
}

} // namespace

const PictureFormatDescription &PictureFormatDescription::of(PictureFormat format)
{
    return descriptions()[static_cast<std::size_t>(format)];
}

std::optional<PictureFormat> PictureFormatDescription::sniff(QByteArrayView bytes)
{
    if (bytes.startsWith("\xFF\xD8\xFF"))
        return PictureFormat::Jpeg;
    if (bytes.startsWith("\x89PNG\r\n\x1A\n"))
        return PictureFormat::Png;
    if (bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a"))
        return PictureFormat::Gif;
    // Bytes 4 to 7 hold the file's length and are not compared. The size check comes first because
    // sliced() needs all 12 bytes.
    if (bytes.size() >= 12 && bytes.startsWith("RIFF") && bytes.sliced(8, 4) == "WEBP")
        return PictureFormat::Webp;
    if (looksLikeSvg(bytes))
        return PictureFormat::Svg;
    return std::nullopt;
}

QString PictureFormatDescription::namesRead()
{
    QStringList names;
    for (const PictureFormatDescription &description : descriptions())
        names.append(description.name);
    // Taken off the list so that it is joined by "or" instead of a comma.
    const QString last = names.takeLast();
    return names.join(u", "_s) + u" or "_s + last;
}
