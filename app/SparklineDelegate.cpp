/*
 * Paints a cell in two steps: the style draws the item without its text, then the line and the
 * numbers go on top. The numbers are parsed from the cell's own text, so the model needs no extra
 * role for them.
 */
#include "SparklineDelegate.h"

#include "RunsTrend.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int Margin = 3;

// The values' line within the rectangle: evenly spaced, the lowest value at the bottom.
QPainterPath lineOf(const QList<double> &values, const QRectF &area)
{
    // The values must not be empty, as both iterators are read; paint() passes two or more.
    const auto [lowest, highest] = std::minmax_element(values.cbegin(), values.cend());
    const double range = *highest - *lowest;
    // Five values over a width of 80 lie 20 apart.
    const double step = values.size() > 1 ? area.width() / double(values.size() - 1) : 0;
    QPainterPath line;
    for (qsizetype i = 0; i < values.size(); ++i) {
        // A flat series runs through the middle.
        const double height = range > 0 ? (values.at(i) - *lowest) / range : 0.5;
        // Painter coordinates grow downwards, so the height is taken off the bottom: of 2, 3 and
        // 6, the 3 lies a quarter of the way up.
        const QPointF point(area.left() + step * double(i), area.bottom() - height * area.height());
        if (i == 0)
            line.moveTo(point);
        else
            line.lineTo(point);
    }
    return line;
}

} // namespace

void SparklineDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const
{
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const QString text = cell.text;
    // Emptied so that the style draws background and selection but not the text, which would run
    // under the line.
    cell.text.clear();
    QStyle *style = cell.widget ? cell.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, cell.widget);

    const QList<double> numbers = RunsTrend::valuesOf(text);
    const QRect area = option.rect.adjusted(Margin, Margin, -Margin, -Margin);
    const QRect lineArea(area.topLeft(), QSize(std::min(LineWidth, area.width()), area.height()));
    const bool selected = option.state & QStyle::State_Selected;
    const QPalette::ColorGroup group =
        option.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (numbers.size() > 1) {
        painter->setPen(
            QPen(option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Link), 1.5));
        painter->drawPath(lineOf(numbers, lineArea));
    }
    // Starts behind the line's room even when no line was drawn, so the numbers of all rows begin
    // at the same place.
    const QRect textArea = area.adjusted(lineArea.width() + Margin, 0, 0, 0);
    painter->setPen(option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    painter->drawText(textArea, int(Qt::AlignLeft | Qt::AlignVCenter),
                      option.fontMetrics.elidedText(text, Qt::ElideRight, textArea.width()));
    painter->restore();
}

QSize SparklineDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QSize text = QStyledItemDelegate::sizeHint(option, index);
    // A cell that needs 100 pixels for its text asks for 100 + 80 + 6 = 186.
    return {text.width() + LineWidth + 2 * Margin, text.height()};
}
