#pragma once

#include <QString>
#include <QStringList>

struct CliArguments;

struct DemoSiteCommandLine
{
    quint16 port = 0;
    int latencyMs = 0;
    int jitterMs = 0;
    bool compress = false;
    int day = 0; // the world this many days after today's
};

// "vantorel-cli demosite ...": serves the demonstration site until Ctrl-C.
class DemoSiteCommand
{
public:
    // The command's line in the program's help.
    static QString summary();
    // Reads the arguments after "demosite" into parsed; throws UsageError. In DemoSiteGrammar.cpp.
    static void parse(const QStringList &arguments, CliArguments &parsed);

    explicit DemoSiteCommand(DemoSiteCommandLine line);

    // 0 after Ctrl-C or a termination request, 1 when the port could not be taken.
    int run();

private:
    DemoSiteCommandLine m_line;
};
