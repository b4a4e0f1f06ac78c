/*
 * Places and paints one picture in a box, in three states: a null picture is still loading, one
 * with a thumbnail is drawn, and one without has failed. paint() takes its rectangle from
 * pictureRect(), so callers that ask for the rectangle get the area really painted.
 */
#include "PicturePainting.h"

#include "PictureLoader.h"
#include "ProblemText.h"

#include <QPainter>
#include <QPalette>

namespace {

constexpr int TileRadius = 3;

// Shrinks but never enlarges: 96 x 48 in a 48 x 48 box becomes 48 x 24, while 20 x 20 stays.
QSize fitted(QSize picture, QSize box)
{
    return picture.width() <= box.width() && picture.height() <= box.height()
               ? picture
               : picture.scaled(box, Qt::KeepAspectRatio);
}

} // namespace

namespace PicturePainting {

QRect pictureRect(const QRect &box, const LoadedPicture *picture, bool centred)
{
    const QSize size = picture && picture->thumbnail
                           ? fitted(picture->thumbnail->image.size(), box.size())
                           : QSize(std::min(box.width(), box.height()), std::min(box.width(), box.height()));
    QRect rect(QPoint(0, 0), size);
    rect.moveCenter(box.center());
    // Moves the rectangle sideways only, so it stays centred vertically.
    if (!centred)
        rect.moveLeft(box.left());
    return rect;
}

void paint(QPainter &painter, const QRect &box, const LoadedPicture *picture, const QPalette &palette,
           bool centred)
{
    const QRect rect = pictureRect(box, picture, centred);
    if (rect.isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (picture && picture->thumbnail) {
        painter.drawImage(rect, picture->thumbnail->image);
    } else if (!picture) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(palette.color(QPalette::Midlight));
        painter.drawRoundedRect(rect, TileRadius, TileRadius);
    } else {
        // A frame with a cross: nothing to show here, the tooltip says why.
        painter.setPen(QPen(palette.color(QPalette::Mid), 1));
        painter.setBrush(palette.color(QPalette::Base));
        // A one pixel outline reaches a pixel past the rectangle's right and bottom, hence the -1.
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
        const QRect cross =
            rect.adjusted(rect.width() / 3, rect.height() / 3, -rect.width() / 3, -rect.height() / 3);
        painter.drawLine(cross.topLeft(), cross.bottomRight());
        painter.drawLine(cross.topRight(), cross.bottomLeft());
    }
    painter.restore();
}

QString reason(const LoadedPicture *picture)
{
    // The error may be read only when there is no thumbnail.
    return picture && !picture->thumbnail ? translatedProblemText(picture->thumbnail.error()) : QString();
}

} // namespace PicturePainting
