#pragma once

#include "CliArguments.h"

// "vantorel-cli harvest ...": one harvest run into a project file.
class HarvestCommand
{
public:
    explicit HarvestCommand(HarvestCommandLine line);

    // 0 when the run ended normally (no results included), 1 when a connection
    // failure or an error ended it, 2 when the query could not start.
    int run();

private:
    HarvestCommandLine m_line;
};
