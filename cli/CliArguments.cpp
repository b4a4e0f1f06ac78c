#include "CliArguments.h"

#include "HistoryStore.h"
#include "KindDescription.h"
#include "QueryChoices.h"
#include "SharedOptions.h"

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

QString withoutTrailingSpaces(QString text)
{
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

QStringList quoted(const QStringList &items)
{
    QStringList result;
    for (const QString &item : items)
        result.append(u'"' + withoutTrailingSpaces(item) + u'"');
    return result;
}

UsageError noneOf(const QString &taker, const QStringList &items, const QString &text)
{
    return UsageError(taker + u" takes one of "_s + quotedList(items) + u"; \""_s + text +
                      u"\" is none of them"_s);
}

// Index of the item that matches text, ignoring letter case and the item's trailing spaces.
int itemIndex(const QString &option, const QStringList &items, const QString &text)
{
    for (int i = 0; i < items.size(); ++i) {
        if (withoutTrailingSpaces(items[i]).compare(withoutTrailingSpaces(text), Qt::CaseInsensitive) == 0)
            return i;
    }
    throw noneOf(option, items, text);
}

// Lines of at most width columns, each starting with indent.
QString wrapped(const QStringList &words, const QString &indent, qsizetype width = 79)
{
    QString text;
    QString line = indent;
    for (const QString &word : words) {
        if (line.size() > indent.size() && line.size() + 1 + word.size() > width) {
            text += line + u'\n';
            line = indent;
        }
        line += (line.size() > indent.size() ? u" "_s : QString()) + word;
    }
    return text + line + u'\n';
}

QString dashed(const QString &name)
{
    return (name.size() == 1 ? u"-"_s : u"--"_s) + name;
}

// The long form where there is one: "--help" rather than "-h".
QString displayName(const QCommandLineOption &option)
{
    return dashed(option.names().constLast());
}

// The argument as given: Qt splits "-site" into the unknown options s, i, t and e.
QString unknownArgument(const QStringList &arguments, const QString &name)
{
    for (const QString &argument : arguments) {
        if (argument == u"--"_s + name || argument.startsWith(u"--"_s + name + u'='))
            return u"--"_s + name;
        if (argument.startsWith(u'-') && !argument.startsWith(u"--"_s) && argument.contains(name))
            return argument.section(u'=', 0, 0);
    }
    return dashed(name);
}

const QueryShape &queryOf(TableKind kind)
{
    return KindDescription::of(kind).query;
}

// "pins and search: repins|likes|comments|date; boards: ...": each kind's sort words, kinds with
// the same words named together.
QString sortWordsOfAllKinds()
{
    QList<std::pair<QStringList, QStringList>> groups; // sort words, the kinds' words
    for (TableKind kind : allTableKinds) {
        const QStringList &words = queryOf(kind).sortWords;
        const auto group =
            std::find_if(groups.begin(), groups.end(), [&words](const auto &g) { return g.first == words; });
        if (group == groups.end())
            groups.append({words, {KindDescription::of(kind).cliWord}});
        else
            group->second.append(KindDescription::of(kind).cliWord);
    }
    QStringList parts;
    for (const auto &[words, kinds] : groups)
        parts.append(kinds.join(u" and "_s) + u": "_s + words.join(u'|'));
    return parts.join(u"; "_s);
}

QString siteUrl(QString text)
{
    while (text.endsWith(u'/'))
        text.chop(1);
    if (!SharedOptions::siteAddress(text))
        throw UsageError(u"--site takes the site's http:// or https:// address; \""_s + text +
                         u"\" is not one"_s);
    return text;
}

struct CommandEntry
{
    QString name;
    QString summary;
    // Reads the arguments after the command's name; throws UsageError.
    void (*parse)(const QStringList &arguments, CliArguments &parsed);
};

// A new command is its grammar and one entry here.
const QList<CommandEntry> &commands()
{
    static const QList<CommandEntry> entries = {
        {u"harvest"_s, HarvestCommand::summary(), HarvestCommand::parse},
        {u"convert"_s, ConvertCommand::summary(), ConvertCommand::parse},
        {u"preview"_s, PreviewCommand::summary(), PreviewCommand::parse},
        {u"history"_s, HistoryCommand::summary(), HistoryCommand::parse},
        {u"watch"_s, WatchCommand::summary(), WatchCommand::parse},
        {u"demosite"_s, DemoSiteCommand::summary(), DemoSiteCommand::parse},
    };
    return entries;
}

QString overviewEpilogue()
{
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

QString UsageError::report() const
{
    const QString command = m_command.isEmpty() ? CliProgram : CliProgram + u' ' + m_command;
    return CliProgram + u": "_s + m_message + u"\nTry '"_s + command + u" --help'\n"_s;
}

CommandParser::CommandParser(const QString &name, const QString &description) : m_name(name)
{
    m_parser.setApplicationDescription(description);
    // Not addHelpOption(): its --help-all is about Qt's GUI options, which this program has none of.
    m_parser.addOption(m_help);
}

void CommandParser::addOption(const QCommandLineOption &option, Presence presence, const QString &shownValue)
{
    m_parser.addOption(option);
    m_options.append({option, presence, shownValue.isEmpty() ? option.valueName() : shownValue});
}

void CommandParser::takeCommand()
{
    m_takesCommand = true;
    m_parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
}

void CommandParser::parse(const QStringList &arguments)
{
    if (!m_parser.parse(QStringList{CliProgram} + arguments))
        throw UsageError(parseError(arguments));
    for (const Option &option : m_options) {
        qsizetype given = 0;
        for (const QString &name : option.option.names())
            given += m_parser.optionNames().count(name);
        if (given > 1)
            throw UsageError(displayName(option.option) + u" is given twice"_s);
    }
    if (!m_takesCommand && !m_takesArguments && !m_parser.positionalArguments().isEmpty())
        throw notAnOption(m_parser.positionalArguments().constFirst());
}

std::optional<QString> CommandParser::value(const QString &name) const
{
    const bool added = std::any_of(m_options.begin(), m_options.end(), [&](const Option &option) {
        return option.option.names().contains(name);
    });
    return added && m_parser.isSet(name) ? std::optional<QString>(m_parser.value(name)) : std::nullopt;
}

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
        QString word = dashed(option.names().constFirst());
        if (!shownValue.isEmpty())
            word += u' ' + shownValue;
        words.append(presence == Presence::Required ? word : u'[' + word + u']');
    }
    return words.join(u' ');
}

QString CommandParser::helpText() const
{
    // Qt's first line names the executable's path and puts [options] before the arguments.
    const QString qtHelp = m_parser.helpText().section(u'\n', 1);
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
    if (!m_parser.unknownOptionNames().isEmpty())
        return notAnOption(unknownArgument(arguments, m_parser.unknownOptionNames().constFirst())).message();
    // Qt reports a missing value only for the last argument.
    const QString last = arguments.value(arguments.size() - 1);
    for (const Option &option : m_options) {
        if (option.option.valueName().isEmpty())
            continue;
        for (const QString &name : option.option.names()) {
            if (last == u'-' + name || last == u"--"_s + name)
                return last + u" needs a value"_s;
        }
    }
    QString message = m_parser.errorText();
    if (message.endsWith(u'.'))
        message.chop(1);
    return message;
}

// --- helpers of the commands' grammars ------------------------------------------------------

QString quotedList(const QStringList &items)
{
    return quoted(items).join(u", "_s);
}

QString alternatives(const QStringList &items)
{
    const QStringList words = quoted(items);
    if (words.size() < 2)
        return words.join(QString());
    return words.mid(0, words.size() - 1).join(u", "_s) + u" or "_s + words.last();
}

int wholeNumber(const QString &option, const QString &text, int minimum, int maximum, const QString &allowed)
{
    bool ok = false;
    const int value = text.toInt(&ok);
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

void giveHelp(CommandParser &parser, const QStringList &usage, CliArguments &parsed)
{
    parser.setUsage(usage);
    parsed.command = CliArguments::Command::Help;
    parsed.text = parser.helpText();
}

void addQueryOptions(CommandParser &parser, std::optional<TableKind> kind, QueryUse use)
{
    using Presence = CommandParser::Presence;
    // Every option of some kind when no kind is given.
    const auto takes = [kind](bool QueryShape::*part) {
        if (kind)
            return queryOf(*kind).*part;
        return std::any_of(std::begin(allTableKinds), std::end(allTableKinds),
                           [part](TableKind each) { return queryOf(each).*part; });
    };
    parser.addOption({u"site"_s, u"The statistics site's http:// or https:// address."_s, u"URL"_s},
                     Presence::Required);
    if (takes(&QueryShape::category)) {
        parser.addOption(
            {u"category"_s,
             u"A category of the list below, letter case ignored (default: \"All Categories\")."_s,
             u"NAME"_s});
    }
    if (takes(&QueryShape::phrase))
        parser.addOption({u"phrase"_s, u"The keyword search phrase."_s, u"TEXT"_s},
                         use == QueryUse::Harvest ? Presence::Required : Presence::Optional);
    if (kind) {
        const QStringList &sortWords = queryOf(*kind).sortWords;
        parser.addOption({u"by"_s,
                          u"Sort order: "_s + alternatives(sortWords) + u" (default: \""_s +
                              sortWords.constFirst() + u"\")."_s,
                          u"SORT"_s},
                         Presence::Optional, sortWords.join(u'|'));
    } else {
        parser.addOption(
            {u"by"_s, u"Sort order; "_s + sortWordsOfAllKinds() + u" (default: the first)."_s, u"SORT"_s});
    }
    if (takes(&QueryShape::period)) {
        parser.addOption({u"period"_s,
                          u"Time span: "_s + alternatives(QueryChoices::periodItems()) + u" (default: \""_s +
                              QueryChoices::periodItems().constFirst() + u"\")."_s,
                          u"PERIOD"_s});
    }
    parser.addOption({u"max"_s,
                      u"Entries to harvest: "_s + QueryChoices::maxResultsItems().join(u", "_s) +
                          u" or any whole number from 16 up; N div 16 list pages are read (default: "_s +
                          QueryChoices::maxResultsItems().constFirst() + u")."_s,
                      u"N"_s});
    parser.addOption(
        {u"parallel"_s, u"Requests in flight at once to the site, 1 to 8 (default: 4)."_s, u"N"_s});
    parser.addOption({u"delay-ms"_s,
                      u"Least time between the starts of two requests, 0 to 60000 ms (default: 0)."_s,
                      u"D"_s});
}

void readQueryOptions(const CommandParser &options, QString &site, HarvestQuery &query, RunOptions &fetching)
{
    site = siteUrl(options.required(u"site"_s));
    if (const auto category = options.value(u"category"_s))
        query.categoryIndex = itemIndex(u"--category"_s, QueryChoices::categoryItems(), *category);
    if (const auto by = options.value(u"by"_s))
        query.sortIndex = itemIndex(u"--by"_s, queryOf(query.kind).sortWords, *by);
    if (const auto period = options.value(u"period"_s))
        query.periodIndex = itemIndex(u"--period"_s, QueryChoices::periodItems(), *period);
    query.totItems = QueryChoices::maxResultsItems().first().toInt();
    if (const auto max = options.value(u"max"_s)) {
        query.totItems =
            wholeNumber(u"--max"_s, *max, 16, std::numeric_limits<int>::max(),
                        QueryChoices::maxResultsItems().join(u", "_s) + u" or any whole number from 16 up"_s);
    }
    if (queryOf(query.kind).phrase)
        query.phrase = options.value(u"phrase"_s).value_or(QString());
    fetching.parallelRequests = RunOptions::DefaultParallelRequests;
    if (const auto parallel = options.value(u"parallel"_s)) {
        fetching.parallelRequests =
            wholeNumber(u"--parallel"_s, *parallel, RunOptions::MinParallelRequests,
                        RunOptions::MaxParallelRequests, u"a number of requests from 1 to 8"_s);
    }
    if (const auto delay = options.value(u"delay-ms"_s))
        fetching.requestDelayMs =
            wholeNumber(u"--delay-ms"_s, *delay, 0, 60000, u"milliseconds from 0 to 60000"_s);
}

QString categoriesEpilogue()
{
    QStringList words = quoted(QueryChoices::categoryItems());
    for (qsizetype i = 0; i + 1 < words.size(); ++i)
        words[i] += u',';
    return u"\nCategories:\n"_s + wrapped(words, u"  "_s);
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
             HistoryStore::defaultFile() + u")."_s,
         u"DB"_s});
}

QString databaseOption(const CommandParser &parser)
{
    return historyDatabase(parser.value(u"db"_s).value_or(HistoryStore::defaultFile()));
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
    const QString command = words.value(0);
    QStringList names;
    for (const CommandEntry &entry : commands()) {
        names.append(entry.name);
        if (entry.name != command)
            continue;
        try {
            entry.parse(words.mid(1), parsed);
        } catch (const UsageError &error) {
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
