/*
 * Asks the user for file names on behalf of the file commands. The shorter fileToWrite() forms
 * fill in a stem or a one-entry list and end in the last one, which proposes a name, settles its
 * extension and asks again if that leads to another existing file. An empty result means that
 * nothing is to be written.
 */
#include "FileChoice.h"

#include "TextHelpers.h"
#include "UserInteraction.h"
#include "WindowTexts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace FileChoice {

QString dialogFilter(const QString &filter)
{
    // Translated first, then cut at the first bar: "Text (*.txt)|*.txt" gives "Text (*.txt)".
    return WindowTexts::ofFileFilters(filter).section(u'|', 0, 0);
}

QString fileToWrite(UserInteraction &user, const QString &filter, const QString &folder,
                    const QString &extension)
{
    return fileToWrite(user, filter, folder, extension, u"untitled"_s);
}

QString fileToWrite(UserInteraction &user, const QString &filter, const QString &folder,
                    const QString &extension, const QString &stem)
{
    return fileToWrite(user, filter, folder, QStringList{extension}, stem);
}

QString fileToWrite(UserInteraction &user, const QString &filter, const QString &folder,
                    const QStringList &extensions, const QString &stem)
{
    // The list must hold at least one extension, since its first is used unasked.
    const QString proposed = QDir(folder).filePath(stem + u'.' + extensions.constFirst());
    const QString chosen = user.chooseSaveFileName(QString(), proposed, dialogFilter(filter));
    if (chosen.isEmpty())
        return {};
    // Only the chosen suffix is lowered, so the extensions passed in have to be lower case. With
    // png and svg, plot.SVG keeps to svg, while plot.txt and plot fall back to png.
    const QString suffix = QFileInfo(chosen).suffix().toLower();
    const QString fileName =
        ForceExtension(chosen, extensions.contains(suffix) ? suffix : extensions.constFirst());
    // The dialog asked only about the name as chosen in it.
    if (fileName != chosen && QFileInfo::exists(fileName) &&
        !user.askYesNo(
            QCoreApplication::translate("FileChoice", "%1 already exists.\nDo you want to replace it?")
                .arg(QDir::toNativeSeparators(fileName))))
        return {};
    return fileName;
}

QString fileToRead(UserInteraction &user, const QString &filter, const QString &folder)
{
    return user.chooseOpenFileName(QString(), folder, dialogFilter(filter));
}

QString folderOf(const QString &fileName)
{
    // For example, /data/out.csv gives /data/.
    return QFileInfo(fileName).absolutePath() + u'/';
}

} // namespace FileChoice
