#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

// The picture formats the program reads, and nothing else: what the bytes begin with decides,
// never the address's ending or the Content-Type the site sent.
enum class PictureFormat
{
    Jpeg,
    Png,
    Gif,
    Webp,
    Svg
};

struct PictureFormatDescription
{
    PictureFormat format;
    QString extension; // "jpg": the ending of a saved picture's file name
    QByteArray reader; // QImageReader's name of the format; empty for SVG, drawn by QSvgRenderer
    QString name;      // "JPEG", as reasons name it

    static const PictureFormatDescription &of(PictureFormat format);
    // The format the bytes are in, by their first bytes (an SVG by its first element); none for
    // anything else.
    static std::optional<PictureFormat> sniff(QByteArrayView bytes);
    // "JPEG, PNG, GIF, WebP or SVG".
    static QString namesRead();
};
