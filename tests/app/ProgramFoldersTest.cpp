// Where a portable and an installed copy keep their files, and the INI file that moves from
// the data folder to the config folder at an installed copy's first start.
#include "ProgramFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The INI file is named after the running executable, here the test program, so the name is worked
// out and not written down. An executable "a.b.run" gives "a.b.ini", as only the last suffix is
// cut.
QString iniName()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() + u".ini"_s;
}

// Creates the folder first, since tests call this before installed() has run. A failed ASSERT
// leaves only this helper, and the test goes on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A file that is missing or cannot be opened reads as empty, so a comparison with expected content
// fails.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// An installed copy's folders under a home of the test's own.
class InstalledFoldersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_home.isValid());
        // Both variables must be set before a test calls installed(), so that its folders land in
        // the temporary home and not in the user's own.
        qputenv("XDG_CONFIG_HOME", m_home.filePath(u"config"_s).toLocal8Bit());
        qputenv("XDG_DATA_HOME", m_home.filePath(u"data"_s).toLocal8Bit());
        // The application name belongs to the whole process, so it is kept here for TearDown to
        // put back.
        m_applicationName = QCoreApplication::applicationName();
        // As the program names itself; the folders carry the name.
        QCoreApplication::setApplicationName(u"Vantorel"_s);
    }
    void TearDown() override { QCoreApplication::setApplicationName(m_applicationName); }

    QString configFolder() const { return m_home.filePath(u"config/Vantorel/"_s); }
    QString dataFolder() const { return m_home.filePath(u"data/Vantorel/"_s); }

    QTemporaryDir m_home;
    QString m_applicationName;
};

TEST(ProgramFoldersTest, WritableFolderOutsideUsrAndOptIsPortable)
{
    QTemporaryDir dir;
    EXPECT_TRUE(ProgramFolders::isPortable(dir.path()));
    // A folder that does not exist cannot be written to, so it does not count as portable.
    EXPECT_FALSE(ProgramFolders::isPortable(dir.filePath(u"missing"_s)));
    // Root may write there too: the place alone says installed.
    for (const QString &system : {u"/usr/bin"_s, u"/usr"_s, u"/opt"_s})
        EXPECT_FALSE(ProgramFolders::isPortable(system)) << system.toStdString();
}

TEST(ProgramFoldersTest, PortableCopyKeepsEverythingNextToItsExecutable)
{
    QTemporaryDir dir;
    const ProgramFolders folders = ProgramFolders::portable(dir.path());
    // The folder strings end in a slash, so a file name can be appended directly.
    EXPECT_EQ(folders.data, dir.path() + u'/');
    EXPECT_EQ(folders.config, folders.data);
    EXPECT_EQ(ProgramFolders::softIniFile(folders.config), dir.filePath(iniName()));
}

TEST_F(InstalledFoldersTest, InstalledCopyKeepsSettingsInTheConfigFolderAndTheRestInTheDataFolder)
{
    const ProgramFolders folders = ProgramFolders::installed();
    EXPECT_EQ(folders.config, configFolder());
    EXPECT_EQ(folders.data, dataFolder());
    // The temporary home starts empty, so installed() itself has to create both folders.
    EXPECT_TRUE(QFileInfo(folders.config).isDir());
    EXPECT_TRUE(QFileInfo(folders.data).isDir());
}

TEST_F(InstalledFoldersTest, IniFileOfAnEarlierVersionMovesToTheConfigFolderAtTheFirstStart)
{
    writeFile(dataFolder() + iniName(), "[SETTINGS]\nParallelRequests=2\n");
    // Called for its effect on the files; the returned folders are not needed.
    ProgramFolders::installed();
    EXPECT_EQ(fileBytes(configFolder() + iniName()), "[SETTINGS]\nParallelRequests=2\n");
    EXPECT_FALSE(QFileInfo::exists(dataFolder() + iniName()));
}

TEST_F(InstalledFoldersTest, IniFileInTheConfigFolderIsKeptOverAnOlderOne)
{
    // The values 6 and 2 tell the two files apart, so the bytes read back show which one was kept.
    writeFile(configFolder() + iniName(), "[SETTINGS]\nParallelRequests=6\n");
    writeFile(dataFolder() + iniName(), "[SETTINGS]\nParallelRequests=2\n");
    ProgramFolders::installed();
    EXPECT_EQ(fileBytes(configFolder() + iniName()), "[SETTINGS]\nParallelRequests=6\n");
    // The older file is neither moved nor deleted when the config folder already has one.
    EXPECT_TRUE(QFileInfo::exists(dataFolder() + iniName()));
}

} // namespace
