#pragma once

#include "GroupRowInfo.h"
#include "LargeMemory.h"
#include "RowMap.h"
#include "SortKey.h"
#include "TableFilter.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>

#include <vector>

class ResultTable;

// The rows one view shows of a result table: the records that pass the filter, in the order of
// the sort keys, under group rows when grouped. It is an index map over the records, never a
// copy, and it is kept in step with the table at once, so its row count is always the one the
// views were told about. Every change is announced as "about to" and "done" pairs.
class RowProjection : public QObject
{
    Q_OBJECT

public:
    explicit RowProjection(const ResultTable *table, QObject *parent = nullptr);
    ~RowProjection() override;

    const ResultTable &table() const { return *m_table; }

    // --- rows shown ----------------------------------------------------------------------
    // When grouped, group rows count and rows inside collapsed groups do not.
    int rowCount() const { return static_cast<int>(m_rows.rows.size()); }
    bool isGroupRow(int row) const;
    // Record of a data row, -1 for a group row.
    int recordAt(int row) const;
    // The records of the data rows shown, in the order they were added: what a save or a
    // preview writes once the designed layout is back.
    QList<int> recordsShownInAddedOrder() const;
    // Row that shows a record, -1 when it is hidden.
    int rowOfRecord(int record) const;
    // Nesting depth of a row: group rows by their level, data rows below the innermost group.
    int rowLevel(int row) const;
    GroupRowInfo groupRowInfo(int row) const;
    // What a group row shows, in the grid and wherever the view is copied or exported:
    // "Caption: value (count)"; empty for a data row. English but for the grid's own display.
    QString groupRowText(int row, Wording wording = Wording::English) const;
    // Every row the view would show with all of its groups expanded, built aside so that the
    // user's own expansion stays; an index map like the view's own (exports walk it).
    RowMap expandedRows() const;
    // What a group row of such a map shows.
    QString groupText(const RowGroup &group, Wording wording = Wording::English) const;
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
    // Both at once, with one rebuild (a layout being restored).
    void setSortingAndGrouping(const QList<SortKey> &keys, const QList<int> &groupColumns);

    // --- filter --------------------------------------------------------------------------
    const TableFilter &filter() const { return m_filter; }
    void setFilter(const TableFilter &filter);
    void setFilterActive(bool active);
    // Removes every condition.
    void clearFilter();
    // A threshold choice: AND at the top level plus "column > number of entryText"; switches
    // the filter on. Works on threshold columns only (false otherwise).
    bool addThreshold(int column, const QString &entryText);
    // "[Repins] > 100 AND [User] = 'ann'": in English, or in the window's words.
    QString filterText(Wording wording = Wording::English) const;

signals:
    void rowsAboutToBeInserted(int first, int last);
    void rowsInserted(int first, int last);
    void rowsAboutToBeRemoved(int first, int last);
    void rowsRemoved(int first, int last);
    // The rows are rebuilt as a whole: sorting, grouping, filter, or a change of a grouped view.
    void rowsAboutToBeReset();
    void rowsReset();
    // Rows that stayed where they were show changed cells (or a group row its new state).
    void rowsChanged(int first, int last);
    void filterChanged();
    void sortingChanged();
    void groupingChanged();

private:
    void recordsAppended(int first, int count);
    void recordsChanged(const QList<int> &records);
    void recordChangedInPlace(int record);
    void recordMoved(int record);
    void recordsAboutToBeRemoved(const QList<int> &records);
    void recordsRemoved(const QList<int> &records);
    void aboutToBeCleared();
    void cleared();

    bool insertionOrdered() const { return m_sortKeys.isEmpty() && m_groupColumns.isEmpty(); }
    bool passes(int record) const;
    std::vector<char> passing(int first, int end) const;
    RowMap buildRows(bool allExpanded = false) const;
    void addGroupRows(RowMap &map, const LargeVector<int> &records,
                      const std::vector<LargeVector<int>> &ranks, std::size_t begin, std::size_t end,
                      int level, const QString &outerPath, bool allExpanded) const;
    void rebuild();
    void insertRows(int first, const std::vector<int> &entries);
    void removeRows(int first, int last);
    const RowGroup &groupOf(int row) const;

    const ResultTable *m_table;
    int m_knownRecords = 0; // records the rows were built from
    QList<SortKey> m_sortKeys;
    QList<int> m_groupColumns;
    TableFilter m_filter;
    RowMap m_rows;
    QSet<QString> m_expandedGroups;
    // A removal announced as a reset: a grouped view rebuilds once the records are gone, a view
    // losing many scattered rows drops them in one pass.
    enum class PendingRemoval
    {
        None,
        Rebuild,
        Compact
    };
    PendingRemoval m_pendingRemoval = PendingRemoval::None;
};
