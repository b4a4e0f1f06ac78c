#pragma once

#include <QString>

// Where the program keeps its files. A portable copy keeps them all next to its executable.
// An installed copy keeps its INI file and layout files in the XDG config folder
// (~/.config/Vantorel/) and the rest, previews and the like, in the XDG data folder
// (~/.local/share/Vantorel/).
struct ProgramFolders
{
    // Both end in "/"; they are the same folder for a portable copy.
    QString data;
    QString config;

    // The folders of this program's copy, created when missing. An installed copy's INI file
    // moves from the data folder, where earlier versions kept it, at the first start.
    static ProgramFolders choose();
    // Writable and outside /usr and /opt: root may write everywhere, so writability alone
    // does not tell an installed copy.
    static bool isPortable(const QString &executableFolder);
    static ProgramFolders portable(const QString &executableFolder);
    static ProgramFolders installed();

    // folder + the executable's name with the extension ".ini".
    static QString softIniFile(const QString &folder);
};
