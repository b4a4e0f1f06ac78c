#pragma once

#include "CliArguments.h"

// "vantorel-cli harvest ...": one harvest run into a project file.
class HarvestCommand
{
public:
    explicit HarvestCommand(HarvestCommandLine line);

    // The run could not be recorded in its history; its rows were written all the same.
    static constexpr int RecordingFailed = 4;

    // 0 when the run ended normally (no results included), 1 when a connection
    // failure or an error ended it, 2 when the query could not start, RecordingFailed
    // when the history failed and nothing else did.
    int run();

private:
    HarvestCommandLine m_line;
};
