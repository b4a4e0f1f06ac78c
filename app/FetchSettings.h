#pragma once

#include "RunOptions.h"

class QSettings;

// How harvests fetch, kept in [SETTINGS] of the INI file: "ParallelRequests" (1 to 8)
// and "RequestDelayMs" (0 and up). Missing or unreadable values give the defaults.
// "Proxy" (an address, or "none") is the user's to write; the program only reads it.
class FetchSettings
{
public:
    static RunOptions read(const QSettings &ini);
    static void write(QSettings &ini, const RunOptions &options);
    // Missing or no address: the proxy variables decide.
    static ProxySetting proxy(const QSettings &ini);
};
