#pragma once

#include <QByteArray>
#include <QString>

// Pictures made for the tests: the demonstration site's, and a few written byte by byte.
namespace PictureBytes {

// The demonstration site's picture at this path ("/img/pin/1.jpg").
QByteArray demo(const QString &path);
// A GIF of two 1 × 1 frames, red then blue.
QByteArray twoFrameGif();
// A PNG whose header claims width × height pixels, with an empty image after it.
QByteArray pngClaiming(quint32 width, quint32 height);
// An SVG that declares an entity expanding a billion times and refers to a file and another host.
QByteArray svgWithEntitiesAndExternalReferences(const QString &file, const QString &otherHost);

} // namespace PictureBytes
