#pragma once

#include "GridLayout.h"
#include "ResultTable.h"
#include "RowProjection.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <utility>
#include <vector>

class QMenu;
class QTableView;
class ColumnChooser;
class GridHeaderView;
class GroupByBox;
class FilterPanel;
class ResultTableModel;
class GridTableView;
class GridPictures;
class PictureLoader;

// The grid of one result table: the group-by box, the rows with a row indicator, and the
// filter panel that is always shown. Cells are read-only; selection is by blocks of cells.
class ResultGrid : public QWidget
{
    Q_OBJECT

public:
    explicit ResultGrid(ResultTable *table, QWidget *parent = nullptr);
    ~ResultGrid() override;

    ResultTable *table() const { return m_table; }
    // The rows this grid shows: filter, sorting, grouping and group expansion.
    RowProjection *projection() const { return m_rows; }
    QTableView *tableView() const;

    // Layout files (column order, visibility, widths, sorting, grouping; never the filter).
    bool storeLayout(const QString &iniPath) const;
    // ResetGrid: restores the layout the file holds; the filter is never touched.
    // Returns false (and changes nothing) when the file cannot be read.
    bool restoreLayout(const QString &iniPath);
    GridLayout currentLayout() const;
    void applyLayout(const GridLayout &layout);

    // Rows that hold a selected cell, group rows too, in row order.
    QList<int> selectedRows() const;
    // Selection: the records of the rows that hold a selected cell, in row order.
    QList<int> selectedRecords() const;
    // The distinct texts, empty ones left out, of the table's column in the selected records, in
    // the order they are first met.
    QStringList selectedTexts(int column) const;
    // How many records selectedRecords() holds, counted without building a list or a text: a
    // caller can refuse a selection that is too large before it reads any cell. Never fewer than
    // selectedTexts() gives.
    int selectedRowCount() const;
    // Designed positions of the columns that hold a selected cell, in view order.
    QList<int> selectedColumns() const;
    // Record of the focused row, -1 when none (or a group row).
    int focusedRecord() const;
    // Designed positions of the shown columns, in on-screen order.
    QList<int> visibleColumns() const;
    // Designed positions of every column, hidden ones too, in on-screen order.
    QList<int> columnsInViewOrder() const;

    // The address a click on the cell opens: the text of a link column's cell, else empty.
    QString linkAt(int record, int column) const;

    // "Total Items: " and the row count.
    QString itemCountText() const;

    // A short list (the watch list) shows its rows only: no group-by box, no filter panel.
    void setGroupingAndFilterShown(bool shown);
    // A wide table (a trend table) keeps its columns' widths and scrolls, instead of fitting
    // them to the grid's width.
    void setColumnsFitWidth(bool fit);

    // Thumbnails beside the links of the picture columns, from the loader; nullptr gives the grid
    // back exactly as it is without them.
    void setPictures(PictureLoader *loader);
    bool showsPictures() const { return m_pictures != nullptr; }

    void setColumnVisible(int column, bool visible);
    bool isColumnVisible(int column) const;
    void showColumnChooser();
    void openFilterBuilder();
    // The header drop-down of a threshold column: the seventeen thresholds (nullptr for other
    // columns). The caller owns the menu.
    QMenu *createThresholdMenu(int column);
    void showThresholdMenu(int column, const QPoint &globalPos);
    // The header's context menu for a column. The caller owns the menu.
    QMenu *createHeaderMenu(int column);

signals:
    // The grid drew data cells; the count panel follows the grid drawn last.
    void drawn(const QString &itemCountText);
    void rowCountChanged(int rows);
    // A single click on a data cell (link columns open their link).
    void cellClicked(int record, int column);
    // The grid's context menu was asked for at a global position.
    void contextMenuRequested(const QPoint &globalPos);
    void selectionChanged();
    // Ctrl+C and the Delete key in the rows.
    void copyRequested();
    void deleteRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The selected rows as sorted, disjoint ranges [first, last]: a select-all is one range.
    std::vector<std::pair<int, int>> selectedRowRanges() const;
    void connectSignals();
    void applyColumnLayout(const GridLayout &layout);
    void headerClicked(int column);
    void showHeaderMenu(const QPoint &pos);
    void sectionResized(int column, int oldSize, int newSize);
    // Shares the grid's width out among the visible columns, keeping their proportions;
    // a column the user just resized keeps its width.
    void fitColumnsToWidth(int keptColumn = -1);
    // Grouped columns leave the data area and come back when ungrouped.
    void followGrouping();

    ResultTable *m_table;
    RowProjection *m_rows;
    ResultTableModel *m_model = nullptr;
    // Made in the order the grid shows them, which the Tab key follows: the box, then the rows.
    GroupByBox *m_groupByBox = nullptr;
    GridTableView *m_view = nullptr;
    GridHeaderView *m_header = nullptr;
    ColumnChooser *m_columnChooser = nullptr;
    QList<int> m_hiddenWidths; // width of each column before it was hidden
    QList<bool> m_visibleBeforeGrouping;
    QList<int> m_hiddenForGrouping; // grouped columns the grid has taken out
    bool m_fitting = false;
    bool m_columnsFitWidth = true;
    FilterPanel *m_filterPanel = nullptr;
    GridPictures *m_pictures = nullptr;
};
