#pragma once

#include <QFrame>

class QHBoxLayout;
class QLabel;
class RowProjection;

// The box above the rows that headers are dragged into to group by their column. Each grouped
// column shows as a button that removes it from the grouping.
class GroupByBox : public QFrame
{
    Q_OBJECT

public:
    GroupByBox(RowProjection *rows, QWidget *parent = nullptr);

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void rebuild();
    int droppedColumn(const QDropEvent *event) const;
    int levelAt(const QPoint &pos) const;

    RowProjection *m_rows;
    QHBoxLayout *m_layout;
    QLabel *m_hint;
};
