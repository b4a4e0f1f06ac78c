#pragma once

#include "ConvertCommand.h"
#include "DemoSiteCommand.h"
#include "HarvestCommand.h"
#include "HistoryCommand.h"
#include "PicturesCommand.h"
#include "PreviewCommand.h"
#include "WatchCommand.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <optional>
#include <stdexcept>

// What every command's grammar shares, and the command line as a whole. Each command's own
// options and parsing are its <Name>Grammar.cpp; the query options are QueryOptions.h.

// The program's name as usage lines and messages give it.
inline const QString CliProgram = QStringLiteral("vantorel-cli");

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

// One command's QCommandLineParser, with this program's messages: they name the option and
// what it takes, and the help starts with usage lines written for the command.
class CommandParser
{
public:
    enum class Presence
    {
        Optional,
        Required,
        // Optional, and given as often as there are values: "--alert A --alert B".
        Repeatable
    };

    // name: as messages name the command, e.g. "harvest pins".
    CommandParser(const QString &name, const QString &description);

    // shownValue: the value as the usage line shows it, when not the option's value name.
    void addOption(const QCommandLineOption &option, Presence presence = Presence::Optional,
                   const QString &shownValue = {});
    // The command word comes first; it and everything after it are left as positional arguments.
    void takeCommand();
    // Words that are not options are the command's arguments (convert's IN and OUT).
    void takeArguments() { m_takesArguments = true; }
    void setUsage(const QStringList &lines) { m_usage = lines; }
    void setEpilogue(const QString &text) { m_epilogue = text; }

    // Throws UsageError.
    void parse(const QStringList &arguments);

    bool helpRequested() const { return m_parser.isSet(m_help); }
    QStringList positionalArguments() const { return m_parser.positionalArguments(); }
    std::optional<QString> value(const QString &name) const;
    // Every value of an option that may be given several times, in order.
    QStringList values(const QString &name) const { return m_parser.values(name); }
    // Throws UsageError when the option is not given.
    QString required(const QString &name) const;
    // "--site URL [--max N] ...": the options in the order they were added.
    QString synopsis() const;
    QString helpText() const;

private:
    struct Option
    {
        QCommandLineOption option;
        Presence presence;
        QString shownValue;
    };

    UsageError notAnOption(const QString &argument) const;
    QString parseError(const QStringList &arguments) const;

    QCommandLineParser m_parser;
    QCommandLineOption m_help{{QStringLiteral("h"), QStringLiteral("help")},
                              QStringLiteral("Shows this help.")};
    QList<Option> m_options;
    QString m_name;
    QStringList m_usage;
    QString m_epilogue;
    bool m_takesCommand = false;
    bool m_takesArguments = false;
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
        Pictures,
        DemoSite
    };
    Command command = Command::Help;
    QString text;
    HarvestCommandLine harvest;
    ConvertCommandLine convert;
    PreviewCommandLine preview;
    HistoryCommandLine history;
    WatchCommandLine watch;
    PicturesCommandLine pictures;
    DemoSiteCommandLine demoSite;

    // Parses the arguments after the program's name; throws UsageError.
    static CliArguments parse(const QStringList &arguments);
};

// --- helpers of the commands' grammars; each throws UsageError --------------------------------

// Each item in double quotes, without its trailing spaces.
QStringList quoted(const QStringList &items);
// "a", "b", "c"
QString quotedList(const QStringList &items);
// "a", "b" or "c"
QString alternatives(const QStringList &items);
// Index of the item that matches text, ignoring letter case and the item's trailing spaces.
int itemIndex(const QString &option, const QStringList &items, const QString &text);
int wholeNumber(const QString &option, const QString &text, int minimum, int maximum, const QString &allowed);
// The kind a command-line word names; taker, such as "--kind", is what the message says takes it.
TableKind kindOfWord(const QString &taker, const QString &word);
// A history database as given; a server's address that holds a password, or that libpq could not
// take, is a usage error.
QString historyDatabase(const QString &given);
// The file to write that the option (such as "-o" or "OUT") names, as given. One that names nothing
// or a folder, or that is there and no file (a device such as /dev/full), is a usage error: it is
// never written, nor given an extension.
QString outputFile(const QString &option, const QString &given);
// The parser's help, under these usage lines, as the command's output.
void giveHelp(CommandParser &parser, const QStringList &usage, CliArguments &parsed);

// --kind of convert and preview: the kind of table a project file holds.
void addProjectKindOption(CommandParser &options);
// --kind when given, else the kind the file's extension names.
TableKind projectFileKind(const CommandParser &options, const QString &input);

// --- commands on a history database: "NAME [--db DB] ACTION ..." -----------------------------

// One action of such a command: "history list", "watch add".
template <typename Line> struct DatabaseAction
{
    QString word;
    typename Line::Action action;
    // Adds the action's options and reads them into line; returns early when help is asked for.
    void (*parse)(CommandParser &options, const QStringList &arguments, Line &line);
};

template <typename Line> struct DatabaseGrammar
{
    QString name;
    QString summary;
    QString synopsis;
    QList<DatabaseAction<Line>> actions;
};

// --db DB, the history database, is the command's first option.
void addDatabaseOption(CommandParser &parser);
// The database --db names, else the default file.
QString databaseOption(const CommandParser &parser);

// Reads the arguments after the command's name into line; false when help was asked for, its
// text in parsed.
template <typename Line>
bool parseDatabaseCommand(const DatabaseGrammar<Line> &command, const QStringList &arguments, Line &line,
                          CliArguments &parsed)
{
    CommandParser parser(command.name, command.summary);
    addDatabaseOption(parser);
    parser.takeCommand();
    parser.parse(arguments);
    line.database = databaseOption(parser);
    const QStringList words = parser.positionalArguments();
    const auto action =
        std::find_if(command.actions.begin(), command.actions.end(),
                     [&words](const DatabaseAction<Line> &entry) { return entry.word == words.value(0); });
    if (parser.helpRequested() || action == command.actions.end()) {
        if (!parser.helpRequested()) {
            QStringList names;
            for (const DatabaseAction<Line> &entry : command.actions)
                names.append(entry.word);
            throw UsageError(command.name + QStringLiteral(" takes one of ") + alternatives(names));
        }
        giveHelp(parser, {command.synopsis}, parsed);
        return false;
    }
    line.action = action->action;
    CommandParser options(command.name + u' ' + action->word, {});
    action->parse(options, words.mid(1), line);
    if (options.helpRequested())
        giveHelp(options, {command.synopsis}, parsed);
    return !options.helpRequested();
}
