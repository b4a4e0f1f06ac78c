#pragma once

#include <QStyledItemDelegate>

// Draws a cell of numbers separated by spaces (a trend over runs' Values, oldest first) as a small
// line, the lowest value at the bottom and the highest at the top, with the numbers after it.
class SparklineDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    static constexpr int LineWidth = 80;

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
