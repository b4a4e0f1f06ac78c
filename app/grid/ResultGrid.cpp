/*
 * Joins the group box, the table view with its header and the filter panel into one grid over a
 * result table. Sorting, grouping and filtering go to the shared row projection, and the widgets
 * follow its signals; the grid itself looks after column order, widths and visibility. While
 * m_fitting is set, the grid is resizing columns itself and resize signals start no new fit.
 * m_hiddenWidths holds the widths hidden columns return to, and m_hiddenForGrouping with
 * m_visibleBeforeGrouping records what grouping hid and how it was before. Selections are read as
 * view rows and translated to table records, which group rows do not have.
 */
#include "ResultGrid.h"

#include "ColumnChooser.h"
#include "FilterBuilderDialog.h"
#include "FilterPanel.h"
#include "GridHeaderView.h"
#include "GridPictures.h"
#include "GridTableView.h"
#include "GroupByBox.h"
#include "ResultTableModel.h"
#include "ThresholdList.h"

#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QScopedValueRollback>
#include <QSet>
#include <QVBoxLayout>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The least width in pixels that a layout or a fit gives a column.
constexpr int minimumColumnWidth = 20;

} // namespace

ResultGrid::ResultGrid(ResultTable *table, QWidget *parent)
    : QWidget(parent), m_table(table), m_rows(new RowProjection(table, this)),
      m_model(new ResultTableModel(m_rows, this)), m_groupByBox(new GroupByBox(m_rows, this)),
      m_view(new GridTableView(m_rows, this)), m_header(new GridHeaderView(table, m_view)),
      m_filterPanel(new FilterPanel(m_rows, this))
{
    setObjectName(table->design().gridName);
    m_view->setObjectName(table->design().viewName);
    // A screen reader names the rows by their table's title, as an export does.
    m_view->setAccessibleName(table->design().title);
    // Tab leaves the rows for the next control; the arrow keys move among the cells.
    m_view->setTabKeyNavigation(false);
    m_view->setHorizontalHeader(m_header);
    // The header gets its sections from the model, so the column loop below has to come after
    // this. The selection model that connectSignals() uses is also created here.
    m_view->setModel(m_model);
    m_view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_view->verticalHeader()->setMinimumWidth(16);
    m_view->verticalHeader()->setDefaultSectionSize(m_view->fontMetrics().height() + 6);
    // Lets eventFilter() see the viewport change size, which is when the columns are fitted again.
    m_view->viewport()->installEventFilter(this);
    m_hiddenWidths.reserve(table->columnCount());
    for (int column = 0; column < table->columnCount(); ++column) {
        m_hiddenWidths.append(table->column(column).width);
        m_header->resizeSection(column, m_hiddenWidths.last());
        m_header->setSectionHidden(column, !table->column(column).visible);
    }
    m_visibleBeforeGrouping = QList<bool>(table->columnCount(), true);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_groupByBox);
    layout->addWidget(m_view, 1);
    layout->addWidget(m_filterPanel);
    // Connected last, so the column widths set above do not reach sectionResized().
    connectSignals();
}

ResultGrid::~ResultGrid()
{
    // Before the view it gives back its rows and columns goes.
    delete m_pictures;
}

void ResultGrid::connectSignals()
{
    connect(m_header, &QHeaderView::sectionClicked, this, &ResultGrid::headerClicked);
    connect(m_header, &QHeaderView::customContextMenuRequested, this, &ResultGrid::showHeaderMenu);
    connect(m_header, &QHeaderView::sectionResized, this, &ResultGrid::sectionResized);
    connect(m_header, &GridHeaderView::filterButtonClicked, this, &ResultGrid::showThresholdMenu);
    connect(m_view, &GridTableView::drawn, this, [this] { emit drawn(itemCountText()); });
    connect(m_view, &GridTableView::copyRequested, this, &ResultGrid::copyRequested);
    connect(m_view, &GridTableView::deleteRequested, this, &ResultGrid::deleteRequested);
    connect(m_view, &QTableView::customContextMenuRequested, this,
            [this](const QPoint &pos) { emit contextMenuRequested(m_view->viewport()->mapToGlobal(pos)); });
    connect(m_view, &QTableView::clicked, this, [this](const QModelIndex &index) {
        // A click on a row without a record, such as a group row, is not reported.
        const int record = m_rows->recordAt(index.row());
        if (record >= 0)
            emit cellClicked(record, index.column());
    });
    connect(m_view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ResultGrid::selectionChanged);
    connect(m_view->selectionModel(), &QItemSelectionModel::currentRowChanged, m_model,
            [this](const QModelIndex &current) { m_model->setCurrentRow(current.row()); });
    connect(m_model, &ResultTableModel::rowCountChanged, this, &ResultGrid::rowCountChanged);
    connect(m_filterPanel, &FilterPanel::builderRequested, this, &ResultGrid::openFilterBuilder);
    connect(m_rows, &RowProjection::groupingChanged, this, &ResultGrid::followGrouping);
}

QTableView *ResultGrid::tableView() const
{
    return m_view;
}

// --- layouts -------------------------------------------------------------------------------

GridLayout ResultGrid::currentLayout() const
{
    GridLayout layout;
    // isVisibleTo asks whether the box would show with the grid, so the answer is right even while
    // the window is hidden.
    layout.groupByBoxVisible = m_groupByBox->isVisibleTo(this);
    for (int column = 0; column < m_table->columnCount(); ++column) {
        ColumnLayout columnLayout;
        columnLayout.visualIndex = m_header->visualIndex(column);
        columnLayout.visible = !m_header->isSectionHidden(column);
        // The header reports size 0 for a hidden section, so the width comes from the one
        // remembered.
        columnLayout.width = columnLayout.visible ? m_header->sectionSize(column) : m_hiddenWidths.at(column);
        // A column hidden by grouping is stored with the visibility it had before; for the others
        // that is simply the present one.
        columnLayout.visibleBeforeGrouping =
            m_hiddenForGrouping.contains(column) ? m_visibleBeforeGrouping.at(column) : columnLayout.visible;
        layout.columns.append(columnLayout);
    }
    layout.takeSortingAndGrouping(*m_rows);
    return layout;
}

void ResultGrid::applyLayout(const GridLayout &layout)
{
    // A layout for another number of columns is ignored as a whole, as its entries are matched to
    // columns by position.
    if (layout.columns.size() != m_table->columnCount())
        return;
    applyColumnLayout(layout);
    m_groupByBox->setVisible(layout.groupByBoxVisible);
    QList<std::pair<int, int>> grouped;
    for (int column = 0; column < layout.columns.size(); ++column) {
        m_visibleBeforeGrouping[column] = layout.columns.at(column).visibleBeforeGrouping;
        if (layout.columns.at(column).groupIndex >= 0)
            grouped.append({layout.columns.at(column).groupIndex, column});
    }
    // Pairs sort by group index first: {1, 4} and {0, 7} give the columns 7, 4, the outermost
    // group first.
    std::sort(grouped.begin(), grouped.end());
    // Filled before the grouping is applied, because followGrouping() treats columns listed here
    // as already dealt with. Otherwise it would take their present, hidden state for the one
    // before grouping and overwrite what the layout just gave.
    m_hiddenForGrouping.clear();
    for (const auto &entry : grouped)
        m_hiddenForGrouping.append(entry.second);
    layout.applySortingAndGrouping(*m_rows);
    fitColumnsToWidth();
}

void ResultGrid::applyColumnLayout(const GridLayout &layout)
{
    // Keeps sectionResized() from fitting the columns after each single step; applyLayout() fits
    // once at the end.
    const QScopedValueRollback fitting(m_fitting, true);
    QList<int> byVisualIndex(m_table->columnCount());
    for (int column = 0; column < byVisualIndex.size(); ++column)
        byVisualIndex[column] = column;
    // A stable sort keeps columns with the same visual index in table order.
    std::stable_sort(byVisualIndex.begin(), byVisualIndex.end(), [&layout](int a, int b) {
        return layout.columns.at(a).visualIndex < layout.columns.at(b).visualIndex;
    });
    // Places are filled from the left, and each move takes a section from its place or further
    // right, so those already placed stay put. Visual indexes 2, 0, 1 give the order 1, 2, 0:
    // column 1 moves to place 0, then column 2 to place 1, and column 0 is left at the end.
    for (int visual = 0; visual < byVisualIndex.size(); ++visual)
        m_header->moveSection(m_header->visualIndex(byVisualIndex.at(visual)), visual);
    for (int column = 0; column < layout.columns.size(); ++column) {
        const ColumnLayout &columnLayout = layout.columns.at(column);
        const int width = qMax(minimumColumnWidth, columnLayout.width);
        m_hiddenWidths[column] = width;
        // Shown first so that the width goes to a visible section, then hidden again if the layout
        // says so.
        m_header->setSectionHidden(column, false);
        m_header->resizeSection(column, width);
        m_header->setSectionHidden(column, !columnLayout.visible);
    }
}

bool ResultGrid::storeLayout(const QString &iniPath) const
{
    return currentLayout().store(iniPath);
}

bool ResultGrid::restoreLayout(const QString &iniPath)
{
    // Without a usable layout the grid stays as it is and the caller gets false.
    const std::optional<GridLayout> layout = GridLayout::restore(iniPath, m_table->columnCount());
    if (!layout)
        return false;
    applyLayout(*layout);
    return true;
}

// --- selection -----------------------------------------------------------------------------

std::vector<std::pair<int, int>> ResultGrid::selectedRowRanges() const
{
    // Ranges rather than single rows: a select-all over a million rows is one range.
    std::vector<std::pair<int, int>> ranges;
    for (const QItemSelectionRange &range : m_view->selectionModel()->selection())
        ranges.emplace_back(range.top(), range.bottom());
    // Ranges can share rows, as when cells are selected in separate columns. Once sorted by top
    // row, each needs comparing only with the last one kept.
    std::sort(ranges.begin(), ranges.end());
    std::vector<std::pair<int, int>> disjoint;
    for (const auto &[top, bottom] : ranges) {
        // The + 1 also joins ranges that merely touch: (2,5), (4,7), (8,9) become (2,7) and then
        // (2,9).
        if (!disjoint.empty() && top <= disjoint.back().second + 1)
            disjoint.back().second = std::max(disjoint.back().second, bottom);
        else
            disjoint.emplace_back(top, bottom);
    }
    return disjoint;
}

QList<int> ResultGrid::selectedRows() const
{
    // Group rows are included here, unlike in selectedRecords(). The list has an entry for each
    // row, so callers that can work with ranges are better served by selectedRowRanges().
    QList<int> rows;
    for (const auto &[top, bottom] : selectedRowRanges()) {
        for (int row = top; row <= bottom; ++row)
            rows.append(row);
    }
    return rows;
}

QList<int> ResultGrid::selectedRecords() const
{
    QList<int> records;
    for (const auto &[top, bottom] : selectedRowRanges()) {
        for (int row = top; row <= bottom; ++row) {
            // Group rows have no record and drop out; the records come in the order of the rows on
            // screen, not of the table.
            if (const int record = m_rows->recordAt(row); record >= 0)
                records.append(record);
        }
    }
    return records;
}

int ResultGrid::selectedRowCount() const
{
    int count = 0;
    const bool grouped = !m_rows->groupColumns().isEmpty();
    for (const auto &[top, bottom] : selectedRowRanges()) {
        // Without grouping the count comes from the range ends alone, 3 to 7 being 5 rows, so a
        // select-all costs nothing. With grouping each row has to be asked whether it is a group
        // row.
        if (!grouped) {
            count += bottom - top + 1;
            continue;
        }
        for (int row = top; row <= bottom; ++row)
            count += m_rows->isGroupRow(row) ? 0 : 1;
    }
    return count;
}

QStringList ResultGrid::selectedTexts(int column) const
{
    QStringList texts;
    QSet<QString> seen;
    for (const int record : selectedRecords()) {
        QString text = m_table->cellText(record, column);
        if (text.isEmpty() || seen.contains(text))
            continue;
        // Before the move below, which takes the content out of text.
        seen.insert(text);
        texts.append(std::move(text));
    }
    return texts;
}

QList<int> ResultGrid::selectedColumns() const
{
    // Keyed by visual index, so the set drops columns found in several ranges and puts the rest in
    // order from left to right.
    std::set<int> visualColumns;
    for (const QItemSelectionRange &range : m_view->selectionModel()->selection()) {
        for (int column = range.left(); column <= range.right(); ++column) {
            if (!m_header->isSectionHidden(column))
                visualColumns.insert(m_header->visualIndex(column));
        }
    }
    QList<int> columns;
    for (int visual : visualColumns)
        columns.append(m_header->logicalIndex(visual));
    return columns;
}

int ResultGrid::focusedRecord() const
{
    const QModelIndex current = m_view->currentIndex();
    // Gives -1 without a current cell, and a negative number too when a group row is current.
    return current.isValid() ? m_rows->recordAt(current.row()) : -1;
}

QString ResultGrid::itemCountText() const
{
    return tr("Total Items: %1").arg(m_rows->rowCount());
}

// --- columns -------------------------------------------------------------------------------

QString ResultGrid::linkAt(int record, int column) const
{
    // Any record or column out of range, and any column that holds no links, gives an empty
    // string.
    if (record < 0 || record >= m_table->recordCount() || column < 0 || column >= m_table->columnCount() ||
        !m_table->column(column).isLink)
        return {};
    return m_table->cellText(record, column);
}

void ResultGrid::setGroupingAndFilterShown(bool shown)
{
    m_groupByBox->setVisible(shown);
    m_filterPanel->setVisible(shown);
}

void ResultGrid::setColumnVisible(int column, bool visible)
{
    // When visible equals the hidden state there is something to change: both true means show it,
    // both false means hide it.
    if (column < 0 || column >= m_table->columnCount() || visible != m_header->isSectionHidden(column))
        return;
    if (!visible && visibleColumns().size() <= 1)
        return; // the last column stays
    // Read before hiding, since the header reports 0 for the section afterwards.
    if (!visible)
        m_hiddenWidths[column] = m_header->sectionSize(column);
    {
        // Keeps these two steps from starting a fit of their own; the one below sees the finished
        // change.
        const QScopedValueRollback fitting(m_fitting, true);
        m_header->setSectionHidden(column, !visible);
        if (visible)
            m_header->resizeSection(column, m_hiddenWidths.at(column));
    }
    fitColumnsToWidth();
}

void ResultGrid::setPictures(PictureLoader *loader)
{
    // The old pictures go first, so that they give the grid back before new ones take it over. A
    // null loader leaves the grid without pictures.
    delete m_pictures;
    m_pictures = loader ? new GridPictures(*m_view, *m_rows, *loader, this) : nullptr;
}

bool ResultGrid::isColumnVisible(int column) const
{
    return !m_header->isSectionHidden(column);
}

QList<int> ResultGrid::visibleColumns() const
{
    QList<int> columns;
    // Walks places from left to right but returns table column numbers, as does
    // columnsInViewOrder(), which keeps the hidden ones too.
    for (int visual = 0; visual < m_header->count(); ++visual) {
        const int column = m_header->logicalIndex(visual);
        if (!m_header->isSectionHidden(column))
            columns.append(column);
    }
    return columns;
}

QList<int> ResultGrid::columnsInViewOrder() const
{
    QList<int> columns;
    for (int visual = 0; visual < m_header->count(); ++visual)
        columns.append(m_header->logicalIndex(visual));
    return columns;
}

void ResultGrid::setColumnsFitWidth(bool fit)
{
    m_columnsFitWidth = fit;
    // Columns that keep their widths scroll sideways where they do not fit.
    m_view->setHorizontalScrollBarPolicy(fit ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    if (fit)
        fitColumnsToWidth();
}

// Shares the viewport's width among the visible columns in proportion to their present widths. A
// keptColumn, the one just resized, holds its width and the others take up the difference; -1
// keeps none.
void ResultGrid::fitColumnsToWidth(int keptColumn)
{
    if (!m_columnsFitWidth)
        return;
    const QList<int> columns = visibleColumns();
    const int available = m_view->viewport()->width();
    if (columns.isEmpty() || available <= 0)
        return;
    int fixedWidth = 0;
    int flexibleSum = 0;
    QList<int> flexible;
    for (int column : columns) {
        // The kept column may grow only until the others are left 20 pixels each: with 400
        // available and 4 columns, up to 340. A lone visible column is not kept but fills the
        // width.
        if (column == keptColumn && columns.size() > 1) {
            fixedWidth =
                qMin(m_header->sectionSize(column), available - minimumColumnWidth * (columns.size() - 1));
        } else {
            flexible.append(column);
            // Counting at least 1 for each column keeps the sum above zero for the division below.
            flexibleSum += qMax(1, m_header->sectionSize(column));
        }
    }
    const QScopedValueRollback fitting(m_fitting, true);
    if (keptColumn >= 0 && fixedWidth > 0)
        m_header->resizeSection(keptColumn, fixedWidth);
    int remaining = available - fixedWidth;
    double share = 0;
    for (int i = 0; i < flexible.size(); ++i) {
        const int column = flexible.at(i);
        // The share is summed up and rounded as a running total, so rounding errors do not pile
        // up. Three columns of 50 in 100 pixels: the totals 33.3 and 66.7 round to 33 and 67,
        // giving widths 33 and 34, and the last column takes the remaining 33.
        share += double(qMax(1, m_header->sectionSize(column))) * (available - fixedWidth) / flexibleSum;
        const bool last = i == flexible.size() - 1;
        const int width =
            last ? remaining
                 : qMax(minimumColumnWidth, int(share + 0.5) - (available - fixedWidth - remaining));
        // The minimum wins over the fit: ten columns in 150 pixels take 200 together.
        m_header->resizeSection(column, qMax(minimumColumnWidth, width));
        // Read back from the header, which may have settled on another size than the one asked
        // for.
        remaining -= m_header->sectionSize(column);
    }
}

void ResultGrid::sectionResized(int column, int, int)
{
    // Only a resize from outside the grid's own adjustments, such as a dragged header edge, comes
    // through; that column then keeps its new width.
    if (!m_fitting)
        fitColumnsToWidth(column);
}

bool ResultGrid::eventFilter(QObject *watched, QEvent *event)
{
    // The event is only observed and still goes on to the viewport.
    if (watched == m_view->viewport() && event->type() == QEvent::Resize && !m_fitting)
        fitColumnsToWidth();
    return QWidget::eventFilter(watched, event);
}

void ResultGrid::followGrouping()
{
    const QList<int> grouped = m_rows->groupColumns();
    // Columns that left the grouping are shown before new ones are hidden. If A is grouped and B
    // is the only visible column, changing the grouping to B brings A back first; the other way
    // round, setColumnVisible() would refuse to hide B as the last column.
    for (int column : m_hiddenForGrouping) {
        if (!grouped.contains(column))
            setColumnVisible(column, m_visibleBeforeGrouping.at(column));
    }
    for (int column : grouped) {
        if (!m_hiddenForGrouping.contains(column)) {
            // Remembered before hiding, so a column that was already hidden stays hidden once it
            // leaves the grouping.
            m_visibleBeforeGrouping[column] = isColumnVisible(column);
            setColumnVisible(column, false);
        }
    }
    m_hiddenForGrouping = grouped;
}

void ResultGrid::showColumnChooser()
{
    // Made on first use and then shown again each time.
    if (!m_columnChooser)
        m_columnChooser = new ColumnChooser(this);
    m_columnChooser->show();
    m_columnChooser->raise();
}

// --- header --------------------------------------------------------------------------------

void ResultGrid::headerClicked(int column)
{
    // Whether Shift is held is read here, as the header's signal carries only the column.
    m_rows->sortByColumn(column, QApplication::keyboardModifiers() & Qt::ShiftModifier);
}

QMenu *ResultGrid::createHeaderMenu(int column)
{
    auto *menu = new QMenu(this);
    menu->setObjectName(u"HeaderMenu"_s);
    // A click beside the columns arrives as -1; the menu then has only the entries that concern
    // the whole grid.
    const bool valid = column >= 0 && column < m_table->columnCount();
    const ColumnDef def = valid ? m_table->column(column) : ColumnDef();
    if (valid) {
        // Replaces all sort keys by this one, the flag beside the column standing for descending.
        menu->addAction(tr("Sort Ascending"), this, [this, column] {
            m_rows->setSortKeys({{column, false}});
        });
        menu->addAction(tr("Sort Descending"), this, [this, column] {
            m_rows->setSortKeys({{column, true}});
        });
    }
    menu->addAction(tr("Clear Sorting"), m_rows, &RowProjection::clearSorting)
        ->setEnabled(!m_rows->sortKeys().isEmpty());
    menu->addSeparator();
    if (valid && m_rows->groupColumns().contains(column)) {
        menu->addAction(tr("Remove from grouping"), this, [this, column] { m_rows->ungroupColumn(column); });
    } else if (valid) {
        QAction *group = menu->addAction(tr("Group by this column"), this,
                                         [this, column] { m_rows->groupByColumn(column); });
        group->setEnabled(def.groupable);
    }
    QAction *box =
        menu->addAction(tr("Group By Box"), this, [this](bool on) { m_groupByBox->setVisible(on); });
    box->setCheckable(true);
    box->setChecked(m_groupByBox->isVisibleTo(this));
    menu->addAction(tr("Expand all groups"), this, [this] { m_rows->setAllGroupsExpanded(true); })
        ->setEnabled(!m_rows->groupColumns().isEmpty());
    menu->addAction(tr("Collapse all groups"), this, [this] { m_rows->setAllGroupsExpanded(false); })
        ->setEnabled(!m_rows->groupColumns().isEmpty());
    menu->addSeparator();
    if (valid) {
        menu->addAction(tr("Remove this column"), this, [this, column] { setColumnVisible(column, false); })
            ->setEnabled(visibleColumns().size() > 1);
    }
    menu->addAction(tr("Field Chooser"), this, &ResultGrid::showColumnChooser);
    if (valid && def.hasThreshold) {
        menu->addSeparator();
        QMenu *thresholds = createThresholdMenu(column);
        thresholds->setTitle(tr("Filter"));
        // Given to the header menu so that it is deleted along with it, which addMenu does not see
        // to. The window flags are passed on because setParent would otherwise clear them and the
        // submenu would no longer be a popup.
        thresholds->setParent(menu, thresholds->windowFlags());
        menu->addMenu(thresholds);
    }
    menu->addAction(tr("Filter builder..."), this, &ResultGrid::openFilterBuilder);
    return menu;
}

void ResultGrid::showHeaderMenu(const QPoint &pos)
{
    QMenu *menu = createHeaderMenu(m_header->logicalIndexAt(pos));
    // popup() returns at once, so the menu has to delete itself; otherwise each one would stay
    // with the grid as its parent.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(m_header->mapToGlobal(pos));
}

QMenu *ResultGrid::createThresholdMenu(int column)
{
    // Callers must expect null for a column without thresholds. A menu that is returned belongs to
    // the grid until it is given another parent or deletes itself.
    if (column < 0 || column >= m_table->columnCount() || !m_table->column(column).hasThreshold)
        return nullptr;
    auto *menu = new QMenu(this);
    menu->setObjectName(u"ThresholdMenu"_s);
    for (const ThresholdEntry &entry : ThresholdList::entries()) {
        // The action keeps its own copy of the text, as it is triggered long after the loop has
        // ended.
        const QString text = entry.text;
        QAction *action =
            menu->addAction(text, this, [this, column, text] { m_rows->addThreshold(column, text); });
        action->setData(entry.ordinal);
    }
    return menu;
}

void ResultGrid::showThresholdMenu(int column, const QPoint &globalPos)
{
    QMenu *menu = createThresholdMenu(column);
    if (!menu)
        return;
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(globalPos);
}

void ResultGrid::openFilterBuilder()
{
    // exec() waits until the dialog is closed, so it can live on the stack. The filter changes
    // only on acceptance; cancelling leaves the rows as they were.
    FilterBuilderDialog dialog(*m_rows, this);
    if (dialog.exec() == QDialog::Accepted)
        m_rows->setFilter(dialog.filter());
}
