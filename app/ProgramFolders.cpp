#include "ProgramFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace ProgramFolders {

QString chooseCurDir()
{
    QString folder = QCoreApplication::applicationDirPath();
    if (!QFileInfo(folder).isWritable()) {
        folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QDir().mkpath(folder);
    }
    return QDir(folder).absolutePath() + u'/';
}

QString softIniFile(const QString &CurDir)
{
    return CurDir + QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() + u".ini"_s;
}

} // namespace ProgramFolders
