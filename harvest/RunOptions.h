#pragma once

#include "ProxySetting.h"
#include "Wording.h"

// How a run fetches: the requests it keeps in flight to one host, the spacing of
// their starts and the proxy. One request at a time is the serial run; the window and
// the command line start with DefaultParallelRequests.
struct RunOptions
{
    static constexpr int MinParallelRequests = 1;
    static constexpr int MaxParallelRequests = 8;
    static constexpr int DefaultParallelRequests = 4;

    int parallelRequests = 1;
    int requestDelayMs = 0;
    ProxySetting proxy{};
    // The words of the run's page, entry and waiting texts: English for the command line.
    Wording wording = Wording::English;

    bool operator==(const RunOptions &) const = default;
};
