#pragma once

#include "RowMap.h"
#include "WriteWatch.h"

#include <QList>
#include <QString>

class ResultTable;
class RowProjection;

// What an export writes: the rows and columns as the user sees them (filter, sorting, column
// order, hidden columns), with every group expanded. The rows are an index map over the
// table, taken when the export starts; the view the user looks at is not touched.
class ExportView
{
public:
    // shownColumns: designed positions of the visible columns, in on-screen order.
    ExportView(const RowProjection &rows, const QList<int> &shownColumns);

    const ResultTable &table() const;
    // "Popular Pins", ...: the page's title and the sheets' names.
    QString title() const;

    // Columns of the page formats (HTML, .xls, .txt, .xlsx): the visible ones, on-screen order.
    const QList<int> &shownColumns() const { return m_shownColumns; }
    // Columns of the data formats (CSV, JSON): the grouped columns that are not visible,
    // outermost first, then the visible ones.
    const QList<int> &dataColumns() const { return m_dataColumns; }

    int rowCount() const { return static_cast<int>(m_rows.rows.size()); }
    bool isGroupRow(int row) const { return m_rows.rows[static_cast<std::size_t>(row)] < 0; }
    // Record of a data row, -1 for a group row.
    int recordAt(int row) const;
    // What a group row shows, as in the grid; empty for a data row.
    QString groupRowText(int row) const;
    int dataRowCount() const { return m_dataRows; }

    // CSV: a text cell that a spreadsheet would run as a formula gets a leading "'". The texts come
    // from an outside site; the user may turn the guard off for programs that read the raw text.
    bool guardsCsvFormulas() const { return m_guardsCsvFormulas; }

    // The run an export belongs to: the writers ask it before each row whether to go on.
    void setWatch(WriteWatch watch) { m_watch = std::move(watch); }
    bool goOn(int row) const { return m_watch.goOn(row, rowCount()); }
    bool stopRequested() const { return m_watch.stopRequested(); }
    void setGuardsCsvFormulas(bool guards) { m_guardsCsvFormulas = guards; }

private:
    const RowProjection *m_projection;
    RowMap m_rows;
    QList<int> m_shownColumns;
    QList<int> m_dataColumns;
    int m_dataRows = 0;
    bool m_guardsCsvFormulas = true;
    WriteWatch m_watch;
};
