#pragma once

#include "HistoryPlace.h"
#include "Watch.h"

#include <QString>
#include <QStringList>

#include <optional>

struct CliArguments;

struct WatchCommandLine
{
    enum class Action
    {
        Add,
        List,
        Remove,
        Run
    };
    Action action = Action::List;
    QString database;
    Watch watch;         // add
    QString phrasesFile; // add: a search's phrases, one a line
    bool json = false;   // list
    QStringList names;   // remove: one; run: any
    bool due = false;    // run: only those due
};

// "vantorel-cli watch [--db FILE] add|list|remove|run": the saved queries kept in a history
// database, and running them.
class WatchCommand
{
public:
    // The command's line in the program's help.
    static QString summary();
    // Reads the arguments after "watch" into parsed; throws UsageError. In WatchGrammar.cpp.
    static void parse(const QStringList &arguments, CliArguments &parsed);

    explicit WatchCommand(WatchCommandLine line);

    // The runs went, but one could not be recorded in the history.
    static constexpr int RecordingFailed = 4;

    // 0 when done; 1 when the database failed, a name is taken or unknown, or a run ended by a
    // connection failure; RecordingFailed when a run could not be recorded and none failed.
    int run();

private:
    // Only add makes a history; list reads one.
    HistoryPlace place() const;
    int add();
    int list();
    int remove();
    int runWatches();
    // The phrases of --phrases, one a line, blank lines left out; none when the file is unreadable.
    std::optional<QStringList> phrasesOfFile();

    WatchCommandLine m_line;
};
