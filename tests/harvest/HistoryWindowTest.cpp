// The window keeps every harvest in its history, and the History tab opens, appends and deletes
// the runs it keeps.
#include "HarvestSiteTest.h"

#include "AlertsPane.h"
#include "ChartPane.h"
#include "ChartTypes.h"
#include "HistoryPage.h"
#include "HistoryParts.h"
#include "HistoryRecorder.h"
#include "LocalHttpServer.h"
#include "PostgresServer.h"
#include "ResultTable.h"
#include "RowProjection.h"
#include "SparklineDelegate.h"
#include "TestWindow.h"
#include "TrendPane.h"
#include "WatchEditor.h"
#include "WatchListPane.h"

#include <QAbstractAxis>
#include <QAbstractBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// Upper limit in milliseconds for the waits that pass it. A wait ends as soon as its condition
// holds, so the length costs time only when something fails.
constexpr int RunTimeoutMs = 60000;

// Answers the watch dialog as the test says: a change to the watch, or Cancel.
class ScriptedWatchEditor : public WatchEditor
{
public:
    // Accepts the watch unchanged until a test sets another answer. Returning false stands for
    // Cancel, and changes made to the watch are what the user would have typed.
    std::function<bool(Watch &)> answer = [](Watch &) { return true; };
    QStringList captions;

    // The caption is noted before the answer is asked for, so a cancelled dialog counts as well,
    // and the size of captions tells how often the window asked.
    bool edit(Watch &watch, const QString &caption) override
    {
        captions.append(caption);
        return answer(watch);
    }
};

class HistoryWindowTest : public HarvestSiteTest
{
protected:
    // The base goes first: it creates m_user, which openWindow hands to the window, and resets the
    // shared site the window will harvest.
    void SetUp() override
    {
        HarvestSiteTest::SetUp();
        ASSERT_TRUE(m_dir.isValid());
        openWindow();
    }

    // A window on the test's site, keeping its history in the folder's file unless told another.
    void openWindow(const QString &historyDatabase = {})
    {
        StartupOptions options = testWindowOptions(m_dir.path() + u'/');
        options.site = QUrl(site().baseUrl());
        options.historyDatabase = historyDatabase;
        // The new window is built before the assignment destroys the old one, so a test that calls
        // openWindow again has both for a moment.
        m_window = std::make_unique<TMainForm>(options, *m_user);
        m_window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
    }

    // Closes the window while the scripted user, the editor and the folder it works with still
    // exist.
    void TearDown() override { m_window.reset(); }

    QString historyFile() const { return m_dir.filePath(u"history.sqlite"_s); }
    QTabWidget &pageControl() const { return child<QTabWidget>(*m_window, u"MainPageControl"_s); }
    HarvestPage &boards() const { return m_window->page(TableKind::PopularBoards); }
    ResultGrid &runsGrid() const { return child<ResultGrid>(*m_window, u"HistoryGrid"_s); }

    // Go on the boards tab with this many results, until "Done".
    void harvestBoards(int maxResults) const
    {
        // The button is clicked with the mouse as a user does it, so its tab has to be in front
        // first.
        pageControl().setCurrentWidget(&boards().tab());
        boards().tab().totalList()->setCurrentText(QString::number(maxResults));
        QTest::mouseClick(boards().tab().goButton(), Qt::LeftButton);
        // Both conditions are needed. After an earlier harvest the status bar may still say
        // "Done", and then isRunning() keeps the wait from ending before the new harvest does.
        ASSERT_TRUE(QTest::qWaitFor(
            [this] { return statusBarOf(*m_window).itemText() == u"Done"_s && !m_window->isRunning(); },
            RunTimeoutMs));
    }

    // Shows the tab, once it read the runs and the watches.
    void showHistory() const
    {
        // Showing the tab is what starts the reading. If it is in front already, setCurrentWidget
        // changes nothing, so tests go through another tab or use the Refresh button to read
        // again.
        pageControl().setCurrentWidget(&child<QWidget>(*m_window, u"HistoryPage"_s));
        ASSERT_TRUE(waitForTheReads());
    }

    // The runs and watches are read, and changed, on a worker of their own.
    bool waitForTheReads() const
    {
        return QTest::qWaitFor([this] { return !m_window->historyPage().isBusy(); }, RunTimeoutMs);
    }

    // Selects the rows of the runs grid, counted from the top.
    void selectRuns(const QList<int> &rows) const
    {
        // The numbers are positions in the view as it is sorted now, not record numbers of the
        // table. The old selection is cleared first and rows are then added one by one, so {0, 1}
        // selects exactly two runs and an empty list selects none.
        QTableView &view = *runsGrid().tableView();
        view.clearSelection();
        for (const int row : rows)
            view.selectionModel()->select(view.model()->index(row, 0),
                                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    // click() emits the signal before it returns but does not wait for what a worker then does,
    // and it has no effect on a disabled button. Tests use it alone to ask for several things in a
    // row.
    void click(const QString &button) const { child<QPushButton>(*m_window, button).click(); }
    // Clicks, then waits until what the button asked of the history is read or changed.
    void clickAndRead(const QString &button) const
    {
        click(button);
        ASSERT_TRUE(waitForTheReads());
    }

    WatchListPane &watchList() const { return m_window->historyPage().watchList(); }

    // Selects the watches' rows of the watch list, counted from the top.
    void selectWatches(const QList<int> &rows) const
    {
        QTableView &view = *watchList().grid().tableView();
        view.clearSelection();
        for (const int row : rows)
            view.selectionModel()->select(view.model()->index(row, 0),
                                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    // Adds a watch of the boards tab's query under this name.
    void addBoardsWatch(const QString &name, int maxResults)
    {
        // Set before addFromTab, because the watch takes its query and Max Results from what the
        // tab shows at that moment.
        boards().tab().totalList()->setCurrentText(QString::number(maxResults));
        // The name is captured by value since the answer stays in m_editor after this helper
        // returns. A test that edits a watch later sets its own answer, or the edit would give the
        // watch this name.
        m_editor.answer = [name](Watch &watch) {
            watch.name = name;
            return true;
        };
        // Set on each call, because openWindow makes a new window whose watch list does not know
        // the editor yet.
        watchList().setEditor(m_editor);
        watchList().addFromTab(TableKind::PopularBoards);
        ASSERT_TRUE(waitForTheReads());
    }

    // Waits for the work that occupies the window, such as a harvest, a watch, a load, a
    // comparison or an export, whatever its outcome. The reading of the runs and watches is waited
    // for apart, by waitForTheReads.
    bool waitForTheWork() const
    {
        return QTest::qWaitFor([this] { return !m_window->isRunning(); }, RunTimeoutMs);
    }

    // A finished load says "Done" in the page text of the status bar, where harvestBoards looks at
    // the item text. A load that ends in an error is waited for with waitForTheWork instead.
    bool waitForTheLoad() const
    {
        return QTest::qWaitFor(
            [this] { return statusBarOf(*m_window).pageText() == u"Done"_s && !m_window->isRunning(); },
            RunTimeoutMs);
    }

    // Opens the history file anew, so the tests see what was really stored and not what the window
    // shows. The newest run comes first. The list is empty as well when the file cannot be opened
    // or read.
    QList<RunSummary> recordedRuns() const
    {
        const auto history = HistoryParts::open(historyFile());
        return history ? history->reader.runs().value_or(QList<RunSummary>{}) : QList<RunSummary>{};
    }

    // The stored cells as text, in the form tableRows gives, so that the two can be compared
    // directly. A failed read gives an empty list.
    QList<QStringList> recordedRows(const RunSummary &run) const
    {
        const auto history = HistoryParts::open(historyFile());
        return history->reader.rows(run, 1, 100000)
            .transform([](RunReader::RunRows part) { return part.rows; })
            .value_or(QList<QStringList>{});
    }

    // Counts the stored items themselves, not how often runs list them. This shows whether runs
    // share items and whether deleting runs removes them.
    qint64 recordedItems() const
    {
        // Stays -1 when the query gives no row, which cannot be mistaken for an empty table's 0.
        qint64 items = -1;
        {
            // The connection and the query live in this block, because removeDatabase needs both
            // gone before it takes the connection's name away.
            QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"items"_s);
            db.setDatabaseName(historyFile());
            EXPECT_TRUE(db.open());
            QSqlQuery query(u"SELECT COUNT(*) FROM items"_s, db);
            if (query.next())
                items = query.value(0).toLongLong();
        }
        QSqlDatabase::removeDatabase(u"items"_s);
        return items;
    }

    // Members are destroyed in reverse order, so the window goes first and the folder with its
    // files last.
    QTemporaryDir m_dir;
    ScriptedWatchEditor m_editor;
    std::unique_ptr<TMainForm> m_window;
};

// Two harvests of one query against an unchanged site must store the same rows twice but the items
// once.
TEST_F(HistoryWindowTest, EachHarvestIsRecordedWithTheRowsItsTableShowsAndRunsShareTheirItems)
{
    harvestBoards(48);
    // Taken after the first harvest and compared with both runs, which also shows that the second
    // harvest brought the same rows.
    const QList<QStringList> shown = tableRows(boards().table());
    ASSERT_FALSE(shown.isEmpty());
    harvestBoards(48);
    const QList<RunSummary> runs = recordedRuns();
    ASSERT_EQ(runs.size(), 2);
    for (const RunSummary &run : runs) {
        EXPECT_EQ(run.state, RunState::Done);
        EXPECT_EQ(run.start.kind, TableKind::PopularBoards);
        EXPECT_EQ(run.start.query.text(), u"All Categories, followers"_s);
        EXPECT_EQ(run.start.site, site().baseUrl());
        EXPECT_EQ(recordedRows(run), shown);
    }
    // Every board has its Pinterest address, so the second run saw the first one's items.
    EXPECT_EQ(recordedItems(), shown.size());
    EXPECT_TRUE(m_user->warnings().isEmpty());

    // The tab lists them when it is shown, newest first.
    showHistory();
    // The grid is compared with the list read from the file, so row 0 has to be the run that
    // recordedRuns() gives first.
    ASSERT_EQ(runsGrid().projection()->rowCount(), 2);
    EXPECT_EQ(runsGrid().table()->cellText(0, 0), QString::number(runs.at(0).id)) << "the run's id first";
    EXPECT_EQ(runsGrid().table()->cellText(0, 2), u"Popular Boards"_s);
    EXPECT_EQ(runsGrid().table()->cellText(0, 3), u"All Categories, followers"_s);
    EXPECT_EQ(runsGrid().table()->cellText(0, 4), QString::number(shown.size()));
    EXPECT_EQ(runsGrid().table()->cellText(0, 5), u"done"_s);
}

// The history is on a database server here instead of in the folder's file, and a second recorder
// plays a colleague who writes to the same database.
TEST_F(HistoryWindowTest, AHistoryOnAServerShowsEveryonesRunsWithWhoRanThemAndRefreshBringsNewOnes)
{
    PostgresServer &server = PostgresServer::shared();
    const QString database = server.createDatabase();
    ASSERT_FALSE(database.isEmpty()) << server.error().toStdString();
    const QString address = server.address(database);
    // Replaces the window that SetUp opened on the file.
    openWindow(address);

    harvestBoards(16);
    showHistory();
    ASSERT_EQ(runsGrid().projection()->rowCount(), 1);
    // Built only for its user and machine, which RunStart::of fills in for this process just as
    // for the window's own run.
    const RunStart mine = RunStart::of(HarvestQuery{}, site().baseUrl(), 1, QDateTime::currentDateTimeUtc());
    EXPECT_EQ(runsGrid().table()->cellText(0, 8), mine.user + u'@' + mine.machine);
    EXPECT_FALSE(QFile::exists(historyFile())) << "nothing went into a file";

    // A colleague's harvest, recorded from another machine while the tab is open.
    RunStart theirs =
        RunStart::of(HarvestQuery{}, site().baseUrl(), 2, QDateTime::currentDateTimeUtc().addSecs(1));
    // Another user and machine than this process has. The start time, one second ahead of now,
    // makes this the newest run, so it is expected in row 0 after Refresh.
    theirs.user = u"bea"_s;
    theirs.machine = u"studio"_s;
    {
        // The recorder lives in a block of its own, so it is finished and gone before the window
        // reads the list again.
        HistoryRecorder recorder(address, theirs, HistoryConnection::systemClock, problemText);
        recorder.runEnded(RunOutcome{});
        ASSERT_EQ(recorder.problem(), std::nullopt);
    }
    // The open list does not follow the database by itself: the colleague's run is stored already,
    // but the grid keeps its one row until Refresh.
    EXPECT_EQ(runsGrid().projection()->rowCount(), 1);
    clickAndRead(u"HistoryRefreshBtn"_s);
    ASSERT_EQ(runsGrid().projection()->rowCount(), 2);
    EXPECT_EQ(runsGrid().table()->cellText(0, 8), u"bea@studio"_s);
}

// Uses a server of its own and not the shared one, since it is stopped in the middle of the test.
TEST_F(HistoryWindowTest, AServerThatGoesAwayIsToldOfOnceAndRefreshFindsItAgain)
{
    PostgresServer server;
    const QString database = server.createDatabase();
    ASSERT_FALSE(database.isEmpty()) << server.error().toStdString();
    const QString address = server.address(database);
    openWindow(address);
    // Made while the server still answers, so that there is a watch to select, edit, delete and
    // run once it is gone.
    addBoardsWatch(u"boards weekly"_s, 16);
    harvestBoards(16);
    showHistory();
    ASSERT_EQ(runsGrid().projection()->rowCount(), 1);

    ASSERT_TRUE(server.stopAtOnce()) << server.error().toStdString();
    // Only the warnings from here on count, so those before the stop are skipped by number below.
    const qsizetype warningsBefore = m_user->warnings().size();
    // Two reads, an edit, a deletion and a run of the due watches are asked for without waiting in
    // between, so that several failures come together.
    click(u"HistoryRefreshBtn"_s);
    click(u"HistoryRefreshBtn"_s);
    selectWatches({0});
    watchList().editSelected();
    watchList().deleteSelected();
    watchList().runDue();
    ASSERT_TRUE(waitForTheReads());
    // The first new warning must name the database and the host, and the same text must not come
    // twice, although five things were asked for.
    const QStringList warnings = m_user->warnings().mid(warningsBefore);
    ASSERT_FALSE(warnings.isEmpty());
    EXPECT_TRUE(warnings.first().startsWith(u"Cannot use "_s + database + u" on 127.0.0.1:"_s))
        << warnings.first().toStdString();
    EXPECT_EQ(warnings.count(warnings.first()), 1) << "told once";
    // The edit did not get as far as the dialog, so the one caption is that of addBoardsWatch.
    EXPECT_EQ(m_editor.captions.size(), 1) << "only the Add before the server went away asked";

    ASSERT_TRUE(server.start()) << server.error().toStdString();
    // The window keeps the address it was opened with, so it can find the server again only if the
    // restart leaves the address the same.
    ASSERT_EQ(server.address(database), address);
    clickAndRead(u"HistoryRefreshBtn"_s);
    EXPECT_EQ(runsGrid().projection()->rowCount(), 1);
    EXPECT_EQ(watchList().grid().projection()->rowCount(), 1);
}

TEST_F(HistoryWindowTest, WithRecordOffNothingIsRecorded)
{
    child<QCheckBox>(*m_window, u"RecordCheck"_s).setChecked(false);
    harvestBoards(16);
    // Shows that the harvest did bring rows, so the empty history below comes from the check box
    // and not from an empty harvest.
    EXPECT_GT(boards().table().recordCount(), 0);
    EXPECT_TRUE(recordedRuns().isEmpty());
}

// Goes through both answers to the question Open asks when the tab holds changed rows, then
// through Append, which has nothing to replace and so nothing to ask.
TEST_F(HistoryWindowTest, OpenAsksAsALoadDoesAndAppendAddsWithoutAsking)
{
    harvestBoards(16);
    const QList<QStringList> recorded = tableRows(boards().table());
    // Leaves the tab with changes that a load would lose, which is why Open has to ask. The three
    // missing rows also tell a table left alone from one that was loaded again.
    boards().table().deleteRecords({0, 1, 2});
    showHistory();
    selectRuns({0});

    m_user->setNextAnswer(true); // "Yes": keep the rows and save them first
    click(u"HistoryOpenBtn"_s);
    EXPECT_EQ(m_user->questions().size(), 1);
    EXPECT_EQ(boards().table().recordCount(), recorded.size() - 3);
    EXPECT_EQ(pageControl().currentWidget(), &boards().tab()) << "the run's tab comes to the front";

    showHistory();
    // Selected anew, since Open brought the boards tab to the front and showing the history reads
    // the list again.
    selectRuns({0});
    m_user->setNextAnswer(false); // "No": load the run
    click(u"HistoryOpenBtn"_s);
    ASSERT_TRUE(waitForTheLoad());
    EXPECT_EQ(tableRows(boards().table()), recorded);

    showHistory();
    selectRuns({0});
    click(u"HistoryAppendBtn"_s);
    ASSERT_TRUE(waitForTheLoad());
    // The two questions are those of the two Opens above; the Append added none.
    EXPECT_EQ(m_user->questions().size(), 2) << "Append asks nothing";
    // The run's rows follow those already there, and rows that are in the table twice are kept.
    EXPECT_EQ(tableRows(boards().table()), recorded + recorded);
}

// A stored count that is not a number must stop the load with one message that leads to the
// damaged place.
TEST_F(HistoryWindowTest, OpeningARunWithADamagedRowNamesItsRunRankAndColumn)
{
    harvestBoards(16);
    {
        // A connection under its own name beside the window's, closed and removed before the
        // window reads the run.
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, u"damage"_s);
        db.setDatabaseName(historyFile());
        ASSERT_TRUE(db.open());
        // Puts text where the first count of the third row belongs. That count is the Followers
        // column, so the message names rank 3 and "Followers". isActive() is true only if the
        // statement was carried out.
        ASSERT_TRUE(
            QSqlQuery(u"UPDATE observations SET counts = '[\"abc\",1]' WHERE rank = 3"_s, db).isActive());
    }
    QSqlDatabase::removeDatabase(u"damage"_s);
    showHistory();
    selectRuns({0});
    m_user->setNextAnswer(false); // "No": load the run
    click(u"HistoryOpenBtn"_s);
    // Waits for the work to end and not for "Done", because this load is meant to fail.
    ASSERT_TRUE(waitForTheWork());
    EXPECT_EQ(
        m_user->errors(),
        QStringList{historyFile() + u", run 1, rank 3: \"abc\" in column \"Followers\" is not a number."_s});
}

// The same selection is answered first with No, then with Yes, so the first answer has to leave
// both runs in the file and in the selection.
TEST_F(HistoryWindowTest, DeleteAsksHowManyRunsAndRemovesThemOnYes)
{
    harvestBoards(16);
    harvestBoards(16);
    showHistory();
    selectRuns({0, 1});
    m_user->setNextAnswer(false);
    click(u"HistoryDeleteBtn"_s);
    EXPECT_EQ(m_user->questions().last(), u"Delete the 2 selected runs?"_s);
    EXPECT_EQ(recordedRuns().size(), 2);
    m_user->setNextAnswer(true);
    // The deletion is made on the history's worker, so the file is looked at only after the wait.
    clickAndRead(u"HistoryDeleteBtn"_s);
    EXPECT_TRUE(recordedRuns().isEmpty());
    // Once the last run that lists an item is gone, the item goes too, so nothing is left behind
    // in the file.
    EXPECT_EQ(recordedItems(), 0);
    EXPECT_EQ(runsGrid().projection()->rowCount(), 0);
}

TEST_F(HistoryWindowTest, DeletionsAskedForOneAfterAnotherAreAllMadeAndShown)
{
    harvestBoards(16);
    harvestBoards(16);
    harvestBoards(16);
    showHistory();
    // Asked at once, before the first is done: the list read after each change sees it.
    m_user->setNextAnswer(true);
    // There is no wait between the two deletions. Row 1 is the middle run if the list still shows
    // three and the oldest if it was read again already; either way it is a run not yet asked for,
    // and one of the three is left.
    selectRuns({0});
    click(u"HistoryDeleteBtn"_s);
    m_user->setNextAnswer(true);
    selectRuns({1});
    click(u"HistoryDeleteBtn"_s);
    ASSERT_TRUE(waitForTheReads());
    EXPECT_EQ(recordedRuns().size(), 1);
    EXPECT_EQ(runsGrid().projection()->rowCount(), 1);

    // A run someone else deleted meanwhile takes no other with it.
    harvestBoards(16);
    showHistory();
    selectRuns({0, 1});
    {
        // A second connection to the same file plays the other user and deletes the older of the
        // two runs while the window still lists and selects both.
        const auto elsewhere = HistoryParts::open(historyFile());
        // An empty text from worded() means that the call succeeded.
        ASSERT_EQ(worded(elsewhere->writer.deleteRuns({recordedRuns().at(1).id})), QString());
    }
    m_user->setNextAnswer(true);
    // The window asks for two runs of which one is gone. The other must still be deleted, and the
    // missing one is no error.
    clickAndRead(u"HistoryDeleteBtn"_s);
    EXPECT_TRUE(recordedRuns().isEmpty());
    EXPECT_TRUE(m_user->errors().isEmpty()) << m_user->errors().join(u'\n').toStdString();
}

// A deletion the user has confirmed must not be lost with the window.
TEST_F(HistoryWindowTest, ADeletionAskedForIsMadeEvenWhenTheWindowClosesAtOnce)
{
    harvestBoards(16);
    harvestBoards(16);
    showHistory();
    // Puts a read before the deletion, so the deletion may still be waiting its turn when the
    // window is closed.
    click(u"HistoryRefreshBtn"_s);
    selectRuns({0, 1});
    m_user->setNextAnswer(true);
    click(u"HistoryDeleteBtn"_s);
    // No events are processed between the click and this, so closing has to see the deletion
    // through itself. The file is read only afterwards.
    m_window.reset();
    EXPECT_TRUE(recordedRuns().isEmpty());
}

// The window does one piece of work at a time, so a watch asked for during a harvest must neither
// start nor leave a run in the history.
TEST_F(HistoryWindowTest, AWatchIsNotRunWhileAHarvestRuns)
{
    addBoardsWatch(u"boards weekly"_s, 16);
    showHistory();
    selectWatches({0});
    // Slows the site's answers, so that the harvest is still going when the watch is asked for.
    site().setLatency(20);
    pageControl().setCurrentWidget(&boards().tab());
    boards().tab().totalList()->setCurrentText(u"48"_s);
    QTest::mouseClick(boards().tab().goButton(), Qt::LeftButton);
    ASSERT_TRUE(m_window->isRunning());
    // Called directly rather than through its button, because the window locks its pages during a
    // harvest.
    watchList().runSelected();
    EXPECT_FALSE(watchList().isRunning()) << "one piece of work at a time";
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return statusBarOf(*m_window).itemText() == u"Done"_s && !m_window->isRunning(); },
        RunTimeoutMs));
    const QList<RunSummary> runs = recordedRuns();
    ASSERT_EQ(runs.size(), 1);
    // A run started from a tab has no watch name; a name here would mean that the watch had been
    // run.
    EXPECT_TRUE(runs[0].start.watch.isEmpty()) << "the harvest's run alone";
}

// Recording is secondary to harvesting: if the history cannot be used, the table must still be
// filled completely, with one warning for the whole harvest.
TEST_F(HistoryWindowTest, AHistoryThatFailsLeavesTheHarvestWholeAndWarnsOnce)
{
    {
        QFile garbage(historyFile());
        ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
        // The file has content but not the header SQLite looks for, so it is refused as a database
        // and not taken for a new, empty one.
        garbage.write(QByteArray(4096, '!'));
    }
    harvestBoards(48);
    HarvestQuery query;
    query.kind = TableKind::PopularBoards;
    query.totItems = 48;
    // The expected rows come from the demonstration site's own data, not from another harvest, so
    // a row lost through the failing history would show.
    EXPECT_EQ(tableRows(boards().table()), expected().forQuery(query).rows);
    EXPECT_EQ(m_user->warnings(), QStringList{u"Cannot record this harvest in "_s + historyFile() +
                                              u": file is not a database"_s});
    // The size is unchanged, so the file was neither replaced nor added to.
    EXPECT_EQ(QFile(historyFile()).size(), 4096);
}

// Follows a watch from the Add dialog through its run to the history, and checks at the end that
// its rows are those a harvest of the same query brings.
TEST_F(HistoryWindowTest, AWatchAddedFromATabRunsIntoTheHistoryUnderItsNameAsTheWindowRunsAHarvest)
{
    // Chosen before the watch is added, so that the watch has a category other than the default;
    // the list shows it as "Art" below.
    boards().tab().categoryList()->setCurrentIndex(3);
    addBoardsWatch(u"boards weekly"_s, 48);
    EXPECT_EQ(m_editor.captions, QStringList{u"Add watch"_s});
    showHistory();
    // The reference is used again after the run, when the list has been read anew into the same
    // table.
    ResultTable &watches = *watchList().grid().table();
    ASSERT_EQ(watches.recordCount(), 1);
    EXPECT_EQ(watches.cellText(0, 0), u"due"_s) << "a new watch is due at once";
    EXPECT_EQ(watches.cellText(0, 1), u"boards weekly"_s);
    EXPECT_EQ(watches.cellText(0, 3), u"Art, followers"_s);
    EXPECT_EQ(watches.cellText(0, 4), u"48"_s) << "its Max Results";
    // The days between runs, which the dialog's answer left as they were; the edit test changes
    // this column to 1.
    EXPECT_EQ(watches.cellText(0, 5), u"7"_s);

    // Slow enough for the test to see the locked tabs and the page text while the watch runs.
    site().setLatency(10);
    selectWatches({0});
    click(u"WatchRunNowBtn"_s);
    // The watch is read on the worker first, so isRunning() need not be true as soon as click()
    // returns.
    EXPECT_TRUE(QTest::qWaitFor([this] { return m_window->isRunning(); }, RunTimeoutMs))
        << "the watch is read as it is now, then run";
    EXPECT_FALSE(pageControl().isEnabled()) << "locked as during a harvest";
    // A watch's page texts begin with its name, so the user can tell which one of several is
    // running.
    EXPECT_TRUE(QTest::qWaitFor(
        [this] { return statusBarOf(*m_window).pageText().startsWith(u"boards weekly: Page "_s); },
        RunTimeoutMs));
    ASSERT_TRUE(waitForTheWork());
    // When the run is over the lists are read again, and the checks below depend on that reading.
    ASSERT_TRUE(waitForTheReads());
    EXPECT_TRUE(pageControl().isEnabled());
    EXPECT_EQ(boards().table().recordCount(), 0) << "the rows go to the history only";
    EXPECT_EQ(watches.cellText(0, 0), QString()) << "not due any more";
    EXPECT_EQ(watches.cellText(0, 8), u"done"_s);
    ASSERT_EQ(runsGrid().projection()->rowCount(), 1) << "the runs list shows the new run";
    EXPECT_EQ(runsGrid().table()->cellText(0, 7), u"boards weekly"_s);

    // Read before the next harvest adds a run of its own, so the list holds the watch's run alone.
    const QList<RunSummary> runs = recordedRuns();
    ASSERT_EQ(runs.size(), 1);
    EXPECT_EQ(runs[0].start.watch, u"boards weekly"_s);
    // The tab still has the watch's category, so this harvest has the same query and Max Results
    // as the watch.
    harvestBoards(48);
    EXPECT_EQ(recordedRows(runs[0]), tableRows(boards().table())) << "the rows of a harvest of the query";
    EXPECT_TRUE(m_user->warnings().isEmpty()) << m_user->warnings().join(u'\n').toStdString();
}

// Runs one watch twice, against two states of the site, and follows the alerts of the second run
// to the webhook, the alerts list and the comparison they open.
TEST_F(HistoryWindowTest, AWatchsAlertsGoToTheUsersWebhookAndOpenAsTheirRunAgainstThePreviousOne)
{
    LocalHttpServer webhook;
    std::mutex received;
    QList<QJsonObject> bodies;
    webhook.routes().Post("/hooks/t0ken", [&](const httplib::Request &request, httplib::Response &response) {
        // The handler runs on a thread of the HTTP server, so the bodies are guarded here and
        // where the test reads them.
        std::lock_guard lock(received);
        bodies.append(QJsonDocument::fromJson(QByteArray::fromStdString(request.body)).object());
        response.status = 200;
    });
    {
        // The settings object writes its values to the file when the block ends, before a watch
        // runs. Desktop notices are off, which leaves the webhook as the way the alerts are
        // delivered.
        QSettings ini(m_window->SoftIniFile(), QSettings::IniFormat);
        ini.setValue(u"ALERTS/Desktop"_s, false);
        ini.setValue(u"ALERTS/Webhook"_s, webhook.url(u"/hooks/t0ken"_s));
    }
    // Gives the watch its alert rules as the dialog would. Without rules the second run would have
    // nothing to report.
    m_editor.answer = [](Watch &watch) {
        watch.name = u"boards"_s;
        watch.alertRules = {u"top:5"_s, u"followers+1"_s};
        return true;
    };
    watchList().setEditor(m_editor);
    boards().tab().totalList()->setCurrentText(u"32"_s);
    watchList().addFromTab(TableKind::PopularBoards);
    // Also waits until the watch just added is stored and listed, so that there is a row to
    // select.
    showHistory();
    selectWatches({0});
    click(u"WatchRunNowBtn"_s);
    ASSERT_TRUE(waitForTheWork());
    // A week later the site's counts have moved.
    DemoSiteOptions weekLater;
    // A second site with other counts on its own address. The first one stays as it is, since the
    // suite shares it.
    weekLater.day = 7;
    DemoSite later(weekLater);
    ASSERT_TRUE(later.start());
    {
        const auto history = HistoryParts::open(historyFile());
        // The watch is changed in the file behind the window's back. That is enough, because Run
        // now reads the watch again before it runs it.
        Watch watch = valueOf(history->watches.watch(u"boards"_s));
        watch.site = later.baseUrl();
        ASSERT_EQ(worded(history->watches.changeWatch(watch)), QString());
    }
    // The row selected for the first run is still selected, so the same watch runs again, now
    // against the later site.
    click(u"WatchRunNowBtn"_s);
    ASSERT_TRUE(waitForTheWork());
    ASSERT_TRUE(waitForTheReads());
    EXPECT_TRUE(m_user->warnings().isEmpty()) << m_user->warnings().join(u'\n').toStdString();

    AlertsPane &alerts = m_window->historyPage().alerts();
    const QList<Alert> shown = alerts.shownAlerts();
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(alerts.grid().table()->recordCount(), shown.size());
    // The newest run, which is the second one. Its id must be in each alert shown and in the body
    // sent to the webhook.
    const qint64 run = recordedRuns().at(0).id;
    for (const Alert &alert : shown)
        EXPECT_EQ(alert.run, run);
    {
        std::lock_guard lock(received);
        // Two runs but one request: the first run had nothing to be compared with, so it sent
        // nothing.
        ASSERT_EQ(bodies.size(), 1) << "the first run sets the baseline";
        EXPECT_EQ(bodies[0][u"run"_s].toInteger(), run);
        EXPECT_EQ(bodies[0][u"alerts"_s].toArray().size(), shown.size());
    }

    // Opening an alert compares its run with the previous one, the item selected.
    QTableView &view = *alerts.grid().tableView();
    // The last row and not the first, so that a pane that always opened its first alert would be
    // noticed.
    const int row = int(shown.size()) - 1;
    view.selectionModel()->select(view.model()->index(row, 0),
                                  QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // The view's row is turned into a record number first, since the list of alerts is in record
    // order while the view may be sorted.
    const Alert &opened = shown.at(alerts.grid().projection()->recordAt(row));
    click(u"AlertsOpenBtn"_s);
    ASSERT_TRUE(waitForTheWork());
    TrendPane &trends = m_window->historyPage().trends();
    ASSERT_TRUE(trends.showsTable());
    EXPECT_EQ(child<QTabWidget>(*m_window, u"HistoryViews"_s).currentWidget(), &trends.pane());
    // The comparison shown is that of the alert's run, and the one item selected in it is the item
    // the alert was about.
    EXPECT_EQ(trends.shownRun()->id, run);
    EXPECT_EQ(trends.selectedItems(), QStringList{opened.item});

    click(u"AlertsDeliveryBtn"_s);
    // The dialog is looked up by name after click() has returned, so it is open beside the window
    // and does not hold up the test.
    auto *dialog = m_window->findChild<QDialog *>(u"AlertsDialog"_s);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog));
    EXPECT_EQ(child<QLineEdit>(*dialog, u"AlertsWebhookEdit"_s).text(), webhook.url(u"/hooks/t0ken"_s));
    // Closed here, so that no dialog is left open when TearDown destroys the window.
    dialog->reject();
}

TEST_F(HistoryWindowTest, EditAndDeleteAskAndAbortStopsTheCurrentWatchAndTheQueuedOnes)
{
    // 320 results are enough for Abort to come while the first watch is still being harvested.
    addBoardsWatch(u"first"_s, 320);
    addBoardsWatch(u"second"_s, 320);
    showHistory();
    selectWatches({1});
    // Changes the interval alone. The answer addBoardsWatch left behind would set the name again.
    m_editor.answer = [](Watch &watch) {
        watch.everyDays = 1;
        return true;
    };
    clickAndRead(u"WatchEditBtn"_s);
    EXPECT_EQ(watchList().grid().table()->cellText(1, 5), u"1"_s);

    site().setLatency(20);
    click(u"WatchRunDueBtn"_s);
    // Waits until the first watch has begun on its boards, so that Abort stops a run in progress
    // and not one about to start.
    ASSERT_TRUE(QTest::qWaitFor([this] { return statusBarOf(*m_window).itemText().startsWith(u"Board 2"_s); },
                                RunTimeoutMs));
    child<QToolButton>(*m_window, u"AbortBtn"_s).click();
    ASSERT_TRUE(waitForTheWork());
    ASSERT_TRUE(waitForTheReads());
    const QList<RunSummary> runs = recordedRuns();
    // Abort clears the queue as well, so the second watch leaves no run at all, while the aborted
    // one is recorded with what it had.
    ASSERT_EQ(runs.size(), 1) << "the second watch never started";
    EXPECT_EQ(runs[0].start.watch, u"first"_s);
    EXPECT_EQ(runs[0].state, RunState::Aborted);
    EXPECT_EQ(watchList().grid().table()->cellText(1, 0), u"due"_s) << "still due after Abort";

    // Two watches are asked about by number and one by name, so both forms of the question are
    // checked, the first with No so that the watches remain.
    selectWatches({0, 1});
    m_user->setNextAnswer(false);
    clickAndRead(u"WatchDeleteBtn"_s);
    EXPECT_EQ(m_user->questions().last(), u"Delete the 2 selected watches?"_s);
    EXPECT_EQ(watchList().grid().table()->recordCount(), 2);
    selectWatches({0});
    m_user->setNextAnswer(true);
    clickAndRead(u"WatchDeleteBtn"_s);
    EXPECT_EQ(m_user->questions().last(), u"Delete the watch \"first\"?"_s);
    EXPECT_EQ(watchList().grid().table()->recordCount(), 1);
    // Deleting a watch removes the plan to harvest, not what it has harvested.
    EXPECT_EQ(recordedRuns().size(), 1) << "its runs stay";
}

// Both runs come from an unchanged site, so the comparison must list each board once, and as one
// that stayed.
TEST_F(HistoryWindowTest, CompareShowsTheTrendTableOfTwoRunsAndExportsIt)
{
    harvestBoards(48);
    const int rows = boards().table().recordCount();
    harvestBoards(48);
    showHistory();
    // One run is not enough to compare. The warning comes at once and no work starts, so there is
    // nothing to wait for.
    selectRuns({0});
    click(u"HistoryCompareBtn"_s);
    EXPECT_EQ(m_user->warnings().last(), u"Select two runs of one kind to compare"_s);

    selectRuns({0, 1});
    click(u"HistoryCompareBtn"_s);
    ASSERT_TRUE(waitForTheWork());
    TrendPane &trends = m_window->historyPage().trends();
    ASSERT_NE(trends.grid(), nullptr);
    EXPECT_TRUE(trends.pane().isVisible());
    const ResultTable &trend = *trends.grid()->table();
    ASSERT_EQ(trend.recordCount(), rows);
    // The column is found by its caption, so the test does not depend on its place. Without such a
    // column, status ends at columnCount() and the assertion stops the test before a cell is read.
    int status = 0;
    while (status < trend.columnCount() && trend.column(status).caption != u"Status"_s)
        ++status;
    ASSERT_LT(status, trend.columnCount());
    for (int record = 0; record < trend.recordCount(); ++record)
        EXPECT_EQ(trend.cellText(record, status), u"stayed"_s);

    // The oldest run has none before it; the newest has the oldest.
    selectRuns({1});
    // Row 1 is the older run, as the list has the newest first.
    click(u"HistoryComparePreviousBtn"_s);
    ASSERT_TRUE(waitForTheWork());
    EXPECT_TRUE(
        m_user->warnings().last().contains(u"has no earlier run of its kind, query and Max Results"_s))
        << m_user->warnings().last().toStdString();
    selectRuns({0});
    click(u"HistoryComparePreviousBtn"_s);
    ASSERT_TRUE(waitForTheWork());
    // The run before the newest is the one it was compared with above, so the table has as many
    // rows again.
    EXPECT_EQ(trends.grid()->table()->recordCount(), rows);

    // The file dialog's answer has to be set before the export asks for it.
    m_user->setNextFileName(m_dir.filePath(u"trend.csv"_s));
    trends.exportTable(ExportFormat::Csv);
    ASSERT_TRUE(waitForTheWork());
    QFile csv(m_dir.filePath(u"trend.csv"_s));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    // Hiding is the grid's alone: the export holds the hidden columns too.
    const ResultTable &shown = *trends.grid()->table();
    // Collected from the grid, which knows what is hidden, and then looked for in the file's
    // header line.
    QStringList hidden;
    for (const ColumnDef &column : shown.columns()) {
        if (!trends.grid()->isColumnVisible(column.position))
            hidden.append(column.caption);
    }
    // Makes sure that something is hidden at all; with an empty list the loop below would check
    // nothing.
    EXPECT_TRUE(hidden.contains(u"Rank before"_s)) << hidden.join(u", "_s).toStdString();
    const QStringList header = QString::fromUtf8(csv.readLine()).trimmed().split(u',');
    EXPECT_EQ(header.size(), shown.columnCount()) << header.join(u',').toStdString();
    for (const QString &caption : hidden)
        EXPECT_TRUE(header.contains(caption)) << caption.toStdString();
}

// The extension of the chosen name decides the format, whatever its case. A name without one
// becomes HTML.
TEST_F(HistoryWindowTest, ReportBesideExportWritesTheTrendsReportAsHtmlOrPdfByItsExtension)
{
    harvestBoards(16);
    harvestBoards(16);
    showHistory();
    selectRuns({0, 1});
    click(u"HistoryCompareBtn"_s);
    ASSERT_TRUE(waitForTheWork());
    struct Case
    {
        QString chosen;
        QString written;
        QByteArray start;
    };
    // "weekly" is written as weekly.html and "weekly.PDF" as weekly.pdf, and the first bytes show
    // that the content matches the name.
    for (const Case &file : {Case{u"weekly"_s, u"weekly.html"_s, "<!DOCTYPE html>"},
                             Case{u"weekly.PDF"_s, u"weekly.pdf"_s, "%PDF-"}}) {
        SCOPED_TRACE(file.chosen.toStdString());
        m_user->setNextFileName(m_dir.filePath(file.chosen));
        click(u"TrendReportBtn"_s);
        ASSERT_TRUE(waitForTheWork());
        // The path the dialog proposes is checked for both cases, so choosing PDF has no influence
        // on it.
        EXPECT_TRUE(m_user->fileDialogs().last().folder.endsWith(u".html"_s)) << "HTML is proposed";
        EXPECT_EQ(statusBarOf(*m_window).itemText(),
                  u"Report written to "_s + QDir::toNativeSeparators(m_dir.filePath(file.written)));
        QFile written(m_dir.filePath(file.written));
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        EXPECT_TRUE(written.readAll().startsWith(file.start));
    }
    EXPECT_EQ(m_user->errors(), QStringList());
}

// A trend over runs starts from one selected run and takes in as many earlier ones as the user
// says.
TEST_F(HistoryWindowTest, TrendOverRunsAsksHowManyRunsAndShowsTheirTrendWithALineInEachRow)
{
    harvestBoards(32);
    const int rows = boards().table().recordCount();
    harvestBoards(32);
    harvestBoards(32);
    showHistory();
    TrendPane &trends = m_window->historyPage().trends();
    QList<int> asked;
    std::optional<int> answer;
    // Stands in for the question to the user. It notes the number suggested and returns answer,
    // which is empty, meaning Cancel, until the test sets it. Both are captured by reference, so
    // the later change takes effect.
    trends.setEarlierRunsQuestion([&](int suggested) {
        asked.append(suggested);
        return answer;
    });
    // Two selected runs do not say which one to follow, so the window warns and does not ask. That
    // is why asked holds a single number below.
    selectRuns({0, 1});
    click(u"HistoryTrendOverRunsBtn"_s);
    EXPECT_EQ(m_user->warnings().last(), u"Select the run to follow over the runs before it"_s);
    selectRuns({0});
    click(u"HistoryTrendOverRunsBtn"_s);
    ASSERT_TRUE(waitForTheWork());
    EXPECT_EQ(asked, QList<int>{5});
    EXPECT_FALSE(trends.showsTable()) << "cancelled";

    // One earlier run, though there are two, so "Runs listed" must be 2 in each row and not 3.
    answer = 1;
    click(u"HistoryTrendOverRunsBtn"_s);
    ASSERT_TRUE(waitForTheWork());
    ASSERT_TRUE(trends.showsTable());
    EXPECT_TRUE(trends.pane().isVisible());
    const ResultTable &trend = *trends.grid()->table();
    ASSERT_EQ(trend.recordCount(), rows);
    // The trend's own columns are found from this caption on; Values, which holds the line, is the
    // sixth after it.
    int listed = 0;
    while (listed < trend.columnCount() && trend.column(listed).caption != u"Runs listed"_s)
        ++listed;
    ASSERT_EQ(trend.column(listed + 6).caption, u"Values"_s);
    for (int record = 0; record < trend.recordCount(); ++record)
        EXPECT_EQ(trend.cellText(record, listed), u"2"_s) << "the run and one before it";
    // The little line is drawn by a delegate set for the Values column alone.
    EXPECT_NE(
        qobject_cast<SparklineDelegate *>(trends.grid()->tableView()->itemDelegateForColumn(listed + 6)),
        nullptr);
    // Sorted as the other trend tables are, by a header click, numbers as numbers.
    trends.grid()->projection()->sortByColumn(listed + 2, false);
    QList<double> last;
    // Sorting reorders the projection and leaves the table's records where they are, so recordAt()
    // gives the record behind each shown row. Sorted as text, "10" would come before "9", and the
    // numbers would not be in rising order.
    for (int row = 0; row < trends.grid()->projection()->rowCount(); ++row)
        last.append(trend.cellText(trends.grid()->projection()->recordAt(row), listed + 2).toDouble());
    EXPECT_TRUE(std::is_sorted(last.begin(), last.end()));

    m_user->setNextFileName(m_dir.filePath(u"over-runs.csv"_s));
    trends.exportTable(ExportFormat::Csv);
    ASSERT_TRUE(waitForTheWork());
    QFile csv(m_dir.filePath(u"over-runs.csv"_s));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    // The values behind the lines are exported too, in the last column.
    EXPECT_TRUE(QString::fromUtf8(csv.readLine()).trimmed().endsWith(u"Per day,Acceleration,Values"_s));
}

// Each chart type needs its own selection: Top takes one run, Movers two, and the chart over time
// takes the items selected in a table.
TEST_F(HistoryWindowTest, TheChartMenuDrawsEachChartInThePaneAndSavesIt)
{
    harvestBoards(48);
    harvestBoards(48);
    showHistory();
    ChartPane &charts = m_window->historyPage().charts();
    // Gives the number of bars if the chart holds exactly one bar series with a single set, and -1
    // otherwise, so a chart left over or drawn on top of another fails the comparison.
    const auto barsShown = [&charts] {
        const QList<QAbstractSeries *> series = charts.view().chart()->series();
        const auto *bars = series.size() == 1 ? qobject_cast<QAbstractBarSeries *>(series.at(0)) : nullptr;
        return bars && bars->count() == 1 ? int(bars->barSets().at(0)->count()) : -1;
    };
    selectRuns({0, 1});
    // Two runs are selected, which Top refuses with a warning; the same selection is right for
    // Movers.
    m_window->historyPage().chart(ChartType::Top);
    EXPECT_EQ(m_user->warnings().last(), u"Select the run to chart"_s);
    m_window->historyPage().chart(ChartType::Movers);
    ASSERT_TRUE(waitForTheWork()) << "the chart's data is read on the worker";
    EXPECT_TRUE(charts.pane().isVisible());
    EXPECT_EQ(barsShown(), ChartFigureMaking::TopItems) << "the 20 largest changes, none of them new or gone";
    selectRuns({0});
    m_window->historyPage().chart(ChartType::Top);
    ASSERT_TRUE(waitForTheWork());
    EXPECT_EQ(barsShown(), ChartFigureMaking::TopItems);
    m_window->historyPage().chart(ChartType::Categories);
    ASSERT_TRUE(waitForTheWork());
    EXPECT_GT(barsShown(), 1);

    selectRuns({0, 1});
    click(u"HistoryCompareBtn"_s);
    ASSERT_TRUE(waitForTheWork());
    QTableView &trendView = *m_window->historyPage().trends().grid()->tableView();
    // Rows 0 to 2, three items, and so three lines in the chart over time.
    trendView.selectionModel()->select(
        QItemSelection(trendView.model()->index(0, 0), trendView.model()->index(2, 0)),
        QItemSelectionModel::Select | QItemSelectionModel::Rows);
    m_window->historyPage().chart(ChartType::OverTime);
    ASSERT_TRUE(waitForTheWork());
    EXPECT_EQ(charts.view().chart()->series().size(), 3);

    m_user->setNextFileName(m_dir.filePath(u"chart.svg"_s));
    charts.save(u"svg"_s);
    // A drawn chart takes more than 1000 bytes of SVG, so an empty or broken file would be
    // noticed.
    EXPECT_GT(QFileInfo(m_dir.filePath(u"chart.svg"_s)).size(), 1000);

    // Once the trend table is closed: items selected in the tab a run was opened into.
    click(u"TrendCloseBtn"_s);
    selectRuns({0});
    m_user->setNextAnswer(false); // "No": load the run
    click(u"HistoryOpenBtn"_s);
    ASSERT_TRUE(waitForTheLoad());
    // With the trend table closed, the items come from the opened run's own tab: two rows there,
    // two lines in the chart.
    QTableView &tabView = *boards().grid().tableView();
    tabView.selectionModel()->select(
        QItemSelection(tabView.model()->index(0, 0), tabView.model()->index(1, 0)),
        QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // The selection in the boards tab has to last while another tab is in front.
    showHistory();
    m_window->historyPage().chart(ChartType::OverTime);
    ASSERT_TRUE(waitForTheWork());
    EXPECT_EQ(charts.view().chart()->series().size(), 2);
}

TEST_F(HistoryWindowTest, TheTrendsTheChartTheWatchListAndTheAlertsEachKeepATabThatClosingAViewNeverLoses)
{
    harvestBoards(48);
    harvestBoards(48);
    showHistory();
    auto &views = child<QTabWidget>(*m_window, u"HistoryViews"_s);
    ASSERT_EQ(views.count(), 4);
    // Counts the tabs a user can get to, both enabled and visible. It must still be 4 after a view
    // is closed, or there would be no way back to that view.
    const auto reachable = [&views] {
        int shown = 0;
        for (int tab = 0; tab < views.count(); ++tab)
            shown += views.isTabEnabled(tab) && views.isTabVisible(tab);
        return shown;
    };
    EXPECT_EQ(views.currentWidget(), &watchList().pane()) << "the watch list until there is more to see";

    selectRuns({0, 1});
    click(u"HistoryCompareBtn"_s);
    ASSERT_TRUE(waitForTheWork());
    TrendPane &trends = m_window->historyPage().trends();
    EXPECT_EQ(views.currentWidget(), &trends.pane()) << "a comparison brings its tab to the front";
    EXPECT_EQ(trends.grid()->tableView()->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded)
        << "the trend table scrolls sideways";
    QStringList firstShown;
    // The first seven columns in the order the grid shows them, hidden ones left out.
    for (const int column : trends.grid()->visibleColumns().mid(0, 7))
        firstShown.append(trends.grid()->table()->column(column).caption);
    // The extra parentheses keep the macro from taking the commas inside the braces for the ends
    // of its arguments.
    EXPECT_EQ(firstShown,
              (QStringList{u"Status"_s, u"Rank change"_s, u"Followers before"_s, u"Followers now"_s,
                           u"Followers change"_s, u"Followers per day"_s, u"Followers growth %"_s}))
        << "the count the boards were sorted by comes first";
    click(u"TrendCloseBtn"_s);
    // Closing empties the pane but leaves its tab in place.
    EXPECT_FALSE(trends.showsTable());
    EXPECT_EQ(reachable(), 4);

    selectRuns({0});
    m_window->historyPage().chart(ChartType::Top);
    ASSERT_TRUE(waitForTheWork());
    ChartPane &charts = m_window->historyPage().charts();
    EXPECT_EQ(views.currentWidget(), &charts.pane());
    click(u"ChartCloseBtn"_s);
    EXPECT_FALSE(charts.showsChart());
    EXPECT_EQ(reachable(), 4);

    // Closed, each comes back with its next comparison or chart.
    click(u"HistoryComparePreviousBtn"_s);
    ASSERT_TRUE(waitForTheWork());
    EXPECT_TRUE(trends.showsTable());
    // The watch list can be brought back to the front while a comparison is open in its own tab.
    views.setCurrentWidget(&watchList().pane());
    EXPECT_TRUE(watchList().pane().isVisible());
}

TEST_F(HistoryWindowTest, AChartOfTwentyBarsLabelsEachOneScrollsWhereTheyDoNotFitAndIsSavedUnderItsOwnName)
{
    harvestBoards(48);
    showHistory();
    selectRuns({0});
    m_window->historyPage().chart(ChartType::Top);
    ASSERT_TRUE(waitForTheWork());
    ChartPane &charts = m_window->historyPage().charts();
    auto &scroll = child<QScrollArea>(*m_window, u"ChartScroll"_s);
    // 20 bars at 18 pixels each make 360, the least height at which each bar has room for its
    // label.
    EXPECT_GE(charts.view().minimumHeight(), 20 * 18) << "room for a label at every bar";
    EXPECT_GT(charts.view().minimumHeight(), scroll.viewport()->height())
        << "more than the pane shows: it scrolls";
    auto &logarithmic = child<QCheckBox>(*m_window, u"ChartLogarithmicCheck"_s);
    // The title of the first horizontal axis, or an empty text if there is none. The bars lie on
    // their side, so their values run along this axis.
    const auto valueAxisTitle = [&charts] {
        for (QAbstractAxis *axis : charts.view().chart()->axes(Qt::Horizontal))
            return axis->titleText();
        return QString();
    };
    // The chart chooses the scale itself at first, depending on its data. The test switches to the
    // other one, whichever that is: if it began logarithmic the title must lose those words, else
    // gain them.
    const bool automatic = logarithmic.isChecked();
    logarithmic.setChecked(!automatic);
    EXPECT_EQ(valueAxisTitle().endsWith(u"logarithmic scale"_s), !automatic)
        << valueAxisTitle().toStdString();

    // The day in local time, as the user knows it; near midnight the date in UTC can be a
    // different one.
    const QDate newest = recordedRuns().at(0).start.started.toLocalTime().date();
    const QString name = u"top-boards-"_s + newest.toString(u"yyyy-MM-dd"_s) + u".svg"_s;
    m_user->setNextFileName(m_dir.filePath(name));
    charts.save(u"svg"_s);
    ASSERT_FALSE(m_user->fileDialogs().isEmpty());
    // The name set as the answer is also the one the dialog must have proposed, with its chart
    // type, table kind and date.
    EXPECT_TRUE(m_user->fileDialogs().last().folder.endsWith(u'/' + name)) << "its type, kind and date";
    EXPECT_GT(QFileInfo(m_dir.filePath(name)).size(), 1000);
    EXPECT_TRUE(statusBarOf(*m_window).itemText().contains(name)) << "the status bar says where it went";
}

// A harvest made before the demonstration history is filled must neither be lost nor keep the fill
// from happening.
TEST_F(HistoryWindowTest, TheDemonstrationFillsItsHistoryBesideAHarvestMadeBeforeTheTabWasShown)
{
    // SetUp's window keeps the ordinary history, so it is closed before one with the demonstration
    // history is opened on the same folder.
    m_window.reset();
    StartupOptions options = testWindowOptions(m_dir.path() + u'/');
    options.site = QUrl(site().baseUrl());
    options.demoHistory = true;
    m_window = std::make_unique<TMainForm>(options, *m_user);
    m_window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
    harvestBoards(16);
    showHistory();
    // The fill is work of the window, and the list is read again after it, so both waits are
    // needed before the rows are counted.
    ASSERT_TRUE(waitForTheWork());
    ASSERT_TRUE(waitForTheReads());
    EXPECT_EQ(runsGrid().projection()->rowCount(), 9) << "the eight runs of the fill and the user's own";
    const auto history = HistoryParts::open(m_dir.filePath(u"history-demo.sqlite"_s));
    const QList<RunSummary> runs = history->reader.runs().value();
    // Runs of the fill are marked, so the single unmarked run is the user's own harvest.
    EXPECT_EQ(std::count_if(runs.cbegin(), runs.cend(),
                            [](const RunSummary &run) { return !run.start.demonstration; }),
              1);
}

TEST_F(HistoryWindowTest, TheDemonstrationFillsAHistoryOfItsOwnWhenItsTabIsFirstShown)
{
    m_window.reset();
    StartupOptions options = testWindowOptions(m_dir.path() + u'/');
    options.site = QUrl(site().baseUrl());
    options.demoHistory = true;
    m_window = std::make_unique<TMainForm>(options, *m_user);
    m_window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
    const QString demoFile = m_dir.filePath(u"history-demo.sqlite"_s);
    // Checked before the tab is shown, because showing it is what creates and fills the file.
    EXPECT_FALSE(QFile::exists(demoFile)) << "a start that never shows the tab pays nothing";
    showHistory();
    // The fill occupies the window as a harvest does, so waitForTheWork covers it.
    EXPECT_TRUE(m_window->isRunning());
    ASSERT_TRUE(waitForTheWork());
    ASSERT_TRUE(waitForTheReads());
    EXPECT_FALSE(QFile::exists(historyFile())) << "the user's own history stays apart";
    EXPECT_EQ(runsGrid().projection()->rowCount(), 8);

    const auto history = HistoryParts::open(demoFile);
    ASSERT_NE(history, nullptr);
    const QList<RunSummary> pins = history->reader.runs(TableKind::PopularPins).value();
    // Half of the fill's eight runs are pins; these four are used for the trend below.
    ASSERT_EQ(pins.size(), 4);
    for (const RunSummary &run : pins)
        EXPECT_TRUE(run.start.demonstration) << "the fill marks its runs";
    // From the oldest run, which is last in the list, to the newest. Rounding allows for runs that
    // are not exactly a whole number of days apart.
    EXPECT_EQ(qRound(pins.constLast().start.started.secsTo(pins.constFirst().start.started) / 86400.0), 21);
    // The earlier run goes first, so that a count that has grown gives a positive change.
    const Result<RunComparison::Trend> trend = history->reader.compare(pins.constLast(), pins.constFirst());
    ASSERT_TRUE(trend);
    const QList<ColumnDef> &columns = trend->table->columns();
    const int change = int(std::find_if(columns.begin(), columns.end(),
                                        [](const ColumnDef &c) { return c.caption == u"Repins change"_s; }) -
                           columns.begin());
    const CellColumn &changes = trend->table->cellColumns().at(std::size_t(change));
    int rising = 0;
    // A cell without a value is passed over before its number is read, so items that have no
    // change to show are not counted.
    for (int record = 0; record < trend->table->recordCount(); ++record)
        rising += changes.hasValue(record) && changes.integer(record) > 0;
    EXPECT_GT(rising, 0) << "three weeks of rising counts";
    EXPECT_TRUE(m_user->warnings().isEmpty()) << m_user->warnings().join(u'\n').toStdString();

    // Shown again, it is filled already.
    const QList<RunSummary> filled = history->reader.runs().value();
    EXPECT_TRUE(std::all_of(filled.cbegin(), filled.cend(),
                            [](const RunSummary &run) { return run.start.demonstration; }));
    pageControl().setCurrentWidget(&boards().tab());
    showHistory();
    // Checked right after the tab is shown again: a second fill would have been running by now, as
    // the first one was.
    EXPECT_FALSE(m_window->isRunning());
}

} // namespace
