#pragma once

#include "HistoryPlace.h"
#include "Watch.h"
#include "WatchRunner.h"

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
        Rules,
        Alerts,
        Run
    };
    Action action = Action::List;
    QString database;
    Watch watch;             // add, with its alert rules
    QString phrasesFile;     // add: a search's phrases, one a line
    bool json = false;       // list, alerts
    QStringList names;       // remove, rules: one; alerts: none or one; run: any
    QStringList rules;       // rules: the rules that replace the watch's, as given
    bool clearRules = false; // rules: the watch keeps none
    bool due = false;        // run: only those due
    QString settingsFile;    // run: the settings file whose [ALERTS] says where messages go
    QString reportDir;       // run: where each run's report goes; empty: none is written
};

// "vantorel-cli watch [--db FILE] add|list|remove|rules|alerts|run": the saved queries kept in a
// history database, their alert rules and alerts, and running them.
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
    // The runs went and were recorded, but their alerts did not reach every channel.
    static constexpr int DeliveryFailed = 5;

    // The installed program's settings file, ~/.config/Vantorel/vantorel.ini (in the XDG config
    // folder), which run reads unless --settings names another.
    static QString defaultSettingsFile();

    // 0 when done; 1 when the database failed, a name is taken or unknown, or a run ended by a
    // connection failure; 2 for rules the watch's kind does not take; RecordingFailed when a run
    // could not be recorded and none failed; DeliveryFailed when a run's alerts, or those of an
    // earlier run tried again, did not reach a channel and everything else went.
    int run();

private:
    // Only add makes a history; list reads one.
    HistoryPlace place() const;
    int add();
    int list();
    int remove();
    int rules();
    int alerts();
    int runWatches();
    // --report-dir: the report of each run of the watch that ended done, told on stderr.
    void writeReports(const WatchResult &result) const;
    // The PDF report of a watch's run, for a mail with [ALERTS] AttachReport.
    AttachmentMaker reportAttachment() const;
    // The phrases of --phrases, one a line, blank lines left out; none when the file is unreadable.
    std::optional<QStringList> phrasesOfFile();

    WatchCommandLine m_line;
};
