// The Save and Load menus in the window, offscreen: dialogs, questions, the file
// written, the load run with its panels, Abort and errors.
#include "HarvestTab.h"
#include "MainFrm.h"
#include "MainStatusBar.h"
#include "ProjectFileWriter.h"
#include "ResultGrid.h"
#include "ResultTable.h"
#include "RowProjection.h"
#include "ScriptedUserInteraction.h"
#include "TestWindow.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/resource.h>

using namespace Qt::StringLiterals;

namespace {

// An upper limit only: the waits return as soon as their condition holds.
constexpr int LoadTimeoutMs = 60000;

// Holds text of two and four UTF-8 bytes per character, and a count above 2,147,483,647, which a
// signed 32-bit integer could not carry through a save and load.
const QStringList RowA{u"Art"_s, u"Zoë"_s, u"Café 😀"_s, u"1"_s, u"3000000000"_s,
                       u"3"_s,   u"s1"_s,  u"p1"_s,     u"i1"_s};
// The three rows have 3000000000, 5 and 800 in column 4, so a threshold on that column can pick
// out chosen rows.
const QStringList RowB{u"Geek"_s, u"Bo"_s, u"b"_s, u"4"_s, u"5"_s, u"6"_s, u"s2"_s, u"p2"_s, u"i2"_s};
const QStringList RowC{u"Kids"_s, u"Cy"_s, u"c"_s, u"7"_s, u"800"_s, u"9"_s, u"s3"_s, u"p3"_s, u"i3"_s};

// Builds the expected file independently of the writer: a byte order mark, then each cell followed
// by a bar and each row by CR LF. RowB becomes "Geek|Bo|b|4|5|6|s2|p2|i2|" with the bar after the
// last cell too.
QByteArray projectBytes(const QList<QStringList> &rows)
{
    QString text;
    for (const QStringList &row : rows)
        text += row.join(u'|') + u"|\r\n"_s;
    return "\xEF\xBB\xBF" + text.toUtf8();
}

// Members are destroyed in reverse order, so m_form has to stay last: it was given m_user and
// works in m_dir, and both must outlive it.
class ProjectFileCommandsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_form = shownTestWindow(m_dir.path() + u'/', m_user);
        // Tests that expect the folder to stay as it was put a marker value here first.
        m_form->settings().WorkingDir = m_dir.path() + u'/';
    }

    HarvestPage &pinsPage() const { return m_form->page(TableKind::PopularPins); }
    ResultGrid &pinsGrid() const { return pinsPage().grid(); }
    ResultTable &pins() const { return *pinsGrid().table(); }
    QString path(const QString &name) const { return m_dir.filePath(name); }

    void addRows(const QList<QStringList> &rows) const
    {
        for (const QStringList &row : rows)
            pins().appendRow(row);
    }

    // Reads the records themselves, in table order, so sorting, filtering and hidden columns do
    // not affect the result.
    QList<QStringList> tableRows() const
    {
        QList<QStringList> rows;
        for (int record = 0; record < pins().recordCount(); ++record)
            rows.append(ProjectFileWriter::recordCells(pins(), record));
        return rows;
    }

    void writeFile(const QString &name, const QByteArray &bytes) const
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // A file that was never written reads as empty and so fails a comparison with expected bytes.
    QByteArray readFile(const QString &name) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Runs a menu entry of the pins table and waits for a load to end.
    void run(const QString &entryName)
    {
        // The work may go on after the entry returns, so the wait below covers saves as well as
        // loads. Tests that look at the window during a run trigger the entry themselves.
        triggerMenuEntry(pinsPage(), entryName);
        ASSERT_TRUE(QTest::qWaitFor([this] { return !m_form->isRunning(); }, LoadTimeoutMs));
    }

    MainStatusBar &statusBar() const { return statusBarOf(*m_form); }
    QWidget &pageControl() const { return child<QWidget>(*m_form, u"MainPageControl"_s); }

    QTemporaryDir m_dir;
    ScriptedUserInteraction m_user;
    std::unique_ptr<TMainForm> m_form;
};

TEST_F(ProjectFileCommandsTest, SaveThenLoadGivesTheSameCellsInTheSameOrder)
{
    addRows({RowA, RowB, RowC});
    // A sorted view with a moved and a hidden column still saves in the designed order.
    pinsGrid().projection()->sortByColumn(4, false);
    // The view now differs from the designed layout in three ways: sort, column order and a hidden
    // column. None of them may show up in the file.
    pinsGrid().tableView()->horizontalHeader()->moveSection(0, 5);
    pinsGrid().setColumnVisible(2, false);
    // The typed extension is replaced and not added to: "report.final" is saved as "report.pppf".
    m_user.setNextFileName(path(u"report.final"_s));
    run(u"Savetoprojectfile1"_s);

    ASSERT_EQ(m_user.fileDialogs().size(), 1);
    EXPECT_TRUE(m_user.fileDialogs()[0].save);
    EXPECT_EQ(m_user.fileDialogs()[0].folder, path(u"untitled.pppf"_s));
    EXPECT_EQ(m_user.fileDialogs()[0].filter, u"Popular Pins Project Files (*.PPPF)"_s);
    EXPECT_EQ(readFile(u"report.pppf"_s), projectBytes({RowA, RowB, RowC}));
    EXPECT_EQ(m_form->settings().WorkingDir, m_dir.path() + u'/');
    // Saving also puts the designed layout back, so the sort is gone and column 2 shows again.
    EXPECT_TRUE(pinsGrid().projection()->sortKeys().isEmpty());
    EXPECT_TRUE(pinsGrid().isColumnVisible(2));

    m_user.setNextAnswer(false); // "No": load without saving first
    m_user.setNextFileName(path(u"report.pppf"_s));
    run(u"LoadProjectFile1"_s);
    EXPECT_EQ(m_user.questions().size(), 1);
    // Three rows and not six: a load replaces what the table held, while an append adds to it.
    EXPECT_EQ(tableRows(), (QList<QStringList>{RowA, RowB, RowC}));
    EXPECT_EQ(statusBar().pageText(), u"Done"_s);
    EXPECT_FALSE(m_form->isRunning());
}

TEST_F(ProjectFileCommandsTest, LoadOnATableWithRowsAsksAndYesChangesNothing)
{
    addRows({RowA});
    m_user.setNextAnswer(true);
    // This name must stay unused, since the answer "Yes" ends the command before any dialog.
    m_user.setNextFileName(path(u"never.pppf"_s));
    run(u"LoadProjectFile1"_s);
    EXPECT_EQ(
        m_user.questions(),
        QStringList{
            u"Do you want to save your data? Click 'No' to load project the file or click 'Yes' and use "
            u"the Save button to save your data."_s});
    EXPECT_TRUE(m_user.fileDialogs().isEmpty());
    EXPECT_EQ(tableRows(), QList<QStringList>{RowA});
}

TEST_F(ProjectFileCommandsTest, AppendAddsAfterTheRowsAndAsksNothing)
{
    addRows({RowA});
    writeFile(u"more.pppf"_s, projectBytes({RowB, RowC}));
    m_user.setNextFileName(path(u"more.pppf"_s));
    run(u"AppendProjectFile1"_s);
    EXPECT_TRUE(m_user.questions().isEmpty());
    // value(0) gives a default entry when no dialog was recorded, where indexing an empty list
    // would crash.
    EXPECT_FALSE(m_user.fileDialogs().value(0).save);
    EXPECT_EQ(tableRows(), (QList<QStringList>{RowA, RowB, RowC}));
}

TEST_F(ProjectFileCommandsTest, AFilteredSaveWritesTheRowsShownInTheOrderAdded)
{
    addRows({RowA, RowB, RowC});
    // Keeps RowA with 3000000000 and RowC with 800, and drops RowB with 5.
    ASSERT_TRUE(pinsGrid().projection()->addThreshold(4, u"> 500"_s));
    pinsGrid().projection()->sortByColumn(4, false);
    m_user.setNextFileName(path(u"shown.pppf"_s));
    run(u"Savetoprojectfile1"_s);
    EXPECT_EQ(readFile(u"shown.pppf"_s), projectBytes({RowA, RowC}));
    // The save clears the sort but must leave the filter, as the filter decided which rows were
    // written.
    EXPECT_FALSE(pinsGrid().projection()->filter().isEmpty());
}

TEST_F(ProjectFileCommandsTest, NothingShownMeansNothingToSaveAndNoDialog)
{
    addRows({RowB});
    // RowB has 5 in this column, so the table holds a record but shows none, and the rows shown
    // are what counts.
    ASSERT_TRUE(pinsGrid().projection()->addThreshold(4, u"> 1000"_s));
    run(u"Savetoprojectfile1"_s);
    EXPECT_EQ(m_user.warnings(), QStringList{u"There is no data to save"_s});
    EXPECT_TRUE(m_user.fileDialogs().isEmpty());
}

TEST_F(ProjectFileCommandsTest, ANameTheExtensionChangedIsReplacedOnlyAfterAsking)
{
    addRows({RowA});
    writeFile(u"kept.pppf"_s, "earlier");
    // The refusal comes first, while the file still says "earlier"; the second pass then replaces
    // it.
    for (const bool replace : {false, true}) {
        SCOPED_TRACE(replace);
        // The name picked is "kept", but the file written is "kept.pppf". The file dialog knew
        // only the first, so the command has to ask about the second itself.
        m_user.setNextFileName(path(u"kept"_s));
        m_user.setNextAnswer(replace);
        run(u"Savetoprojectfile1"_s);
        EXPECT_TRUE(m_user.questions().constLast().contains(u"already exists"_s));
        EXPECT_EQ(readFile(u"kept.pppf"_s), replace ? projectBytes({RowA}) : QByteArray("earlier"));
    }
}

// A disk that fills up: the process stands in for the program, which ignores SIGXFSZ,
// and a file-size limit makes the write fail with EFBIG.
TEST_F(ProjectFileCommandsTest, ASaveThatRunsOutOfRoomSaysWhyAndKeepsTheEarlierFile)
{
    // RowA takes 46 bytes in the file and RowB 27, so 5000 pairs make about 365,000 bytes, far
    // above the limit of 65,536 set below.
    for (int row = 0; row < 5000; ++row)
        addRows({RowA, RowB});
    writeFile(u"full.pppf"_s, projectBytes({RowC}));
    // By default this signal ends the process; ignored, it lets the write return an error instead.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit previous{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
    rlimit limited = previous;
    // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft one
    // again without special rights.
    limited.rlim_cur = 64 * 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    m_user.setNextFileName(path(u"full.pppf"_s));
    run(u"Savetoprojectfile1"_s);
    ::setrlimit(RLIMIT_FSIZE, &previous);
    // Limit and handler apply to the whole process, so both are put back before the checks and the
    // tests that follow.
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_EQ(m_user.errors(), QStringList{u"Cannot write "_s + path(u"full.pppf"_s) + u": "_s +
                                           QString::fromLocal8Bit(std::strerror(EFBIG))});
    // The earlier file must survive byte for byte, so a failed write may not have touched it.
    EXPECT_EQ(readFile(u"full.pppf"_s), projectBytes({RowC}));
    // Hidden files are listed too, so a partly written temporary file with this name in it would
    // be noticed.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden).filter(u"full"_s),
              QStringList{u"full.pppf"_s});
    EXPECT_EQ(m_form->settings().WorkingDir, m_dir.path() + u'/');
}

TEST_F(ProjectFileCommandsTest, ASaveRunsBehindTheLockedWindowAndAbortKeepsTheEarlierFile)
{
    // Enough rows that the save should still be running when Abort is clicked.
    QList<QStringList> rows;
    for (int row = 0; row < 300000; ++row)
        rows.append(RowA);
    pins().appendRows(rows);
    writeFile(u"kept.pppf"_s, projectBytes({RowC}));
    m_user.setNextFileName(path(u"kept.pppf"_s));

    // Triggered directly because run() would wait for the end, and the locked window could not be
    // seen.
    child<QAction>(pinsPage().tab(), u"Savetoprojectfile1"_s).trigger();
    EXPECT_TRUE(m_form->isRunning());
    EXPECT_FALSE(child<QTabWidget>(*m_form, u"MainPageControl"_s).isEnabled());
    EXPECT_EQ(statusBarOf(*m_form).pageText(), u"Saving kept.pppf ..."_s);
    // Clicked in code, so the button works although the pages are locked.
    child<QToolButton>(*m_form, u"AbortBtn"_s).click();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !m_form->isRunning(); }, LoadTimeoutMs));

    EXPECT_TRUE(child<QTabWidget>(*m_form, u"MainPageControl"_s).isEnabled());
    // Stopping on request is not a failure and shows no error.
    EXPECT_TRUE(m_user.errors().isEmpty()) << m_user.errors().join(u'\n').toStdString();
    EXPECT_EQ(readFile(u"kept.pppf"_s), projectBytes({RowC}));
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden).filter(u"kept"_s),
              QStringList{u"kept.pppf"_s});
}

TEST_F(ProjectFileCommandsTest, AFieldANumberColumnCannotTakeStopsTheLoadWithItsLine)
{
    writeFile(u"bad.pppf"_s,
              projectBytes({RowA, RowB}) + "Art|Dee|d|1|12k|3|s|p|i|\r\n" + projectBytes({RowC}).mid(3));
    // A marker: the working folder may move to the file's folder only when a load completes.
    m_form->settings().WorkingDir = u"/before/"_s;
    m_user.setNextFileName(path(u"bad.pppf"_s));
    run(u"LoadProjectFile1"_s);
    EXPECT_EQ(m_user.errors(),
              QStringList{u"bad.pppf, line 3: \"12k\" in column \"Likes\" is not a number."_s});
    // The rows before the fault and the faulty row itself stay, while RowC after it is never read.
    ASSERT_EQ(pins().recordCount(), 3);
    EXPECT_EQ(tableRows().mid(0, 2), (QList<QStringList>{RowA, RowB}));
    // The faulty field is at index 4, so the four cells before it were already stored.
    EXPECT_EQ(tableRows()[2].mid(0, 4), (QStringList{u"Art"_s, u"Dee"_s, u"d"_s, u"1"_s}));
    EXPECT_EQ(m_form->settings().WorkingDir, u"/before/"_s);
    EXPECT_EQ(statusBar().pageText(), u"Done"_s);
    // The window must be usable again after an error, just as after a full load.
    EXPECT_TRUE(pinsPage().tab().loadButton()->isEnabled());
}

TEST_F(ProjectFileCommandsTest, AbortKeepsTheRowsReadAndTheWorkingFolder)
{
    // Each row carries its own number in the user name, so the last row kept tells whether any
    // before it were lost.
    QByteArray bytes = "\xEF\xBB\xBF";
    for (int i = 0; i < 300000; ++i)
        bytes += "Art|user" + QByteArray::number(i) + "|d|1|2|3|s|p|i|\r\n";
    writeFile(u"big.pppf"_s, bytes);
    m_form->settings().WorkingDir = u"/before/"_s;
    m_user.setNextFileName(path(u"big.pppf"_s));
    child<QAction>(pinsPage().tab(), u"LoadProjectFile1"_s).trigger();
    // An ASSERT, because without a run in progress the Abort further down would prove nothing.
    ASSERT_TRUE(m_form->isRunning());
    EXPECT_FALSE(pageControl().isEnabled());
    EXPECT_EQ(statusBar().pageText(), u"Loading data from file ..."_s);
    // Waits for the first rows so that Abort falls in the middle of the load and there is
    // something to keep.
    ASSERT_TRUE(QTest::qWaitFor([this] { return pins().recordCount() > 0; }, LoadTimeoutMs));
    child<QToolButton>(*m_form, u"AbortBtn"_s).click();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !m_form->isRunning(); }, LoadTimeoutMs));

    const int kept = pins().recordCount();
    EXPECT_LT(kept, 300000);
    // With 1000 rows kept, the last must be "user999": the rows read form an unbroken start of the
    // file.
    EXPECT_EQ(pins().cellText(kept - 1, 1), u"user"_s + QString::number(kept - 1));
    EXPECT_EQ(m_form->settings().WorkingDir, u"/before/"_s);
    EXPECT_EQ(statusBar().pageText(), u"Done"_s);
    EXPECT_TRUE(pageControl().isEnabled());
    EXPECT_TRUE(m_user.errors().isEmpty());
}

TEST_F(ProjectFileCommandsTest, SaveAndLoadButtonsOpenTheirTabsOwnMenusBelowThem)
{
    for (const TableKind kind : {TableKind::PopularBoards, TableKind::TopPinners}) {
        HarvestTab &tab = m_form->page(kind).tab();
        // The tab has to be the current one, or its buttons would not be on screen and their
        // position would mean nothing.
        child<QTabWidget>(*m_form, u"MainPageControl"_s).setCurrentWidget(&tab);
        // Each tab's menus are its own, so their entries act on its table.
        QMenu *const save = &child<QMenu>(tab, u"SavePopup"_s);
        QMenu *const load = &child<QMenu>(tab, u"LoadPopup"_s);
        for (const auto &[button, menu] :
             {std::pair{tab.saveButton(), save}, std::pair{tab.loadButton(), load}}) {
            ASSERT_TRUE(button->isEnabled());
            button->click();
            // The menu may appear only after the click has returned, so the test waits up to five
            // seconds.
            ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, 5000));
            // Below the button's bottom left corner; a menu that would leave the screen is moved in.
            const QPoint corner = button->mapToGlobal(QPoint(0, button->height()));
            // QRect::right() is the last column inside the rectangle, so one is added to get the
            // edge. On a screen from 0 to 799 the edge is 800, and a menu 150 wide below a button
            // at 700 opens at 650.
            const int screenRight = menu->screen()->availableGeometry().right() + 1;
            EXPECT_EQ(menu->pos(), QPoint(qMin(corner.x(), screenRight - menu->width()), corner.y()));
            // Closed before the next button is clicked, as an open popup takes the mouse input.
            menu->hide();
        }
    }
    QStringList saveEntries;
    for (const QAction *action : child<QMenu>(pinsPage().tab(), u"SavePopup"_s).actions())
        saveEntries.append(action->isSeparator() ? u"-"_s : action->text());
    // Only the first two entries are compared; the menu may hold more after the separator.
    EXPECT_EQ(saveEntries.mid(0, 2), (QStringList{u"Save to project file"_s, u"-"_s}));
    QStringList loadEntries;
    for (const QAction *action : child<QMenu>(pinsPage().tab(), u"LoadPopup"_s).actions())
        loadEntries.append(action->text());
    EXPECT_EQ(loadEntries, (QStringList{u"Load project file"_s, u"Append project file"_s}));
}

} // namespace
