#include "RowCommands.h"

#include "ClipboardText.h"
#include "HarvestTab.h"
#include "ResultGrid.h"
#include "ResultTable.h"
#include "RowProjection.h"
#include "ShowWebpage.h"
#include "TableSchema.h"
#include "UrlEncoding.h"
#include "UserInteraction.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTableView>

using namespace Qt::StringLiterals;

namespace {

// Object names of each table's menu entries, named like the window's other components.
struct MenuNames
{
    QString repin;
    QString copySelected;
    QString copyAll;
    QString deleteSelected;
    QString clearAll;
    QString resetColumns;
};

MenuNames menuNames(TableKind kind)
{
    switch (kind) {
    case TableKind::PopularPins:
        return {u"Repinselecteditem1"_s,  u"Copyselecteditemstoclipboard1"_s,
                u"Copyalltoclipboard1"_s, u"Deleteselectedrows2"_s,
                u"Clearalldata2"_s,       u"Resetcolumns2"_s};
    case TableKind::PopularBoards:
        return {{}, u"MenuItem3"_s, u"MenuItem4"_s, u"MenuItem6"_s, u"MenuItem7"_s, u"MenuItem9"_s};
    case TableKind::TopPinners:
        return {{}, u"MenuItem1"_s, u"MenuItem2"_s, u"MenuItem11"_s, u"MenuItem12"_s, u"MenuItem14"_s};
    case TableKind::KeywordSearch:
        break;
    }
    return {u"MenuItem15"_s, u"MenuItem17"_s, u"MenuItem18"_s,
            u"MenuItem20"_s, u"MenuItem21"_s, u"MenuItem23"_s};
}

// Closes a batch update also when a step in it throws, so the grid is never left locked.
class BatchUpdate
{
public:
    explicit BatchUpdate(ResultTable &table) : m_table(table) { m_table.beginUpdate(); }
    ~BatchUpdate() { m_table.endUpdate(); }
    BatchUpdate(const BatchUpdate &) = delete;
    BatchUpdate &operator=(const BatchUpdate &) = delete;

private:
    ResultTable &m_table;
};

} // namespace

RowCommands::RowCommands(HarvestTab &tab, ResultGrid &grid, QObject *parent)
    : QObject(parent), m_tab(tab), m_grid(grid)
{
    setObjectName(u"RowCommands"_s);
    connect(&grid, &ResultGrid::contextMenuRequested, this, &RowCommands::showContextMenu);
    connect(&grid, &ResultGrid::cellClicked, this, &RowCommands::openLink);
    connect(&grid, &ResultGrid::copyRequested, this, [this] { copyToClipboard(false); });
    connect(&grid, &ResultGrid::deleteRequested, this, &RowCommands::deleteSelectedRows);
}

QString RowCommands::popupName(TableKind kind)
{
    switch (kind) {
    case TableKind::PopularPins:
        return u"DataGridPopup"_s;
    case TableKind::PopularBoards:
        return u"BoardsGridPopup"_s;
    case TableKind::TopPinners:
        return u"TopGridPopup"_s;
    case TableKind::KeywordSearch:
        break;
    }
    return u"SearchGridPopup"_s;
}

bool RowCommands::offersRepin(TableKind kind)
{
    return kind == TableKind::PopularPins || kind == TableKind::KeywordSearch;
}

QMenu *RowCommands::createContextMenu(QWidget *parent)
{
    const TableKind kind = m_grid.table()->kind();
    const MenuNames names = menuNames(kind);
    auto *menu = new QMenu(parent);
    menu->setObjectName(popupName(kind));
    const auto add = [menu](const QString &name, const QString &caption, auto slot) {
        QAction *action = menu->addAction(caption);
        action->setObjectName(name);
        QObject::connect(action, &QAction::triggered, menu, slot);
    };
    if (offersRepin(kind)) {
        add(names.repin, u"Repin selected item"_s, [this] { repinSelectedItem(); });
        menu->addSeparator();
    }
    add(names.copySelected, u"Copy selected items to clipboard"_s, [this] { copyToClipboard(false); });
    add(names.copyAll, u"Copy all to clipboard"_s, [this] { copyToClipboard(true); });
    menu->addSeparator();
    add(names.deleteSelected, u"Delete selected row(s)"_s, [this] { deleteSelectedRows(); });
    add(names.clearAll, u"Clear all data"_s, [this] { m_tab.clearButton()->click(); });
    menu->addSeparator();
    add(names.resetColumns, u"Reset columns"_s, [this] { m_tab.resetButton()->click(); });
    return menu;
}

void RowCommands::showContextMenu(const QPoint &globalPos)
{
    QMenu *menu = createContextMenu(&m_grid);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(globalPos);
}

bool RowCommands::clearAllRecords(ResultGrid &grid)
{
    ResultTable &table = *grid.table();
    if (table.recordCount() == 0)
        return false;
    if (!UserInteraction::instance().askYesNo(u"Clear all data?"_s))
        return false;
    BatchUpdate batch(table);
    // The records go first, so the filter's removal rebuilds an empty view.
    table.clear();
    grid.projection()->clearFilter();
    return true;
}

void RowCommands::deleteSelectedRows()
{
    ResultTable &table = *m_grid.table();
    if (table.recordCount() == 0)
        return;
    // Group rows hold no record of their own; with no data row selected there is nothing to ask.
    const QList<int> records = m_grid.selectedRecords();
    if (records.isEmpty())
        return;
    if (UserInteraction::instance().askYesNo(u"Clear selected data?"_s))
        deleteRecords(records);
}

void RowCommands::deleteRecords(const QList<int> &records)
{
    {
        BatchUpdate batch(*m_grid.table());
        m_grid.table()->deleteRecords(records);
    }
    // Lays the rows out now rather than after the next paint, so the grid redraws once.
    m_grid.tableView()->doItemsLayout();
}

void RowCommands::copyToClipboard(bool all)
{
    const RowProjection &view = *m_grid.projection();
    const ClipboardText copied =
        all ? ClipboardText::ofAllRows(view, m_grid.visibleColumns())
            : ClipboardText::ofRows(view, m_grid.selectedRows(), m_grid.selectedColumns());
    auto *data = new QMimeData;
    data->setText(copied.text());
    data->setHtml(copied.html());
    QGuiApplication::clipboard()->setMimeData(data);
}

void RowCommands::repinSelectedItem()
{
    if (!offersRepin(m_grid.table()->kind()))
        return;
    const QList<int> records = m_grid.selectedRecords();
    if (records.isEmpty())
        return;
    const ResultTable &table = *m_grid.table();
    const int record = records.first();
    ShowWebpage(pinCreationAddress(table.cellText(record, PinColumn::Source),
                                   table.cellText(record, PinColumn::Image),
                                   table.cellText(record, PinColumn::Description)));
}

void RowCommands::openLink(int record, int column)
{
    const ResultTable &table = *m_grid.table();
    if (record < 0 || record >= table.recordCount() || column < 0 || column >= table.columnCount() ||
        !table.column(column).isLink)
        return;
    ShowWebpage(table.cellText(record, column));
}
