#pragma once

#include "HarvestQuery.h"
#include "RunOptions.h"

#include <QString>
#include <QStringList>

struct CliArguments;

struct HarvestCommandLine
{
    HarvestQuery query;
    QString site;       // base URL without a trailing "/"
    QString outputFile; // the kind's extension added when it had none
    RunOptions options;
    QString history; // the history to record the run in; empty: none
};

// "vantorel-cli harvest ...": one harvest run into a project file.
class HarvestCommand
{
public:
    // The command's line in the program's help.
    static QString summary();
    // Reads the arguments after "harvest" into parsed; throws UsageError. In HarvestGrammar.cpp.
    static void parse(const QStringList &arguments, CliArguments &parsed);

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
