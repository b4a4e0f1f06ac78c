// The window keeps every harvest in its history, and the History tab opens, appends and deletes
// the runs it keeps.
#include "HarvestSiteTest.h"

#include "HistoryStore.h"
#include "ResultTable.h"
#include "RowProjection.h"
#include "TestWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

constexpr int RunTimeoutMs = 60000;

class HistoryWindowTest : public HarvestSiteTest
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
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void TearDown() override { m_window.reset(); }

    QString historyFile() const { return m_dir.filePath(u"history.sqlite"_s); }
    QTabWidget &pageControl() const { return child<QTabWidget>(*m_window, u"MainPageControl"_s); }
    HarvestPage &boards() const { return m_window->page(TableKind::PopularBoards); }
    ResultGrid &runsGrid() const { return child<ResultGrid>(*m_window, u"HistoryGrid"_s); }

    // Go on the boards tab with this many results, until "Done".
    void harvestBoards(int maxResults) const
    {
        pageControl().setCurrentWidget(&boards().tab());
        boards().tab().totalList()->setCurrentText(QString::number(maxResults));
        QTest::mouseClick(boards().tab().goButton(), Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor(
            [this] { return statusBarOf(*m_window).itemText() == u"Done"_s && !m_window->isRunning(); },
            RunTimeoutMs));
    }

    void showHistory() const { pageControl().setCurrentWidget(&child<QWidget>(*m_window, u"HistoryPage"_s)); }

    // Selects the rows of the runs grid, counted from the top.
    void selectRuns(const QList<int> &rows) const
    {
        QTableView &view = *runsGrid().tableView();
        view.clearSelection();
        for (const int row : rows)
            view.selectionModel()->select(view.model()->index(row, 0),
                                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    void click(const QString &button) const { child<QPushButton>(*m_window, button).click(); }

    bool waitForTheLoad() const
    {
        return QTest::qWaitFor(
            [this] { return statusBarOf(*m_window).pageText() == u"Done"_s && !m_window->isRunning(); },
            RunTimeoutMs);
    }

    QList<RunSummary> recordedRuns() const
    {
        std::optional<Problem> problem;
        const auto store = HistoryStore::open(historyFile(), HistoryStore::systemClock, problem);
        return store ? store->runs() : QList<RunSummary>{};
    }

    QList<QStringList> recordedRows(const RunSummary &run) const
    {
        std::optional<Problem> problem;
        const auto store = HistoryStore::open(historyFile(), HistoryStore::systemClock, problem);
        return store->rows(run, 1, 100000);
    }

    qint64 recordedItems() const
    {
        qint64 items = -1;
        {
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

    QTemporaryDir m_dir;
    std::unique_ptr<TMainForm> m_window;
};

TEST_F(HistoryWindowTest, EachHarvestIsRecordedWithTheRowsItsTableShowsAndRunsShareTheirItems)
{
    harvestBoards(48);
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
    ASSERT_EQ(runsGrid().projection()->rowCount(), 2);
    EXPECT_EQ(runsGrid().table()->cellText(0, 1), u"Popular Boards"_s);
    EXPECT_EQ(runsGrid().table()->cellText(0, 2), u"All Categories, followers"_s);
    EXPECT_EQ(runsGrid().table()->cellText(0, 3), QString::number(shown.size()));
    EXPECT_EQ(runsGrid().table()->cellText(0, 4), u"done"_s);
}

TEST_F(HistoryWindowTest, WithRecordOffNothingIsRecorded)
{
    child<QCheckBox>(*m_window, u"RecordCheck"_s).setChecked(false);
    harvestBoards(16);
    EXPECT_GT(boards().table().recordCount(), 0);
    EXPECT_TRUE(recordedRuns().isEmpty());
}

TEST_F(HistoryWindowTest, OpenAsksAsALoadDoesAndAppendAddsWithoutAsking)
{
    harvestBoards(16);
    const QList<QStringList> recorded = tableRows(boards().table());
    boards().table().deleteRecords({0, 1, 2});
    showHistory();
    selectRuns({0});

    m_user->setNextAnswer(true); // "Yes": keep the rows and save them first
    click(u"HistoryOpenBtn"_s);
    EXPECT_EQ(m_user->questions().size(), 1);
    EXPECT_EQ(boards().table().recordCount(), recorded.size() - 3);
    EXPECT_EQ(pageControl().currentWidget(), &boards().tab()) << "the run's tab comes to the front";

    showHistory();
    selectRuns({0});
    m_user->setNextAnswer(false); // "No": load the run
    click(u"HistoryOpenBtn"_s);
    ASSERT_TRUE(waitForTheLoad());
    EXPECT_EQ(tableRows(boards().table()), recorded);

    showHistory();
    selectRuns({0});
    click(u"HistoryAppendBtn"_s);
    ASSERT_TRUE(waitForTheLoad());
    EXPECT_EQ(m_user->questions().size(), 2) << "Append asks nothing";
    EXPECT_EQ(tableRows(boards().table()), recorded + recorded);
}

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
    click(u"HistoryDeleteBtn"_s);
    EXPECT_TRUE(recordedRuns().isEmpty());
    EXPECT_EQ(recordedItems(), 0);
    EXPECT_EQ(runsGrid().projection()->rowCount(), 0);
}

TEST_F(HistoryWindowTest, AHistoryThatFailsLeavesTheHarvestWholeAndWarnsOnce)
{
    {
        QFile garbage(historyFile());
        ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
        garbage.write(QByteArray(4096, '!'));
    }
    harvestBoards(48);
    HarvestQuery query;
    query.kind = TableKind::PopularBoards;
    query.totItems = 48;
    EXPECT_EQ(tableRows(boards().table()), expected().forQuery(query).rows);
    EXPECT_EQ(m_user->warnings(),
              QStringList{u"Cannot record this harvest in history.sqlite: file is not a database"_s});
    EXPECT_EQ(QFile(historyFile()).size(), 4096);
}

} // namespace
