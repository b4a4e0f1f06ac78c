// The Preview buttons in the window, offscreen: the warning, the page in CurDir, the
// designed layout back, and a page that cannot be written opens nothing.
#include "HarvestTab.h"
#include "MainFrm.h"
#include "ResultGrid.h"
#include "ResultTable.h"
#include "RowProjection.h"
#include "ScriptedUserInteraction.h"
#include "TestWindow.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Each test keeps its form in a local variable, so the form is gone before the folder and the
// scripted user it works with.
class PreviewCommandsTest : public ::testing::Test
{
protected:
    std::unique_ptr<TMainForm> createForm(const QString &curDir) { return shownTestWindow(curDir, m_user); }

    // The followers land in column 4, the one the test filters and sorts by.
    static void addBoard(TMainForm &form, const QString &followers)
    {
        form.page(TableKind::PopularBoards)
            .table()
            .appendRow({u"Art"_s, u"Ann"_s, u"Barn"_s, u"d"_s, followers, u"2"_s, u"https://p.example/"_s,
                        u"https://i.example/b.jpg"_s});
    }

    QTemporaryDir m_dir;
    ScriptedUserInteraction m_user;
};

TEST_F(PreviewCommandsTest, PreviewWritesThePageOfTheRowsShownAndOpensIt)
{
    const auto form = createForm(m_dir.path() + u'/');
    QPushButton *preview = form->page(TableKind::PopularBoards).tab().previewButton();
    // The table is still empty, so this click must warn and leave no page behind.
    preview->click();
    EXPECT_EQ(m_user.warnings(), QStringList{u"There is no data to preview"_s});
    EXPECT_FALSE(QFile::exists(m_dir.filePath(u"popular-boards-preview.html"_s)));

    addBoard(*form, u"500"_s);
    addBoard(*form, u"5"_s);
    addBoard(*form, u"900"_s);
    ResultGrid &grid = form->page(TableKind::PopularBoards).grid();
    // Of 500, 5 and 900 the threshold keeps 500 and 900.
    ASSERT_TRUE(grid.projection()->addThreshold(4, u"> 100"_s));
    grid.projection()->sortByColumn(4, true);
    // The second round starts with the sort already gone and the page already there, so it covers
    // writing over an earlier page.
    for (int round = 0; round < 2; ++round) {
        preview->click();
        // The page is read only once the form is idle, when the writing has ended.
        waitUntilIdle(*form);
        QFile page(m_dir.filePath(u"popular-boards-preview.html"_s));
        ASSERT_TRUE(page.open(QIODevice::ReadOnly));
        const QByteArray bytes = page.readAll();
        EXPECT_EQ(bytes.count("<tr>"), 3) << "the header and the two rows shown";
        // The page has the rows in the order they were added, and the second of them carries the
        // class "att".
        EXPECT_LT(bytes.indexOf("<td>500</td>"), bytes.indexOf("<td class=\"att\">900</td>"));
        // Preview drops the sort but keeps the filter.
        EXPECT_TRUE(grid.projection()->sortKeys().isEmpty());
        EXPECT_FALSE(grid.projection()->filter().isEmpty());
        ASSERT_EQ(m_user.openedUrls().size(), round + 1);
        // The canonical path has symbolic links resolved, which matters where the temporary folder
        // is reached through one.
        EXPECT_EQ(m_user.openedUrls().last(), QUrl::fromLocalFile(QFileInfo(page).canonicalFilePath()));
    }
}

TEST_F(PreviewCommandsTest, APageThatCannotBeWrittenShowsWhyAndOpensNothing)
{
    // A file stands where the folder would be, so nothing can be written there.
    QFile blocker(m_dir.filePath(u"blocked"_s));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Unlike a folder without write permission, this path fails for root too.
    const QString missingFolder = blocker.fileName() + u'/';
    const auto form = createForm(missingFolder);
    addBoard(*form, u"5"_s);
    form->page(TableKind::PopularBoards).tab().previewButton()->click();
    waitUntilIdle(*form);
    ASSERT_EQ(m_user.errors().size(), 1);
    // The system's own reason follows the colon and varies, so only the start is compared.
    EXPECT_TRUE(m_user.errors()[0].startsWith(missingFolder + u"popular-boards-preview.html: "_s));
    EXPECT_TRUE(m_user.openedUrls().isEmpty());
}

} // namespace
