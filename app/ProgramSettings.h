#pragma once

#include "MakerAddresses.h"

#include <QString>

// What the window's commands share: where the program's files go, the folder the file
// dialogs start in, and the sites the program reads.
struct ProgramSettings
{
    // CurDir: the program's data folder (previews), ending in "/".
    QString CurDir;
    // ConfigDir: the INI file and the layout files, ending in "/"; CurDir for a portable copy.
    QString ConfigDir;
    // WorkingDir: the folder the file commands used last.
    QString WorkingDir;
    // The statistics site, without a trailing "/".
    QString siteUrl;
    MakerAddresses maker;
    // The history every harvest is recorded in while the ribbon's Record box is checked: a file,
    // or a postgresql:// address.
    QString historyDatabase;
    // CSV exports write a leading "'" before texts a spreadsheet would run as formulas.
    bool csvFormulaGuard = true;
};
