// The Go commands in the window, offscreen: lock, progress, rows, "Done" and restore.
#include "HarvestSiteTest.h"

#include "Globals.h"
#include "HarvestTab.h"
#include "MainFrm.h"
#include "MainStatusBar.h"
#include "ResultGrid.h"
#include "ResultTable.h"
#include "TestWindow.h"

#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// An upper bound for the waits, which return as soon as their condition holds.
constexpr int RunTimeoutMs = 60000;

// Drives a real main window against the shared site. Each test gets a new window, temporary
// directory and scripted user, so no choice or table row carries over.
class HarvestWindowTest : public HarvestSiteTest
{
protected:
    void SetUp() override
    {
        // Must come first: it resets the site and creates m_user, which the window is given below.
        HarvestSiteTest::SetUp();
        ASSERT_TRUE(m_dir.isValid());
        StartupOptions options;
        options.CurDir = m_dir.path() + u'/';
        options.site = QUrl(site().baseUrl());
        // Points at the local machine rather than a public server.
        options.makerSite = QUrl(u"http://127.0.0.1:1"_s);
        options.browser = BrowserView::Kind::Text;
        options.checkVersion = false;
        m_window = std::make_unique<TMainForm>(options, *m_user);
        m_window->show();
        // Tests check visibility and set the focus, which need a window that is really shown.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
    }

    // Destroys the window while the scripted user and the directory it was given still exist.
    void TearDown() override { m_window.reset(); }

    HarvestTab &tab(TableKind kind) const { return m_window->page(kind).tab(); }
    MainStatusBar &statusBar() const { return statusBarOf(*m_window); }
    QTabWidget &pageControl() const { return child<QTabWidget>(*m_window, u"MainPageControl"_s); }
    QToolButton &abortButton() const { return child<QToolButton>(*m_window, u"AbortBtn"_s); }
    QSpinBox &parallelBox() const { return child<QSpinBox>(*m_window, u"ParallelSpin"_s); }
    QProgressBar &progressBar() const { return *statusBar().ProgressBar1(); }

    void chooseMaxResults(TableKind kind, const QString &item) const
    {
        // The item must match the list's text exactly; findText() gives -1 otherwise, which leaves
        // the list without a choice.
        tab(kind).totalList()->setCurrentIndex(tab(kind).totalList()->findText(item));
    }

    bool waitForDone() const
    {
        // Both conditions are needed: when a test runs two harvests, "Done" from the first is
        // still shown as the second starts. The wait processes events, so the run can go on
        // meanwhile.
        return QTest::qWaitFor(
            [this] { return statusBar().itemText() == u"Done"_s && !m_window->isRunning(); }, RunTimeoutMs);
    }

    // The qualified call reaches the free function, which this member's name would otherwise hide.
    QList<QStringList> tableRows(TableKind kind) const { return ::tableRows(m_window->page(kind).table()); }

    // The lock of a run, or its absence.
    void expectLocked(TableKind kind, bool locked) const
    {
        EXPECT_EQ(pageControl().isEnabled(), !locked);
        EXPECT_EQ(abortButton().isEnabled(), locked);
        // Checked for the locked case alone: the expression is false whenever locked is false, so
        // the button's state after a run is left open.
        EXPECT_FALSE(child<QToolButton>(*m_window, u"AboutBtn"_s).isEnabled() && locked);
        for (QPushButton *button : tab(kind).commandButtons()) {
            // After a run some command buttons may rightly stay disabled, so the unlocked case
            // asks nothing of them; the Go button is checked both ways below.
            if (locked) {
                EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
            }
        }
        EXPECT_EQ(tab(kind).goButton()->isEnabled(), !locked);
    }

    QTemporaryDir m_dir;
    std::unique_ptr<TMainForm> m_window;
};

TEST_F(HarvestWindowTest, GoLocksShowsProgressFillsTheTableAndRestores)
{
    pageControl().setCurrentWidget(&tab(TableKind::PopularBoards));
    chooseMaxResults(TableKind::PopularBoards, u"48"_s);
    // -1 survives if the bar never moves, so the comparison with 48 also shows that progress was
    // reported.
    int progressMaximum = -1;
    bool progressShown = false;
    // Seen as it moves: a fast run may show and hide the bar between two polls.
    QObject::connect(&progressBar(), &QProgressBar::valueChanged, m_window.get(), [&] {
        progressMaximum = std::max(progressMaximum, progressBar().maximum());
        progressShown = progressShown || progressBar().isVisible();
    });

    // A sorting the user chose goes with the designed layout that the run restores first.
    m_window->page(TableKind::PopularBoards).grid().projection()->sortByColumn(4, false);

    QTest::mouseClick(tab(TableKind::PopularBoards).goButton(), Qt::LeftButton);
    // Nothing waits between the click and this check, so the lock must be in place when the click
    // returns.
    expectLocked(TableKind::PopularBoards, true);
    EXPECT_TRUE(m_window->page(TableKind::PopularBoards).grid().projection()->sortKeys().isEmpty());
    ASSERT_TRUE(waitForDone());
    EXPECT_TRUE(progressShown);

    // The fields left alone keep their defaults, which must agree with the tab's first choices for
    // the rows to match.
    HarvestQuery query;
    query.kind = TableKind::PopularBoards;
    query.totItems = 48;
    EXPECT_EQ(tableRows(TableKind::PopularBoards), expected().forQuery(query).rows);
    EXPECT_EQ(progressMaximum, 48);
    EXPECT_FALSE(progressBar().isVisible());
    // 48 / 16 gives 3 pages, and the last page text stays visible after the run.
    EXPECT_EQ(statusBar().pageText(), u"Page 3 of 3"_s);
    expectLocked(TableKind::PopularBoards, false);
}

TEST_F(HarvestWindowTest, EnterInAQueryFieldStartsTheHarvestAsGoDoes)
{
    // The field function returns the widget that gets the key press and may prepare it first.
    // Return and Enter are different key codes, so each gets a case.
    struct Case
    {
        const char *name;
        TableKind kind;
        std::function<QWidget *(HarvestTab &)> field;
        Qt::Key key;
    };
    for (const Case &c : {Case{"phrase box", TableKind::KeywordSearch,
                               [](HarvestTab &t) -> QWidget * {
                                   // Without a phrase the run would end with a warning and give no
                                   // rows.
                                   t.keywordEdit()->setText(u"cake"_s);
                                   return t.keywordEdit();
                               },
                               Qt::Key_Return},
                          Case{"list", TableKind::TopPinners,
                               [](HarvestTab &t) -> QWidget * { return t.sortByList(); }, Qt::Key_Enter}}) {
        // Names the case in failure messages, since both share the same checks.
        SCOPED_TRACE(c.name);
        pageControl().setCurrentWidget(&tab(c.kind));
        chooseMaxResults(c.kind, u"16"_s);
        QWidget *field = c.field(tab(c.kind));
        field->setFocus();
        QTest::keyClick(field, c.key);
        // Checked straight after the key press, before a fast run has the chance to end.
        EXPECT_TRUE(m_window->isRunning());
        ASSERT_TRUE(waitForDone());
        EXPECT_FALSE(tableRows(c.kind).isEmpty());
    }
}

TEST_F(HarvestWindowTest, AbortEndsTheRunAfterTheCurrentEntry)
{
    site().setLatency(20);
    // One request at a time: the detail pages fetched are the entries worked.
    parallelBox().setValue(1);
    pageControl().setCurrentWidget(&tab(TableKind::PopularPins));
    chooseMaxResults(TableKind::PopularPins, u"320"_s);
    QTest::mouseClick(tab(TableKind::PopularPins).goButton(), Qt::LeftButton);
    // Four detail requests show that the run is well under way, so the abort lands between the
    // first entries and the last.
    ASSERT_TRUE(QTest::qWaitFor([this] { return requestsTo(u"/pin/"_s).size() >= 4; }, RunTimeoutMs));

    QTest::mouseClick(&abortButton(), Qt::LeftButton);
    ASSERT_TRUE(waitForDone());
    // Read after the run has ended, so the entry that was being worked when the button was clicked
    // is included.
    const int worked = int(requestsTo(u"/pin/"_s).size());
    EXPECT_LT(worked, 320);
    // The kind is left at its default, which has to be PopularPins for this comparison.
    HarvestQuery query;
    query.totItems = 320;
    EXPECT_EQ(tableRows(TableKind::PopularPins), expected().forQuery(query, worked).rows);
    expectLocked(TableKind::PopularPins, false);
}

TEST_F(HarvestWindowTest, AbortWithParallelRequestsKeepsAPrefixOfTheRows)
{
    site().setLatency(20);
    // With several requests at once, pages may be fetched whose rows are dropped by the abort. The
    // request count is then no entry limit, unlike in the test above.
    parallelBox().setValue(4);
    pageControl().setCurrentWidget(&tab(TableKind::PopularPins));
    chooseMaxResults(TableKind::PopularPins, u"320"_s);
    QTest::mouseClick(tab(TableKind::PopularPins).goButton(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([this] { return requestsTo(u"/pin/"_s).size() >= 8; }, RunTimeoutMs));

    QTest::mouseClick(&abortButton(), Qt::LeftButton);
    ASSERT_TRUE(waitForDone());
    const QList<QStringList> rows = tableRows(TableKind::PopularPins);
    HarvestQuery query;
    query.totItems = 320;
    const QList<QStringList> all = expected().forQuery(query).rows;
    EXPECT_LT(rows.size(), all.size());
    // Whatever the number of rows, they must be the first ones in rank order without a gap: 10
    // rows have to equal the first 10 expected.
    EXPECT_EQ(rows, all.mid(0, rows.size()));
    // An abort is the user's own wish and not a failure, so no message is shown.
    EXPECT_TRUE(m_user->warnings().isEmpty());
    expectLocked(TableKind::PopularPins, false);
}

TEST_F(HarvestWindowTest, EmptyPhraseWarnsAndRestoresWithoutFetching)
{
    pageControl().setCurrentWidget(&tab(TableKind::KeywordSearch));
    tab(TableKind::KeywordSearch).keywordEdit()->setText(u"   "_s);
    // A marker text: finding the panel empty at the warning then proves that the run cleared it.
    statusBar().setItemText(u"before"_s);
    // The warning comes after the lock and the cleared panels, before the restore and "Done".
    bool lockedAtWarning = false;
    // This start value differs from the expected empty text, so the check also fails if no message
    // comes.
    QString itemTextAtWarning = u"no warning"_s;
    // Called while the warning is being shown, which is the one moment when the state between lock
    // and restore can be seen.
    m_user->setOnMessage([&](const QString &) {
        lockedAtWarning = !tab(TableKind::KeywordSearch).goButton()->isEnabled() && m_window->isRunning();
        itemTextAtWarning = statusBar().itemText();
    });
    QTest::mouseClick(tab(TableKind::KeywordSearch).goButton(), Qt::LeftButton);
    ASSERT_TRUE(waitForDone());
    EXPECT_EQ(m_user->warnings(), QStringList{u"Enter a keyword search phrase"_s});
    EXPECT_TRUE(lockedAtWarning);
    EXPECT_EQ(itemTextAtWarning, QString());
    EXPECT_TRUE(site().requestLog().isEmpty());
    expectLocked(TableKind::KeywordSearch, false);
}

TEST_F(HarvestWindowTest, ClosingDuringARunStopsTheRunFirst)
{
    site().setLatency(20);
    pageControl().setCurrentWidget(&tab(TableKind::TopPinners));
    chooseMaxResults(TableKind::TopPinners, u"320"_s);
    QTest::mouseClick(tab(TableKind::TopPinners).goButton(), Qt::LeftButton);
    // Waits until the run is fetching detail pages, so that closing meets a worker in action.
    ASSERT_TRUE(QTest::qWaitFor([this] { return requestsTo(u"/pinner/"_s).size() >= 2; }, RunTimeoutMs));

    // Set beforehand because close() asks the question before it returns.
    m_user->setNextAnswer(false); // "No" to saving the rows first
    EXPECT_TRUE(m_window->close());
    // close() returned once the run's threads ended: nothing is left to ask the site more.
    EXPECT_FALSE(m_window->isRunning());
    const qsizetype requests = site().requestLog().size();
    // Gives any event still queued the chance to cause a request, which would change the count
    // taken above.
    QCoreApplication::processEvents();
    EXPECT_EQ(site().requestLog().size(), requests);
    // The closing text must appear on this path too; the window is closed but still owned by
    // m_window, so it can be read.
    EXPECT_EQ(statusBar().itemText(), u"Done"_s);
}

TEST_F(HarvestWindowTest, FailedPageShowsItsMessageBeforeDone)
{
    const auto ranked = site().world().popularBoards(0, BoardOrder::Followers);
    // The third board in the order of the tab's first sort choice, so two entries pass before the
    // failure.
    site().setDroppedConnection(ranked.at(2)->detailPath);
    pageControl().setCurrentWidget(&tab(TableKind::PopularBoards));
    QString itemTextAtWarning;
    bool progressShownAtWarning = false;
    m_user->setOnMessage([&](const QString &) {
        itemTextAtWarning = statusBar().itemText();
        progressShownAtWarning = progressBar().isVisible();
    });
    QTest::mouseClick(tab(TableKind::PopularBoards).goButton(), Qt::LeftButton);
    ASSERT_TRUE(waitForDone());
    EXPECT_EQ(m_user->warnings(),
              QStringList{u"There was an error connecting to the internet. Please check your "
                          u"connection and try again."_s});
    // Max Results was not changed, hence "of 16". The text still names the failing entry, which
    // shows that the message comes before "Done" replaces it.
    EXPECT_EQ(itemTextAtWarning, u"Board 3 of 16"_s);
    EXPECT_TRUE(progressShownAtWarning);
    // The bar stays up during the message and goes with the restore that follows.
    EXPECT_FALSE(progressBar().isVisible());
    expectLocked(TableKind::PopularBoards, false);
}

} // namespace
