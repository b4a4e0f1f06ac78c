#pragma once

#include "CellColumn.h"
#include "CellConversionError.h"
#include "ColumnDef.h"
#include "GridLayout.h"
#include "RowMap.h"
#include "TableFilter.h"
#include "TableKind.h"
#include "TableSchema.h"
#include "ThresholdList.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

// One sort column with its direction.
struct SortKey
{
    int column = 0; // designed position
    bool descending = false;

    bool operator==(const SortKey &) const = default;
};

// What a group row shows.
struct GroupRowInfo
{
    int column = -1; // designed position of the grouped column
    int level = 0;   // 0 for the outermost grouping
    QString value;   // the group's value as text
    int recordCount = 0;
    bool expanded = false;
};

// A result table: records of typed cells in the order they were added, and the rows a view
// shows of them (filter, sorting and grouping give an index map over the records, never copies).
// Cells are addressed by record index and designed column position.
class ResultTable : public QObject
{
    Q_OBJECT

public:
    explicit ResultTable(TableKind kind, QObject *parent = nullptr);
    ~ResultTable() override;

    TableKind kind() const { return m_kind; }
    const QList<ColumnDef> &columns() const { return m_columns; }
    int columnCount() const { return static_cast<int>(m_columns.size()); }
    const ColumnDef &column(int position) const { return m_columns.at(position); }

    // --- records -------------------------------------------------------------------------
    // Number of records, whatever the filter.
    int recordCount() const { return m_recordCount; }
    // Appends one record with every cell without a value; returns its record index.
    int appendRecord();
    // Appends one record from texts by designed position (missing texts leave cells without a
    // value). Throws CellConversionError; the record then keeps the cells before the failing one.
    int appendRow(const QStringList &texts);
    // Appends a batch with one view update.
    void appendRows(const QList<QStringList> &rows);
    // Converts text by the column's type. Empty text leaves a number cell empty.
    // Throws CellConversionError when a number column cannot take the text.
    void setCellText(int record, int column, const QString &text);
    // Numbers as plain decimal digits; a cell without a value reads as empty text.
    QString cellText(int record, int column) const;
    // False until the cell is written, and for an empty number cell.
    bool hasValue(int record, int column) const;
    // qint64, double or QString; an invalid QVariant for a cell without a value.
    QVariant cellValue(int record, int column) const;
    // Removes records; later records move up.
    void deleteRecord(int record);
    void deleteRecords(QList<int> records);
    // Removes every record. The filter stays (clearFilter removes it).
    void clear();

    // Batch update: the view is told once, at the outermost endUpdate.
    void beginUpdate();
    void endUpdate();
    bool isUpdating() const { return m_updateDepth > 0; }

    // --- rows shown ----------------------------------------------------------------------
    // Rows the view shows: records that pass the filter; when grouped, group rows count and
    // rows inside collapsed groups do not.
    int rowCount() const;
    bool isGroupRow(int row) const;
    // Record of a data row, -1 for a group row.
    int recordAt(int row) const;
    // Row that shows a record, -1 when it is hidden.
    int rowOfRecord(int record) const;
    // Nesting depth of a row: group rows by their level, data rows below the innermost group.
    int rowLevel(int row) const;
    GroupRowInfo groupRowInfo(int row) const;
    void setGroupExpanded(int row, bool expanded);
    void setAllGroupsExpanded(bool expanded);

    // --- sorting -------------------------------------------------------------------------
    const QList<SortKey> &sortKeys() const { return m_sortKeys; }
    void setSortKeys(const QList<SortKey> &keys);
    // A header click: sorts by the column alone (toggling its direction), or with add (shift)
    // appends it to the sort keys or toggles it there.
    void sortByColumn(int column, bool add);
    void clearSorting() { setSortKeys({}); }

    // --- grouping ------------------------------------------------------------------------
    const QList<int> &groupColumns() const { return m_groupColumns; }
    void setGroupColumns(const QList<int> &columns);
    // Adds a groupable column at the given level (-1: innermost); false when it cannot group.
    bool groupByColumn(int column, int level = -1);
    void ungroupColumn(int column);

    // --- filter --------------------------------------------------------------------------
    const TableFilter &filter() const { return m_filter; }
    void setFilter(const TableFilter &filter);
    void setFilterActive(bool active);
    // Removes every condition.
    void clearFilter();
    // A threshold choice: AND at the top level plus "column > number of entryText"; switches
    // the filter on. Works on threshold columns only (false otherwise).
    bool addThreshold(int column, const QString &entryText);
    QString filterText() const { return m_filter.text(m_columns); }

    // --- layout --------------------------------------------------------------------------
    // Writes the sorting and grouping into a layout, and takes them from one.
    void writeSortingAndGrouping(GridLayout &layout) const;
    void applySortingAndGrouping(const GridLayout &layout);

signals:
    // The view gained rows at its end and nothing else moved (plain appends).
    void rowsAppended(int firstRow, int count);
    // Rows were rebuilt: any other change of records, sorting, grouping, filter or groups.
    void rowsReset();
    // Cells of a shown record changed in place.
    void recordChanged(int record);
    void filterChanged();
    void sortingChanged();
    void groupingChanged();

private:
    void notify();
    void refreshLastRecord();
    void announceChange(int record);
    void invalidateRows();
    bool rowsAreInsertionOrdered() const;
    void ensureRows() const;
    void appendPassing(int firstRecord) const;
    std::vector<int> passingRecords() const;
    void rebuildRows() const;
    void addGroupRows(const std::vector<int> &records, const std::vector<std::vector<int>> &ranks,
                      std::size_t begin, std::size_t end, int level, const QString &outerPath) const;
    void checkRecord(int record) const;
    void checkColumn(int column) const;

    TableKind m_kind;
    QList<ColumnDef> m_columns;
    std::vector<CellColumn> m_cells;
    int m_recordCount = 0;
    QList<SortKey> m_sortKeys;
    QList<int> m_groupColumns;
    TableFilter m_filter;
    mutable RowMap m_rows;
    mutable bool m_rowsValid = true;
    mutable int m_mappedRecords = 0; // records the rows were built from
    QSet<QString> m_expandedGroups;
    int m_updateDepth = 0;
    bool m_pendingReset = false;
    int m_notifiedRows = 0; // rows the views were last told about
};
