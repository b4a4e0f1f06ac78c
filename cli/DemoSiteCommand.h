#pragma once

#include "CliArguments.h"

// "vantorel-cli demosite ...": serves the demonstration site until Ctrl-C.
class DemoSiteCommand
{
public:
    explicit DemoSiteCommand(DemoSiteCommandLine line);

    // 0 after Ctrl-C or a termination request, 1 when the port could not be taken.
    int run();

private:
    DemoSiteCommandLine m_line;
};
