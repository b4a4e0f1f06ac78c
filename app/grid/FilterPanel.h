#pragma once

#include <QFrame>

class QCheckBox;
class QLabel;
class QPushButton;
class QToolButton;
class RowProjection;

// The panel under the rows, always shown: the filter's conditions as text, a check box that
// switches the filter on and off, a button that clears it, and the filter builder.
class FilterPanel : public QFrame
{
    Q_OBJECT

public:
    FilterPanel(RowProjection *rows, QWidget *parent = nullptr);

signals:
    void builderRequested();

private:
    void refresh();

    RowProjection *m_rows;
    // In the order shown, which the Tab key follows.
    QToolButton *m_clear;
    QCheckBox *m_active;
    QLabel *m_text;
    QPushButton *m_builder;
};
