#pragma once

#include "HarvestQuery.h"
#include "RunOptions.h"
#include "Watch.h"

#include <QString>
#include <QStringList>

#include <optional>

#include <stdexcept>

// A command line that cannot be run; the message names the option and what it takes.
class UsageError : public std::runtime_error
{
public:
    // command: the command whose --help to point at, empty before a command is known.
    explicit UsageError(const QString &message, const QString &command = {});
    const QString &message() const { return m_message; }
    const QString &command() const { return m_command; }
    // "vantorel-cli: <message>" and the "Try ..." line, as printed to stderr.
    QString report() const;

private:
    QString m_message;
    QString m_command;
};

struct HarvestCommandLine
{
    HarvestQuery query;
    QString site;       // base URL without a trailing "/"
    QString outputFile; // the kind's extension added when it had none
    RunOptions options;
    QString history; // the history to record the run in; empty: none
};

struct HistoryCommandLine
{
    enum class Action
    {
        List,
        Show,
        Delete,
        Compare,
        Chart
    };
    enum class Chart
    {
        Top,
        Movers,
        Categories,
        OverTime
    };
    Action action = Action::List;
    QString database;
    std::optional<TableKind> kind; // list: of one kind only
    bool json = false;             // list
    QList<qint64> runs;            // show: one; delete: one or more; compare: two, or one and previous
    bool previous = false;         // compare: with the latest earlier run of the same kind and query
    QString output;                // show, compare, chart
    Chart chart = Chart::Top;      // chart
    QString by;                    // chart: the count column's caption, as given
    QStringList items;             // chart over-time: the items' identities
};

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

struct ConvertCommandLine
{
    QString input;
    QString output;
    TableKind kind = TableKind::PopularPins;
    // CSV texts that start like a formula are written as they are, without the leading "'".
    bool csvRaw = false;
};

struct PreviewCommandLine
{
    QString input;
    QString page;
    TableKind kind = TableKind::PopularPins;
};

struct DemoSiteCommandLine
{
    quint16 port = 0;
    int latencyMs = 0;
    int jitterMs = 0;
    bool compress = false;
    int day = 0; // the world this many days after today's
};

struct CliArguments
{
    enum class Command
    {
        Help,    // print text to stdout
        Version, // print text to stdout
        Harvest,
        Convert,
        Preview,
        History,
        Watch,
        DemoSite
    };
    Command command = Command::Help;
    QString text;
    HarvestCommandLine harvest;
    ConvertCommandLine convert;
    PreviewCommandLine preview;
    HistoryCommandLine history;
    WatchCommandLine watch;
    DemoSiteCommandLine demoSite;

    // Parses the arguments after the program's name; throws UsageError.
    static CliArguments parse(const QStringList &arguments);
};
