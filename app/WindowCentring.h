#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where a box of boxSize goes to be centred on a window: the window's edge plus the
// difference of the halves, each halving rounding toward zero.
inline QPoint centredOn(const QRect &windowFrame, const QSize &boxSize)
{
    return {windowFrame.left() + (windowFrame.width() / 2 - boxSize.width() / 2),
            windowFrame.top() + (windowFrame.height() / 2 - boxSize.height() / 2)};
}
