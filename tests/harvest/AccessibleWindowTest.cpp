// The window as a screen reader and a keyboard user meet it, offscreen, with every view it has
// filled: harvested rows, a grouped column and a filter, a trend table and a chart.
#include "HarvestSiteTest.h"

#include "AccessibilityChecks.h"
#include "ChartPane.h"
#include "ChartTypes.h"
#include "GalleryView.h"
#include "GridAndGallery.h"
#include "HistoryPage.h"
#include "ResultTable.h"
#include "RowProjection.h"
#include "TestWindow.h"
#include "TrendPane.h"

#include <QAccessible>
#include <QChart>
#include <QChartView>
#include <QContextMenuEvent>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;
using namespace AccessibilityChecks;

namespace {

constexpr int RunTimeoutMs = 60000;

QString accessibleText(QObject &object, QAccessible::Text text)
{
    return QAccessible::queryAccessibleInterface(&object)->text(text);
}

// The Menu key as the window system delivers it: X11's and Windows' platform plugins turn the
// key into a keyboard context menu event on the window, which Qt hands to the focused control;
// the offscreen plugin makes no such event of a key.
void pressMenuKey(QWidget &window)
{
    QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(), QPoint());
    QCoreApplication::sendEvent(window.windowHandle(), &event);
}

QString openMenuName()
{
    QWidget *popup = QApplication::activePopupWidget();
    return popup ? popup->objectName() : QString();
}

void closeMenu()
{
    if (QWidget *popup = QApplication::activePopupWidget())
        QTest::keyClick(popup, Qt::Key_Escape);
}

class AccessibleWindowTest : public HarvestSiteTest
{
protected:
    void SetUp() override
    {
        HarvestSiteTest::SetUp();
        ASSERT_TRUE(m_dir.isValid());
        StartupOptions options = testWindowOptions(m_dir.path() + u'/');
        options.site = QUrl(site().baseUrl());
        m_window = std::make_unique<TMainForm>(options, *m_user);
        m_window->show();
        m_window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    }

    void TearDown() override { m_window.reset(); }

    QTabWidget &pageControl() const { return child<QTabWidget>(*m_window, u"MainPageControl"_s); }
    QTabWidget &historyViews() const { return child<QTabWidget>(*m_window, u"HistoryViews"_s); }
    HarvestPage &boards() const { return m_window->page(TableKind::PopularBoards); }
    HistoryPage &history() const { return m_window->historyPage(); }

    bool waitForTheWork() const
    {
        return QTest::qWaitFor([this] { return !m_window->isRunning() && !history().isBusy(); },
                               RunTimeoutMs);
    }

    void harvestBoards() const
    {
        pageControl().setCurrentWidget(&boards().tab());
        boards().tab().goButton()->click();
        ASSERT_TRUE(QTest::qWaitFor(
            [this] { return statusBarOf(*m_window).itemText() == u"Done"_s && !m_window->isRunning(); },
            RunTimeoutMs));
    }

    void selectRuns(const QList<int> &rows) const
    {
        QTableView &view = *history().grid().tableView();
        view.clearSelection();
        for (const int row : rows)
            view.selectionModel()->select(view.model()->index(row, 0),
                                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    // Two harvests, a grouped column and a filter on their tab, their comparison and a chart.
    void fillEveryView() const
    {
        ASSERT_NO_FATAL_FAILURE(harvestBoards());
        ASSERT_NO_FATAL_FAILURE(harvestBoards());
        RowProjection &rows = *boards().grid().projection();
        rows.groupByColumn(boards().description().columnOf(u"Category"));
        rows.addThreshold(boards().description().columnOf(u"Followers"), u"> 5"_s);
        pageControl().setCurrentWidget(&history().tab());
        ASSERT_TRUE(waitForTheWork());
        selectRuns({0, 1});
        history().compareSelectedRuns();
        ASSERT_TRUE(waitForTheWork());
        ASSERT_TRUE(history().trends().showsTable());
        selectRuns({0});
        history().chart(ChartType::Top);
        ASSERT_TRUE(waitForTheWork());
        ASSERT_TRUE(history().charts().showsChart());
    }

    // Runs the check with each tab of the window in front, and each view of the History tab.
    void onEveryTabAndView(const std::function<void(const QString &shown)> &check) const
    {
        for (int page = 0; page < pageControl().count(); ++page) {
            pageControl().setCurrentIndex(page);
            if (pageControl().currentWidget() != &history().tab()) {
                check(pageControl().tabText(page));
                continue;
            }
            for (int view = 0; view < historyViews().count(); ++view) {
                historyViews().setCurrentIndex(view);
                check(pageControl().tabText(page) + u'/' + historyViews().tabText(view));
            }
        }
    }

    QTemporaryDir m_dir;
    std::unique_ptr<TMainForm> m_window;
};

TEST_F(AccessibleWindowTest, EveryControlOnEveryTabAndViewIsNamedByItsCaptionWithoutItsMnemonic)
{
    ASSERT_NO_FATAL_FAILURE(fillEveryView());
    onEveryTabAndView([this](const QString &shown) {
        EXPECT_EQ(namingFaults(*m_window), QStringList()) << shown.toStdString();
    });

    // A caption is the name; what more there is to say, the description.
    EXPECT_EQ(accessibleText(*boards().tab().goButton(), QAccessible::Name), u"Go"_s);
    QToolButton &abort = child<QToolButton>(*m_window, u"AbortBtn"_s);
    EXPECT_EQ(accessibleText(abort, QAccessible::Name), u"Abort"_s);
    EXPECT_EQ(accessibleText(abort, QAccessible::Description), u"Stop the running harvest or load"_s);
    EXPECT_EQ(accessibleText(child<QWidget>(*m_window, u"ChartLogarithmicCheck"_s), QAccessible::Name),
              u"Logarithmic scale"_s);
    // The views are named by their table's title.
    EXPECT_EQ(accessibleText(*boards().grid().tableView(), QAccessible::Name), u"Popular Boards"_s);
    EXPECT_EQ(accessibleText(boards().gallery(), QAccessible::Name), u"Popular Boards"_s);
    EXPECT_EQ(accessibleText(*history().trends().grid()->tableView(), QAccessible::Name),
              u"Trends of Popular Boards"_s);
    // The chart by its title, its description the value axis's title with the scale.
    QChartView &chart = history().charts().view();
    EXPECT_EQ(accessibleText(chart, QAccessible::Name), chart.chart()->title());
    EXPECT_TRUE(accessibleText(chart, QAccessible::Description).startsWith(u"Followers"_s))
        << accessibleText(chart, QAccessible::Description).toStdString();
}

TEST_F(AccessibleWindowTest, TabVisitsEveryControlOfEachTabAndViewInTheOrderOfTheLayout)
{
    ASSERT_NO_FATAL_FAILURE(fillEveryView());
    onEveryTabAndView([this](const QString &shown) {
        EXPECT_EQ(unreachableByTab(*m_window), QStringList()) << shown.toStdString();
        const QList<QWidget *> expected = tabStopsInLayoutOrder(*m_window);
        ASSERT_FALSE(expected.isEmpty()) << shown.toStdString();
        EXPECT_EQ(describedAll(tabStopsByTabKey(*expected.constFirst(), expected.size())),
                  describedAll(expected))
            << shown.toStdString();
    });
}

TEST_F(AccessibleWindowTest, RibbonCommandsAndTabButtonsWorkFromTheKeyboardAlone)
{
    ASSERT_NO_FATAL_FAILURE(harvestBoards());
    const auto tabTo = [](QWidget &control) {
        for (int presses = 0; presses < 100 && QApplication::focusWidget() != &control; ++presses)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        return QApplication::focusWidget() == &control;
    };
    child<QWidget>(*m_window, u"CloseBtn"_s).setFocus(Qt::TabFocusReason);

    ASSERT_TRUE(tabTo(child<QWidget>(*m_window, u"AboutBtn"_s)));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QWidget &about = child<QWidget>(*m_window, u"AboutForm"_s);
    EXPECT_TRUE(about.isVisible()) << "Space on a ribbon command runs it";
    about.close();
    m_window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    // The logo beside the ribbon, a picture, is a command too.
    ASSERT_TRUE(tabTo(child<QWidget>(*m_window, u"TopLogo"_s)));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(m_user->openedUrls(), QList<QUrl>{QUrl(m_window->settings().maker.OrvalenURL)});

    // Table and Gallery are one tab stop, a choice of two that the arrow keys make.
    GridAndGallery &views = boards().views();
    ASSERT_TRUE(tabTo(*views.tableButton()));
    QTest::keyClick(views.tableButton(), Qt::Key_Right);
    EXPECT_TRUE(views.showsGallery());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    EXPECT_FALSE(views.showsGallery());
    // The rows' menu from the Menu key; out of the rows by Tab, not from cell to cell.
    QTableView &rows = *boards().grid().tableView();
    ASSERT_TRUE(tabTo(rows));
    pressMenuKey(*m_window);
    EXPECT_EQ(openMenuName(), boards().description().grid.popup);
    closeMenu();
    ASSERT_TRUE(tabTo(*boards().tab().saveButton()));
    QTest::keyClick(boards().tab().saveButton(), Qt::Key_Space);
    EXPECT_EQ(openMenuName(), u"SavePopup"_s);
    closeMenu();

    QTest::keyClick(boards().tab().saveButton(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(pageControl().currentWidget(), &m_window->page(TableKind::TopPinners).tab())
        << "Ctrl+Tab brings the next tab to the front";
}

} // namespace
