/*
 * Chooses between one folder beside the executable and two per-user folders, and creates what it
 * chooses. choose asks isPortable, then calls portable or installed. createdFolder adds the final
 * "/" that softIniFile needs, since that only joins texts.
 */
#include "ProgramFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {

// The added "/" keeps "/optional" from counting as inside "/opt".
bool isWithin(const QString &path, const QString &folder)
{
    return path == folder || path.startsWith(folder + u'/');
}

QString createdFolder(const QString &path)
{
    QDir().mkpath(path);
    return QDir(path).absolutePath() + u'/';
}

// An INI file already at the target wins, and the old one then stays where it is.
void moveIniFile(const QString &fromFolder, const QString &toFolder)
{
    const QString from = ProgramFolders::softIniFile(fromFolder);
    const QString to = ProgramFolders::softIniFile(toFolder);
    if (!QFileInfo::exists(to) && QFileInfo::exists(from))
        QFile::rename(from, to);
}

} // namespace

ProgramFolders ProgramFolders::choose()
{
    const QString folder = QCoreApplication::applicationDirPath();
    return isPortable(folder) ? portable(folder) : installed();
}

bool ProgramFolders::isPortable(const QString &executableFolder)
{
    const QFileInfo folder(executableFolder);
    // Resolves symbolic links, so a link into /opt counts as /opt; the path is empty when the
    // folder does not exist.
    const QString path = folder.canonicalFilePath();
    if (path.isEmpty() || isWithin(path, u"/usr"_s) || isWithin(path, u"/opt"_s))
        return false;
    return folder.isWritable();
}

ProgramFolders ProgramFolders::portable(const QString &executableFolder)
{
    const QString folder = createdFolder(executableFolder);
    return {folder, folder};
}

ProgramFolders ProgramFolders::installed()
{
    ProgramFolders folders{
        createdFolder(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)),
        createdFolder(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))};
    moveIniFile(folders.data, folders.config);
    return folders;
}

// Only the last extension is dropped: "tool.v2.bin" gives "tool.v2.ini".
QString ProgramFolders::softIniFile(const QString &folder)
{
    return folder + QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() + u".ini"_s;
}
