#pragma once

#include "TableKind.h"

#include <QString>
#include <QStringList>

struct CliArguments;

struct PreviewCommandLine
{
    QString input;
    QString page;
    TableKind kind = TableKind::PopularPins;
};

// "vantorel-cli preview IN -o PAGE.html": the window's preview page of a project file.
class PreviewCommand
{
public:
    // The command's line in the program's help.
    static QString summary();
    // Reads the arguments after "preview" into parsed; throws UsageError. In PreviewGrammar.cpp.
    static void parse(const QStringList &arguments, CliArguments &parsed);

    explicit PreviewCommand(PreviewCommandLine line);

    // 0 when done; 1 for a read or write error.
    int run();

private:
    PreviewCommandLine m_line;
};
