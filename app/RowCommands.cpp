/*
 * Carries out what the user asks of a table's rows, whether it comes from a signal of the grid or
 * from the context menu; both end in the same methods. Selected rows are turned into record
 * numbers for deleting and Repin, while copying reads the rows as the projection shows them.
 * Changes to the table run inside a batch update, and only after any question was answered. A copy
 * is made at once or, when large, on a worker that shares its text with the step that fills the
 * clipboard.
 */
#include "RowCommands.h"

#include "ClipboardText.h"
#include "HarvestTab.h"
#include "KindDescription.h"
#include "ResultGrid.h"
#include "ResultTable.h"
#include "RowProjection.h"
#include "UrlEncoding.h"
#include "UserInteraction.h"
#include "WebpageOpener.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTableView>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Closes a batch update also when a step in it throws, so the grid is never left locked.
class BatchUpdate
{
public:
    explicit BatchUpdate(ResultTable &table) : m_table(table) { m_table.beginUpdate(); }
    ~BatchUpdate() { m_table.endUpdate(); }
    // A copy would end the same update a second time.
    BatchUpdate(const BatchUpdate &) = delete;
    BatchUpdate &operator=(const BatchUpdate &) = delete;

private:
    ResultTable &m_table;
};

// Offers the same cells as plain text and as HTML, so the program pasted into can take either. The
// clipboard takes ownership of the data.
void putOnClipboard(const ClipboardText &copied)
{
    auto *data = new QMimeData;
    data->setText(copied.text());
    data->setHtml(copied.html());
    QGuiApplication::clipboard()->setMimeData(data);
}

} // namespace

RowCommands::RowCommands(HarvestTab &tab, ResultGrid &grid, UserInteraction &interaction,
                         WebpageOpener &opener, MainStatusBar &statusBar, RunHost &host, QObject *parent)
    : QObject(parent), m_tab(tab), m_grid(grid), m_interaction(interaction), m_opener(opener),
      m_copy(statusBar, host)
{
    setObjectName(u"RowCommands"_s);
    connect(&grid, &ResultGrid::contextMenuRequested, this, &RowCommands::showContextMenu);
    connect(&grid, &ResultGrid::cellClicked, this, &RowCommands::openLink);
    connect(&grid, &ResultGrid::copyRequested, this, [this] { copyToClipboard(false); });
    connect(&grid, &ResultGrid::deleteRequested, this, &RowCommands::deleteSelectedRows);
}

// A kind of table without a name for the Repin entry has no such command.
bool RowCommands::offersRepin() const
{
    return !KindDescription::of(m_grid.table()->kind()).grid.repin.isEmpty();
}

// Names and entries follow the table's kind at the time of the call. The entries call back into
// this object, so it has to outlive the menu.
QMenu *RowCommands::createContextMenu(QWidget *parent)
{
    const GridNames &names = KindDescription::of(m_grid.table()->kind()).grid;
    auto *menu = new QMenu(parent);
    menu->setObjectName(names.popup);
    const auto add = [menu](const QString &name, const QString &caption, auto slot) {
        QAction *action = menu->addAction(caption);
        action->setObjectName(name);
        QObject::connect(action, &QAction::triggered, menu, slot);
    };
    if (offersRepin()) {
        add(names.repin, tr("Repin selected item"), [this] { repinSelectedItem(); });
        menu->addSeparator();
    }
    add(names.copySelected, tr("Copy selected items to clipboard"), [this] { copyToClipboard(false); });
    add(names.copyAll, tr("Copy all to clipboard"), [this] { copyToClipboard(true); });
    menu->addSeparator();
    add(names.deleteSelected, tr("Delete selected row(s)"), [this] { deleteSelectedRows(); });
    // click() does nothing while the button is disabled, so the entry obeys the button's lock too.
    add(names.clearAll, tr("Clear all data"), [this] { m_tab.clearButton()->click(); });
    menu->addSeparator();
    add(names.resetColumns, tr("Reset columns"), [this] { m_tab.resetButton()->click(); });
    return menu;
}

void RowCommands::showContextMenu(const QPoint &globalPos)
{
    QMenu *menu = createContextMenu(&m_grid);
    // popup() returns at once, so the menu has to delete itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(globalPos);
}

bool RowCommands::clearAllRecords(ResultGrid &grid, UserInteraction &interaction)
{
    ResultTable &table = *grid.table();
    if (table.recordCount() == 0)
        return false;
    if (!interaction.askYesNo(tr("Clear all data?")))
        return false;
    // Begun only after the answer, so the table is not held in an update while the question is
    // open. It ends on return, when both records and filter are gone.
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
    if (m_interaction.askYesNo(tr("Clear selected data?")))
        deleteRecords(records);
}

void RowCommands::deleteRecords(const QList<int> &records)
{
    {
        // The inner block ends the batch before the layout below, which has to see the finished
        // table.
        BatchUpdate batch(*m_grid.table());
        m_grid.table()->deleteRecords(records);
    }
    // Lays the rows out now rather than after the next paint, so the grid redraws once.
    m_grid.tableView()->doItemsLayout();
}

// With all set, copies every row of the view in the visible columns; otherwise the selected rows
// in the selected columns. When the view shows no rows, both ways go on with a row count of 0 and
// replace the clipboard.
void RowCommands::copyToClipboard(bool all)
{
    const RowProjection &view = *m_grid.projection();
    if (all) {
        // The columns are fixed now, by value, but the view is captured by reference: a large copy
        // reads it from the worker, so its rows must stay as they are until that ends.
        copyRows(view.rowCount(), [&view, columns = m_grid.visibleColumns()](const WriteWatch &watch) {
            return ClipboardText::ofAllRows(view, columns, watch);
        });
        return;
    }
    const QList<int> rows = m_grid.selectedRows();
    // Nothing chosen among rows shown: whatever the user copied before stays on the clipboard.
    if (view.rowCount() > 0 && rows.isEmpty())
        return;
    copyRows(rows.size(), [&view, rows, columns = m_grid.selectedColumns()](const WriteWatch &watch) {
        return ClipboardText::ofRows(view, rows, columns, watch);
    });
}

void RowCommands::copyRows(qsizetype rowCount, const CopyText &copyText)
{
    // Exactly 100,000 rows are still copied at once; 100,001 go to the worker.
    if (rowCount <= RowsCopiedInTheBackground) {
        putOnClipboard(copyText({}));
        return;
    }
    // Shared by the two functions below: the worker fills it, and the finishing step reads it
    // afterwards.
    auto copied = std::make_shared<ClipboardText>();
    m_copy.start(
        //: %1 is more than 100,000, written with English thousands separators.
        &m_tab, tr("Copying %1 rows ...").arg(QLocale(QLocale::English).toString(rowCount)),
        [copyText, copied](const WriteWatch &watch) {
            *copied = copyText(watch);
            // The text may be cut short by then, so the copy reports itself aborted and the
            // finishing step drops it.
            return watch.stopRequested() ? ExportResult{Problem::of(Problem::What::Aborted)} : ExportResult{};
        },
        [copied](const ExportResult &result) {
            // An aborted copy leaves the clipboard as it was.
            if (!result.ok())
                return;
            putOnClipboard(*copied);
        });
}

void RowCommands::repinSelectedItem()
{
    // Checked here as well as in the menu, since the method can be called without it.
    if (!offersRepin())
        return;
    const QList<int> records = m_grid.selectedRecords();
    if (records.isEmpty())
        return;
    const ResultTable &table = *m_grid.table();
    const RepinColumns &repin = KindDescription::of(table.kind()).repin;
    const int record = records.first();
    m_opener.ShowWebpage(pinCreationAddress(table.cellText(record, repin.url),
                                            table.cellText(record, repin.image),
                                            table.cellText(record, repin.description)));
}

// A cell without a link gives an empty text, and the click then opens nothing.
void RowCommands::openLink(int record, int column)
{
    if (const QString link = m_grid.linkAt(record, column); !link.isEmpty())
        m_opener.ShowWebpage(link);
}
