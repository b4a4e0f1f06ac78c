#pragma once

#include <QHeaderView>

class ResultTable;

// The column header: click sorts (shift adds), sections move and resize, threshold columns
// carry a drop-down button, and a header dragged upwards can be dropped on the group-by box.
class GridHeaderView : public QHeaderView
{
    Q_OBJECT

public:
    GridHeaderView(ResultTable *table, QWidget *parent = nullptr);

    // The drop-down button of a threshold column, in header coordinates.
    QRect filterButtonRect(int logicalIndex) const;

    static QString columnMimeType();

signals:
    void filterButtonClicked(int logicalIndex, const QPoint &globalPos);

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void startGroupDrag(QMouseEvent *event);

    ResultTable *m_table;
    int m_pressedSection = -1;
    QPoint m_pressPos;
};
