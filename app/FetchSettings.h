#pragma once

#include "RunOptions.h"

class QSettings;

// How harvests fetch, kept in [SETTINGS] of the INI file: "ParallelRequests" (1 to 8)
// and "RequestDelayMs" (0 and up). Missing or unreadable values give the defaults.
class FetchSettings
{
public:
    static RunOptions read(const QSettings &ini);
    static void write(QSettings &ini, const RunOptions &options);
};
