// Pictures in the window, against the demonstration site: thumbnails for the rows on screen and a
// screen ahead only, none at all with Pictures off (the grid and its layout file then as before),
// the gallery, which follows the grid's rows and whose selection is the grid's, and the alerts'
// items' pictures in the History tab.
#include "AlertStore.h"
#include "AlertsPane.h"
#include "DemoSite.h"
#include "GalleryView.h"
#include "GridAndGallery.h"
#include "GridPictures.h"
#include "HistoryCells.h"
#include "HistoryPage.h"
#include "HistoryParts.h"
#include "KindDescription.h"
#include "PictureLoader.h"
#include "ResultGrid.h"
#include "ResultTable.h"
#include "RowProjection.h"
#include "RunComparison.h"
#include "ScriptedUserInteraction.h"
#include "TestWindow.h"

#include <QCheckBox>
#include <QFile>
#include <QHeaderView>
#include <QHelpEvent>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QToolTip>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Columns are looked up by caption through this description, so the tests do not depend on column
// positions where they use it.
const KindDescription &Pins = KindDescription::of(TableKind::PopularPins);

// Gives each test its own folder, its own demonstration site and a shown window with the Popular
// Pins tab in front. Tests append rows, wait for the loader to settle and then compare the site's
// request log with the rows or tiles on screen.
class PicturesWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(m_site.start());
        StartupOptions options = testWindowOptions(m_dir.path() + u'/');
        // Pictures start switched on; the tests that need them off clear the check box before
        // adding rows or opening the view.
        options.pictures = true;
        m_window = std::make_unique<TMainForm>(options, m_user);
        m_window->show();
        // Which pictures are fetched depends on the visible rows, so the window must be on screen
        // before rows arrive. A failed assertion in SetUp keeps the test body from running.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
        m_window->resize(900, 700);
        child<QTabWidget>(*m_window, u"MainPageControl"_s).setCurrentWidget(&page().tab());
    }

    HarvestPage &page() const { return m_window->page(TableKind::PopularPins); }
    QTableView &view() const { return *page().grid().tableView(); }

    // Rows for pins 1 to count, each Likes its id, its picture on the site.
    QList<QStringList> pinRows(int count) const
    {
        QList<QStringList> rows;
        for (int id = 1; id <= count; ++id) {
            const QString n = QString::number(id);
            // Each row can be recognised by its id: in an unsorted table row 0 holds pin 1, and
            // sorting by Likes sorts by id.
            rows.append({u"Art"_s, u"user"_s + n, u"pin "_s + n, u"1"_s, n, u"3"_s,
                         u"https://example.com/"_s + n, u"https://www.pinterest.com/pin/"_s + n + u'/',
                         pictureOf(id)});
        }
        return rows;
    }

    void addPins(int count) { page().table().appendRows(pinRows(count)); }

    // A watch's run of pins 1 to count in the window's history, an alert for each.
    void recordAlerts(int count) const
    {
        const auto history = HistoryParts::open(m_dir.filePath(u"history.sqlite"_s));
        ASSERT_TRUE(history);
        RunStart start = RunStart::of(HarvestQuery{}, m_site.baseUrl(), 4, QDateTime::currentDateTimeUtc());
        start.watch = u"cakes"_s;
        // The run's number ties the rows and the alerts together, so the run is begun first, then
        // gets its rows, is ended as done, and the alerts come last.
        const qint64 run = valueOf(history->writer.beginRun(start));
        ASSERT_EQ(worded(history->writer.addRows(run, TableKind::PopularPins, 1,
                                                 HistoryCells::split(Pins, pinRows(count)))),
                  QString());
        ASSERT_EQ(worded(history->writer.endRun(run, RunState::Done, {})), QString());
        QList<Alert> alerts;
        for (const QStringList &row : pinRows(count)) {
            // The alert carries the same watch name and run number as the run above, and names its
            // pin by the identity cell of the same row.
            alerts.append({u"cakes"_s, run, u"likes+1"_s, row[Pins.identityColumn], row[1] + u": "_s + row[2],
                           u"Likes"_s, std::nullopt, CellNumber::fromWhole(1), start.started});
        }
        ASSERT_EQ(worded(AlertStore(*history->connection).addAlerts(alerts)), QString());
    }

    AlertsPane &alerts() const { return m_window->historyPage().alerts(); }

    // The History tab in front with its Alerts view, once the alerts are read and drawn.
    bool showAlerts(int count) const
    {
        child<QTabWidget>(*m_window, u"MainPageControl"_s)
            .setCurrentWidget(&child<QWidget>(*m_window, u"HistoryPage"_s));
        child<QTabWidget>(*m_window, u"HistoryViews"_s).setCurrentWidget(&alerts().pane());
        // The alerts may arrive after the tab is shown, so their number is awaited for up to ten
        // seconds; a false result lets the caller stop its test.
        if (!QTest::qWaitFor([this, count] { return alerts().shownAlerts().size() == count; }, 10000))
            return false;
        // repaint() paints before it returns, unlike update(), so the rows have been drawn when a
        // caller checks that nothing was fetched.
        alerts().grid().tableView()->viewport()->repaint();
        return true;
    }

    QString pictureOf(int id) const { return m_site.baseUrl() + u"/img/pin/%1.jpg"_s.arg(id); }

    // The ids of the pins whose pictures the site was asked for.
    QList<int> fetchedIds() const
    {
        QList<int> ids;
        for (const QString &target : m_site.requestLog()) {
            // For /img/pin/12.jpg the section from index 3 on is 12.jpg, and the part before the
            // dot gives 12. A name that is no number, such as x.jpg, gives 0.
            if (target.startsWith(u"/img/pin/"_s))
                ids.append(target.section(u'/', 3).section(u'.', 0, 0).toInt());
        }
        // Sorted, so that last() is the highest id asked for. Repeated requests stay in the list,
        // which lets a test detect a picture fetched twice.
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    // The loader is also idle before a view has asked for anything, so tests that expect pictures
    // first wait for a request or a loaded picture and call this afterwards.
    bool waitForPictures() const
    {
        PictureLoader &loader = m_window->pictures();
        return QTest::qWaitFor(
            [&loader] {
                // Pending paint events run first, as they can lead to new requests; only then is
                // the loader's state read.
                QCoreApplication::processEvents();
                return loader.isIdle();
            },
            20000);
    }

    QTemporaryDir m_dir;
    DemoSite m_site;
    ScriptedUserInteraction m_user;
    // Declared last and so destroyed first, while the site, the user and the folder it works with
    // still exist.
    std::unique_ptr<TMainForm> m_window;
};

TEST_F(PicturesWindowTest, ThumbnailsAppearForTheRowsOnScreenAndNothingOutsideIsFetched)
{
    addPins(1000);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !fetchedIds().isEmpty(); }, 10000));
    ASSERT_TRUE(waitForPictures());
    // The pause gives the view time for requests that follow the first batch, and the second wait
    // lets those finish before the log is judged.
    QTest::qWait(100);
    ASSERT_TRUE(waitForPictures());
    EXPECT_EQ(view().verticalHeader()->defaultSectionSize(), GridPictures::ThumbnailHeight + 4);
    const int first = view().rowAt(0);
    // rowAt() takes a height in the viewport, so this is the row at its bottom edge. With 1000
    // rows the edge is covered, otherwise the result would be -1.
    const int last = view().rowAt(view().viewport()->height() - 1);
    ASSERT_EQ(first, 0);
    ASSERT_GT(last, 3);
    const int onScreen = last - first + 1;
    for (int row = first; row <= last; ++row) {
        const LoadedPicture *picture =
            m_window->pictures().loaded(pictureOf(row + 1), GridPictures::ThumbnailHeight);
        ASSERT_NE(picture, nullptr) << row;
        EXPECT_TRUE(picture->thumbnail) << row;
    }
    // The rows on screen and a screen ahead, each once, and nothing beyond.
    const QList<int> fetched = fetchedIds();
    // The equality holds exactly when at most 2 * onScreen + 1 pictures were fetched. With 10 rows
    // on screen, 21 passes, while 22 would be compared with 21 and fail.
    EXPECT_EQ(fetched.size(), std::min(2 * onScreen + 1, int(fetched.size())));
    EXPECT_GE(fetched.size(), onScreen);
    // Ids equal row number plus one, so the highest id bounds how far down the table pictures were
    // asked for.
    EXPECT_LE(fetched.last(), 2 * onScreen + 1);
    // A set drops repeats, so equal sizes mean that no picture was requested twice.
    EXPECT_EQ(QSet<int>(fetched.begin(), fetched.end()).size(), fetched.size());

    // Scrolled to the middle, the pictures there come; the rows in between are never fetched.
    view().scrollTo(view().model()->index(500, 0), QAbstractItemView::PositionAtTop);
    // Row 500 holds pin 501, because ids start at 1 and rows at 0.
    ASSERT_TRUE(QTest::qWaitFor([this] { return fetchedIds().contains(501); }, 10000));
    ASSERT_TRUE(waitForPictures());
    for (int id : fetchedIds())
        EXPECT_TRUE(id <= 2 * onScreen + 1 || (id >= 500 && id <= 502 + 2 * onScreen)) << id;
}

TEST_F(PicturesWindowTest, APictureThatCannotBeHadIsAPlaceholderThatSaysWhy)
{
    addPins(3);
    // Points the second row at a picture the site does not have, while its neighbours keep valid
    // ones.
    page().table().setCellText(1, Pins.columnOf(u"Image"), m_site.baseUrl() + u"/img/pin/x.jpg"_s);
    ASSERT_TRUE(QTest::qWaitFor(
        [this] {
            // The loader keeps an entry for a failed picture too, so a non-null result here means
            // that the attempt has ended and not that there is an image.
            return m_window->pictures().loaded(m_site.baseUrl() + u"/img/pin/x.jpg"_s,
                                               GridPictures::ThumbnailHeight);
        },
        10000));
    const QRect cell = view().visualRect(view().model()->index(1, Pins.columnOf(u"Image")));
    // The tool tip event is sent directly, at a point inside the picture cell, and carries both
    // the viewport and the global position.
    QHelpEvent help(QEvent::ToolTip, cell.topLeft() + QPoint(10, 10),
                    view().viewport()->mapToGlobal(cell.topLeft() + QPoint(10, 10)));
    QCoreApplication::sendEvent(view().viewport(), &help);
    EXPECT_EQ(QToolTip::text(),
              u"No picture from "_s + m_site.baseUrl() + u"/img/pin/x.jpg: the site answered 404."_s);
}

// The trend table's item columns are the kind's own, so its Image column shows pictures too.
TEST(TrendTablePicturesTest, TheTrendTableOfEveryKindHasItsPictureColumn)
{
    for (TableKind kind : allTableKinds) {
        const TableDesign design = RunComparison::design(kind, 0);
        QStringList pictureColumns;
        for (const ColumnDef &column : design.columns) {
            if (column.isPicture)
                pictureColumns.append(column.caption);
        }
        // Comparing the whole list catches a kind without a picture column as well as one with
        // two.
        EXPECT_EQ(pictureColumns, QStringList{u"Image"_s}) << design.title.toStdString();
    }
}

TEST_F(PicturesWindowTest, PicturesOffFetchesNothingAndLeavesTheGridAndItsLayoutFileAsBefore)
{
    // The plain row height follows the font. It is expected twice below: with pictures off from
    // the start, and after they were on.
    const int rowHeightWithout = view().fontMetrics().height() + 6;
    child<QCheckBox>(*m_window, u"PicturesCheck"_s).setChecked(false);
    addPins(200);
    // That nothing is fetched cannot be awaited, so the test allows a fixed time in which a wrong
    // request would show up in the log.
    QTest::qWait(300);
    EXPECT_TRUE(fetchedIds().isEmpty());
    EXPECT_EQ(view().verticalHeader()->defaultSectionSize(), rowHeightWithout);
    EXPECT_EQ(view().itemDelegateForColumn(Pins.columnOf(u"Image")), nullptr);
    // The gallery shows its tiles without fetching either.
    page().views().showGallery(true);
    QTest::qWait(300);
    EXPECT_TRUE(fetchedIds().isEmpty());
    page().views().showGallery(false);

    // On, the pictures of the rows shown come; the layout file is the same either way.
    const QString layoutOff = m_dir.filePath(u"off.ini"_s);
    const QString layoutOn = m_dir.filePath(u"on.ini"_s);
    // Stored once with pictures off and once with them on, then compared byte by byte: the taller
    // rows and the picture column's delegate must leave no trace in the layout file.
    ASSERT_TRUE(page().grid().storeLayout(layoutOff));
    child<QCheckBox>(*m_window, u"PicturesCheck"_s).setChecked(true);
    // The second layout is stored only after a picture was requested, so the switch has taken
    // effect by then.
    ASSERT_TRUE(QTest::qWaitFor([this] { return fetchedIds().contains(1); }, 10000));
    ASSERT_TRUE(page().grid().storeLayout(layoutOn));
    QFile off(layoutOff);
    QFile on(layoutOn);
    ASSERT_TRUE(on.open(QIODevice::ReadOnly) && off.open(QIODevice::ReadOnly));
    EXPECT_EQ(on.readAll(), off.readAll());
    child<QCheckBox>(*m_window, u"PicturesCheck"_s).setChecked(false);
    EXPECT_EQ(view().verticalHeader()->defaultSectionSize(), rowHeightWithout);
}

TEST_F(PicturesWindowTest, TheAlertsViewShowsEachAlertsItemsPictureAndNoneWithPicturesOff)
{
    recordAlerts(3);
    // Switched off before the alerts come on screen, since drawing them with pictures on could
    // already start requests.
    child<QCheckBox>(*m_window, u"PicturesCheck"_s).setChecked(false);
    ASSERT_TRUE(showAlerts(3));
    QTableView &alertsView = *alerts().grid().tableView();
    const ResultTable &table = *alerts().grid().table();
    int image = 0;
    // The bound is tested before the column is read, so a table without a picture column ends the
    // loop at columnCount() and fails the assertion below.
    while (image < table.columnCount() && !table.column(image).isPicture)
        ++image;
    ASSERT_LT(image, table.columnCount());
    EXPECT_EQ(table.column(image).caption, u"Image"_s);
    // Alerts were added for pins 1 to 3 in that order, so the first row belongs to pin 3.
    EXPECT_EQ(table.cellText(0, image), pictureOf(3)) << "the newest alert first";
    EXPECT_EQ(alertsView.itemDelegateForColumn(image), nullptr);
    EXPECT_TRUE(m_window->pictures().isIdle());
    EXPECT_TRUE(fetchedIds().isEmpty()) << "Pictures off fetches nothing";

    child<QCheckBox>(*m_window, u"PicturesCheck"_s).setChecked(true);
    // Switching the box on is enough: the alerts already shown get their pictures without the view
    // being opened again.
    ASSERT_TRUE(QTest::qWaitFor([this] { return fetchedIds().size() == 3; }, 10000));
    ASSERT_TRUE(waitForPictures());
    EXPECT_NE(alertsView.itemDelegateForColumn(image), nullptr);
    EXPECT_EQ(alertsView.verticalHeader()->defaultSectionSize(), GridPictures::ThumbnailHeight + 4);
    for (int id = 1; id <= 3; ++id) {
        const LoadedPicture *picture =
            m_window->pictures().loaded(pictureOf(id), GridPictures::ThumbnailHeight);
        ASSERT_NE(picture, nullptr) << id;
        EXPECT_TRUE(picture->thumbnail) << id;
    }
    // The log holds repeats, so the exact list also shows that each picture was fetched once.
    EXPECT_EQ(fetchedIds(), (QList<int>{1, 2, 3}));
}

TEST_F(PicturesWindowTest, TheGalleryFetchesTheTilesOnScreenAndAScreenAheadOnly)
{
    addPins(1000);
    GalleryView &gallery = page().gallery();
    page().views().showGallery(true);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&gallery));
    // Pictures are looked up by address and height, so a thumbnail loaded for the table does not
    // satisfy this wait for the gallery's size.
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return m_window->pictures().loaded(pictureOf(1), GalleryView::PictureHeight) != nullptr; },
        10000));
    ASSERT_TRUE(waitForPictures());
    // The tiles on screen, as many again ahead, and the rows the table showed before the switch.
    const QSize tile = gallery.gridSize();
    // Tiles per line, at least one, times the full lines plus one for a line cut off at the
    // bottom. A viewport of 880 by 600 with tiles of 200 by 250 gives 4 * 3 = 12.
    const int onScreen = std::max(1, gallery.viewport()->width() / tile.width()) *
                         (gallery.viewport()->height() / tile.height() + 1);
    const int shownByTheTable =
        view().viewport()->height() / view().verticalHeader()->defaultSectionSize() + 1;
    // The table was in front when the rows came and may have fetched its own share, so the number
    // is bounded by the sum of both views.
    EXPECT_LE(fetchedIds().size(), 2 * onScreen + 1 + 2 * shownByTheTable + 1);
    // Both views start at pin 1, so their ranges overlap and the highest id is bounded by the
    // larger of the two, not by the sum.
    EXPECT_LE(fetchedIds().last(), std::max(2 * onScreen + 1, 2 * shownByTheTable + 1));
}

TEST_F(PicturesWindowTest, TheGalleryFollowsSortingAndFilteringAndItsSelectionDrivesTheRowCommands)
{
    addPins(60);
    GalleryView &gallery = page().gallery();
    RowProjection &rows = *page().grid().projection();
    page().views().showGallery(true);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&gallery));
    EXPECT_TRUE(page().views().showsGallery());

    rows.setSortKeys({{Pins.columnOf(u"Likes"), true}});
    // Likes equal the ids, so pins 26 to 60 pass: 35 rows, with pin 60 first under the descending
    // sort.
    rows.addThreshold(Pins.columnOf(u"Likes"), u"> 25"_s);
    ASSERT_EQ(gallery.model()->rowCount(), rows.rowCount());
    ASSERT_LT(rows.rowCount(), 60);
    // The first tile is the grid's first row: the most liked pin the filter lets through.
    const QModelIndex first = gallery.model()->index(0, gallery.modelColumn());
    // recordAt() turns a position in the sorted, filtered grid into the record's place in the
    // table, which the sort leaves alone.
    EXPECT_EQ(page().table().cellText(rows.recordAt(0), Pins.columnOf(u"Likes")), u"60"_s);
    EXPECT_EQ(first.data().toString(), pictureOf(60));
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return m_window->pictures().loaded(pictureOf(60), GalleryView::PictureHeight) != nullptr; },
        10000));

    // A tile clicked is its row selected: the grid's row commands act on it.
    const QModelIndex third = gallery.model()->index(2, gallery.modelColumn());
    QTest::mouseClick(gallery.viewport(), Qt::LeftButton, {}, gallery.visualRect(third).center());
    // The third tile stands for pin 58. Its record must be the one selected, and over all visible
    // columns, so that the commands treat it as a whole row.
    EXPECT_EQ(page().grid().selectedRecords(), QList<int>{rows.recordAt(2)});
    EXPECT_EQ(page().grid().selectedColumns().size(), page().grid().visibleColumns().size());
    // The address is read before the deletion, because afterwards position 2 belongs to another
    // pin.
    const QString deleted = page().table().cellText(rows.recordAt(2), Pins.columnOf(u"Pinterest"));
    // Deleting asks first, so the consent has to be scripted before the key is pressed.
    m_user.setNextAnswer(true);
    QTest::keyClick(&gallery, Qt::Key_Delete);
    EXPECT_EQ(m_user.questions().size(), 1);
    // Goes through the table's records and not the grid's rows, so a pin that was merely filtered
    // out of view would be found.
    for (int record = 0; record < page().table().recordCount(); ++record)
        EXPECT_NE(page().table().cellText(record, Pins.columnOf(u"Pinterest")), deleted);

    // A double-click opens the tile's Pinterest address, as the link column does.
    gallery.doItemsLayout();
    const QModelIndex second = gallery.model()->index(1, gallery.modelColumn());
    const QString opened = page().table().cellText(rows.recordAt(1), Pins.columnOf(u"Pinterest"));
    const QPoint at = gallery.visualRect(second).center();
    // An ordinary press and release come first, as a real double-click begins with them.
    QTest::mousePress(gallery.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(gallery.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(gallery.viewport(), Qt::LeftButton, {}, at);
    // Exactly one address in total, so the single clicks made earlier on tiles opened nothing.
    ASSERT_EQ(m_user.openedUrls().size(), 1);
    EXPECT_EQ(m_user.openedUrls().first().toString(), opened);
}

} // namespace
