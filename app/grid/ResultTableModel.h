#pragma once

#include <QAbstractTableModel>

class ResultTable;

// The rows of a result table for a view, straight over the table's index map.
class ResultTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit ResultTableModel(ResultTable *table, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // The row indicator marks the view's current row.
    void setCurrentRow(int row);

signals:
    void rowCountChanged(int rows);

private:
    void appendRows(int firstRow, int count);
    void resetRows();
    void refreshRecord(int record);
    void refreshHeader();

    ResultTable *m_table;
    int m_rows = 0; // rows announced to the views; the table may run ahead inside an update
    int m_currentRow = -1;
};
