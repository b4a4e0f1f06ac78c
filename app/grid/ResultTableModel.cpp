/*
 * Answers Qt's views straight from the projection, looking up counts, texts and styles at each
 * call instead of keeping a copy. The projection's signals drive the model's own notifications, so
 * it has to announce an insert, removal or reset both before and after making it. The current row
 * is the one piece of view state held here; it is set from outside and feeds the mark in the
 * vertical header.
 */
#include "ResultTableModel.h"

#include "ResultTable.h"
#include "RowProjection.h"
#include "WindowTexts.h"

#include <QApplication>
#include <QFont>
#include <QPalette>
#include <QStyle>

#include <utility>

using namespace Qt::StringLiterals;

ResultTableModel::ResultTableModel(RowProjection *rows, QObject *parent)
    : QAbstractTableModel(parent), m_rows(rows)
{
    connectProjection();
}

void ResultTableModel::connectProjection()
{
    // Connected after the matching end call each time: Qt runs slots in the order of connection,
    // so listeners find the model out of its begin/end pair.
    const auto countChanged = [this] { emit rowCountChanged(m_rows->rowCount()); };
    connect(m_rows, &RowProjection::rowsAboutToBeInserted, this,
            [this](int first, int last) { beginInsertRows(QModelIndex(), first, last); });
    connect(m_rows, &RowProjection::rowsInserted, this, [this] { endInsertRows(); });
    connect(m_rows, &RowProjection::rowsInserted, this, countChanged);
    connect(m_rows, &RowProjection::rowsAboutToBeRemoved, this,
            [this](int first, int last) { beginRemoveRows(QModelIndex(), first, last); });
    connect(m_rows, &RowProjection::rowsRemoved, this, [this] { endRemoveRows(); });
    connect(m_rows, &RowProjection::rowsRemoved, this, countChanged);
    connect(m_rows, &RowProjection::rowsAboutToBeReset, this, [this] { beginResetModel(); });
    // A row number from before the reset no longer names the same row, so it goes before the views
    // read the headers again.
    connect(m_rows, &RowProjection::rowsReset, this, [this] {
        m_currentRow = -1;
        endResetModel();
    });
    connect(m_rows, &RowProjection::rowsReset, this, countChanged);
    connect(m_rows, &RowProjection::rowsChanged, this, &ResultTableModel::refreshRows);
    connect(m_rows, &RowProjection::sortingChanged, this, &ResultTableModel::refreshHeader);
    connect(m_rows, &RowProjection::groupingChanged, this, &ResultTableModel::refreshHeader);
}

int ResultTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows->rowCount();
}

int ResultTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows->table().columnCount();
}

QVariant ResultTableModel::data(const QModelIndex &index, int role) const
{
    // Also turns away indexes of another model or beyond the present counts, so the lookups below
    // get numbers in range.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const int record = m_rows->recordAt(index.row());
    if (record < 0)
        return {}; // group rows are drawn by the view across the whole row
    const ResultTable &table = m_rows->table();
    const ColumnDef &column = table.column(index.column());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return table.cellText(record, index.column());
    case Qt::TextAlignmentRole:
        // Count columns hold whole numbers even where they are stored as text.
        return column.isNumber() || column.hasThreshold ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                                        : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::ForegroundRole:
        return column.isLink ? QVariant(QApplication::palette().brush(QPalette::Link)) : QVariant();
    case Qt::FontRole:
        if (column.isLink) {
            // Only the underline is set; Qt's standard delegate takes family and size from the
            // view's font.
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
    if (section < 0 || section >= m_rows->table().columnCount())
        return {};
    // The tooltip reads whole what a narrow column cuts.
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
        return WindowTexts::ofColumn(m_rows->table().column(section));
    if (role == Qt::TextAlignmentRole) // clear of the filter button at the right edge
        return QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    if (role == Qt::DecorationRole) {
        // Each sort key's column gets an arrow, not just the first. With column 2 ascending and 5
        // descending, section 5 passes over the first key and gets the down arrow; section 3
        // matches neither and has no icon.
        for (const SortKey &key : m_rows->sortKeys()) {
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
    // Group rows get these flags too, so they can be selected.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

void ResultTableModel::setCurrentRow(int row)
{
    // Stored before the signals, so headerData() already answers for the new row. Moving from 4 to
    // 7 redraws both headers, from 4 to -1 only header 4. The range check also drops a previous
    // row that removals have left past the end.
    const int previous = std::exchange(m_currentRow, row);
    for (int changed : {previous, row}) {
        if (changed >= 0 && changed < m_rows->rowCount())
            emit headerDataChanged(Qt::Vertical, changed, changed);
    }
}

void ResultTableModel::refreshRows(int first, int last)
{
    // Without a list of roles, Qt takes every role of these cells as changed.
    emit dataChanged(index(first, 0), index(last, columnCount() - 1));
}

void ResultTableModel::refreshHeader()
{
    // Covers all columns, since one that lost its arrow needs redrawing as much as one that gained
    // it.
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}
