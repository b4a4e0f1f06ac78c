#pragma once

#include "CliArguments.h"

// "vantorel-cli preview IN -o PAGE.html": the window's preview page of a project file.
class PreviewCommand
{
public:
    explicit PreviewCommand(PreviewCommandLine line);

    // 0 when done; 1 for a read or write error.
    int run();

private:
    PreviewCommandLine m_line;
};
