#pragma once

#include <QTableView>

class RowProjection;

// The rows of a result grid; group rows are drawn across the whole row and expand or collapse
// on a click.
class GridTableView : public QTableView
{
    Q_OBJECT

public:
    GridTableView(RowProjection *rows, QWidget *parent = nullptr);

signals:
    // Data rows were drawn.
    void drawn();
    // The copy keys (Ctrl+C) and the Delete key, for the grid's row commands.
    void copyRequested();
    void deleteRequested();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void paintEmptyNotice();
    void paintGroupRows();

    RowProjection *m_rows;
};
