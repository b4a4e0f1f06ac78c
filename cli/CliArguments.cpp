/*
 * Turns the program's arguments into a CliArguments, or throws a UsageError worded for the user.
 * The outer CommandParser stops at the command word, and the matching entry of commands() gets the
 * remaining words to parse with its own grammar. CommandParser keeps its own list of options
 * beside Qt's parser, since its duplicate check, synopsis and messages need more than Qt records.
 * Options must be added before parse(), and values read after it. Help is no error: its text
 * travels in the result like that of any other command.
 */
#include "CliArguments.h"

#include "HistoryConnection.h"
#include "KindDescription.h"
#include "SharedOptions.h"

#include <QFileInfo>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Cuts spaces only, so a trailing tab stays and still counts in a comparison.
QString withoutTrailingSpaces(QString text)
{
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

// Builds the error and leaves the throwing to itemIndex and kindOfWord.
UsageError noneOf(const QString &taker, const QStringList &items, const QString &text)
{
    return UsageError(taker + u" takes one of "_s + quotedList(items) + u"; \""_s + text +
                      u"\" is none of them"_s);
}

QString dashed(const QString &name)
{
    return (name.size() == 1 ? u"-"_s : u"--"_s) + name;
}

// The long form where there is one: "--help" rather than "-h".
QString displayName(const QCommandLineOption &option)
{
    // Relies on an option listing its short name first, as {"v", "version"} does.
    return dashed(option.names().constLast());
}

// The argument as given: Qt splits "-site" into the unknown options s, i, t and e.
QString unknownArgument(const QStringList &arguments, const QString &name)
{
    for (const QString &argument : arguments) {
        // The long spelling is tried first and loses its value: "--foo=1" is reported as "--foo".
        if (argument == u"--"_s + name || argument.startsWith(u"--"_s + name + u'='))
            return u"--"_s + name;
        // For the unknown letter "s" this finds "-site=x" and gives "-site", the word the user
        // typed.
        if (argument.startsWith(u'-') && !argument.startsWith(u"--"_s) && argument.contains(name))
            return argument.section(u'=', 0, 0);
    }
    return dashed(name);
}

struct CommandEntry
{
    // Matched exactly, letter case included: "Harvest" finds no entry.
    QString name;
    QString summary;
    // Reads the arguments after the command's name; throws UsageError.
    void (*parse)(const QStringList &arguments, CliArguments &parsed);
};

// A new command is its grammar and one entry here.
const QList<CommandEntry> &commands()
{
    // The order here is the order in the help's command list and in the error that names the
    // commands.
    static const QList<CommandEntry> entries = {
        {u"harvest"_s, HarvestCommand::summary(), HarvestCommand::parse},
        {u"convert"_s, ConvertCommand::summary(), ConvertCommand::parse},
        {u"preview"_s, PreviewCommand::summary(), PreviewCommand::parse},
        {u"history"_s, HistoryCommand::summary(), HistoryCommand::parse},
        {u"watch"_s, WatchCommand::summary(), WatchCommand::parse},
        {u"pictures"_s, PicturesCommand::summary(), PicturesCommand::parse},
        {u"demosite"_s, DemoSiteCommand::summary(), DemoSiteCommand::parse},
    };
    return entries;
}

QString overviewEpilogue()
{
    // The longest name sets the column: at 8 letters ("pictures") names are padded to 10, so after
    // the indent of 2 each summary starts 12 characters in.
    qsizetype width = 0;
    for (const CommandEntry &entry : commands())
        width = std::max(width, entry.name.size());
    QString text = u"\nCommands:\n"_s;
    for (const CommandEntry &entry : commands())
        text += u"  "_s + entry.name.leftJustified(width + 2) + entry.summary + u'\n';
    return text + u"\n'"_s + CliProgram + u" <command> --help' shows the command's options.\n"_s;
}

} // namespace

// --- UsageError and CommandParser -----------------------------------------------------------

UsageError::UsageError(const QString &message, const QString &command)
    : std::runtime_error(message.toStdString()), m_message(message), m_command(command)
{
}

// Without a command the hint is 'vantorel-cli --help'; with "harvest" it is 'vantorel-cli harvest
// --help'.
QString UsageError::report() const
{
    const QString command = m_command.isEmpty() ? CliProgram : CliProgram + u' ' + m_command;
    return CliProgram + u": "_s + m_message + u"\nTry '"_s + command + u" --help'\n"_s;
}

// The help option goes to Qt's parser but not into m_options, so it stays out of the synopsis and
// may be repeated; notAnOption() has to add it by hand.
CommandParser::CommandParser(const QString &name, const QString &description) : m_name(name)
{
    m_parser.setApplicationDescription(description);
    // Not addHelpOption(): its --help-all is about Qt's GUI options, which this program has none of.
    m_parser.addOption(m_help);
}

// Records the option twice: Qt's parser reads it, while m_options serves the duplicate check, the
// synopsis and the messages. An option added to m_parser alone would be unknown to value().
void CommandParser::addOption(const QCommandLineOption &option, Presence presence, const QString &shownValue)
{
    m_parser.addOption(option);
    m_options.append({option, presence, shownValue.isEmpty() ? option.valueName() : shownValue});
}

void CommandParser::takeCommand()
{
    m_takesCommand = true;
    // Without this mode Qt would go on looking for options after the command word and reject the
    // command's own ones as unknown here.
    m_parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
}

void CommandParser::parse(const QStringList &arguments)
{
    // Qt skips the first element as the program's name, so one is put in front; otherwise the
    // first real argument would be lost.
    if (!m_parser.parse(QStringList{CliProgram} + arguments))
        throw UsageError(parseError(arguments));
    for (const Option &option : m_options) {
        // Counts the uses under all of an option's names together, so "-v --version" is twice as
        // much as "-v -v" is.
        qsizetype given = 0;
        for (const QString &name : option.option.names())
            given += m_parser.optionNames().count(name);
        if (given > 1 && option.presence != Presence::Repeatable)
            throw UsageError(displayName(option.option) + u" is given twice"_s);
    }
    // A leftover word is an error unless the grammar announced a command or arguments, so
    // takeCommand() or takeArguments() must come before parse().
    if (!m_takesCommand && !m_takesArguments && !m_parser.positionalArguments().isEmpty())
        throw notAnOption(m_parser.positionalArguments().constFirst());
}

std::optional<QString> CommandParser::value(const QString &name) const
{
    // Asking Qt about an option that was never added prints a warning. Looking in m_options first
    // lets shared code ask for one that a command lacks and get nullopt.
    const bool added = std::any_of(m_options.begin(), m_options.end(), [&](const Option &option) {
        return option.option.names().contains(name);
    });
    // An option without a value yields an empty string when given, not nullopt, so the optional
    // itself tells whether it was there.
    return added && m_parser.isSet(name) ? std::optional<QString>(m_parser.value(name)) : std::nullopt;
}

// parse() does not check Presence::Required, which only shapes the synopsis. The option is missed
// here, when a grammar asks for it, so help can be shown without it.
QString CommandParser::required(const QString &name) const
{
    const std::optional<QString> given = value(name);
    if (!given)
        throw UsageError(dashed(name) + u" is required"_s);
    return *given;
}

QString CommandParser::synopsis() const
{
    QStringList words;
    for (const auto &[option, presence, shownValue] : m_options) {
        // Takes the first name, so an option with both forms shows its short one here, while
        // messages use the last.
        QString word = dashed(option.names().constFirst());
        if (!shownValue.isEmpty())
            word += u' ' + shownValue;
        if (presence == Presence::Required)
            words.append(word);
        else
            words.append(u'[' + word + (presence == Presence::Repeatable ? u"]..."_s : u"]"_s));
    }
    return words.join(u' ');
}

QString CommandParser::helpText() const
{
    // Qt's first line names the executable's path and puts [options] before the arguments.
    const QString qtHelp = m_parser.helpText().section(u'\n', 1);
    // Further usage lines are indented by 7 spaces, the width of "Usage: ", to stand under the
    // first.
    QString text = u"Usage: "_s + m_usage.join(u"\n       "_s) + u'\n' + qtHelp + m_epilogue;
    if (!text.endsWith(u'\n'))
        text += u'\n';
    return text;
}

UsageError CommandParser::notAnOption(const QString &argument) const
{
    QStringList names;
    for (const Option &option : m_options)
        names.append(displayName(option.option));
    names.append(displayName(m_help));
    return UsageError(u"\""_s + argument + u"\" is not an option of "_s + m_name + u"; it takes "_s +
                      names.join(u", "_s));
}

QString CommandParser::parseError(const QStringList &arguments) const
{
    // Unknown options come first, and only the first of them is reported.
    if (!m_parser.unknownOptionNames().isEmpty())
        return notAnOption(unknownArgument(arguments, m_parser.unknownOptionNames().constFirst())).message();
    // Qt reports a missing value only for the last argument.
    const QString last = arguments.value(arguments.size() - 1);
    for (const Option &option : m_options) {
        // An option without a value name takes no value, so it can't be the one missing it.
        if (option.option.valueName().isEmpty())
            continue;
        for (const QString &name : option.option.names()) {
            if (last == u'-' + name || last == u"--"_s + name)
                return last + u" needs a value"_s;
        }
    }
    // Qt's own wording is the last resort; its full stop goes, as the messages written here have
    // none.
    QString message = m_parser.errorText();
    if (message.endsWith(u'.'))
        message.chop(1);
    return message;
}

// --- helpers of the commands' grammars ------------------------------------------------------

QStringList quoted(const QStringList &items)
{
    QStringList result;
    for (const QString &item : items)
        result.append(u'"' + withoutTrailingSpaces(item) + u'"');
    return result;
}

int itemIndex(const QString &option, const QStringList &items, const QString &text)
{
    // With duplicates the first match wins. An item "Pins  " matches "pins", as both sides lose
    // their trailing spaces and case is ignored.
    for (int i = 0; i < items.size(); ++i) {
        if (withoutTrailingSpaces(items[i]).compare(withoutTrailingSpaces(text), Qt::CaseInsensitive) == 0)
            return i;
    }
    throw noneOf(option, items, text);
}

QString quotedList(const QStringList &items)
{
    return quoted(items).join(u", "_s);
}

QString alternatives(const QStringList &items)
{
    const QStringList words = quoted(items);
    // One item stands without "or", and none gives an empty string; last() below needs a list that
    // isn't empty.
    if (words.size() < 2)
        return words.join(QString());
    return words.mid(0, words.size() - 1).join(u", "_s) + u" or "_s + words.last();
}

int wholeNumber(const QString &option, const QString &text, int minimum, int maximum, const QString &allowed)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    // toInt() also fails on empty text and on numbers beyond int. Both bounds are allowed values,
    // and the message's range comes from the caller's wording, which must agree with them.
    if (!ok || value < minimum || value > maximum)
        throw UsageError(option + u" takes "_s + allowed + u"; \""_s + text + u"\" is not one"_s);
    return value;
}

TableKind kindOfWord(const QString &taker, const QString &word)
{
    if (const std::optional<TableKind> kind = kindOfCliWord(word))
        return *kind;
    throw noneOf(taker, cliWords(), word);
}

QString historyDatabase(const QString &given)
{
    if (const std::optional<QString> problem = SharedOptions::historyProblem(given))
        throw UsageError(*problem);
    return given;
}

QString outputFile(const QString &option, const QString &given)
{
    const QFileInfo file(given);
    const QString name = file.fileName();
    // Tested before the folder check, which an empty name would also meet and which would then
    // call "" a folder.
    if (given.isEmpty())
        throw UsageError(option + u" takes the name of a file to write; it names none"_s);
    // A path ending in a slash, such as "out/", has an empty file name and so counts as a folder
    // even if none exists there.
    if (name.isEmpty() || name == u"."_s || name == u".."_s || file.isDir())
        throw UsageError(u"\""_s + given + u"\" is a folder; "_s + option +
                         u" takes the name of a file to write"_s);
    // A path where nothing exists yet passes; only something present that is not a regular file is
    // refused.
    if (file.exists() && !file.isFile())
        throw UsageError(u"\""_s + given + u"\" is no file but a device or the like; "_s + option +
                         u" takes the name of a file to write"_s);
    return given;
}

void giveHelp(CommandParser &parser, const QStringList &usage, CliArguments &parsed)
{
    // helpText() builds on the usage lines and the epilogue, so both must be set before it is
    // called.
    parser.setUsage(usage);
    parsed.command = CliArguments::Command::Help;
    parsed.text = parser.helpText();
}

void addProjectKindOption(CommandParser &options)
{
    options.addOption({u"kind"_s,
                       u"The kind of table IN holds (default: the kind IN's extension names: pppf, pbpf, "
                       u"tppf or kspf)."_s,
                       u"KIND"_s},
                      CommandParser::Presence::Optional, cliWords().join(u'|'));
}

TableKind projectFileKind(const CommandParser &options, const QString &input)
{
    // A given --kind decides alone: the extension is not looked at, and a wrong word is an error
    // even where the extension would do.
    if (const auto kind = options.value(u"kind"_s))
        return kindOfWord(u"--kind"_s, *kind);
    if (const auto kind = kindOfProjectFile(input))
        return *kind;
    throw UsageError(
        u"\""_s + input +
        u"\" is no project file (pppf, pbpf, tppf or kspf); --kind names the kind of table it holds"_s);
}

void addDatabaseOption(CommandParser &parser)
{
    parser.addOption(
        {u"db"_s,
         u"The history database: a file, or a postgresql://user@host:port/dbname address (default: "_s +
             HistoryConnection::defaultFile() + u")."_s,
         u"DB"_s});
}

QString databaseOption(const CommandParser &parser)
{
    // The default file passes the same check as a given one.
    return historyDatabase(parser.value(u"db"_s).value_or(HistoryConnection::defaultFile()));
}

// --- the command line -----------------------------------------------------------------------

CliArguments CliArguments::parse(const QStringList &arguments)
{
    CommandParser parser(CliProgram,
                         u"Harvests Pinterest statistics into project files, without a display."_s);
    const QCommandLineOption version({u"v"_s, u"version"_s}, u"Shows the program's name and version."_s);
    parser.addOption(version);
    parser.takeCommand();
    parser.parse(arguments);

    CliArguments parsed;
    // Help is looked at before the version, so "-h -v" shows the help. Only options before the
    // command word count here: in "harvest --help" the option belongs to harvest.
    if (parser.helpRequested()) {
        parser.setEpilogue(overviewEpilogue());
        giveHelp(parser, {CliProgram + u" <command> [options]"_s}, parsed);
        return parsed;
    }
    if (parser.value(u"version"_s)) {
        parsed.command = Command::Version;
        parsed.text = CliProgram + u' ' + QStringLiteral(VANTOREL_VERSION) + u'\n';
        return parsed;
    }

    const QStringList words = parser.positionalArguments();
    // Empty when there are no words; no entry matches that, so the loop ends in the error below.
    const QString command = words.value(0);
    QStringList names;
    for (const CommandEntry &entry : commands()) {
        // Collected along the way, so the list is complete when no entry matched.
        names.append(entry.name);
        if (entry.name != command)
            continue;
        try {
            entry.parse(words.mid(1), parsed);
        } catch (const UsageError &error) {
            // The grammars throw without naming their command; it is added here so that report()
            // points at that command's help.
            throw UsageError(error.message(), entry.name);
        }
        return parsed;
    }
    throw UsageError(
        u"the command is "_s + alternatives(names) +
        (command.isEmpty()
             ? QString()
             : u"; \""_s + command + (names.size() == 2 ? u"\" is neither"_s : u"\" is none of them"_s)));
}
