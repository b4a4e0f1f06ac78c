/*
 * Builds real main windows over a temporary folder and checks what they read, show, save and ask.
 * A test goes through createForm or fills StartupOptions by hand, drives the window through its
 * widgets or public methods, then inspects the widgets, the ini file or the scripted user. The
 * folder is shared by the windows of one test, so a second window starts from what the first one
 * saved on close. Harvests are not run here: RecordedWork takes their place and counts the calls.
 * Checks of visibility need the window shown first, because Qt reports a child of a hidden window
 * as not visible.
 */
#include "Globals.h"
#include "HarvestTab.h"
#include "MainFrm.h"
#include "MainStatusBar.h"
#include "ResultGrid.h"
#include "ResultTable.h"
#include "RunningWork.h"
#include "ScriptedUserInteraction.h"
#include "SoftwareVersion.h"
#include "TestWindow.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEnterEvent>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Stands in for a harvest or a load: notes what the window asks of it.
class RecordedWork : public RunningWork
{
public:
    // Cancelling and stopping are counted apart, so a test can tell a polite request from a forced
    // wait, and one call from two.
    void requestCancel() override { ++cancelRequests; }
    void stopAndWait() override { ++stops; }

    int cancelRequests = 0;
    int stops = 0;
};

// QSettings writes the part before the slash as the ini group, so this is the WorkingDir line
// under [SETTINGS] in the texts passed to writeIni.
const QString workingDirKey = u"SETTINGS/WorkingDir"_s;

class MainFormTest : public ::testing::Test
{
protected:
    // Nothing listens there, so the welcome page fails at once and quietly.
    static constexpr auto unreachable = "http://127.0.0.1:1";

    // Leaves ConfigDir unset, so the ini file is expected in CurDir, where iniPath looks. A later
    // call in the same test opens a new window on the same folder and the same scripted user.
    std::unique_ptr<TMainForm> createForm()
    {
        StartupOptions options;
        // The folder carries its closing slash because file names are appended to such folders
        // directly, as layoutFile does.
        options.CurDir = m_dir.path() + u'/';
        options.site = QUrl(QString::fromLatin1(unreachable));
        options.makerSite = QUrl(u"http://maker.example"_s);
        options.browser = BrowserView::Kind::Text;
        // These tests are not about the version check: no request to the maker, no notice.
        options.checkVersion = false;
        return std::make_unique<TMainForm>(options, m_user);
    }

    QString iniPath() const
    {
        // The ini file takes the name of the running test program with its last suffix dropped: a
        // program named checks.exe gives checks.ini.
        return m_dir.filePath(QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() +
                              u".ini"_s);
    }

    void writeIni(const QString &contents) const
    {
        // WriteOnly truncates, so the contents replace those of an earlier case. A failed
        // assertion here leaves only this helper, and the calling test goes on.
        QFile file(iniPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents.toUtf8());
    }

    QByteArray iniBytes() const
    {
        QFile file(iniPath());
        // A file that cannot be opened gives the same empty array as an empty file.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static void addPinRow(TMainForm &form, const QString &likes)
    {
        // The nine cells stand in column order. Likes is at index 4, the column that the filter
        // test puts its threshold on.
        form.page(TableKind::PopularPins)
            .table()
            .appendRow({u"Art"_s, u"anna"_s, u"A pin"_s, u"1"_s, likes, u"3"_s, u"http://s"_s, u"http://p"_s,
                        u"http://i"_s});
    }

    // The status bar as a run leaves it between two pages.
    static void showRunPanels(MainStatusBar &bar)
    {
        bar.setCountText(u"12"_s);
        bar.setPageText(u"Page 2 of 5"_s);
        bar.setItemText(u"Item 7"_s);
        bar.ProgressBar1()->show();
    }

    static void expectRunPanelsShown(const MainStatusBar &bar)
    {
        // Qt hides the ordinary widgets of a status bar while a temporary message is up, so an
        // empty message is part of the panels being visible.
        EXPECT_TRUE(bar.currentMessage().isEmpty());
        for (const QString &name : {u"CountPanel"_s, u"PagePanel"_s, u"ItemPanel"_s}) {
            const auto *panel = bar.findChild<QLabel *>(name);
            // Stops before the pointer is used, but returns from this helper only; the caller
            // continues with its next line.
            ASSERT_NE(panel, nullptr) << name.toStdString();
            EXPECT_TRUE(panel->isVisible()) << name.toStdString();
        }
        EXPECT_TRUE(bar.ProgressBar1()->isVisible());
        EXPECT_EQ(bar.pageText(), u"Page 2 of 5"_s);
        EXPECT_EQ(bar.itemText(), u"Item 7"_s);
    }

    static void wait(std::chrono::milliseconds duration)
    {
        // A nested event loop keeps timers and events running while the time passes. A plain sleep
        // would block them, and a notice could not expire during the wait.
        QEventLoop loop;
        QTimer::singleShot(duration, &loop, &QEventLoop::quit);
        loop.exec();
    }

    static QString layoutFile(TMainForm &form, TableKind kind)
    {
        return form.settings().ConfigDir + KindDescription::of(kind).grid.layoutFile;
    }

    // Widths follow the grid's size, which the reset leaves to the grid.
    static GridLayout withoutWidths(GridLayout layout)
    {
        // The layout was taken by value, so clearing the widths leaves the caller's layout as it
        // was.
        for (ColumnLayout &column : layout.columns)
            column.width = 0;
        return layout;
    }

    // The folder and the user belong to the fixture while the windows are locals of the test
    // bodies, so both outlive the windows that use them.
    QTemporaryDir m_dir;
    ScriptedUserInteraction m_user;
};

TEST_F(MainFormTest, StartUpSetsFoldersFilesAndMakerAddresses)
{
    const auto form = createForm();
    const QString curDir = m_dir.path() + u'/';

    EXPECT_EQ(form->settings().CurDir, curDir);
    EXPECT_EQ(form->SoftIniFile(), iniPath());
    EXPECT_EQ(form->settings().siteUrl, QString::fromLatin1(unreachable));

    const MakerAddresses &maker = form->settings().maker;
    // The maker's pages are the maker site followed by /apps/vantorel/ and the page name, while
    // OrvalenURL below is the bare site.
    EXPECT_EQ(maker.WelcomeURL, u"http://maker.example/apps/vantorel/welcome.php"_s);
    EXPECT_EQ(maker.HelpURL, u"http://maker.example/apps/vantorel/help.php"_s);
    EXPECT_EQ(maker.DownloadURL, u"http://maker.example/apps/vantorel/download.php"_s);
    EXPECT_EQ(maker.VersionURL, u"http://maker.example/apps/vantorel/version.php"_s);
    EXPECT_EQ(maker.VersionMessageURL, u"http://maker.example/apps/vantorel/versionMessage.php"_s);
    EXPECT_EQ(maker.OrvalenURL, u"http://maker.example"_s);
    EXPECT_EQ(form->findChild<QToolButton *>(u"OrvalenBtn"_s)->toolTip(), u"Go to http://maker.example"_s);

    EXPECT_EQ(vantorel::nothingText, u"0"_s);
    EXPECT_EQ(vantorel::dataSeperator, u"|"_s);
}

TEST_F(MainFormTest, AnInstalledCopyKeepsItsIniAndLayoutFilesInTheConfigFolder)
{
    // The program folder and the config folder are two different directories here, which
    // createForm does not offer, so the options are filled by hand.
    QTemporaryDir config;
    StartupOptions options;
    options.CurDir = m_dir.path() + u'/';
    options.ConfigDir = config.path() + u'/';
    options.site = QUrl(QString::fromLatin1(unreachable));
    options.makerSite = QUrl(u"http://maker.example"_s);
    options.browser = BrowserView::Kind::Text;
    options.checkVersion = false;
    TMainForm form(options, m_user);
    EXPECT_EQ(form.settings().CurDir, options.CurDir);
    // The ini keeps the file name that iniPath works out; only its folder changes.
    EXPECT_EQ(form.SoftIniFile(), config.filePath(QFileInfo(iniPath()).fileName()));

    form.show();
    // The layout files and the ini file are looked for only after showing and closing, since both
    // steps write files.
    ASSERT_TRUE(form.close());
    for (TableKind kind : allTableKinds) {
        const QString name = KindDescription::of(kind).grid.layoutFile;
        EXPECT_TRUE(QFileInfo::exists(config.filePath(name))) << name.toStdString();
        // Looking in the program folder as well catches a copy that writes to both places.
        EXPECT_FALSE(QFileInfo::exists(m_dir.filePath(name))) << name.toStdString();
    }
    EXPECT_TRUE(QFileInfo::exists(form.SoftIniFile()));
    EXPECT_FALSE(QFileInfo::exists(iniPath()));
}

TEST_F(MainFormTest, HarvestsAndTheMakersPagesGoThroughTheirSitesProxies)
{
    StartupOptions options;
    options.CurDir = m_dir.path() + u'/';
    options.site = QUrl(QString::fromLatin1(unreachable));
    options.makerSite = QUrl(u"http://maker.example"_s);
    // The two sites get different settings, a named proxy and a direct connection, so swapping
    // them would fail both checks below.
    options.siteProxy = *ProxySetting::parse(u"http://proxy.example:3128"_s);
    options.makerSiteProxy = ProxySetting::direct();
    options.browser = BrowserView::Kind::Text;
    options.checkVersion = false;
    TMainForm form(options, m_user);
    EXPECT_EQ(form.runOptions().proxy, options.siteProxy);
    EXPECT_EQ(form.settings().maker.proxy, ProxySetting::direct());
}

TEST_F(MainFormTest, CaptionCarriesTheBuildVersion)
{
    // The wording is checked with a fixed version first, so the window's own title can then be
    // compared using the build's version.
    EXPECT_EQ(TMainForm::captionFor(u"1.0.0.3"_s), u"Vantorel ( Version 1.0.0.3 )"_s);
    const auto form = createForm();
    EXPECT_EQ(GetSoftwareVersion(QString(), u"%d.%d.%d.%d"_s), QStringLiteral(VANTOREL_VERSION));
    EXPECT_EQ(form->windowTitle(), u"Vantorel ( Version "_s + QStringLiteral(VANTOREL_VERSION) + u" )"_s);
}

TEST_F(MainFormTest, FirstStartOpensAtTheDesignedClientSizeWhichIsAlsoTheSmallest)
{
    const auto form = createForm();
    form->show();
    EXPECT_EQ(form->size(), QSize(784, 562));
    EXPECT_EQ(form->minimumSize(), QSize(784, 562));
    // Qt does not let a resize go below the minimum size: 500 by 400 is asked for and 784 by 562
    // remains.
    form->resize(500, 400);
    EXPECT_EQ(form->size(), QSize(784, 562));
}

TEST_F(MainFormTest, TheWindowReopensWhereTheUserLeftIt)
{
    // Below the top edge: Qt keeps a restored title bar on the screen, and offscreen windows have no frame.
    const QRect left(6, 30, 790, 565);
    {
        // The inner block ends the first window's life before the ini file is read back and the
        // second window is made.
        const auto form = createForm();
        form->show();
        // At 790 by 565 the size lies just above the minimum of 784 by 562, so the minimum does
        // not alter it and the restored geometry can be compared exactly.
        form->setGeometry(left);
        ASSERT_EQ(form->geometry(), left);
        form->settings().WorkingDir = u"/data/projects"_s;
        EXPECT_TRUE(form->close());
    }
    const QSettings ini(iniPath(), QSettings::IniFormat);
    EXPECT_FALSE(ini.value(u"WINDOW/Geometry"_s).toByteArray().isEmpty());
    EXPECT_EQ(ini.value(workingDirKey).toString(), u"/data/projects"_s);

    const auto form = createForm();
    form->show();
    EXPECT_EQ(form->geometry(), left);
    EXPECT_EQ(form->minimumSize(), QSize(784, 562));
}

TEST_F(MainFormTest, RibbonHintsAreToolTipsAndLeaveTheStatusPanelsAlone)
{
    const auto form = createForm();
    form->show();
    // Panels are filled as during a run, so that a hint written into the status bar would be
    // noticed as panels disappearing.
    showRunPanels(statusBarOf(*form));
    const auto buttons = form->findChild<QWidget *>(u"Ribbon"_s)->findChildren<QToolButton *>();
    ASSERT_EQ(buttons.size(), 5);
    for (QToolButton *button : buttons) {
        SCOPED_TRACE(button->objectName().toStdString());
        EXPECT_FALSE(button->toolTip().isEmpty());
        // The enter event is sent straight to the button, so the test does not depend on where the
        // real pointer is.
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
        QCoreApplication::sendEvent(button, &enter);
        expectRunPanelsShown(statusBarOf(*form));
    }
    // A widget or action with a status tip makes Qt put that text in the status bar as a temporary
    // message, which would cover the run's panels. The hints therefore have to be tool tips
    // throughout the window.
    for (const QWidget *widget : form->findChildren<QWidget *>())
        EXPECT_TRUE(widget->statusTip().isEmpty()) << widget->objectName().toStdString();
    for (const QAction *action : form->findChildren<QAction *>())
        EXPECT_TRUE(action->statusTip().isEmpty()) << action->text().toStdString();
}

TEST_F(MainFormTest, WorkingDirComesFromTheIniFile)
{
    struct Case
    {
        const char *name;
        std::optional<QString> ini;
        QString expected; // "<CurDir>" stands for the folder
    };
    const QList<Case> cases = {
        {"no file", std::nullopt, QString()},
        {"file without the key", u"[SETTINGS]\nOther=1\n"_s, u"<CurDir>"_s},
        {"file with the key", u"[SETTINGS]\nWorkingDir=/data/projects\n"_s, u"/data/projects"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous case left, so that "no file" really means no file whatever the
        // order of the cases.
        QFile::remove(iniPath());
        if (c.ini)
            writeIni(*c.ini);
        const auto form = createForm();
        // The placeholder can be resolved only now, because the folder is taken from the window's
        // settings.
        const QString expected = c.expected == u"<CurDir>"_s ? form->settings().CurDir : c.expected;
        EXPECT_EQ(form->settings().WorkingDir, expected);
    }
}

TEST_F(MainFormTest, QueryListsStartOnTheirFirstItemAndTakeNoTyping)
{
    const auto form = createForm();
    QList<QComboBox *> lists;
    // The lists are gathered over the tabs of the table kinds, so the count of 12 below is their
    // total and not that of one tab.
    for (TableKind kind : allTableKinds)
        lists += form->page(kind).tab().findChildren<QComboBox *>();
    EXPECT_EQ(lists.size(), 12);
    for (const QComboBox *list : lists) {
        SCOPED_TRACE(list->objectName().toStdString());
        EXPECT_EQ(list->currentIndex(), 0);
        EXPECT_FALSE(list->isEditable());
    }
    const auto *categories = form->findChild<QComboBox *>(u"BoardsCatsCB"_s);
    ASSERT_NE(categories, nullptr);
    EXPECT_EQ(categories->count(), 34);
    // The trailing blanks are part of the item's text and the comparison is exact, so trimming the
    // list's entries would fail here.
    EXPECT_EQ(categories->itemText(4), u"Cars & Motorcycles           "_s);
    EXPECT_EQ(form->findChild<QComboBox *>(u"SearchTotalCB"_s)->itemText(5), u"320"_s);
}

TEST_F(MainFormTest, TabsComeInOrderWithTheirCaptions)
{
    const auto form = createForm();
    const QTabWidget *pages = &child<QTabWidget>(*form, u"MainPageControl"_s);
    // The blanks around some captions are part of the expected text. The order matters too, as
    // captions are compared by tab position.
    const QStringList captions = {u" Welcome "_s,   u" Popular Pins "_s, u"Popular Boards"_s,
                                  u"Top Pinners"_s, u"Keyword Search"_s, u" History "_s};
    ASSERT_EQ(pages->count(), captions.size());
    for (int i = 0; i < pages->count(); ++i) {
        EXPECT_EQ(pages->tabText(i), captions.at(i));
        EXPECT_FALSE(pages->tabIcon(i).isNull());
    }
}

TEST_F(MainFormTest, CommandButtonsAreEnabledOnlyWithACommand)
{
    // The tab is built without a main window, so no command is connected yet and the buttons start
    // disabled.
    HarvestTab tab(KindDescription::of(TableKind::TopPinners), new QWidget);
    for (QPushButton *button : tab.commandButtons())
        EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();

    int runs = 0;
    // Connecting a command is what enables the button; the counter shows that one click runs the
    // command once.
    tab.connectCommand(tab.previewButton(), [&runs] { ++runs; });
    EXPECT_TRUE(tab.previewButton()->isEnabled());
    tab.previewButton()->click();
    EXPECT_EQ(runs, 1);

    tab.setLocked(true);
    EXPECT_FALSE(tab.previewButton()->isEnabled());
    tab.setLocked(false);
    EXPECT_TRUE(tab.previewButton()->isEnabled());
    // Unlocking gives back only what was enabled before: the Clear button never got a command, so
    // it stays disabled after the lock is lifted.
    EXPECT_FALSE(tab.clearButton()->isEnabled());
}

TEST_F(MainFormTest, LockingARunDisablesTheTabAndEnablesAbort)
{
    const auto form = createForm();
    HarvestTab &tab = form->page(TableKind::KeywordSearch).tab();
    EXPECT_TRUE(child<QToolButton>(*form, u"AboutBtn"_s).isEnabled());
    EXPECT_FALSE(child<QToolButton>(*form, u"AbortBtn"_s).isEnabled());
    EXPECT_TRUE(tab.resetButton()->isEnabled());
    // The states are noted before locking, since buttons without a command may be disabled already
    // and must not come back enabled.
    QList<bool> enabledBefore;
    for (const QPushButton *button : tab.commandButtons())
        enabledBefore.append(button->isEnabled());

    RecordedWork work;
    // The lock and the running work are set together, as for a run; the checks below look at the
    // combined result on tab, pages and ribbon.
    form->lockControls(tab, true);
    form->setRunning(&work);
    for (const QPushButton *button : tab.commandButtons())
        EXPECT_FALSE(button->isEnabled()) << button->objectName().toStdString();
    EXPECT_FALSE(child<QTabWidget>(*form, u"MainPageControl"_s).isEnabled());
    EXPECT_TRUE(child<QToolButton>(*form, u"AbortBtn"_s).isEnabled());
    EXPECT_FALSE(child<QToolButton>(*form, u"AboutBtn"_s).isEnabled());

    form->lockControls(tab, false);
    // The work is declared after the window and so is destroyed before it. Detaching it here keeps
    // the window from stopping an object that is gone.
    form->setRunning(nullptr);
    QList<bool> enabledAfter;
    for (const QPushButton *button : tab.commandButtons())
        enabledAfter.append(button->isEnabled());
    EXPECT_EQ(enabledAfter, enabledBefore);
    EXPECT_TRUE(child<QTabWidget>(*form, u"MainPageControl"_s).isEnabled());
    EXPECT_FALSE(child<QToolButton>(*form, u"AbortBtn"_s).isEnabled());
    EXPECT_TRUE(child<QToolButton>(*form, u"AboutBtn"_s).isEnabled());
}

TEST_F(MainFormTest, ShowingStoresTheDesignedLayoutsOverWhateverTheFilesHeld)
{
    const auto form = createForm();
    for (TableKind kind : allTableKinds) {
        // The stale files are written after the window is built and before it is shown, so it must
        // be the showing that replaces them.
        QFile file(layoutFile(*form, kind));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[stale]\nsomething=else\n");
    }
    form->show();
    for (TableKind kind : allTableKinds) {
        const ResultGrid &grid = form->page(kind).grid();
        // A value comes back only if the file could be restored for this number of columns, hence
        // the check before it is dereferenced.
        const auto stored = GridLayout::restore(layoutFile(*form, kind), grid.table()->columnCount());
        ASSERT_TRUE(stored.has_value());
        EXPECT_EQ(*stored, grid.currentLayout());
    }
}

TEST_F(MainFormTest, ResetRestoresTheDesignedLayout)
{
    const auto form = createForm();
    form->show();
    ResultGrid &grid = form->page(TableKind::PopularBoards).grid();
    // The designed state is taken after showing and without widths, as those depend on the size
    // the grid has.
    const GridLayout designed = withoutWidths(grid.currentLayout());
    grid.setColumnVisible(2, false);
    grid.projection()->sortByColumn(4, false);
    // Makes sure that hiding and sorting really changed the layout; otherwise the last comparison
    // would hold even if the button did nothing.
    ASSERT_NE(withoutWidths(grid.currentLayout()), designed);

    form->page(TableKind::PopularBoards).tab().resetButton()->click();
    EXPECT_EQ(withoutWidths(grid.currentLayout()), designed);
}

TEST_F(MainFormTest, AbortButtonAsksTheRunningWorkToStop)
{
    RecordedWork work; // outlives the window, which stops its work when it goes
    const auto form = createForm();
    form->setRunning(&work);
    child<QToolButton>(*form, u"AbortBtn"_s).click();
    EXPECT_EQ(work.cancelRequests, 1);
    // Checked while the window still lives, because its end stops the work and would raise this
    // count.
    EXPECT_EQ(work.stops, 0);
}

TEST_F(MainFormTest, ClosingWithoutRowsAsksNothingAndWritesTheWorkingDir)
{
    const auto form = createForm();
    form->show();
    // Changed in memory only; the check after closing shows that it reaches the ini file.
    form->settings().WorkingDir = u"/data/exports"_s;

    EXPECT_TRUE(form->close());
    EXPECT_TRUE(m_user.questions().isEmpty());
    EXPECT_EQ(QSettings(iniPath(), QSettings::IniFormat).value(workingDirKey).toString(), u"/data/exports"_s);
}

TEST_F(MainFormTest, ParallelBoxComesFromTheIniFileAndIsSavedOnClose)
{
    struct Case
    {
        const char *name;
        QString ini; // empty: no file
        int parallel;
        int delayMs;
    };
    for (const Case &c :
         {Case{"no file", QString(), 4, 0},
          Case{"both keys", u"[SETTINGS]\nParallelRequests=2\nRequestDelayMs=150\n"_s, 2, 150},
          Case{"out of range", u"[SETTINGS]\nParallelRequests=99\nRequestDelayMs=-5\n"_s, 8, 0},
          Case{"not a number", u"[SETTINGS]\nParallelRequests=many\n"_s, 4, 0}}) {
        SCOPED_TRACE(c.name);
        QFile::remove(iniPath());
        if (!c.ini.isEmpty())
            writeIni(c.ini);
        const auto form = createForm();
        QSpinBox *spin = form->findChild<QSpinBox *>(u"ParallelSpin"_s);
        ASSERT_NE(spin, nullptr);
        EXPECT_EQ(spin->minimum(), 1);
        EXPECT_EQ(spin->maximum(), 8);
        // The window words its runs' page and entry texts in its language.
        EXPECT_EQ(form->runOptions(), (RunOptions{c.parallel, c.delayMs, {}, Wording::Translated}));
    }
    // The ini of the last case is still there with its unreadable number, so the 6 found after
    // closing must come from the spin box.
    const auto form = createForm();
    form->show();
    child<QSpinBox>(*form, u"ParallelSpin"_s).setValue(6);
    EXPECT_TRUE(form->close());
    const QSettings ini(iniPath(), QSettings::IniFormat);
    EXPECT_EQ(ini.value(u"SETTINGS/ParallelRequests"_s).toInt(), 6);
    EXPECT_EQ(ini.value(u"SETTINGS/RequestDelayMs"_s).toInt(), 0);
}

TEST_F(MainFormTest, ClosingWithoutAnIniFileWritesAnEmptyWorkingDir)
{
    const auto form = createForm();
    form->show();
    // Building and showing the window must not have written the ini file yet, so whatever is found
    // below was written on closing.
    ASSERT_FALSE(QFileInfo::exists(iniPath()));

    EXPECT_TRUE(form->close());
    const QSettings ini(iniPath(), QSettings::IniFormat);
    // Looked up separately because value() gives an empty text for a missing key as well.
    EXPECT_TRUE(ini.contains(workingDirKey));
    EXPECT_EQ(ini.value(workingDirKey).toString(), QString());
}

TEST_F(MainFormTest, ClosingWithRowsHiddenByTheFilterAsksNothing)
{
    const auto form = createForm();
    form->show();
    addPinRow(*form, u"7"_s);
    // The row has 7 likes and the filter wants more than 1000, so the table holds a row while the
    // grid shows none. The question on closing depends on the rows shown.
    ASSERT_TRUE(form->page(TableKind::PopularPins).grid().projection()->addThreshold(4, u"> 1000"_s));

    EXPECT_TRUE(form->close());
    EXPECT_TRUE(m_user.questions().isEmpty());
}

TEST_F(MainFormTest, ClosingWithRowsAsksAndFollowsTheAnswer)
{
    struct Case
    {
        const char *name;
        bool answerYes;
        bool closes;
    };
    for (const Case &c : {Case{"Yes keeps the window", true, false}, Case{"No closes", false, true}}) {
        SCOPED_TRACE(c.name);
        writeIni(u"[SETTINGS]\nWorkingDir=/before\n"_s);
        // Taken before the window is built, so a write at start-up would show up as well as one
        // made by the refused close.
        const QByteArray iniBefore = iniBytes();
        const auto form = createForm();
        form->show();
        addPinRow(*form, u"5000"_s);
        form->settings().WorkingDir = u"/after"_s;
        // The answer has to be in place before close(), which asks its question during the call.
        m_user.setNextAnswer(c.answerYes);

        EXPECT_EQ(form->close(), c.closes);
        // The scripted user is shared by both cases and its list of questions grows, so the check
        // takes the last one.
        ASSERT_FALSE(m_user.questions().isEmpty());
        EXPECT_EQ(m_user.questions().last(), TMainForm::closeQuestion());
        // Yes refuses the close: the window stays visible and the ini keeps its bytes with
        // /before. No lets it close and /after is saved.
        EXPECT_EQ(form->isVisible(), !c.closes);
        if (c.closes)
            EXPECT_EQ(QSettings(iniPath(), QSettings::IniFormat).value(workingDirKey).toString(),
                      u"/after"_s);
        else
            EXPECT_EQ(iniBytes(), iniBefore);
    }
}

TEST_F(MainFormTest, ClosingDuringARunStopsTheRunFirst)
{
    // Declared before the window and so destroyed after it; the window may still call its work
    // while it is being torn down.
    RecordedWork work;
    const auto form = createForm();
    form->show();
    form->setRunning(&work);

    EXPECT_TRUE(form->close());
    EXPECT_EQ(work.stops, 1);
}

TEST_F(MainFormTest, RefusedAddressesShowANoticeBesideThePanels)
{
    const auto form = createForm();
    form->show();
    MainStatusBar &bar = statusBarOf(*form);
    showRunPanels(bar);
    // A link of the welcome page that is no web address.
    emit child<BrowserView>(*form, u"WelcomeBrowser"_s).linkClicked(u"mailto:someone@example.com"_s);
    // The address is shown in a notice and not passed on: the scripted user has no opened address
    // afterwards, and the run's panels stay as they were.
    EXPECT_EQ(bar.noticeText(), u"Not opened (not a web address): mailto:someone@example.com"_s);
    EXPECT_TRUE(bar.findChild<QLabel *>(u"NoticePanel"_s)->isVisible());
    expectRunPanelsShown(bar);
    EXPECT_TRUE(m_user.openedUrls().isEmpty());
    EXPECT_EQ(MainStatusBar::noticeDuration, std::chrono::seconds(6));
}

TEST_F(MainFormTest, ANoticeClearsItselfAfterItsDuration)
{
    const auto form = createForm();
    form->show();
    MainStatusBar &bar = statusBarOf(*form);
    using namespace std::chrono_literals;
    bar.showNotice(u"first"_s, 50ms);
    // A newer notice starts the time again: the first one's time passes, the second stays.
    bar.showNotice(u"second"_s, 400ms);
    // At 100 ms the first notice's 50 ms are over and the second's 400 ms are not. If the first
    // timer were still running, the text would be empty by now.
    wait(100ms);
    EXPECT_EQ(bar.noticeText(), u"second"_s);
    // Polls for up to five seconds instead of waiting a fixed time, so a slow machine does not
    // fail the test.
    EXPECT_TRUE(QTest::qWaitFor([&bar] { return bar.noticeText().isEmpty(); }, 5000));
}

} // namespace
