#pragma once

#include <QAbstractTableModel>

class RowProjection;

// The rows of a result table for a view, straight over the projection's index map. Every
// change of the projection reaches the views as its own begin/end pair.
class ResultTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit ResultTableModel(RowProjection *rows, QObject *parent = nullptr);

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
    void connectProjection();
    void refreshRows(int first, int last);
    void refreshHeader();

    RowProjection *m_rows;
    int m_currentRow = -1;
};
