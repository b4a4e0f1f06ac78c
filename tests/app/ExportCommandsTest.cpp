// The export entries of the Save menu in the window, offscreen: dialogs, names, the view as
// shown written, the layout kept, errors and cut cells.
#include "FileChoice.h"
#include "MainFrm.h"
#include "ProgramFolders.h"
#include "ResultGrid.h"
#include "ResultTable.h"
#include "RowProjection.h"
#include "ScriptedUserInteraction.h"
#include "TestWindow.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QMenu>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Column numbers as the table counts them from 0, whatever the order on screen. They index the
// rows below too: RowA holds its 300 likes at position 4.
constexpr int user = 1;
constexpr int description = 2;
constexpr int likes = 4;

// The likes of the three rows are 300, 5 and 800, so a threshold of 100 drops RowB and sorting by
// likes has an order to show. The ë takes two bytes in UTF-8, which lets the byte comparisons
// catch a wrong encoding.
const QStringList RowA{u"Art"_s, u"Zoë"_s, u"a"_s, u"1"_s, u"300"_s, u"3"_s, u"s1"_s, u"p1"_s, u"i1"_s};
const QStringList RowB{u"Geek"_s, u"Bo"_s, u"b"_s, u"4"_s, u"5"_s, u"6"_s, u"s2"_s, u"p2"_s, u"i2"_s};
const QStringList RowC{u"Kids"_s, u"Cy"_s, u"c"_s, u"7"_s, u"800"_s, u"9"_s, u"s3"_s, u"p3"_s, u"i3"_s};

class ExportCommandsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_form = shownTestWindow(m_dir.path() + u'/', m_user);
        // The save dialogs start from this folder, so the suggested names can be compared with
        // paths in the temporary folder.
        m_form->settings().WorkingDir = m_dir.path() + u'/';
    }

    HarvestPage &pinsPage() const { return m_form->page(TableKind::PopularPins); }
    ResultGrid &pinsGrid() const { return pinsPage().grid(); }
    ResultTable &pins() const { return *pinsGrid().table(); }
    // Tests read the written file right after this call, so it relies on the export being over
    // when triggerMenuEntry returns. The abort test triggers the action itself because it has to
    // see the window in mid-run.
    void exportTo(const QString &entryName) const { triggerMenuEntry(pinsPage(), entryName); }
    QString path(const QString &name) const { return m_dir.filePath(name); }

    void addRows(const QList<QStringList> &rows) const
    {
        for (const QStringList &row : rows)
            pins().appendRow(row);
    }

    // A file that can't be opened reads as empty, so a missing file and an empty one look the same
    // to the caller.
    QByteArray readFile(const QString &name) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void writeFile(const QString &name, const QByteArray &bytes) const
    {
        QFile file(path(name));
        // A failed ASSERT leaves this helper and not the calling test, which goes on with the
        // failure recorded.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // The window is declared last and so destroyed first, before the scripted user and the folder
    // it works with.
    QTemporaryDir m_dir;
    ScriptedUserInteraction m_user;
    std::unique_ptr<TMainForm> m_form;
};

TEST_F(ExportCommandsTest, TheSaveMenuOffersTheSixExportsAfterTheProjectFile)
{
    // Separators are listed as "-", so the comparison also checks where the dividing line stands.
    QStringList entries;
    for (const QAction *action : child<QMenu>(pinsPage().tab(), u"SavePopup"_s).actions())
        entries.append(action->isSeparator() ? u"-"_s : action->text());
    EXPECT_EQ(entries,
              (QStringList{u"Save to project file"_s, u"-"_s, u"Export to HTML"_s, u"Export to Excel"_s,
                           u"Export to Text"_s, u"Export to Excel 2007+ (XLSX)"_s, u"Export to CSV"_s,
                           u"Export to JSON"_s}));
}

TEST_F(ExportCommandsTest, EachEntryOffersItsFilterAndUntitledNameInTheWorkingFolder)
{
    addRows({RowA});
    struct Case
    {
        QString entry;
        QString extension;
        QString filter;
    };
    for (const Case &c : {Case{u"ExporttoHTML1"_s, u"html"_s, u"Web page Files (*.HTML)|*.HTML"_s},
                          Case{u"ExporttoEXCEL1"_s, u"xls"_s, u"Microsoft Excel Files (*.XLS)|*.XLS"_s},
                          Case{u"ExporttoTEXT1"_s, u"txt"_s, u"Text Files (*.TXT)|*.TXT"_s},
                          Case{u"ExporttoXLSX1"_s, u"xlsx"_s, u"Excel Workbook Files (*.XLSX)|*.XLSX"_s},
                          Case{u"ExporttoCSV1"_s, u"csv"_s, u"CSV Files (*.CSV)|*.CSV"_s},
                          Case{u"ExporttoJSON1"_s, u"json"_s, u"JSON Files (*.JSON)|*.JSON"_s}}) {
        SCOPED_TRACE(c.extension.toStdString());
        // The name report.final is written as report.<extension>.
        m_user.setNextFileName(path(u"report.final"_s));
        exportTo(c.entry);
        // The scripted user keeps the dialogs of all rounds, so the last one belongs to this case.
        const ScriptedUserInteraction::FileDialog dialog = m_user.fileDialogs().constLast();
        EXPECT_TRUE(dialog.save);
        // The folder field carries the full suggested path, file name included. The earlier rounds
        // wrote to the same folder, so the suggestion stays there.
        EXPECT_EQ(dialog.folder, path(u"untitled."_s + c.extension));
        EXPECT_EQ(dialog.filter, FileChoice::dialogFilter(c.filter));
        // A missing file would read as 0 bytes, so this also proves that the file was written
        // under the changed name.
        EXPECT_GT(readFile(u"report."_s + c.extension).size(), 20);
    }
    EXPECT_TRUE(m_user.errors().isEmpty()) << m_user.errors().join(u'\n').toStdString();
}

TEST_F(ExportCommandsTest, WritesTheViewAsShownAndKeepsTheLayout)
{
    addRows({RowA, RowB, RowC});
    RowProjection &rows = *pinsGrid().projection();
    ASSERT_TRUE(rows.addThreshold(likes, u"> 100"_s));
    rows.sortByColumn(likes, false);
    // A second call on the same column turns the order round, which gives the key {likes, true}
    // checked below.
    rows.sortByColumn(likes, false); // descending
    QHeaderView *header = pinsGrid().tableView()->horizontalHeader();
    // moveSection takes positions on screen, not column numbers, hence the visualIndex call.
    header->moveSection(header->visualIndex(likes), 0);
    pinsGrid().setColumnVisible(description, false);
    // Hides Repins, Source, Pinterest and Image. With Description gone as well, Likes, Category,
    // User and Comments are left, in that order on screen.
    for (int column = 5; column < 9; ++column)
        pinsGrid().setColumnVisible(column, false);
    // Taken after all the changes above, so the comparison at the end shows what the export itself
    // did to the grid.
    const GridLayout before = pinsGrid().currentLayout();
    const QString filter = rows.filterText();

    m_user.setNextFileName(path(u"shown.txt"_s));
    exportTo(u"ExporttoTEXT1"_s);
    // The file starts with the UTF-8 byte order mark. RowB is absent because its 5 likes fail ">
    // 100", and 800 comes before 300 because of the descending sort.
    EXPECT_EQ(readFile(u"shown.txt"_s), "\xEF\xBB\xBF"
                                        "Likes\tCategory\tUser\tComments\r\n"
                                        "800\tKids\tCy\t7\r\n"
                                        "300\tArt\tZo\xC3\xAB\t1\r\n");
    EXPECT_EQ(rows.filterText(), filter);
    EXPECT_EQ(rows.sortKeys(), QList<SortKey>({{likes, true}}));
    EXPECT_EQ(header->visualIndex(likes), 0);
    EXPECT_FALSE(pinsGrid().isColumnVisible(description));
    EXPECT_TRUE(pinsGrid().currentLayout() == before);
}

TEST_F(ExportCommandsTest, GroupedColumnsAreWrittenWithTheirGroupsExpanded)
{
    addRows({RowA, RowB, RowC});
    pinsGrid().projection()->groupByColumn(0);
    // The row count with the grouping in place. The export writes the rows inside the groups, and
    // the same count afterwards shows that the view was left as it was.
    const int shown = pinsGrid().projection()->rowCount();
    m_user.setNextFileName(path(u"groups.csv"_s));
    exportTo(u"ExporttoCSV1"_s);
    // The byte order mark stands in a literal of its own: the C of Category is a hex digit and
    // would otherwise be read as part of the \xBF escape.
    EXPECT_TRUE(readFile(u"groups.csv"_s)
                    .startsWith("\xEF\xBB\xBF"
                                "Category,User,Description,Comments,Likes,Repins,Source,"
                                "Pinterest,Image\r\nArt,Zo\xC3\xAB,a,1,300,3,s1,p1,i1\r\n"));
    EXPECT_EQ(pinsGrid().projection()->rowCount(), shown);
}

TEST_F(ExportCommandsTest, CsvGuardsTextsThatStartLikeAFormulaUnlessTheIniTurnsItOff)
{
    // The first three texts get an apostrophe in the guarded file. The -2 and -3, which fall under
    // Comments and Likes, are written as they are.
    const QStringList formulas{u"=cmd"_s, u"@SUM(A1)"_s, u"+1"_s, u"-2"_s, u"-3"_s,
                               u"4"_s,    u"s"_s,        u"p"_s,  u"i"_s};
    addRows({formulas});
    m_user.setNextFileName(path(u"guarded.csv"_s));
    exportTo(u"ExporttoCSV1"_s);
    EXPECT_TRUE(readFile(u"guarded.csv"_s).endsWith("\r\n'=cmd,'@SUM(A1),'+1,-2,-3,4,s,p,i\r\n"))
        << readFile(u"guarded.csv"_s).toStdString();

    // The switch is read by a window as it starts, so the old window is dropped, the ini file
    // written and a new window made. The rows went with the old window and have to be added again.
    m_form.reset();
    // softIniFile gives a whole path, while writeFile puts the folder in front itself, so only the
    // file name is passed on.
    writeFile(QFileInfo(ProgramFolders::softIniFile(m_dir.path() + u'/')).fileName(),
              "[SETTINGS]\nCsvFormulaGuard=0\n");
    m_form = shownTestWindow(m_dir.path() + u'/', m_user);
    addRows({formulas});
    m_user.setNextFileName(path(u"raw.csv"_s));
    exportTo(u"ExporttoCSV1"_s);
    EXPECT_TRUE(readFile(u"raw.csv"_s).endsWith("\r\n=cmd,@SUM(A1),+1,-2,-3,4,s,p,i\r\n"))
        << readFile(u"raw.csv"_s).toStdString();
}

TEST_F(ExportCommandsTest, AnExportRunsBehindTheLockedWindowAndAbortKeepsTheEarlierFile)
{
    QList<QStringList> rows;
    // Enough rows that the export is still busy when Abort is clicked; with a few rows it could
    // end first and replace the file.
    for (int row = 0; row < 300000; ++row)
        rows.append(RowA);
    pins().appendRows(rows);
    for (const QString &name : {u"kept.xlsx"_s, u"kept.csv"_s}) {
        SCOPED_TRACE(name.toStdString());
        writeFile(name, "earlier bytes");
        m_user.setNextFileName(path(name));
        child<QAction>(pinsPage().tab(), name.endsWith(u"xlsx"_s) ? u"ExporttoXLSX1"_s : u"ExporttoCSV1"_s)
            .trigger();
        // The trigger has already returned here, so the export goes on while the window handles
        // events.
        EXPECT_TRUE(m_form->isRunning());
        EXPECT_EQ(statusBarOf(*m_form).pageText(), u"Saving "_s + name + u" ..."_s);
        child<QToolButton>(*m_form, u"AbortBtn"_s).click();
        // An ASSERT, because the file can't be judged while the run may still be writing.
        ASSERT_TRUE(QTest::qWaitFor([this] { return !m_form->isRunning(); }, 60000));
        EXPECT_TRUE(m_user.errors().isEmpty()) << m_user.errors().join(u'\n').toStdString();
        EXPECT_EQ(readFile(name), "earlier bytes");
        // filter() matches any file name that contains this one, and hidden files are listed too,
        // so a leftover temporary file named after the target would show up as a second entry.
        EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden).filter(name), QStringList{name});
    }
}

TEST_F(ExportCommandsTest, NothingShownMeansNothingToSaveAndNoDialog)
{
    addRows({RowB});
    // The table does hold a row, but its 5 likes fail the filter. What counts for the export is
    // the view, not the table.
    ASSERT_TRUE(pinsGrid().projection()->addThreshold(likes, u"> 1000"_s));
    exportTo(u"ExporttoHTML1"_s);
    EXPECT_EQ(m_user.warnings(), QStringList{u"There is no data to save"_s});
    EXPECT_TRUE(m_user.fileDialogs().isEmpty());
}

TEST_F(ExportCommandsTest, ANameTheExtensionChangedIsReplacedOnlyAfterAsking)
{
    addRows({RowA});
    writeFile(u"kept.csv"_s, "earlier");
    // The typed name "kept" becomes kept.csv, which exists already, so the question is asked. The
    // refusal comes first because it leaves the earlier bytes in place for the second round.
    for (const bool replace : {false, true}) {
        SCOPED_TRACE(replace);
        m_user.setNextFileName(path(u"kept"_s));
        m_user.setNextAnswer(replace);
        exportTo(u"ExporttoCSV1"_s);
        EXPECT_TRUE(m_user.questions().constLast().contains(u"already exists"_s));
        EXPECT_EQ(readFile(u"kept.csv"_s) == "earlier", !replace);
    }
}

TEST_F(ExportCommandsTest, TheWorkingFolderFollowsAWrittenFileAndNotAFailedOne)
{
    addRows({RowA});
    QTemporaryDir other;
    m_user.setNextFileName(other.filePath(u"there.json"_s));
    exportTo(u"ExporttoJSON1"_s);
    EXPECT_EQ(m_form->settings().WorkingDir, other.path() + u'/');

    // The folders in this path don't exist, so the file can't be created and the export has to
    // fail.
    const QString unwritable = path(u"no/such/folder/out.xls"_s);
    m_user.setNextFileName(unwritable);
    exportTo(u"ExporttoEXCEL1"_s);
    // An ASSERT, because constFirst below must not be called on an empty list.
    ASSERT_EQ(m_user.errors().size(), 1);
    EXPECT_TRUE(m_user.errors().constFirst().contains(QDir::toNativeSeparators(unwritable)));
    EXPECT_EQ(m_form->settings().WorkingDir, other.path() + u'/');
    EXPECT_FALSE(QFile::exists(unwritable));
}

TEST_F(ExportCommandsTest, CellsCutToASpreadsheetsLimitAreCounted)
{
    addRows({RowA, RowB});
    // One cell too long in each row, in different columns: 40,000 and 33,000 characters are both
    // above 32,767. The result is a single warning that counts 2 cells.
    pins().setCellText(0, description, QString(40000, u'x'));
    pins().setCellText(1, user, QString(33000, u'y'));
    m_user.setNextFileName(path(u"long.xlsx"_s));
    exportTo(u"ExporttoXLSX1"_s);
    ASSERT_EQ(m_user.warnings().size(), 1);
    EXPECT_TRUE(m_user.warnings().constFirst().startsWith(u"2 cells were longer than 32,767 characters"_s))
        << m_user.warnings().constFirst().toStdString();
}

} // namespace
