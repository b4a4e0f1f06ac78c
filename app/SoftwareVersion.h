#pragma once

#include <QString>

// The program's version: its four numbers put into Fmt, each "%d" in turn, so that
// "%d.%d.%d.%d" gives for instance 1.0.0.2. Executables carry no version resource
// here, so the numbers are the build's (the CMake project version) whatever FileName
// names; a missing number is 0.
QString GetSoftwareVersion(const QString &FileName, const QString &Fmt);
