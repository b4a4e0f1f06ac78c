#pragma once

#include <QRect>
#include <QString>

class QPainter;
class QPalette;
struct LoadedPicture;

// How every view draws an item's picture in a box: the thumbnail centred in it, a neutral tile
// while the picture is on its way, a placeholder when it cannot be had.
namespace PicturePainting {

// The part of box the picture takes: the thumbnail's size (smaller when the box is), a square
// tile of the box's height otherwise, at the box's left (centred when centred).
QRect pictureRect(const QRect &box, const LoadedPicture *picture, bool centred);
void paint(QPainter &painter, const QRect &box, const LoadedPicture *picture, const QPalette &palette,
           bool centred);
// Why a picture cannot be had, for its tooltip; empty while it is on its way or when it was had.
QString reason(const LoadedPicture *picture);

} // namespace PicturePainting
