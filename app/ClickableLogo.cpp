/*
 * Draws an SVG at a fixed size and emits clicked() when the left button is released inside the
 * picture; a release outside it or of another button does nothing.
 */
#include "ClickableLogo.h"

#include <QIcon>
#include <QMouseEvent>

ClickableLogo::ClickableLogo(const QString &svgPath, const QSize &size, QWidget *parent) : QLabel(parent)
{
    setFixedSize(size);
    setPixmap(QIcon(svgPath).pixmap(size));
    setCursor(Qt::PointingHandCursor);
}

void ClickableLogo::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}
