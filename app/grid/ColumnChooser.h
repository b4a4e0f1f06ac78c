#pragma once

#include <QDialog>

class QListWidget;
class QListWidgetItem;
class ResultGrid;

// Lists every column of a grid with a check box that shows or hides it.
class ColumnChooser : public QDialog
{
    Q_OBJECT

public:
    explicit ColumnChooser(ResultGrid *grid);

private:
    void refresh();
    void itemChanged(QListWidgetItem *item);

    ResultGrid *m_grid;
    QListWidget *m_list;
};
