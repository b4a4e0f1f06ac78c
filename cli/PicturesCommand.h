#pragma once

#include "TableKind.h"

#include <QString>
#include <QStringList>

struct CliArguments;

struct PicturesCommandLine
{
    // A project file, or, when empty, the run of a history.
    QString input;
    TableKind kind = TableKind::PopularPins;
    QString database;
    qint64 run = 0;
    QString folder;
};

// "vantorel-cli pictures FILE -o DIR" and "pictures --db DB --run RUN -o DIR": the picture of every
// row, as it came, through the picture cache into DIR. Decoding needs Qt Gui, so it runs in a
// program of its own (vantorel-cli-pictures), which vantorel-cli hands the command to: no other
// command maps Qt Gui.
class PicturesCommand
{
public:
    // The command's line in the program's help.
    static QString summary();
    // Reads the arguments after "pictures" into parsed; throws UsageError. In PicturesGrammar.cpp.
    static void parse(const QStringList &arguments, CliArguments &parsed);

    explicit PicturesCommand(PicturesCommandLine line);

    // 0 once the file or run was read (a picture that cannot be had is told on stderr); 1 when it
    // could not be, or the folder cannot be made.
    int run();

private:
    PicturesCommandLine m_line;
};
