#include "GradientBox.h"

#include <QLinearGradient>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

// The outer border: a lighter tone of the fill, so the box stands out from the dialog.
constexpr QColor borderColour{74, 108, 158};

} // namespace

GradientBox::GradientBox(QWidget *parent) : QFrame(parent)
{
    setFont(QFont(u"Segoe UI"_s, 9));
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, Qt::white);
    setPalette(colours);
}

void GradientBox::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    QLinearGradient fill(0, 0, 0, height());
    fill.setColorAt(0, ColorC);
    fill.setColorAt(1, ColorD);
    painter.fillRect(rect(), fill);
    painter.setPen(borderColour);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
