/*
 * Supplies picture bytes to the tests, valid ones and ones that misstate or overload their
 * content. The demonstration pictures come encoded from DemoPicture, while the GIF, the PNG and
 * the SVG are put together here byte by byte or as text. The PNG is built from chunks with correct
 * lengths and checksums, so that a reader has only its claimed size to object to. Nothing is kept
 * between calls.
 */
#include "PictureBytes.h"

#include "DemoPicture.h"

#include <QtEndian>

#include <zlib.h>

using namespace Qt::StringLiterals;

namespace PictureBytes {

QByteArray demo(const QString &path)
{
    // The path must name a picture that DemoPicture has, as the result is dereferenced at once.
    return DemoPicture::atPath(path)->encoded();
}

QByteArray twoFrameGif()
{
    // Two colours, red and blue; each frame one pixel, coded by LZW at two bits: clear, the index, end.
    static constexpr char gif[] = "GIF89a\x01\x00\x01\x00\xF0\x00\x00"
                                  "\xFF\x00\x00\x00\x00\xFF"
                                  "\x2C\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00"
                                  "\x2C\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x4C\x01\x00"
                                  "\x3B";
    // The length is given because the data contains zero bytes; the 1 taken off is the literal's
    // own terminator.
    return QByteArray(gif, sizeof gif - 1);
}

namespace {

// A PNG chunk is a big-endian length, a four-letter type, the data and a CRC. The length counts
// the data alone, but the CRC covers the type too, hence the joined copy.
QByteArray chunk(const char *type, const QByteArray &data)
{
    QByteArray out(4, '\0');
    qToBigEndian(quint32(data.size()), out.data());
    const QByteArray typed = QByteArray(type) + data;
    out += typed;
    QByteArray crc(4, '\0');
    qToBigEndian(quint32(crc32(0, reinterpret_cast<const Bytef *>(typed.constData()), uInt(typed.size()))),
                 crc.data());
    return out + crc;
}

} // namespace

QByteArray pngClaiming(quint32 width, quint32 height)
{
    QByteArray header(13, '\0');
    qToBigEndian(width, header.data());
    qToBigEndian(height, header.data() + 4);
    header[8] = 8; // bits a channel
    header[9] = 2; // RGB
    const QByteArray emptyStream("\x78\x9C\x03\x00\x00\x00\x00\x01", 8);
    return QByteArray("\x89PNG\r\n\x1A\n", 8) + chunk("IHDR", header) + chunk("IDAT", emptyStream) +
           chunk("IEND", {});
}

QByteArray svgWithEntitiesAndExternalReferences(const QString &file, const QString &otherHost)
{
    QString svg = u"<?xml version=\"1.0\"?>\n<!DOCTYPE svg [\n<!ENTITY a \"aaaaaaaaaa\">\n"_s;
    // Each entity is ten references to the one before: a is 10 characters, b is 100, and i, made
    // at level 8, is 10^9. The text refers to i, so expanding it would need about a gigabyte.
    for (int level = 1; level < 9; ++level)
        svg += u"<!ENTITY %1 \"%2\">\n"_s.arg(QChar(u'a' + level))
                   .arg(u"&%1;"_s.arg(QChar(u'a' + level - 1)).repeated(10));
    svg += u"]>\n<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
           u"width=\"100\" height=\"100\"><image xlink:href=\"file://%1\" width=\"100\" height=\"100\"/>"
           u"<use xlink:href=\"%2/x.svg#a\"/><text>&i;</text></svg>\n"_s.arg(file, otherHost);
    return svg.toUtf8();
}

} // namespace PictureBytes
