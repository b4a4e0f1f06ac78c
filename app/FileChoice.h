#pragma once

#include <QString>
#include <QStringList>

class UserInteraction;

// The file dialogs of the file commands. Filters come as "display text|pattern"; the display
// text names the pattern too, and the dialog matches it whatever the letter case of a name.
namespace FileChoice {

// The save dialog, starting in folder with "untitled.<extension>"; the chosen name
// then gets the extension through ForceExtension. When that changed the name and a
// file of the new name exists, the user is asked before it is replaced. Empty when
// the user cancelled or kept the existing file.
QString fileToWrite(UserInteraction &user, const QString &filter, const QString &folder,
                    const QString &extension);
// The same, proposing "<stem>.<extension>".
QString fileToWrite(UserInteraction &user, const QString &filter, const QString &folder,
                    const QString &extension, const QString &stem);

// The same for a file of one of several forms: a name that ends in none of the extensions (any
// letter case) gets the first.
QString fileToWrite(UserInteraction &user, const QString &filter, const QString &folder,
                    const QStringList &extensions, const QString &stem);

// The open dialog, starting in folder; empty when the user cancelled.
QString fileToRead(UserInteraction &user, const QString &filter, const QString &folder);

// The folder part of a file's full name, with its trailing separator: the next WorkingDir.
QString folderOf(const QString &fileName);

// The filter as a Qt file dialog takes it: the display text.
QString dialogFilter(const QString &filter);

} // namespace FileChoice
