#include "RowCommands.h"
#include "ClipboardText.h"
#include "HarvestTab.h"
#include "KindDescription.h"
#include "MainFrm.h"
#include "MainStatusBar.h"
#include "ResultGrid.h"
#include "ResultTable.h"
#include "ScriptedUserInteraction.h"
#include "TestWindow.h"
#include "UrlEncoding.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Designed positions of the tables' columns.
int position(TableKind kind, QStringView caption)
{
    return KindDescription::of(kind).columnOf(caption);
}

namespace PinColumn {
// The leading :: names the outer function that also takes the kind, whose name this one shares.
int position(QStringView caption)
{
    return ::position(TableKind::PopularPins, caption);
}
// These constants are filled in before main() runs, so KindDescription has to work during static
// initialization.
const int User = position(u"User");
const int Description = position(u"Description");
const int Likes = position(u"Likes");
const int Source = position(u"Source");
const int Pinterest = position(u"Pinterest");
const int Image = position(u"Image");
} // namespace PinColumn

namespace BoardColumn {
// Positions are kept per table because a caption need not stand in the same place in each.
const int Category = position(TableKind::PopularBoards, u"Category");
const int Description = position(TableKind::PopularBoards, u"Description");
const int Pinterest = position(TableKind::PopularBoards, u"Pinterest");
const int Image = position(TableKind::PopularBoards, u"Image");
} // namespace BoardColumn

namespace PinnerColumn {
// The user is the first cell of a top pinner's row but the second of a pin's, so the pins'
// constant would read the wrong column here.
const int User = position(TableKind::TopPinners, u"User");
const int Image = position(TableKind::TopPinners, u"Image");
} // namespace PinnerColumn

// m_form is declared last so that it is destroyed first, while the folder and the scripted user it
// depends on still exist.
class RowCommandsTest : public ::testing::Test
{
protected:
    void SetUp() override { m_form = shownTestWindow(m_dir.path() + u'/', m_user); }

    // Shows the tab and fills its table: row i has user "u<i>", a count of 10 * i (Likes,
    // Followers or Following) and links that name the row.
    ResultGrid &pins(TableKind kind, int count)
    {
        // Clicks need cells that are laid out on screen, so the table's tab is brought to the
        // front first.
        child<QTabWidget>(*m_form, u"MainPageControl"_s).setCurrentWidget(&m_form->page(kind).tab());
        ResultTable &table = m_form->page(kind).table();
        for (int i = 0; i < count; ++i) {
            const QString n = QString::number(i);
            // Even rows are Art and odd ones Food: five rows give three Art and two Food, which
            // the grouping test relies on.
            const QString category = i % 2 ? u"Food"_s : u"Art"_s;
            const QString tens = QString::number(10 * i);
            const QString pinterest = u"https://www.pinterest.com/pin/"_s + n;
            const QString image = u"https://i.example/"_s + n + u".jpg"_s;
            // The cells follow each table's designed column order: eight for boards, ten for top
            // pinners and nine for the other kinds. The count 10 * i is at index 4 in all of them.
            switch (kind) {
            case TableKind::PopularBoards:
                table.appendRow(
                    {category, u"u"_s + n, u"board "_s + n, u"pin "_s + n, tens, u"7"_s, pinterest, image});
                break;
            case TableKind::TopPinners:
                table.appendRow(
                    {u"u"_s + n, category, u"bio "_s + n, n, tens, u"7"_s, u"3"_s, u"5"_s, pinterest, image});
                break;
            default:
                table.appendRow({category, u"u"_s + n, u"pin "_s + n, n, tens, u"7"_s,
                                 u"https://source.example/"_s + n, pinterest, image});
            }
        }
        // Lets pending layout work finish, so cell positions asked for right afterwards are
        // current.
        QApplication::processEvents();
        return m_form->page(kind).grid();
    }

    RowCommands &commands(TableKind kind) const { return m_form->page(kind).rowCommands(); }

    // Lists the users in record order, whatever the view shows. It reads the pins' user column, so
    // it suits only tables with the row layout of the default case above.
    static QStringList users(const ResultTable &table)
    {
        QStringList texts;
        for (int record = 0; record < table.recordCount(); ++record)
            texts.append(table.cellText(record, PinColumn::User));
        return texts;
    }

    // The row counts as shown, after sorting and grouping, while the column is the designed one;
    // visualRect finds where a moved column now stands.
    static QRect cellRect(const ResultGrid &grid, int row, int column)
    {
        return grid.tableView()->visualRect(grid.tableView()->model()->index(row, column));
    }

    // Sent to the viewport, because cell rectangles are in its coordinates and it receives the
    // view's mouse events.
    static void click(const ResultGrid &grid, int row, int column, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::mouseClick(grid.tableView()->viewport(), Qt::LeftButton, modifiers,
                          cellRect(grid, row, column).center());
    }

    // A block of cells, as the user drags it: from one cell to another with Shift.
    static void selectBlock(const ResultGrid &grid, int fromRow, int fromColumn, int toRow, int toColumn)
    {
        // The current cell becomes the anchor from which the Shift click extends the selection.
        grid.tableView()->setCurrentIndex(grid.tableView()->model()->index(fromRow, fromColumn));
        click(grid, toRow, toColumn, Qt::ShiftModifier);
    }

    static QString clipboardText() { return QApplication::clipboard()->text(); }
    static QString clipboardHtml()
    {
        const QMimeData *data = QApplication::clipboard()->mimeData();
        // The clipboard may have no data object at all, which counts as no HTML.
        return data ? data->html() : QString();
    }

    // Writes an entry as "text=objectName" and a separator as "-", so one comparison covers
    // captions, names, order and grouping.
    static QStringList menuEntries(QMenu *menu)
    {
        QStringList entries;
        for (const QAction *action : menu->actions())
            entries.append(action->isSeparator() ? u"-"_s : action->text() + u'=' + action->objectName());
        return entries;
    }

    QTemporaryDir m_dir;
    ScriptedUserInteraction m_user;
    std::unique_ptr<TMainForm> m_form;
};

TEST_F(RowCommandsTest, EachContextMenuHasItsEntriesInOrder)
{
    const QString repin = u"Repin selected item="_s;
    const struct
    {
        TableKind kind;
        QString popup;
        QStringList entries;
    } cases[] = {
        {TableKind::PopularPins,
         u"DataGridPopup"_s,
         {repin + u"Repinselecteditem1"_s, u"-"_s,
          u"Copy selected items to clipboard=Copyselecteditemstoclipboard1"_s,
          u"Copy all to clipboard=Copyalltoclipboard1"_s, u"-"_s,
          u"Delete selected row(s)=Deleteselectedrows2"_s, u"Clear all data=Clearalldata2"_s, u"-"_s,
          u"Reset columns=Resetcolumns2"_s}},
        {TableKind::PopularBoards,
         u"BoardsGridPopup"_s,
         {u"Copy selected items to clipboard=MenuItem3"_s, u"Copy all to clipboard=MenuItem4"_s, u"-"_s,
          u"Delete selected row(s)=MenuItem6"_s, u"Clear all data=MenuItem7"_s, u"-"_s,
          u"Reset columns=MenuItem9"_s}},
        {TableKind::TopPinners,
         u"TopGridPopup"_s,
         {u"Copy selected items to clipboard=MenuItem1"_s, u"Copy all to clipboard=MenuItem2"_s, u"-"_s,
          u"Delete selected row(s)=MenuItem11"_s, u"Clear all data=MenuItem12"_s, u"-"_s,
          u"Reset columns=MenuItem14"_s}},
        {TableKind::KeywordSearch,
         u"SearchGridPopup"_s,
         {repin + u"MenuItem15"_s, u"-"_s, u"Copy selected items to clipboard=MenuItem17"_s,
          u"Copy all to clipboard=MenuItem18"_s, u"-"_s, u"Delete selected row(s)=MenuItem20"_s,
          u"Clear all data=MenuItem21"_s, u"-"_s, u"Reset columns=MenuItem23"_s}},
    };
    // Each menu is created without a parent, so the caller owns it and the unique_ptr deletes it.
    for (const auto &expected : cases) {
        std::unique_ptr<QMenu> menu(commands(expected.kind).createContextMenu(nullptr));
        EXPECT_EQ(menu->objectName(), expected.popup);
        EXPECT_EQ(menuEntries(menu.get()), expected.entries) << expected.popup.toStdString();
    }
}

TEST_F(RowCommandsTest, RightClickOpensTheTablesOwnMenu)
{
    ResultGrid &grid = pins(TableKind::TopPinners, 2);
    const QPoint pos = cellRect(grid, 1, 0).center();
    // The event carries the position twice: in the viewport to find the cell, and on the screen to
    // place the menu.
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos, grid.tableView()->viewport()->mapToGlobal(pos));
    QApplication::sendEvent(grid.tableView()->viewport(), &event);
    // The search covers only the grid's own children, so the opened menu has to belong to this
    // table's grid.
    auto *menu = grid.findChild<QMenu *>(u"TopGridPopup"_s);
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
    menu->close();
}

TEST_F(RowCommandsTest, MenuResetAndClearWorkLikeTheButtons)
{
    ResultGrid &grid = pins(TableKind::TopPinners, 3);
    const QHeaderView *header = grid.tableView()->horizontalHeader();
    // Moves a column and sorts, so that Reset has something to undo.
    grid.tableView()->horizontalHeader()->moveSection(0, 5);
    grid.projection()->sortByColumn(3, false);
    std::unique_ptr<QMenu> menu(commands(TableKind::TopPinners).createContextMenu(nullptr));

    menu->findChild<QAction *>(u"MenuItem14"_s)->trigger();
    // Reset touches only the layout and therefore does not ask, unlike Clear below.
    EXPECT_TRUE(m_user.questions().isEmpty());
    EXPECT_EQ(header->visualIndex(0), 0);
    EXPECT_TRUE(grid.projection()->sortKeys().isEmpty());
    EXPECT_EQ(grid.table()->recordCount(), 3);

    // Clear empties a sorted table and puts the designed layout back in one reset of the rows.
    grid.projection()->sortByColumn(3, false);
    // Counts the resets the view sees: emptying the table and restoring the layout have to share a
    // single one.
    QSignalSpy resets(grid.tableView()->model(), &QAbstractItemModel::modelReset);
    m_user.setNextAnswer(true);
    menu->findChild<QAction *>(u"MenuItem12"_s)->trigger();
    EXPECT_EQ(m_user.questions(), QStringList{u"Clear all data?"_s});
    EXPECT_EQ(grid.table()->recordCount(), 0);
    EXPECT_TRUE(grid.projection()->sortKeys().isEmpty());
    EXPECT_EQ(resets.count(), 1);
}

TEST_F(RowCommandsTest, DeleteKeyOnABlockOverThreeRowsDeletesExactlyThoseRecords)
{
    ResultGrid &grid = pins(TableKind::PopularPins, 6);
    // The block spans several columns, yet each row must count once, giving records 1, 2 and 3.
    selectBlock(grid, 1, PinColumn::Description, 3, PinColumn::Likes);
    ASSERT_EQ(grid.selectedRecords(), (QList<int>{1, 2, 3}));

    // "No" comes first, to show that the key alone deletes nothing.
    m_user.setNextAnswer(false);
    QTest::keyClick(grid.tableView(), Qt::Key_Delete);
    EXPECT_EQ(m_user.questions(), QStringList{u"Clear selected data?"_s});
    EXPECT_EQ(grid.table()->recordCount(), 6);

    // A marker text: deleting rows must leave the page panel alone, whereas Clear empties it.
    statusBarOf(*m_form).setPageText(u"Page 2 of 5"_s);
    QSignalSpy removals(grid.tableView()->model(), &QAbstractItemModel::rowsRemoved);
    m_user.setNextAnswer(true);
    QTest::keyClick(grid.tableView(), Qt::Key_Delete);
    EXPECT_EQ(m_user.questions().size(), 2);
    EXPECT_EQ(users(*grid.table()), (QStringList{u"u0"_s, u"u4"_s, u"u5"_s}));
    // Three neighbouring rows leave in one removal and not in three.
    EXPECT_EQ(removals.count(), 1);
    EXPECT_EQ(statusBarOf(*m_form).pageText(), u"Page 2 of 5"_s);
}

TEST_F(RowCommandsTest, DeleteFollowsTheRowsShownInASortedFilteredView)
{
    ResultGrid &grid = pins(TableKind::KeywordSearch, 8);
    // The counts run from 0 to 70, and 10 itself is not above 10, so u0 and u1 are hidden and u2
    // to u7 stay.
    grid.projection()->addThreshold(PinColumn::Likes, u"> 10"_s);
    grid.projection()->setSortKeys({{PinColumn::Likes, true}});
    // Rows show u7, u6, u5, ...; the block holds u6 and u5.
    selectBlock(grid, 1, 0, 2, 0);
    m_user.setNextAnswer(true);
    std::unique_ptr<QMenu> menu(commands(TableKind::KeywordSearch).createContextMenu(nullptr));
    menu->findChild<QAction *>(u"MenuItem20"_s)->trigger();

    // Taking view rows 1 and 2 for record numbers would have deleted u1 and u2 instead of u6 and
    // u5.
    EXPECT_EQ(users(*grid.table()), (QStringList{u"u0"_s, u"u1"_s, u"u2"_s, u"u3"_s, u"u4"_s, u"u7"_s}));
    // The condition is still in place after the delete, so the hidden rows stay hidden.
    EXPECT_EQ(grid.projection()->filter().root().children.size(), 1u);
}

TEST_F(RowCommandsTest, DeleteAndClearAskNothingWithoutRecords)
{
    ResultGrid &grid = pins(TableKind::PopularBoards, 0);
    // Neither the key nor the button may ask when there is nothing to remove.
    QTest::keyClick(grid.tableView(), Qt::Key_Delete);
    m_form->page(TableKind::PopularBoards).tab().clearButton()->click();
    EXPECT_TRUE(m_user.questions().isEmpty());
}

TEST_F(RowCommandsTest, ClearOnAFilteredTableRemovesEveryRecordTheConditionsAndThePanels)
{
    ResultGrid &grid = pins(TableKind::PopularPins, 6);
    // Of the counts 0 to 50 only 30, 40 and 50 pass, so three of the six records are hidden when
    // Clear runs.
    ASSERT_TRUE(grid.projection()->addThreshold(PinColumn::Likes, u"> 20"_s));
    grid.projection()->setSortKeys({{PinColumn::User, false}});
    ASSERT_EQ(grid.projection()->rowCount(), 3);
    MainStatusBar &bar = statusBarOf(*m_form);
    // All three panels get a text, so that each can be seen to be emptied, or kept after a "No".
    bar.setCountText(u"Total Items: 3"_s);
    bar.setPageText(u"Page 1 of 1"_s);
    bar.setItemText(u"Done"_s);

    m_user.setNextAnswer(false);
    m_form->page(TableKind::PopularPins).tab().clearButton()->click();
    EXPECT_EQ(grid.table()->recordCount(), 6);
    EXPECT_EQ(bar.itemText(), u"Done"_s);

    m_user.setNextAnswer(true);
    m_form->page(TableKind::PopularPins).tab().clearButton()->click();
    EXPECT_EQ(m_user.questions(), (QStringList{u"Clear all data?"_s, u"Clear all data?"_s}));
    // The three hidden records must go as well: Clear works on the table and not on the rows
    // shown.
    EXPECT_EQ(grid.table()->recordCount(), 0);
    EXPECT_TRUE(grid.projection()->filter().isEmpty());
    EXPECT_TRUE(grid.projection()->sortKeys().isEmpty()); // the designed layout is back
    EXPECT_TRUE(bar.findChild<QLabel *>(u"CountPanel"_s)->text().isEmpty());
    EXPECT_TRUE(bar.pageText().isEmpty());
    EXPECT_TRUE(bar.itemText().isEmpty());
}

TEST_F(RowCommandsTest, CopyOfABlockTakesItsShownColumnsWithAMovedAndAHiddenOne)
{
    ResultGrid &grid = pins(TableKind::PopularPins, 5);
    QHeaderView *header = grid.tableView()->horizontalHeader();
    // On screen: Category, Likes, (User hidden), Description, Comments, ...
    header->moveSection(header->visualIndex(PinColumn::Likes), 1);
    // With User hidden, Likes and Description become neighbours on screen, so a block between them
    // covers just these two columns.
    grid.setColumnVisible(PinColumn::User, false);
    QApplication::processEvents();
    selectBlock(grid, 1, PinColumn::Likes, 3, PinColumn::Description);

    QTest::keyClick(grid.tableView(), Qt::Key_C, Qt::ControlModifier);
    // The columns come in screen order, Likes before Description. Line breaks stand between rows
    // only, with none after the last.
    EXPECT_EQ(clipboardText(), u"10\tpin 1\r\n20\tpin 2\r\n30\tpin 3"_s);
    EXPECT_TRUE(clipboardHtml().contains(u"<tr><td>10</td><td>pin 1</td></tr>"_s));

    std::unique_ptr<QMenu> menu(commands(TableKind::PopularPins).createContextMenu(nullptr));
    menu->findChild<QAction *>(u"Copyalltoclipboard1"_s)->trigger();
    const QStringList lines = clipboardText().split(u"\r\n"_s);
    ASSERT_EQ(lines.size(), 5);
    // Copy all follows the same rules: Likes comes second, where it was moved, and the hidden user
    // is missing, which leaves eight cells.
    EXPECT_EQ(lines.at(4),
              u"Art\t40\tpin 4\t4\t7\thttps://source.example/4\thttps://www.pinterest.com/pin/4\t"
              u"https://i.example/4.jpg"_s);
}

TEST_F(RowCommandsTest, CopyAllOfAGroupedTableLeavesOutTheCollapsedGroupAndTheGroupedColumn)
{
    ResultGrid &grid = pins(TableKind::PopularBoards, 5);
    // Three columns are hidden, which leaves user, board, followers and one more number in each
    // expected line.
    grid.setColumnVisible(BoardColumn::Description, false);
    grid.setColumnVisible(BoardColumn::Image, false);
    grid.setColumnVisible(BoardColumn::Pinterest, false);
    grid.projection()->groupByColumn(BoardColumn::Category);
    grid.projection()->setAllGroupsExpanded(true);
    // Rows: group Art (u0, u2, u4), group Food (u1, u3); Art collapsed.
    grid.projection()->setGroupExpanded(0, false);
    QApplication::processEvents();

    // True copies everything shown and false only the selection.
    commands(TableKind::PopularBoards).copyToClipboard(true);
    // A group heading is copied as one line with its number of records. Art is collapsed and gives
    // only its heading, while Food adds its two rows without the category, which the heading
    // already names.
    EXPECT_EQ(clipboardText(), u"Category: Art (3)\r\nCategory: Food (2)\r\n"
                               u"u1\tboard 1\t10\t7\r\nu3\tboard 3\t30\t7"_s);
}

TEST_F(RowCommandsTest, CtrlASelectsEverythingForTheCopy)
{
    ResultGrid &grid = pins(TableKind::TopPinners, 3);
    // The keys should find the table as the focused widget, as they would for a user.
    grid.tableView()->setFocus();
    QTest::keyClick(grid.tableView(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(grid.selectedRecords(), (QList<int>{0, 1, 2}));
    QTest::keyClick(grid.tableView(), Qt::Key_C, Qt::ControlModifier);
    const QString selected = clipboardText();
    commands(TableKind::TopPinners).copyToClipboard(true);
    // Selecting everything and copying must give the same text as copying all directly.
    EXPECT_EQ(clipboardText(), selected);
    // Three rows have two line breaks between them.
    EXPECT_EQ(selected.count(u"\r\n"_s), 2);
}

TEST_F(RowCommandsTest, CopyWithNothingSelectedKeepsTheClipboardUnlessTheTableShowsNoRows)
{
    ResultGrid &grid = pins(TableKind::PopularPins, 3);
    grid.tableView()->clearSelection();
    // A known text, so that an unwanted write to the clipboard can be told from none.
    QApplication::clipboard()->setText(u"copied before"_s);
    grid.tableView()->setFocus();
    QTest::keyClick(grid.tableView(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboardText(), u"copied before"_s);

    // Rows without a selection leave the clipboard alone, but a table with no rows replaces it
    // with empty text.
    pins(TableKind::TopPinners, 0);
    commands(TableKind::TopPinners).copyToClipboard(false);
    EXPECT_EQ(clipboardText(), QString());
}

TEST_F(RowCommandsTest, CopyAllOfALargeTableRunsBehindTheLockedWindowAndAbortKeepsTheClipboard)
{
    ResultGrid &grid = pins(TableKind::PopularPins, 0);
    QList<QStringList> rows;
    // One row more than RowsCopiedInTheBackground, the smallest table this test expects to be
    // copied as a run. The status text with 100,001 rows shows that the constant is 100,000.
    for (int row = 0; row < RowCommands::RowsCopiedInTheBackground + 1; ++row)
        rows.append({u"Art"_s, u"ann"_s, u"pin"_s, u"1"_s, u"2"_s, u"3"_s, u"s"_s, u"p"_s, u"i"_s});
    grid.table()->appendRows(rows);
    QApplication::processEvents();
    // The menu is deleted as soon as this returns, while the copy is still running, so the run may
    // not depend on the menu.
    const auto copyAll = [this] {
        std::unique_ptr<QMenu> menu(commands(TableKind::PopularPins).createContextMenu(nullptr));
        menu->findChild<QAction *>(u"Copyalltoclipboard1"_s)->trigger();
    };

    // Must still be there after the aborted copy: the clipboard may change only once the whole
    // text is ready.
    QApplication::clipboard()->setText(u"copied before"_s);
    copyAll();
    EXPECT_TRUE(m_form->isRunning());
    EXPECT_EQ(statusBarOf(*m_form).pageText(), u"Copying 100,001 rows ..."_s);
    // Clicked right after the start, without handling events in between, so the run has had no
    // chance to report its end.
    child<QToolButton>(*m_form, u"AbortBtn"_s).click();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !m_form->isRunning(); }, 60000));
    EXPECT_EQ(clipboardText(), u"copied before"_s);

    copyAll();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !m_form->isRunning(); }, 60000));
    const QString copied = clipboardText();
    // n + 1 rows are separated by n line breaks, so the count equals the constant itself.
    EXPECT_EQ(copied.count(u"\r\n"_s), RowCommands::RowsCopiedInTheBackground);
    EXPECT_TRUE(copied.startsWith(u"Art\tann\tpin\t1\t2\t3\ts\tp\ti\r\n"_s));
}

// Ctrl+C takes the path of "Copy all" at the same size: at the limit on the window's thread,
// past it on the worker, with the text the window's thread would have built.
TEST_F(RowCommandsTest, CopyOfALargeSelectionRunsBehindTheLockedWindowAndAbortKeepsTheClipboard)
{
    ResultGrid &grid = pins(TableKind::PopularPins, 0);
    constexpr int large = RowCommands::RowsCopiedInTheBackground + 1;
    QList<QStringList> rows;
    for (int row = 0; row < large + 10; ++row) {
        const QString n = QString::number(row);
        rows.append({u"Art"_s, u"u"_s + n, u"pin "_s + n, n});
    }
    grid.table()->appendRows(rows);
    QApplication::processEvents();
    const auto selectAndCopy = [&grid](int first, int count) {
        const QAbstractItemModel *model = grid.tableView()->model();
        grid.tableView()->selectionModel()->select(
            QItemSelection(model->index(first, PinColumn::User),
                           model->index(first + count - 1, PinColumn::Description)),
            QItemSelectionModel::ClearAndSelect);
        QTest::keyClick(grid.tableView(), Qt::Key_C, Qt::ControlModifier);
    };

    selectAndCopy(3, RowCommands::RowsCopiedInTheBackground);
    EXPECT_FALSE(m_form->isRunning());
    EXPECT_TRUE(clipboardText().startsWith(u"u3\tpin 3\r\nu4\tpin 4\r\n"_s));

    QApplication::clipboard()->setText(u"copied before"_s);
    selectAndCopy(5, large);
    EXPECT_TRUE(m_form->isRunning());
    EXPECT_EQ(statusBarOf(*m_form).pageText(), u"Copying 100,001 rows ..."_s);
    child<QToolButton>(*m_form, u"AbortBtn"_s).click();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !m_form->isRunning(); }, 60000));
    EXPECT_EQ(clipboardText(), u"copied before"_s);

    const ClipboardText onTheWindowsThread =
        ClipboardText::ofRows(*grid.projection(), grid.selectedRows(), grid.selectedColumns());
    ASSERT_EQ(onTheWindowsThread.text().count(u"\r\n"_s), large - 1);
    selectAndCopy(5, large);
    EXPECT_TRUE(m_form->isRunning());
    ASSERT_TRUE(QTest::qWaitFor([this] { return !m_form->isRunning(); }, 60000));
    EXPECT_EQ(clipboardText(), onTheWindowsThread.text());
    EXPECT_EQ(clipboardHtml(), onTheWindowsThread.html());
}

TEST_F(RowCommandsTest, RepinSendsTheTopmostSelectedRowsCellsEncoded)
{
    ResultGrid &grid = pins(TableKind::PopularPins, 6);
    // Both texts contain characters with a meaning inside an address, such as "&", "#", "?" and
    // the space. Unencoded, the "&" would split a value in two and the "#" would cut off the rest.
    const QString description = u"Cats & dogs #1 for all"_s;
    const QString source = u"https://blog.example/post?id=4&ref=a b"_s;
    grid.table()->setCellText(1, PinColumn::Description, description);
    grid.table()->setCellText(1, PinColumn::Source, source);
    // An empty image must still be sent as an empty "media" value and not be left out.
    grid.table()->setCellText(1, PinColumn::Image, QString());
    // Row 4 is clicked first and row 1 second, so the row expected, the topmost, is neither the
    // first nor the only one selected.
    click(grid, 4, 0);
    click(grid, 1, 0, Qt::ControlModifier);
    ASSERT_EQ(grid.selectedRecords(), (QList<int>{1, 4}));

    std::unique_ptr<QMenu> menu(commands(TableKind::PopularPins).createContextMenu(nullptr));
    menu->findChild<QAction *>(u"Repinselecteditem1"_s)->trigger();
    ASSERT_EQ(m_user.openedUrls().size(), 1);
    const QUrl opened = m_user.openedUrls().first();
    // Compared fully encoded, because other forms of toString() may decode parts and hide a
    // difference.
    EXPECT_EQ(opened.toString(QUrl::FullyEncoded), pinCreationAddress(source, QString(), description));
    EXPECT_EQ(opened.host(), u"www.pinterest.com"_s);
    EXPECT_EQ(opened.path(), u"/pin/create/button/"_s);
    const QUrlQuery query(opened.query(QUrl::FullyEncoded));
    // Decoding once must give back the original cell texts, which shows that they were not encoded
    // twice.
    EXPECT_EQ(query.queryItems(QUrl::FullyDecoded),
              (QList<std::pair<QString, QString>>{
                  {u"url"_s, source}, {u"media"_s, QString()}, {u"description"_s, description}}));
}

TEST_F(RowCommandsTest, RepinWithoutASelectedRowOpensNothing)
{
    ResultGrid &grid = pins(TableKind::KeywordSearch, 2);
    // Rows without a selection are the first case; a table without rows is the second.
    grid.tableView()->clearSelection();
    commands(TableKind::KeywordSearch).repinSelectedItem();
    pins(TableKind::PopularPins, 0);
    commands(TableKind::PopularPins).repinSelectedItem();
    EXPECT_TRUE(m_user.openedUrls().isEmpty());
}

TEST_F(RowCommandsTest, LinkClickOpensTheClickedCellAfterAMoveAndASort)
{
    ResultGrid &grid = pins(TableKind::PopularPins, 5);
    QHeaderView *header = grid.tableView()->horizontalHeader();
    // moveSection takes places on screen, so the designed column is translated with visualIndex
    // first.
    header->moveSection(header->visualIndex(PinColumn::Image), 0);
    QApplication::processEvents();
    click(grid, 2, PinColumn::Image);
    // Largest count first, so row 0 now shows u4 and the click below must open pin 4 and not pin
    // 0.
    grid.projection()->setSortKeys({{PinColumn::Likes, true}});
    click(grid, 0, PinColumn::Pinterest);
    click(grid, 0, PinColumn::User); // not a link column

    EXPECT_EQ(m_user.openedUrls(),
              (QList<QUrl>{QUrl(u"https://i.example/2.jpg"_s), QUrl(u"https://www.pinterest.com/pin/4"_s)}));
}

TEST_F(RowCommandsTest, LinkClickInAGroupedViewOpensTheRowsOwnCell)
{
    ResultGrid &grid = pins(TableKind::TopPinners, 4);
    // Each user forms a group of one, so heading rows push the records down and a view row no
    // longer equals its record number.
    grid.projection()->groupByColumn(PinnerColumn::User);
    grid.projection()->setAllGroupsExpanded(true);
    QApplication::processEvents();
    // Rows: group u0, u0, group u1, u1, ...
    ASSERT_EQ(grid.projection()->recordAt(3), 1);
    click(grid, 3, PinnerColumn::Image);
    // The address is taken from the table by record number, so a command that used view row 3 as
    // the record would open the wrong image.
    EXPECT_EQ(m_user.openedUrls(), (QList<QUrl>{QUrl(grid.table()->cellText(1, PinnerColumn::Image))}));
}

} // namespace
