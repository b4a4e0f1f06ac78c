#pragma once

#include <QString>

// How an export ended. The window and the command line show it.
struct ExportResult
{
    QString error;    // empty on success; otherwise the file's name and the system's reason
    int cutCells = 0; // cells longer than the format allows, written cut at its limit

    bool ok() const { return error.isEmpty(); }
};
