#include "ResultTableModel.h"

#include "ResultTable.h"

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QStyle>

#include <utility>

using namespace Qt::StringLiterals;

ResultTableModel::ResultTableModel(ResultTable *table, QObject *parent)
    : QAbstractTableModel(parent), m_table(table), m_rows(table->rowCount())
{
    connect(table, &ResultTable::rowsAppended, this, &ResultTableModel::appendRows);
    connect(table, &ResultTable::rowsReset, this, &ResultTableModel::resetRows);
    connect(table, &ResultTable::recordChanged, this, &ResultTableModel::refreshRecord);
    connect(table, &ResultTable::sortingChanged, this, &ResultTableModel::refreshHeader);
    connect(table, &ResultTable::groupingChanged, this, &ResultTableModel::refreshHeader);
}

int ResultTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int ResultTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_table->columnCount();
}

QVariant ResultTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows)
        return {};
    const int record = m_table->recordAt(index.row());
    if (record < 0)
        return {}; // group rows are drawn by the view across the whole row
    const ColumnDef &column = m_table->column(index.column());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return m_table->cellText(record, index.column());
    case Qt::TextAlignmentRole:
        // Count columns hold whole numbers even where they are stored as text.
        return column.isNumber() || column.hasThreshold ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                                        : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::ForegroundRole:
        return column.isLink ? QVariant(QApplication::palette().brush(QPalette::Link)) : QVariant();
    case Qt::FontRole:
        if (column.isLink) {
            QFont font;
            font.setUnderline(true);
            return font;
        }
        return {};
    default:
        return {};
    }
}

QVariant ResultTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Vertical) {
        if (role == Qt::DisplayRole)
            return section == m_currentRow ? u"\u25B8"_s : QString();
        return role == Qt::TextAlignmentRole ? QVariant(Qt::AlignCenter) : QVariant();
    }
    if (section < 0 || section >= m_table->columnCount())
        return {};
    if (role == Qt::DisplayRole)
        return m_table->column(section).caption;
    if (role == Qt::TextAlignmentRole) // clear of the filter button at the right edge
        return QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    if (role == Qt::DecorationRole) {
        for (const SortKey &key : m_table->sortKeys()) {
            if (key.column == section)
                return QApplication::style()->standardIcon(key.descending ? QStyle::SP_ArrowDown
                                                                          : QStyle::SP_ArrowUp);
        }
    }
    return {};
}

Qt::ItemFlags ResultTableModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

void ResultTableModel::setCurrentRow(int row)
{
    const int previous = std::exchange(m_currentRow, row);
    for (int changed : {previous, row}) {
        if (changed >= 0 && changed < m_rows)
            emit headerDataChanged(Qt::Vertical, changed, changed);
    }
}

void ResultTableModel::appendRows(int firstRow, int count)
{
    if (firstRow != m_rows) {
        resetRows();
        return;
    }
    beginInsertRows(QModelIndex(), firstRow, firstRow + count - 1);
    m_rows = firstRow + count;
    endInsertRows();
    emit rowCountChanged(m_rows);
}

void ResultTableModel::resetRows()
{
    beginResetModel();
    m_rows = m_table->rowCount();
    m_currentRow = -1;
    endResetModel();
    emit rowCountChanged(m_rows);
}

void ResultTableModel::refreshRecord(int record)
{
    const int row = m_table->rowOfRecord(record);
    if (row >= 0 && row < m_rows)
        emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

void ResultTableModel::refreshHeader()
{
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}
