#pragma once

#include <QString>

// Where the program keeps its files: next to the executable for a portable
// install, in the user's application data folder when that folder is read-only.
namespace ProgramFolders {

// The folder, created when missing, ending in "/".
QString chooseCurDir();
// CurDir + the executable's name with the extension ".ini".
QString softIniFile(const QString &CurDir);

} // namespace ProgramFolders
