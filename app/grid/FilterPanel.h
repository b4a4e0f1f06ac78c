#pragma once

#include <QFrame>

class QCheckBox;
class QLabel;
class QPushButton;
class QToolButton;
class ResultTable;

// The panel under the rows, always shown: the filter's conditions as text, a check box that
// switches the filter on and off, a button that clears it, and the filter builder.
class FilterPanel : public QFrame
{
    Q_OBJECT

public:
    FilterPanel(ResultTable *table, QWidget *parent = nullptr);

signals:
    void builderRequested();

private:
    void refresh();

    ResultTable *m_table;
    QCheckBox *m_active;
    QLabel *m_text;
    QToolButton *m_clear;
    QPushButton *m_builder;
};
