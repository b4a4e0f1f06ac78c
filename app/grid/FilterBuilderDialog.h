#pragma once

#include "TableFilter.h"

#include <QDialog>
#include <QList>

class QComboBox;
class QVBoxLayout;
class ResultTable;
class RowProjection;

// Builds a table's filter: conditions on filterable columns, combined at the top level with
// AND or OR. Groups that came from elsewhere are kept as they are and can be removed.
class FilterBuilderDialog : public QDialog
{
    Q_OBJECT

public:
    FilterBuilderDialog(const RowProjection &rows, QWidget *parent = nullptr);
    ~FilterBuilderDialog() override;

    // The filter as built; switched on.
    TableFilter filter() const;
    // Adds an editable condition line.
    void addConditionRow(const FilterCondition &condition);

private:
    struct Row;

    void addGroupRow(const FilterNode &group);
    QWidget *newLine(QWidget *content);
    // Gives the row its remove button and keeps it.
    void appendRow(Row *row);

    const ResultTable &m_table;
    QComboBox *m_operator;
    QVBoxLayout *m_rowsLayout;
    QList<Row *> m_rows;
};
