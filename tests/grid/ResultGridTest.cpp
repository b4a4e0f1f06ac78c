/*
 * Checks the result grid as a user works it: clicks on headers and group rows, keys, menus, the
 * filter panel and the filter dialog. Records sit in a ResultTable, a RowProjection sorts, groups
 * and filters them, and the grid's table view shows the outcome. The tests therefore act on the
 * widgets or the projection and then read the shown rows, the sort keys or the layout. Row numbers
 * count shown rows, while record numbers count rows of the table, and the two differ as soon as
 * anything is sorted, grouped or filtered.
 */
#include "ResultGrid.h"
#include "EdgeCounts.h"
#include "FilterBuilderDialog.h"
#include "GridHeaderView.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDropEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Logical column numbers of the popular pins table, which stay the same when a column is moved.
// Column 2, the description, is written as a plain 2 in the tests.
constexpr int category = 0;
constexpr int user = 1;
constexpr int comments = 3;
constexpr int likes = 4;

// Gives each test a visible grid over four records, numbered 0 to 3 for ann, bob, cid and dan. The
// values are picked for the edge cases: "Art" and "art" differ only in letter case, 1000 and 1001
// lie on either side of a threshold, and dan has no likes at all.
class ResultGridTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_table.appendRows({{u"Art"_s, u"ann"_s, u"d"_s, u"3"_s, u"1000"_s},
                            {u"Food"_s, u"bob"_s, u"d"_s, u"60"_s, u"1001"_s},
                            {u"art"_s, u"cid"_s, u"d"_s, u"70"_s, u"20"_s},
                            {u"Cars"_s, u"dan"_s, u"d"_s, u"80"_s, u""_s}});
        m_grid = std::make_unique<ResultGrid>(&m_table);
        m_grid->resize(900, 400);
        m_grid->show();
        // Mouse clicks and column widths need a window that is on the screen and laid out, so the
        // tests wait for that.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_grid.get()));
    }

    // The model as the view has it, after sorting, grouping and filtering, so its rows are not the
    // table's records.
    QAbstractItemModel *model() const { return m_grid->tableView()->model(); }
    RowProjection &rows() const { return *m_grid->projection(); }
    QHeaderView *header() const { return m_grid->tableView()->horizontalHeader(); }

    QString shownCell(int row, int column) const { return model()->index(row, column).data().toString(); }

    void clickHeader(int column, Qt::KeyboardModifiers modifiers = {})
    {
        // The position is looked up by logical column, so the click also lands right after columns
        // have moved. It goes 6 pixels inside the section because the header takes its very edge
        // as a grip for resizing.
        const QPoint pos(header()->sectionViewportPosition(column) + 6, header()->height() / 2);
        QTest::mouseClick(header()->viewport(), Qt::LeftButton, modifiers, pos);
    }

    // Finds a menu entry by its exact text and gives null when there is none.
    static QAction *actionNamed(QMenu *menu, const QString &text)
    {
        for (QAction *action : menu->actions()) {
            if (action->text() == text)
                return action;
        }
        return nullptr;
    }

    // The grid works on a pointer to this table, so the table is declared first and destroyed
    // last.
    ResultTable m_table{TableKind::PopularPins};
    std::unique_ptr<ResultGrid> m_grid;
};

TEST_F(ResultGridTest, HeaderClickSortsAndShiftClickAddsAColumn)
{
    clickHeader(likes);
    // The false in a sort key means ascending. The first click orders the likes as empty, 20,
    // 1000, 1001; the second turns that round and brings bob to the top.
    EXPECT_EQ(rows().sortKeys(), QList<SortKey>({{likes, false}}));
    EXPECT_EQ(shownCell(0, user), u"dan"_s) << "the empty cell first";
    EXPECT_EQ(shownCell(3, user), u"bob"_s);
    clickHeader(likes);
    EXPECT_EQ(shownCell(0, user), u"bob"_s);
    // A plain click replaces the likes key, and only the click with Shift adds a second one.
    clickHeader(category);
    clickHeader(comments, Qt::ShiftModifier);
    EXPECT_EQ(rows().sortKeys(), QList<SortKey>({{category, false}, {comments, false}}));
    EXPECT_EQ(shownCell(0, user), u"ann"_s);
    // Category ignores letter case, so "Art" and "art" tie and the comments, 3 before 70, decide.
    // With letter case counted, "Cars" would stand between them.
    EXPECT_EQ(shownCell(1, user), u"cid"_s);
    // The sort mark is an icon beside the caption, so the caption text itself stays unchanged.
    EXPECT_FALSE(model()->headerData(comments, Qt::Horizontal, Qt::DecorationRole).isNull());
    EXPECT_EQ(model()->headerData(comments, Qt::Horizontal).toString(), u"Comments"_s);
}

TEST_F(ResultGridTest, CountsShowAndSortByTheirExactValue)
{
    m_table.clear();
    // The counts go in from last to first, so the sort has to turn the rows round. Had the click
    // done nothing, the comparison with edgeCounts in its own order would fail.
    for (auto count = std::rbegin(edgeCounts); count != std::rend(edgeCounts); ++count)
        m_table.appendRow({u"c"_s, u"u"_s, u"d"_s, u"0"_s, QString::fromUtf16(count->written)});
    clickHeader(likes);
    ASSERT_EQ(model()->rowCount(), static_cast<int>(std::size(edgeCounts)));
    for (int row = 0; row < model()->rowCount(); ++row)
        EXPECT_EQ(shownCell(row, likes), QString::fromUtf16(edgeCounts[row].shown));
}

TEST_F(ResultGridTest, GroupByThisColumnShowsGroupRowsThatExpand)
{
    // The caller owns the menu it gets, hence the smart pointer.
    std::unique_ptr<QMenu> descriptionMenu(m_grid->createHeaderMenu(2));
    EXPECT_FALSE(actionNamed(descriptionMenu.get(), u"Group by this column"_s)->isEnabled());

    std::unique_ptr<QMenu> menu(m_grid->createHeaderMenu(category));
    actionNamed(menu.get(), u"Group by this column"_s)->trigger();
    EXPECT_EQ(rows().groupColumns(), QList<int>({category}));
    EXPECT_FALSE(m_grid->isColumnVisible(category)) << "a grouped column leaves the data area";
    // Four records make three groups, since "Art" and "art" fall together. The groups start
    // collapsed, and the item count follows the shown rows.
    EXPECT_EQ(model()->rowCount(), 3);
    EXPECT_EQ(m_grid->itemCountText(), u"Total Items: 3"_s);

    QTableView *view = m_grid->tableView();
    const QPoint groupRow(40, view->rowViewportPosition(0) + view->rowHeight(0) / 2);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, groupRow);
    // Opening the first group adds its two records below it: the Art group, ann, cid, then the two
    // groups still closed.
    EXPECT_EQ(model()->rowCount(), 5);
    EXPECT_EQ(shownCell(1, user), u"ann"_s);
    EXPECT_EQ(shownCell(2, user), u"cid"_s);

    view->selectAll();
    // All five shown rows are selected, but three of them are group rows, which leaves records 0
    // and 2.
    EXPECT_EQ(m_grid->selectedRows().size(), 5);
    EXPECT_EQ(m_grid->selectedRecords(), QList<int>({0, 2}));
    EXPECT_EQ(m_grid->selectedRowCount(), 2) << "group rows hold no record";
}

TEST_F(ResultGridTest, DroppingAHeaderOnTheGroupByBoxGroups)
{
    QWidget *box = m_grid->findChild<QWidget *>(u"GroupByBox"_s);
    ASSERT_NE(box, nullptr);
    QMimeData mime;
    // The dragged header travels as its column number in decimal text, under the header's own MIME
    // type.
    mime.setData(GridHeaderView::columnMimeType(), QByteArray::number(user));
    QDragEnterEvent enter(QPoint(10, 5), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &enter);
    // A drop target must accept the drag on entry before a drop on it counts, so the events are
    // sent in that order.
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 5), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &drop);
    EXPECT_EQ(rows().groupColumns(), QList<int>({user}));
    QToolButton *chip = box->findChild<QToolButton *>(u"GroupColumn1"_s);
    ASSERT_NE(chip, nullptr);
    EXPECT_FALSE(m_grid->isColumnVisible(user));
    // Clicking the button of a grouped column in the box ungroups it and brings the column back
    // into the data area.
    chip->click();
    EXPECT_TRUE(rows().groupColumns().isEmpty());
    EXPECT_TRUE(m_grid->isColumnVisible(user));
}

TEST_F(ResultGridTest, ThresholdChoiceFiltersAndThePanelClearsIt)
{
    // Thresholds are for number columns; a text column has no such menu and gives null.
    EXPECT_EQ(m_grid->createThresholdMenu(user), nullptr);
    std::unique_ptr<QMenu> menu(m_grid->createThresholdMenu(likes));
    ASSERT_EQ(menu->actions().size(), 17);
    EXPECT_EQ(menu->actions().first()->text(), u"> 5"_s);
    EXPECT_EQ(menu->actions().last()->text(), u"> 500000"_s);
    actionNamed(menu.get(), u"> 1000"_s)->trigger();

    // The comparison is strict: 1000 is not above 1000 and the empty cell does not pass, so only
    // bob's 1001 stays.
    EXPECT_EQ(model()->rowCount(), 1);
    EXPECT_EQ(shownCell(0, user), u"bob"_s);
    EXPECT_EQ(m_grid->itemCountText(), u"Total Items: 1"_s);
    auto *panelText = m_grid->findChild<QLabel *>(u"FilterText"_s);
    EXPECT_EQ(panelText->text(), u"[Likes] > 1000"_s);

    auto *active = m_grid->findChild<QCheckBox *>(u"FilterActive"_s);
    ASSERT_TRUE(active->isChecked());
    // Unticking the box suspends the filter without losing it, and the next click brings the same
    // single row back. The clear button below removes the condition itself.
    active->click();
    EXPECT_EQ(model()->rowCount(), 4);
    active->click();
    EXPECT_EQ(model()->rowCount(), 1);

    m_grid->findChild<QToolButton *>(u"FilterClear"_s)->click();
    EXPECT_TRUE(rows().filter().isEmpty());
    EXPECT_EQ(model()->rowCount(), 4);
    EXPECT_EQ(panelText->text(), u"<Filter is Empty>"_s);
}

TEST_F(ResultGridTest, ThresholdButtonInTheHeaderOpensTheDropDownWithoutSorting)
{
    auto *gridHeader = static_cast<GridHeaderView *>(header());
    // A column without thresholds has no button, which shows as a null rectangle.
    EXPECT_TRUE(gridHeader->filterButtonRect(user).isNull());
    const QRect button = gridHeader->filterButtonRect(likes);
    ASSERT_FALSE(button.isNull());
    QTest::mouseClick(header()->viewport(), Qt::LeftButton, {}, button.center());
    auto *menu = m_grid->findChild<QMenu *>(u"ThresholdMenu"_s);
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
    // The click lies inside a header section, so without special handling it would also sort by
    // likes.
    EXPECT_TRUE(rows().sortKeys().isEmpty());
    menu->actions().at(7)->trigger(); // "> 1000"
    menu->close();
    EXPECT_EQ(model()->rowCount(), 1);
}

TEST_F(ResultGridTest, GroupRowsExpandAndCollapseFromTheKeyboard)
{
    rows().groupByColumn(category);
    QTableView *view = m_grid->tableView();
    view->setFocus();
    // The arrow keys act on the current row, so the first group row is made current before any key
    // is sent.
    view->setCurrentIndex(model()->index(0, 0));
    QTest::keyClick(view, Qt::Key_Right);
    EXPECT_EQ(model()->rowCount(), 5);
    QTest::keyClick(view, Qt::Key_Left);
    EXPECT_EQ(model()->rowCount(), 3);
}

TEST(FilterBuilderDialogTest, OffersFilterableColumnsAndRebuildsTheFilter)
{
    ResultTable table(TableKind::TopPinners);
    RowProjection view(&table);
    // Column 5 holds the boards and column 3 the followers. The dialog must keep the conditions in
    // the order they were added, not in column order.
    view.addThreshold(5, u"> 25"_s);
    view.addThreshold(3, u"> 100"_s);
    FilterBuilderDialog dialog(view);
    EXPECT_EQ(dialog.filter(), view.filter()) << "the dialog starts from the table's filter";

    const QList<QComboBox *> combos = dialog.findChildren<QComboBox *>();
    QStringList captions;
    // The second combo box found is the column choice of a condition; its entries are the columns
    // that can be filtered.
    for (int i = 0; i < combos.at(1)->count(); ++i)
        captions.append(combos.at(1)->itemText(i));
    EXPECT_FALSE(captions.contains(u"Location"_s));
    EXPECT_EQ(captions.size(), 9);

    auto *boolOperator = dialog.findChild<QComboBox *>(u"FilterOperator"_s);
    boolOperator->setCurrentIndex(1);
    dialog.addConditionRow({0, FilterOperator::Contains, u"ann"_s, u"ann"_s, false});
    const TableFilter built = dialog.filter();
    EXPECT_EQ(built.rootOperator(), BoolOperator::Or);
    // One operator joins all conditions. Numbers are written bare and the text value in quotes,
    // which shows how each one is compared.
    EXPECT_EQ(built.text(table.columns()), u"[Boards] > 25 OR [Followers] > 100 OR [User] contains 'ann'"_s);
}

TEST(FilterBuilderDialogTest, AThresholdMovedToAnotherColumnNoLongerComparesAsANumber)
{
    ResultTable table(TableKind::TopPinners);
    RowProjection view(&table);
    // The two records are set against each other: under the old condition on boards "9" passes
    // with 100 and "Zed" fails with 1, while under the moved one it is the other way round.
    table.appendRows(
        {{u"9"_s, u""_s, u""_s, u"0"_s, u"0"_s, u"100"_s}, {u"Zed"_s, u""_s, u""_s, u"0"_s, u"0"_s, u"1"_s}});
    view.addThreshold(5, u"> 25"_s);
    FilterBuilderDialog dialog(view);
    auto *column = dialog.findChildren<QComboBox *>().at(1);
    column->setCurrentIndex(column->findText(u"User"_s));
    view.setFilter(dialog.filter());
    // The quotes show that 25 is now a text. The text order still takes digits by their value, as
    // "9" stays below "25"; character by character it would come after it.
    EXPECT_EQ(view.filterText(), u"[User] > '25'"_s);
    ASSERT_EQ(view.rowCount(), 1) << "text order: \"Zed\" follows \"25\", \"9\" does not";
    EXPECT_EQ(table.cellText(view.recordAt(0), 0), u"Zed"_s);
}

TEST_F(ResultGridTest, ResetRestoresTheDesignedLayoutAndKeepsTheFilter)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"datagriddata.ini"_s);
    // The layout is stored before anything is changed, so the file holds the designed state that
    // the restore must bring back.
    ASSERT_TRUE(m_grid->storeLayout(path));
    const GridLayout designed = m_grid->currentLayout();

    header()->moveSection(header()->visualIndex(likes), 0);
    m_grid->setColumnVisible(2, false);
    clickHeader(comments);
    rows().groupByColumn(category);
    rows().addThreshold(comments, u"> 50"_s);
    // Taken after the last change, to show that the restore leaves the filter alone, as it is no
    // part of the layout.
    const TableFilter filter = rows().filter();

    ASSERT_TRUE(m_grid->restoreLayout(path));
    EXPECT_EQ(header()->visualIndex(likes), likes);
    EXPECT_TRUE(m_grid->isColumnVisible(2));
    EXPECT_TRUE(rows().sortKeys().isEmpty());
    EXPECT_TRUE(rows().groupColumns().isEmpty());
    EXPECT_EQ(rows().filter(), filter);
    // Three of the four records have more than 50 comments (60, 70 and 80), and with the grouping
    // gone they show as plain rows.
    EXPECT_EQ(model()->rowCount(), 3);
    EXPECT_EQ(m_grid->currentLayout(), designed);
    // A layout file that is not there is reported by the return value.
    EXPECT_FALSE(m_grid->restoreLayout(dir.filePath(u"missing.ini"_s)));
}

TEST_F(ResultGridTest, ALayoutWithGroupingBringsGroupedColumnsBackWhenUngrouped)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(u"grouped.ini"_s);
    rows().groupByColumn(category);
    rows().setSortKeys({{likes, true}});
    ASSERT_TRUE(m_grid->storeLayout(path));
    // Grouping and sorting are undone first, so what is found after the restore can only come from
    // the file.
    rows().setGroupColumns({});
    rows().clearSorting();
    ASSERT_TRUE(m_grid->isColumnVisible(category));

    ASSERT_TRUE(m_grid->restoreLayout(path));
    EXPECT_EQ(rows().groupColumns(), QList<int>({category}));
    EXPECT_EQ(rows().sortKeys(), QList<SortKey>({{likes, true}}));
    EXPECT_FALSE(m_grid->isColumnVisible(category));
    // The layout was loaded with the column already hidden by its grouping; ungrouping must still
    // know to show it again.
    rows().ungroupColumn(category);
    EXPECT_TRUE(m_grid->isColumnVisible(category));
}

TEST_F(ResultGridTest, ColumnsShareTheGridWidth)
{
    const int available = m_grid->tableView()->viewport()->width();
    const auto totalWidth = [this] {
        int total = 0;
        for (int column = 0; column < header()->count(); ++column)
            total += header()->isSectionHidden(column) ? 0 : header()->sectionSize(column);
        return total;
    };
    EXPECT_EQ(totalWidth(), available);
    header()->resizeSection(user, 300);
    // The column just resized keeps the width it was given, and the other columns make up the
    // difference so that the total still fits the viewport.
    EXPECT_EQ(header()->sectionSize(user), 300);
    EXPECT_EQ(totalWidth(), available);
    m_grid->setColumnVisible(2, false);
    EXPECT_EQ(totalWidth(), available);
}

TEST_F(ResultGridTest, SelectionByCellBlocksGivesRowsAndColumns)
{
    QTableView *view = m_grid->tableView();
    // Comments from the highest down put the records in the order 3, 2, 1, 0, so the block over
    // rows 1 and 2 holds records 2 and 1, in shown order.
    rows().setSortKeys({{comments, true}});
    const QItemSelection block(model()->index(1, user), model()->index(2, comments));
    view->selectionModel()->select(block, QItemSelectionModel::ClearAndSelect);
    view->setCurrentIndex(model()->index(0, 0));
    // Setting the current cell also changes the selection, so the block is selected once more. The
    // focus then lies outside the selection, on record 3.
    view->selectionModel()->select(block, QItemSelectionModel::ClearAndSelect);
    EXPECT_EQ(m_grid->selectedRecords(), QList<int>({2, 1}));
    EXPECT_EQ(m_grid->selectedRowCount(), 2);
    EXPECT_EQ(m_grid->selectedColumns(), QList<int>({user, 2, comments}));
    EXPECT_EQ(m_grid->focusedRecord(), 3);
    EXPECT_FALSE(model()->flags(model()->index(0, 0)).testFlag(Qt::ItemIsEditable));
}

TEST_F(ResultGridTest, DrawingReportsTheItemCount)
{
    QSignalSpy drawn(m_grid.get(), &ResultGrid::drawn);
    rows().addThreshold(comments, u"> 50"_s);
    // repaint() draws at once, without waiting for the event loop, so the signal has been sent
    // when the next line looks for it.
    m_grid->tableView()->viewport()->repaint();
    ASSERT_FALSE(drawn.isEmpty());
    EXPECT_EQ(drawn.last().first().toString(), u"Total Items: 3"_s);

    drawn.clear();
    m_table.clear();
    m_grid->tableView()->viewport()->repaint();
    EXPECT_TRUE(drawn.isEmpty()) << "a grid without rows leaves the count panel alone";
}

// Ctrl+A on a trend table of 100,000 rows, then "Selected items over time": the count comes
// from the selection's ranges, the texts in one pass (checking each against those found before
// took minutes). Texts are addresses of one length, as an identity column holds; the last
// 10,000 rows repeat the first ones backwards, and every seventh text is empty.
TEST(ResultGridSelectAllTest, GivesTheCountAndTheDistinctTextsOfAHundredThousandRows)
{
    constexpr int records = 100'000;
    constexpr int repeated = 10'000;
    const auto text = [](int i) {
        // Every i that leaves 3 when divided by 7 gives an empty text: 3, 10, 17 and so on. The
        // others run from 100000 to 199999, always six digits.
        return i % 7 == 3 ? QString() : u"https://www.pinterest.com/pin/"_s + QString::number(100'000 + i);
    };
    ResultTable table(TableKind::PopularPins);
    QList<QStringList> rows;
    QStringList distinct;
    for (int record = 0; record < records; ++record) {
        // The first 90,000 rows take their own number. After that row 90,000 repeats row 9,999,
        // and row 99,999 repeats row 0.
        const int first = record < records - repeated ? record : records - 1 - record;
        rows.append({u"Art"_s, text(first)});
        // Only the first row of a text adds it, and empty texts are left out, so the expected list
        // is in the order of first appearance. Of 90,000 rows 12,857 are empty, which leaves
        // 77,143 texts.
        if (first == record && !text(record).isEmpty())
            distinct.append(text(record));
    }
    table.appendRows(rows);
    ResultGrid grid(&table);

    grid.tableView()->selectAll();
    EXPECT_EQ(grid.selectedRowCount(), records);
    const QList<int> selected = grid.selectedRecords();
    ASSERT_EQ(selected.size(), records);
    EXPECT_EQ(selected.front(), 0);
    EXPECT_EQ(selected.back(), records - 1);
    EXPECT_EQ(grid.selectedTexts(user), distinct);
}

} // namespace
