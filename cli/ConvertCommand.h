#pragma once

#include "TableKind.h"

#include <QString>
#include <QStringList>

class ResultTable;
struct CliArguments;

struct ConvertCommandLine
{
    QString input;
    QString output;
    TableKind kind = TableKind::PopularPins;
    // CSV texts that start like a formula are written as they are, without the leading "'".
    bool csvRaw = false;
};

// "vantorel-cli convert IN OUT": a project file read as the window loads it, written
// in the format that OUT's extension names.
class ConvertCommand
{
public:
    // The command's line in the program's help.
    static QString summary();
    // Reads the arguments after "convert" into parsed; throws UsageError. In ConvertGrammar.cpp.
    static void parse(const QStringList &arguments, CliArguments &parsed);

    explicit ConvertCommand(ConvertCommandLine line);

    // 0 when done; 1 for a read, conversion or write error, with no OUT left behind.
    int run();

    // The extensions OUT may have.
    static QStringList outputExtensions();
    // Why OUT cannot be written for a table of this kind; empty when it can.
    static QString outputProblem(const QString &output, TableKind kind);
    // Why OUT cannot take a table of the program's own (a trend table): empty for an export
    // format's extension, else a usage error's message.
    static QString exportProblem(const QString &output);
    // Writes the whole table to OUT in the format its extension names, as convert does (OUT must
    // pass outputProblem), and tells on stderr what failed or was cut: 0 when written, else 1.
    static int writeTable(const ResultTable &table, const QString &output, bool guardsCsvFormulas = true);

private:
    ConvertCommandLine m_line;
};
