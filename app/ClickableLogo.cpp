#include "ClickableLogo.h"

#include <QIcon>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

ClickableLogo::ClickableLogo(const QString &svgPath, const QSize &size, QWidget *parent)
    : QAbstractButton(parent), m_picture(QIcon(svgPath).pixmap(size))
{
    setFixedSize(size);
    setCursor(Qt::PointingHandCursor);
    // The keyboard reaches it; a click does not leave a focus frame on the picture.
    setFocusPolicy(Qt::TabFocus);
}

void ClickableLogo::paintEvent(QPaintEvent * /*event*/)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_picture);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}
