/*
 * Turns the words of the command line into one CliArguments: a command with its settings, or a
 * finished text for help and version. CliArguments::parse reads the options before the command
 * word and hands the remaining words to that command's function in commands(); history and watch
 * split once more, at their action. Each stage builds its own CommandParser, and the outer ones
 * stop at the next command word. Mistakes are thrown as UsageError. A command's function copies
 * its settings into parsed only after its own checks, and looks for --help before it asks for
 * required options.
 */
#include "CliArguments.h"

#include "ConvertCommand.h"
#include "HistoryStore.h"
#include "KindDescription.h"
#include "ProblemText.h"
#include "QueryChoices.h"

#include "TextHelpers.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QUrl>

#include <algorithm>
#include <initializer_list>
#include <limits>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

const QString Program = u"vantorel-cli"_s;

// Only spaces at the end go; leading spaces and tabs stay. Both the messages, through quoted(),
// and the comparison in matchItem() use it, so a name typed as a message shows it still matches an
// item that is padded in its list.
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

QString quotedList(const QStringList &items)
{
    return quoted(items).join(u", "_s);
}

// "a", "b" or "c"
QString alternatives(const QStringList &items)
{
    const QStringList words = quoted(items);
    // No items give an empty text and one item stands alone. The early return also keeps
    // words.last() below from being called on an empty list. With "a", "b" and "c", mid(0, 2) is
    // joined by a comma and "c" follows the "or".
    if (words.size() < 2)
        return words.join(QString());
    return words.mid(0, words.size() - 1).join(u", "_s) + u" or "_s + words.last();
}

// Index of the item that matches text, ignoring letter case and the item's trailing spaces.
std::optional<int> matchItem(const QStringList &items, const QString &text)
{
    for (int i = 0; i < items.size(); ++i) {
        // The typed text is stripped as well as the item, so neither side's padding matters. The
        // first match wins, and the index counts in the list as passed in.
        if (withoutTrailingSpaces(items[i]).compare(withoutTrailingSpaces(text), Qt::CaseInsensitive) == 0)
            return i;
    }
    return std::nullopt;
}

// The result is a position, not a word: readQueryOptions stores it in the query's index fields.
// Reordering one of the item lists therefore changes what an index means. The option's name serves
// only the message.
int itemIndex(const QString &option, const QStringList &items, const QString &text)
{
    const std::optional<int> index = matchItem(items, text);
    if (!index)
        throw UsageError(option + u" takes one of "_s + quotedList(items) + u"; \""_s + text +
                         u"\" is none of them"_s);
    return *index;
}

int wholeNumber(const QString &option, const QString &text, int minimum, int maximum, const QString &allowed)
{
    bool ok = false;
    // toInt() fails on an empty text, on trailing letters and on numbers beyond int, so "12x" and
    // "99999999999" end in the same error as a number out of range. Both bounds are inclusive. The
    // text in allowed is only shown, so it has to be kept in step with minimum and maximum by
    // hand.
    const int value = text.toInt(&ok);
    if (!ok || value < minimum || value > maximum)
        throw UsageError(option + u" takes "_s + allowed + u"; \""_s + text + u"\" is not one"_s);
    return value;
}

// Lines of at most width columns, each starting with indent.
QString wrapped(const QStringList &words, const QString &indent, qsizetype width = 79)
{
    QString text;
    QString line = indent;
    for (const QString &word : words) {
        // The 1 is the blank before the word. A line of 70 characters still takes a word of 8 (79
        // in all), while one of 9 would make 80 and starts the next line. The first test keeps a
        // word that is too long by itself from leaving an empty line before it; such a word is not
        // cut.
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
    // Names are kept without dashes, as QCommandLineOption wants them, so "o" shows as "-o" and
    // "max" as "--max".
    return (name.size() == 1 ? u"-"_s : u"--"_s) + name;
}

// The long form where there is one: "--help" rather than "-h".
QString displayName(const QCommandLineOption &option)
{
    // This relies on names being listed with the short one first, as in {"h", "help"}. An option
    // with a single name shows that one.
    return dashed(option.names().constLast());
}

// A history database as given; a server's address that holds a password, or that libpq could not
// take, is a usage error.
QString historyDatabase(const QString &given)
{
    // The address is parsed for the check alone and the caller gets its text back unchanged. An
    // empty text, which is what a harvest without --history passes, skips the check. Dereferencing
    // problem relies on HistoryAddress::of setting it whenever it returns nothing.
    std::optional<Problem> problem;
    if (!given.isEmpty() && !HistoryAddress::of(given, problem))
        throw UsageError(problemText(*problem));
    return given;
}

// One command's QCommandLineParser, with this program's messages: they name the option and
// what it takes, and the help starts with usage lines written for the command.
class CommandParser
{
public:
    // This shapes the synopsis only, where optional options stand in brackets. parse() does not
    // refuse a command line that lacks a required option; the command's function does so by
    // calling required(), once it has dealt with --help.
    enum class Presence
    {
        Optional,
        Required
    };

    // name: as messages name the command, e.g. "harvest pins".
    CommandParser(const QString &name, const QString &description) : m_name(name)
    {
        m_parser.setApplicationDescription(description);
        // Not addHelpOption(): its --help-all is about Qt's GUI options, which this program has none of.
        m_parser.addOption(m_help);
    }

    // shownValue: the value as the usage line shows it, when not the option's value name.
    void addOption(const QCommandLineOption &option, Presence presence = Presence::Optional,
                   const QString &shownValue = {})
    {
        // Each option is kept twice: Qt's parser reads it, and m_options remembers the order, the
        // presence and the shown value for the synopsis, the check for repeats and the messages.
        // The help option is not in m_options, so it stays out of the synopsis and may be
        // repeated.
        m_parser.addOption(option);
        m_options.append({option, presence, shownValue.isEmpty() ? option.valueName() : shownValue});
    }

    // The command word comes first; it and everything after it are left as positional arguments.
    void takeCommand()
    {
        // Left to its default, Qt would go on reading options after the command word, and "harvest
        // pins --site URL" would fail in the outermost parser, which has no --site. It also lets a
        // --help after the command word reach that command's own parser.
        m_takesCommand = true;
        m_parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    }

    // Words that are not options are the command's arguments (convert's IN and OUT).
    void takeArguments() { m_takesArguments = true; }

    void setUsage(const QStringList &lines) { m_usage = lines; }
    void setEpilogue(const QString &text) { m_epilogue = text; }

    // Throws UsageError.
    void parse(const QStringList &arguments)
    {
        // Qt takes the first word for the program's name and skips it, so Program is put in front
        // and arguments must come without it. All checks here run before a caller can ask
        // helpRequested(), so a line with an unknown or repeated option gets the error even when
        // it holds --help too.
        if (!m_parser.parse(QStringList{Program} + arguments))
            throw UsageError(parseError(arguments));
        for (const Option &option : m_options) {
            qsizetype given = 0;
            // optionNames() lists each occurrence under the name that was used, so the counts of
            // all names are added up: "-v --version" makes 2 and is refused. Without this check Qt
            // would accept the repeat silently.
            for (const QString &name : option.option.names())
                given += m_parser.optionNames().count(name);
            if (given > 1)
                throw UsageError(displayName(option.option) + u" is given twice"_s);
        }
        // Qt accepts stray words without complaint. For a command that takes none, "demosite 8080"
        // is answered here with the list of the options it does have.
        if (!m_takesCommand && !m_takesArguments && !m_parser.positionalArguments().isEmpty())
            throw notAnOption(m_parser.positionalArguments().constFirst());
    }

    bool helpRequested() const { return m_parser.isSet(m_help); }
    QStringList positionalArguments() const { return m_parser.positionalArguments(); }

    std::optional<QString> value(const QString &name) const
    {
        // Qt prints a warning when asked about an option that was never added, and
        // readQueryOptions asks for --category and --period whatever the kind is. Such an option
        // simply counts as not given. For a switch such as --json the result holds an empty text
        // when set, so callers test has_value() and not the text.
        const bool added = std::any_of(m_options.begin(), m_options.end(), [&](const Option &option) {
            return option.option.names().contains(name);
        });
        return added && m_parser.isSet(name) ? std::optional<QString>(m_parser.value(name)) : std::nullopt;
    }

    // Asks only whether the option was given; an empty value passes. Call it after the check for
    // help, or "--help" alone would end in the error about a missing option.
    QString required(const QString &name) const
    {
        const std::optional<QString> given = value(name);
        if (!given)
            throw UsageError(dashed(name) + u" is required"_s);
        return *given;
    }

    // "--site URL [--max N] ...": the options in the order they were added.
    QString synopsis() const
    {
        QStringList words;
        for (const auto &[option, presence, shownValue] : m_options) {
            // A switch has no shown value and becomes "[--json]"; an optional option with one
            // becomes "[--max N]", and a required one stands without brackets.
            QString word = dashed(option.names().constFirst());
            if (!shownValue.isEmpty())
                word += u' ' + shownValue;
            words.append(presence == Presence::Required ? word : u'[' + word + u']');
        }
        return words.join(u' ');
    }

    QString helpText() const
    {
        // Qt's first line names the executable's path and puts [options] before the arguments.
        const QString qtHelp = m_parser.helpText().section(u'\n', 1);
        // The seven blanks put further usage lines under the first, behind the width of "Usage: ".
        // setUsage() has to come first, because Qt's own usage line has just been cut off and
        // nothing else takes its place.
        QString text = u"Usage: "_s + m_usage.join(u"\n       "_s) + u'\n' + qtHelp + m_epilogue;
        if (!text.endsWith(u'\n'))
            text += u'\n';
        return text;
    }

private:
    struct Option
    {
        QCommandLineOption option;
        Presence presence;
        QString shownValue;
    };

    // Lists the options by their long names, with --help added at the end because m_options does
    // not hold it. It returns the error instead of throwing it, so that parseError() can take just
    // its message.
    UsageError notAnOption(const QString &argument) const
    {
        QStringList names;
        for (const Option &option : m_options)
            names.append(displayName(option.option));
        names.append(displayName(m_help));
        return UsageError(u"\""_s + argument + u"\" is not an option of "_s + m_name + u"; it takes "_s +
                          names.join(u", "_s));
    }

    // The argument as given: Qt splits "-site" into the unknown options s, i, t and e.
    static QString unknownArgument(const QStringList &arguments, const QString &name)
    {
        // The first word that fits is taken, without its value. For "-max=5" Qt's first unknown
        // name is "m"; the word has one dash and contains "m", so it is cut at the equals sign and
        // "-max" is reported. If no word fits, Qt's name is shown with its dashes.
        for (const QString &argument : arguments) {
            if (argument == u"--"_s + name || argument.startsWith(u"--"_s + name + u'='))
                return u"--"_s + name;
            if (argument.startsWith(u'-') && !argument.startsWith(u"--"_s) && argument.contains(name))
                return argument.section(u'=', 0, 0);
        }
        return dashed(name);
    }

    QString parseError(const QStringList &arguments) const
    {
        // Unknown options are reported first, then a missing value, and only then Qt's own text,
        // without its full stop because report() goes on after the message.
        if (!m_parser.unknownOptionNames().isEmpty())
            return notAnOption(unknownArgument(arguments, m_parser.unknownOptionNames().constFirst()))
                .message();
        // Qt reports a missing value only for the last argument.
        const QString last = arguments.value(arguments.size() - 1);
        for (const Option &option : m_options) {
            // An option without a value name is a switch and cannot lack a value. For the others,
            // a command line that ends in "--max" gives "--max needs a value", naming the option
            // as it was typed.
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

    QCommandLineParser m_parser;
    QCommandLineOption m_help{{u"h"_s, u"help"_s}, u"Shows this help."_s};
    QList<Option> m_options;
    QString m_name;
    QStringList m_usage;
    QString m_epilogue;
    bool m_takesCommand = false;
    bool m_takesArguments = false;
};

// --- harvest --------------------------------------------------------------------------------

TableKind harvestKind(const QString &word)
{
    if (const std::optional<TableKind> kind = kindOfCliWord(word))
        return *kind;
    throw UsageError(u"harvest takes one of "_s + quotedList(cliWords()) + u"; \""_s + word +
                     u"\" is none of them"_s);
}

// The reference points into what KindDescription::of returns, so that description has to outlive
// its use here.
const QueryShape &queryOf(TableKind kind)
{
    return KindDescription::of(kind).query;
}

// "pins and search: repins|likes|comments|date; boards: ...": each kind's sort words, kinds with
// the same words named together.
QString sortWordsOfAllKinds()
{
    QList<std::pair<QStringList, QStringList>> groups; // sort words, the kinds' words
    // Two kinds share a group only when their lists are equal word for word and in the same order.
    // The first kind of a group fixes its place, so the text follows the order of allTableKinds.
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

// Who takes the query options: a harvest, or a watch, which keeps no proxy (an address may
// hold a password) and may take a list of phrases instead of one.
enum class QueryUse
{
    Harvest,
    Watch
};

// The query options of one kind, or of all kinds for "harvest --help"; their order is the order
// of the usage line and of the list a usage error gives.
void addQueryOptions(CommandParser &parser, std::optional<TableKind> kind, QueryUse use)
{
    using Presence = CommandParser::Presence;
    // Every option of some kind when no kind is given.
    const auto takes = [kind](bool QueryShape::*part) {
        // part points to one of QueryShape's flags, so this one lambda answers for category,
        // phrase and period alike.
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
    // With a kind, the usage line shows its sort words in place of SORT, and the first of them is
    // named as the default, so the list must not be empty. The text only tells the default:
    // without --by, readQueryOptions leaves query.sortIndex at the value HarvestQuery starts with.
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

void addHarvestOptions(CommandParser &parser, std::optional<TableKind> kind)
{
    // The parser that reads the options, the usage line and the help without a kind are all built
    // from this function, so they cannot list different options. The three added below belong to a
    // harvest alone, and parseHarvest reads them itself; a new one needs a line there as well.
    addQueryOptions(parser, kind, QueryUse::Harvest);
    parser.addOption(
        {u"proxy"_s,
         u"The proxy for every request, e.g. http://proxy.example:3128, or \"none\" to go direct "
         u"(default: as http_proxy, https_proxy and no_proxy say)."_s,
         u"ADDRESS"_s});
    parser.addOption({u"o"_s,
                      u"The file to write, in any format convert writes, by its extension; without one, the "
                      u"project file with the kind's extension (pppf, pbpf, tppf, kspf)."_s,
                      u"FILE"_s},
                     CommandParser::Presence::Required);
    parser.addOption({u"history"_s,
                      u"Records the run in this history database as well: a file, or a "
                      "postgresql://user@host:port/dbname address."_s,
                      u"DB"_s});
}

// width: the kind words are padded to it, so that the lines of all kinds line up.
QString harvestSynopsis(const QString &word, TableKind kind, qsizetype width = 0)
{
    // This parser never parses anything; it is filled only to have its synopsis written. A width
    // of 0 leaves the word as it is, since leftJustified() does not shorten.
    CommandParser parser(u"harvest "_s + word, {});
    addHarvestOptions(parser, kind);
    return Program + u" harvest "_s + word.leftJustified(width) + u' ' + parser.synopsis();
}

// The text is not repeated in the message: it may hold a password.
ProxySetting proxySetting(const QString &text)
{
    if (const std::optional<ProxySetting> setting = ProxySetting::parse(text))
        return *setting;
    throw UsageError(u"--proxy takes \"none\" or a proxy's address, such as http://proxy.example:3128"_s);
}

QString categoriesEpilogue()
{
    QStringList words = quoted(QueryChoices::categoryItems());
    // The comma becomes part of the word before wrapping, so a line never begins with one. Each
    // quoted category is one word to wrapped(), so a name with a blank in it is not split over two
    // lines.
    for (qsizetype i = 0; i + 1 < words.size(); ++i)
        words[i] += u',';
    return u"\nCategories:\n"_s + wrapped(words, u"  "_s);
}

QString siteUrl(QString text)
{
    while (text.endsWith(u'/'))
        text.chop(1);
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || (url.scheme() != u"http"_s && url.scheme() != u"https"_s) || url.host().isEmpty())
        throw UsageError(u"--site takes the site's http:// or https:// address; \""_s + text +
                         u"\" is not one"_s);
    return text;
}

// The query options given, on top of the defaults: the site, the query and how to fetch.
void readQueryOptions(const CommandParser &options, QString &site, HarvestQuery &query, RunOptions &fetching)
{
    // query.kind has to be set before the call, since it picks the list that --by is matched
    // against. The site comes first, so a missing --site is reported before a bad value of another
    // option. Options the kind does not have were never added; value() returns nothing for them
    // and the query keeps its defaults.
    site = siteUrl(options.required(u"site"_s));
    if (const auto category = options.value(u"category"_s))
        query.categoryIndex = itemIndex(u"--category"_s, QueryChoices::categoryItems(), *category);
    if (const auto by = options.value(u"by"_s))
        query.sortIndex = itemIndex(u"--by"_s, queryOf(query.kind).sortWords, *by);
    if (const auto period = options.value(u"period"_s))
        query.periodIndex = itemIndex(u"--period"_s, QueryChoices::periodItems(), *period);
    // Without --max the first item of the list counts, the same one the option's help names as the
    // default. That item must read as a number, because toInt() turns other text into 0.
    query.totItems = QueryChoices::maxResultsItems().first().toInt();
    if (const auto max = options.value(u"max"_s)) {
        query.totItems =
            wholeNumber(u"--max"_s, *max, 16, std::numeric_limits<int>::max(),
                        QueryChoices::maxResultsItems().join(u", "_s) + u" or any whole number from 16 up"_s);
    }
    // A missing phrase becomes an empty text here and not an error, because a watch may take
    // --phrases instead. parseHarvest and parseWatchAdd each apply their own rule afterwards.
    if (queryOf(query.kind).phrase)
        query.phrase = options.value(u"phrase"_s).value_or(QString());
    // The limits checked are RunOptions' constants, but the message here and the help in
    // addQueryOptions spell out 1, 8 and 4 as text. Changing a constant means changing those texts
    // too.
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

// "harvest --help" without a kind; anything else without a kind is an error.
void parseHarvestWithoutKind(const QStringList &arguments, CliArguments &parsed)
{
    CommandParser parser(u"harvest"_s, u"Harvests one list of the statistics site into a project file."_s);
    addHarvestOptions(parser, std::nullopt);
    // parseHarvest comes here with no words at all or with a first word that starts with a dash.
    // The options of all kinds are accepted, so "harvest --max 50 --help" still gets the help.
    bool understood = !arguments.isEmpty();
    try {
        parser.parse(arguments);
    } catch (const UsageError &) {
        understood = false; // the missing kind is the error to report
    }
    if (understood && parser.helpRequested()) {
        QStringList usage;
        // The 7 is the length of "pinners", the longest kind word, so "pins" is followed by three
        // more blanks and the options line up. A longer word would not be cut, but its line would
        // stand out of the column.
        for (TableKind kind : allTableKinds)
            usage.append(harvestSynopsis(KindDescription::of(kind).cliWord, kind, 7));
        parser.setUsage(usage);
        parser.setEpilogue(categoriesEpilogue());
        parsed.command = CliArguments::Command::Help;
        parsed.text = parser.helpText();
        return;
    }
    if (arguments.isEmpty())
        throw UsageError(u"harvest takes one of "_s + quotedList(cliWords()));
    // Called for the error it throws; the result is dropped. "harvest --site URL pins" ends here
    // with "--site" named as the word that is no kind, because the kind has to come first.
    harvestKind(arguments.first());
}

void parseHarvest(const QStringList &arguments, CliArguments &parsed)
{
    if (arguments.isEmpty() || arguments.first().startsWith(u'-')) {
        parseHarvestWithoutKind(arguments, parsed);
        return;
    }
    const QString word = arguments.first();
    HarvestCommandLine line;
    // A reference into line, so what readQueryOptions writes to query is already in place when
    // line is copied into parsed at the end.
    HarvestQuery &query = line.query;
    query.kind = harvestKind(word);
    CommandParser options(u"harvest "_s + word, KindDescription::of(query.kind).cliSummary);
    addHarvestOptions(options, query.kind);
    options.parse(arguments.mid(1));
    // Help comes before the reading of values, so "harvest pins --help" works without --site and
    // -o.
    if (options.helpRequested()) {
        options.setUsage({harvestSynopsis(word, query.kind)});
        if (queryOf(query.kind).category)
            options.setEpilogue(categoriesEpilogue());
        parsed.command = CliArguments::Command::Help;
        parsed.text = options.helpText();
        return;
    }

    readQueryOptions(options, line.site, query, line.options);
    // readQueryOptions let a missing phrase pass; for a harvest it is an error, with the message
    // of a required option.
    if (queryOf(query.kind).phrase)
        query.phrase = options.required(u"phrase"_s);
    if (const auto proxy = options.value(u"proxy"_s))
        line.options.proxy = proxySetting(*proxy);
    line.outputFile = options.required(u"o"_s);
    // A name without an extension is a project file, as it always was.
    if (QFileInfo(line.outputFile).suffix().isEmpty())
        line.outputFile = ForceExtension(line.outputFile, KindDescription::of(query.kind).projectExtension);
    const QString outputProblem = ConvertCommand::outputProblem(line.outputFile, query.kind);
    if (!outputProblem.isEmpty())
        throw UsageError(outputProblem);
    // Without --history the empty text goes through historyDatabase() unchecked and means that no
    // history was asked for.
    line.history = historyDatabase(options.value(u"history"_s).value_or(QString()));
    parsed.command = CliArguments::Command::Harvest;
    parsed.harvest = line;
}

// --- demosite -------------------------------------------------------------------------------

void parseDemoSite(const QStringList &arguments, CliArguments &parsed)
{
    CommandParser options(u"demosite"_s, u"Serves the demonstration site on 127.0.0.1 until Ctrl-C; its "
                                         u"address goes to stderr."_s);
    options.addOption({u"port"_s, u"Port to listen on, 0 to 65535 (default: 0, a free port)."_s, u"N"_s});
    options.addOption(
        {u"latency-ms"_s, u"Delay before every response, 0 to 60000 milliseconds (default: 0)."_s, u"L"_s});
    options.addOption(
        {u"jitter-ms"_s, u"A random 0 to J milliseconds more before every response (default: 0)."_s, u"J"_s});
    options.addOption({u"compress"_s, u"Send pages compressed (br or gzip) to clients that ask."_s});
    options.addOption({u"day"_s,
                       u"The world N days after today's, -3650 to 3650 (default: 0); the counts and "
                       u"rankings move, the links and texts stay."_s,
                       u"N"_s});
    options.parse(arguments);
    if (options.helpRequested()) {
        options.setUsage({Program + u" demosite "_s + options.synopsis()});
        parsed.command = CliArguments::Command::Help;
        parsed.text = options.helpText();
        return;
    }

    DemoSiteCommandLine line;
    // wholeNumber() has already limited the value to 65535, so the cast to quint16 loses nothing.
    // The members of line that no option sets keep the defaults of DemoSiteCommandLine.
    if (const auto port = options.value(u"port"_s))
        line.port = quint16(wholeNumber(u"--port"_s, *port, 0, 65535, u"a port number from 0 to 65535"_s));
    if (const auto latency = options.value(u"latency-ms"_s)) {
        line.latencyMs =
            wholeNumber(u"--latency-ms"_s, *latency, 0, 60000, u"milliseconds from 0 to 60000"_s);
    }
    if (const auto jitter = options.value(u"jitter-ms"_s))
        line.jitterMs = wholeNumber(u"--jitter-ms"_s, *jitter, 0, 60000, u"milliseconds from 0 to 60000"_s);
    line.compress = options.value(u"compress"_s).has_value();
    // The value may be negative: Qt takes the word after an option that needs a value as that
    // value, even when it starts with a dash, so "--day -5" reads as minus five.
    if (const auto day = options.value(u"day"_s))
        line.day = wholeNumber(u"--day"_s, *day, -3650, 3650, u"days from -3650 to 3650"_s);
    parsed.command = CliArguments::Command::DemoSite;
    parsed.demoSite = line;
}

// --- convert --------------------------------------------------------------------------------

void addKindOption(CommandParser &options)
{
    options.addOption({u"kind"_s,
                       u"The kind of table IN holds (default: the kind IN's extension names: pppf, pbpf, "
                       u"tppf or kspf)."_s,
                       u"KIND"_s},
                      CommandParser::Presence::Optional, cliWords().join(u'|'));
}

// --kind when given, else the kind IN's extension names.
TableKind projectFileKind(const CommandParser &options, const QString &input)
{
    // A given --kind wins over the extension, which makes files with other names readable. A wrong
    // --kind is an error even when the extension would have named a kind.
    if (const auto kind = options.value(u"kind"_s)) {
        if (const std::optional<TableKind> named = kindOfCliWord(*kind))
            return *named;
        throw UsageError(u"--kind takes one of "_s + quotedList(cliWords()) + u"; \""_s + *kind +
                         u"\" is none of them"_s);
    }
    if (const auto kind = kindOfProjectFile(input))
        return *kind;
    throw UsageError(
        u"\""_s + input +
        u"\" is no project file (pppf, pbpf, tppf or kspf); --kind names the kind of table it holds"_s);
}

void parseConvert(const QStringList &arguments, CliArguments &parsed)
{
    CommandParser options(u"convert"_s,
                          u"Reads a project file and writes OUT in the format that OUT's extension "
                          u"names: "_s +
                              quotedList(ConvertCommand::outputExtensions()) + u'.');
    addKindOption(options);
    options.addOption({u"csv-raw"_s,
                       u"Writes CSV texts that start with =, +, -, @, a tab or a CR as they are; "
                       u"without it they get a leading ' so that a spreadsheet shows them as text."_s});
    options.takeArguments();
    options.parse(arguments);
    if (options.helpRequested()) {
        options.setUsage({Program + u" convert IN OUT "_s + options.synopsis()});
        parsed.command = CliArguments::Command::Help;
        parsed.text = options.helpText();
        return;
    }
    // Options and file names may be mixed, since this parser did not call takeCommand(); only the
    // order of the two names counts. The kind is settled before the check of OUT, because
    // outputProblem() needs it.
    const QStringList files = options.positionalArguments();
    if (files.size() != 2)
        throw UsageError(u"convert takes two file names, IN and OUT"_s);
    ConvertCommandLine line;
    line.input = files.at(0);
    line.output = files.at(1);
    line.kind = projectFileKind(options, line.input);
    line.csvRaw = options.value(u"csv-raw"_s).has_value();
    const QString problem = ConvertCommand::outputProblem(line.output, line.kind);
    if (!problem.isEmpty())
        throw UsageError(problem);
    parsed.command = CliArguments::Command::Convert;
    parsed.convert = line;
}

// --- preview --------------------------------------------------------------------------------

void parsePreview(const QStringList &arguments, CliArguments &parsed)
{
    CommandParser options(u"preview"_s, u"Writes the window's preview page of a project file."_s);
    options.addOption({u"o"_s, u"The page to write, replaced when it exists."_s, u"PAGE.html"_s},
                      CommandParser::Presence::Required);
    addKindOption(options);
    options.takeArguments();
    options.parse(arguments);
    if (options.helpRequested()) {
        options.setUsage({Program + u" preview IN "_s + options.synopsis()});
        parsed.command = CliArguments::Command::Help;
        parsed.text = options.helpText();
        return;
    }
    // The file names are counted before -o is asked for, so when both are missing the message is
    // about IN.
    const QStringList files = options.positionalArguments();
    if (files.size() != 1)
        throw UsageError(u"preview takes one file name, IN"_s);
    PreviewCommandLine line;
    line.input = files.at(0);
    line.page = options.required(u"o"_s);
    line.kind = projectFileKind(options, line.input);
    parsed.command = CliArguments::Command::Preview;
    parsed.preview = line;
}

// --- commands on a history database ---------------------------------------------------------

// One action of a command on a history database: "history list", "watch add".
template <typename Line> struct DatabaseAction
{
    // The word is compared exactly, letter case included. The parse function gets an empty parser:
    // it adds its options, parses, and leaves line alone where it can once help was asked for,
    // since parseDatabaseCommand looks at helpRequested() afterwards.
    QString word;
    typename Line::Action action;
    // Adds the action's options and reads them into line; returns early when help is asked for.
    void (*parse)(CommandParser &options, const QStringList &arguments, Line &line);
};

// Line stands for HistoryCommandLine or WatchCommandLine. It needs a nested Action type and the
// members action and database, which parseDatabaseCommand fills.
template <typename Line> struct DatabaseCommand
{
    QString name;
    QString summary;
    QString synopsis;
    QList<DatabaseAction<Line>> actions;
};

// The parser's help as the command's output; false, for the caller to return.
bool helpGiven(CommandParser &parser, const QString &synopsis, CliArguments &parsed)
{
    // The usage lines are those of the whole command even when the help is for one action; the
    // list of options below them is the action's own.
    parser.setUsage({synopsis});
    parsed.command = CliArguments::Command::Help;
    parsed.text = parser.helpText();
    return false;
}

// Reads "NAME [--db DB] ACTION ..." into line; false when help was asked for, its text in parsed.
template <typename Line>
bool parseDatabaseCommand(const DatabaseCommand<Line> &command, const QStringList &arguments, Line &line,
                          CliArguments &parsed)
{
    // Two parsers take turns. For "--db x.db list --json" the first reads --db and stops at
    // "list", so words is "list", "--json"; the action's parser then gets only "--json". An option
    // such as --db therefore has to stand before the action, as the action's parser does not know
    // it.
    CommandParser parser(command.name, command.summary);
    parser.addOption(
        {u"db"_s,
         u"The history database: a file, or a postgresql://user@host:port/dbname address (default: "_s +
             HistoryStore::defaultFile() + u")."_s,
         u"DB"_s});
    parser.takeCommand();
    parser.parse(arguments);
    line.database = historyDatabase(parser.value(u"db"_s).value_or(HistoryStore::defaultFile()));
    const QStringList words = parser.positionalArguments();
    // value(0) gives an empty text when there are no words, which matches no action, so a bare
    // "history" ends in the error that lists the actions, while "history --help" gets the help.
    const auto action =
        std::find_if(command.actions.begin(), command.actions.end(),
                     [&words](const DatabaseAction<Line> &entry) { return entry.word == words.value(0); });
    if (parser.helpRequested() || action == command.actions.end()) {
        if (!parser.helpRequested()) {
            QStringList names;
            for (const DatabaseAction<Line> &entry : command.actions)
                names.append(entry.word);
            throw UsageError(command.name + u" takes one of "_s + alternatives(names));
        }
        return helpGiven(parser, command.synopsis, parsed);
    }
    line.action = action->action;
    CommandParser options(command.name + u' ' + action->word, {});
    action->parse(options, words.mid(1), line);
    // True only when no help was asked for. Otherwise helpGiven() stores the text and returns
    // false, and the caller leaves with its line unused.
    return !options.helpRequested() || helpGiven(options, command.synopsis, parsed);
}

// --- history --------------------------------------------------------------------------------

qint64 runId(const QString &text)
{
    bool ok = false;
    // Ids are 64 bits wide. Zero, negative numbers, letters and numbers too large for qint64 all
    // get the same message.
    const qint64 id = text.toLongLong(&ok);
    if (!ok || id < 1)
        throw UsageError(u"a run is named by its id, a whole number from 1 up; \""_s + text +
                         u"\" is not one"_s);
    return id;
}

QList<qint64> runIds(const QStringList &words)
{
    // The order and any repeats are kept as typed, and the first word that is no id ends the
    // command with its error.
    QList<qint64> ids;
    for (const QString &word : words)
        ids.append(runId(word));
    return ids;
}

void parseHistoryList(CommandParser &options, const QStringList &arguments, HistoryCommandLine &line)
{
    options.addOption({u"kind"_s, u"Only the runs of this kind."_s, u"KIND"_s},
                      CommandParser::Presence::Optional, cliWords().join(u'|'));
    options.addOption({u"json"_s, u"Prints a JSON array of the runs."_s});
    options.parse(arguments);
    // Without --kind, line.kind stays empty and the list is not narrowed. Nothing is required
    // here, so there is no early return for help; the line is dropped by parseHistory in that
    // case.
    if (const auto kind = options.value(u"kind"_s)) {
        line.kind = kindOfCliWord(*kind);
        if (!line.kind)
            throw UsageError(u"--kind takes one of "_s + quotedList(cliWords()) + u"; \""_s + *kind +
                             u"\" is none of them"_s);
    }
    line.json = options.value(u"json"_s).has_value();
}

void parseHistoryShow(CommandParser &options, const QStringList &arguments, HistoryCommandLine &line)
{
    options.addOption(
        {u"o"_s, u"The file to write, in a format convert writes, by its extension."_s, u"OUT"_s},
        CommandParser::Presence::Required);
    options.takeArguments();
    options.parse(arguments);
    if (options.helpRequested())
        return;
    if (options.positionalArguments().size() != 1)
        throw UsageError(u"show takes one run"_s);
    line.runs = runIds(options.positionalArguments());
    line.output = options.required(u"o"_s);
}

void parseHistoryDelete(CommandParser &options, const QStringList &arguments, HistoryCommandLine &line)
{
    options.takeArguments();
    options.parse(arguments);
    if (options.helpRequested())
        return;
    if (options.positionalArguments().isEmpty())
        throw UsageError(u"delete takes one run or more"_s);
    line.runs = runIds(options.positionalArguments());
}

void parseHistoryCompare(CommandParser &options, const QStringList &arguments, HistoryCommandLine &line)
{
    options.addOption({u"o"_s, u"The file to write, in an export format, by its extension."_s, u"OUT"_s},
                      CommandParser::Presence::Required);
    options.takeArguments();
    options.parse(arguments);
    if (options.helpRequested())
        return;
    const QStringList runs = options.positionalArguments();
    if (runs.size() != 2)
        throw UsageError(u"compare takes two runs, or a run and \"previous\""_s);
    // For "12 previous" previous is true and runs holds 12 alone; for "12 9" it is false and runs
    // holds both in that order. Whoever reads runs has to look at previous first. The word must be
    // typed in lower case.
    line.previous = runs.at(1) == u"previous"_s;
    line.runs = runIds(line.previous ? runs.mid(0, 1) : runs);
    line.output = options.required(u"o"_s);
    const QString problem = ConvertCommand::exportProblem(line.output);
    if (!problem.isEmpty())
        throw UsageError(problem);
}

// "chart top RUN --by C", "chart movers A B --by C", "chart categories RUN", "chart over-time RUN ITEM...
// --by C".
void parseHistoryChart(CommandParser &options, const QStringList &arguments, HistoryCommandLine &line)
{
    // One row for each chart: runs is how many ids come first, takesItems says whether names of
    // items must follow them, and needsCount whether --by is required. The checks below read only
    // this table, but their messages are worded for the combinations it holds now.
    struct ChartShape
    {
        QString word;
        HistoryCommandLine::Chart chart;
        int runs;
        bool takesItems;
        bool needsCount;
    };
    using Chart = HistoryCommandLine::Chart;
    const QList<ChartShape> shapes = {{u"top"_s, Chart::Top, 1, false, true},
                                      {u"movers"_s, Chart::Movers, 2, false, true},
                                      {u"categories"_s, Chart::Categories, 1, false, false},
                                      {u"over-time"_s, Chart::OverTime, 1, true, true}};
    options.addOption(
        {u"by"_s, u"The count to chart: a count column's caption, letter case ignored."_s, u"COLUMN"_s});
    options.addOption({u"o"_s, u"The chart to write: .svg or .png."_s, u"OUT"_s},
                      CommandParser::Presence::Required);
    options.takeArguments();
    options.parse(arguments);
    if (options.helpRequested())
        return;
    const QStringList words = options.positionalArguments();
    QStringList names;
    for (const ChartShape &shape : shapes)
        names.append(shape.word);
    const auto shape = std::find_if(shapes.begin(), shapes.end(), [&words](const ChartShape &entry) {
        return entry.word == words.value(0);
    });
    if (shape == shapes.end())
        throw UsageError(u"chart takes one of "_s + alternatives(names));
    const QStringList rest = words.mid(1);
    // The three tests are too few words, extra words for a chart without items, and no item for
    // one that needs them. "movers 1 2 3" has 3 words for 2 runs and fails the second; "over-time
    // 7" has 1 word for 1 run and fails the third.
    if (rest.size() < shape->runs || (!shape->takesItems && rest.size() != shape->runs) ||
        (shape->takesItems && rest.size() == shape->runs))
        throw UsageError(u"chart "_s + shape->word +
                         (shape->runs == 2    ? u" takes two runs"_s
                          : shape->takesItems ? u" takes a run and one item or more"_s
                                              : u" takes one run"_s));
    line.chart = shape->chart;
    line.runs = runIds(rest.mid(0, shape->runs));
    // What follows the ids are the items; for the other charts the check above has made sure that
    // this is empty.
    line.items = rest.mid(shape->runs);
    // The caption is taken as text. Whether the run has such a column depends on the kind of the
    // run, so that is left to the command, which has an exit code for it.
    if (shape->needsCount)
        line.by = options.required(u"by"_s);
    line.output = options.required(u"o"_s);
    // Lower case first, so that OUT.PNG is accepted as well.
    const QString suffix = QFileInfo(line.output).suffix().toLower();
    if (suffix != u"png"_s && suffix != u"svg"_s)
        throw UsageError(u"\""_s + line.output + u"\" is no chart file: name it .svg or .png"_s);
}

QString historySynopsis()
{
    // Written by hand, not built from the options, so a new action or option has to be added here
    // too. Lines after the first start with seven blanks because helpText() puts "Usage: " before
    // the first.
    return Program + u" history [--db DB] list [--kind pins|boards|pinners|search] [--json]\n       "_s +
           Program + u" history [--db DB] show RUN -o OUT\n       "_s + Program +
           u" history [--db DB] delete RUN...\n       "_s + Program +
           u" history [--db DB] compare RUN_A RUN_B|previous -o OUT\n       "_s + Program +
           u" history [--db DB] chart top RUN|movers RUN_A RUN_B|over-time RUN ITEM... --by COLUMN -o OUT\n       "_s +
           Program + u" history [--db DB] chart categories RUN -o OUT"_s;
}

const QString HistorySummary =
    u"Lists, shows, deletes, compares and charts the runs kept in a history database."_s;

void parseHistory(const QStringList &arguments, CliArguments &parsed)
{
    const DatabaseCommand<HistoryCommandLine> command{
        u"history"_s,
        HistorySummary,
        historySynopsis(),
        {{u"list"_s, HistoryCommandLine::Action::List, parseHistoryList},
         {u"show"_s, HistoryCommandLine::Action::Show, parseHistoryShow},
         {u"delete"_s, HistoryCommandLine::Action::Delete, parseHistoryDelete},
         {u"compare"_s, HistoryCommandLine::Action::Compare, parseHistoryCompare},
         {u"chart"_s, HistoryCommandLine::Action::Chart, parseHistoryChart}}};
    HistoryCommandLine line;
    if (!parseDatabaseCommand(command, arguments, line, parsed))
        return;
    parsed.command = CliArguments::Command::History;
    parsed.history = line;
}

// --- watch ----------------------------------------------------------------------------------

QString watchSynopsis()
{
    return Program + u" watch [--db DB] add NAME --kind KIND --site URL [options]\n       "_s + Program +
           u" watch [--db DB] list [--json]\n       "_s + Program +
           u" watch [--db DB] remove NAME\n       "_s + Program + u" watch [--db DB] run [NAME...] [--due]"_s;
}

// The value of --kind among a watch's arguments: it decides which query options there are.
std::optional<TableKind> watchKind(const QStringList &arguments)
{
    // Runs before any parser exists, so it looks for both spellings itself: "--kind pins" and
    // "--kind=pins", whose first 7 characters are skipped. When --kind is the last word, value(i +
    // 1) gives an empty text. The first --kind decides; a second one is refused later by
    // CommandParser::parse.
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        QString word;
        if (argument == u"--kind"_s)
            word = arguments.value(i + 1);
        else if (argument.startsWith(u"--kind="_s))
            word = argument.mid(7);
        else
            continue;
        if (const std::optional<TableKind> kind = kindOfCliWord(word))
            return kind;
        throw UsageError(u"--kind takes one of "_s + quotedList(cliWords()) + u"; \""_s + word +
                         u"\" is none of them"_s);
    }
    return std::nullopt;
}

void parseWatchAdd(CommandParser &options, const QStringList &arguments, WatchCommandLine &line)
{
    // Without a kind the options of all kinds are added, which lets "watch add --help" show
    // everything. A line that lacks --kind is then refused by required() further down.
    const std::optional<TableKind> kind = watchKind(arguments);
    options.addOption({u"kind"_s, u"It harvests "_s + alternatives(cliWords()) + u"."_s, u"KIND"_s},
                      CommandParser::Presence::Required, cliWords().join(u'|'));
    addQueryOptions(options, kind, QueryUse::Watch);
    if (!kind || queryOf(*kind).phrase)
        options.addOption(
            {u"phrases"_s, u"A search for each line of this file, instead of --phrase."_s, u"FILE"_s});
    options.addOption({u"every"_s,
                       u"Days between runs; 0 runs it only when named (default: "_s +
                           QString::number(Watch::DefaultEveryDays) + u")."_s,
                       u"DAYS"_s});
    options.takeArguments();
    options.parse(arguments);
    if (options.helpRequested()) {
        options.setEpilogue(categoriesEpilogue());
        return;
    }
    if (options.positionalArguments().size() != 1)
        throw UsageError(u"add takes the watch's name"_s);
    // This has to stand before *kind is read. When it passes, the parser saw a --kind, so
    // watchKind() found one too and kind is not empty.
    options.required(u"kind"_s);
    HarvestQuery query;
    query.kind = *kind;
    QString site;
    RunOptions fetching;
    readQueryOptions(options, site, query, fetching);
    line.watch = Watch::of(options.positionalArguments().constFirst(), query, site, fetching);
    if (queryOf(query.kind).phrase) {
        line.phrasesFile = options.value(u"phrases"_s).value_or(QString());
        // Equal means both empty or both given, and either is wrong: exactly one source of phrases
        // is needed. An empty --phrase counts as not given.
        if (line.phrasesFile.isEmpty() == query.phrase.isEmpty())
            throw UsageError(u"a search watch takes --phrase or --phrases, one of them"_s);
    }
    if (const auto every = options.value(u"every"_s))
        line.watch.everyDays = wholeNumber(u"--every"_s, *every, 0, 3650, u"days from 0 to 3650"_s);
}

void parseWatchList(CommandParser &options, const QStringList &arguments, WatchCommandLine &line)
{
    options.addOption({u"json"_s, u"Prints a JSON array of the watches."_s});
    options.parse(arguments);
    line.json = options.value(u"json"_s).has_value();
}

void parseWatchRemove(CommandParser &options, const QStringList &arguments, WatchCommandLine &line)
{
    options.takeArguments();
    options.parse(arguments);
    if (options.helpRequested())
        return;
    if (options.positionalArguments().size() != 1)
        throw UsageError(u"remove takes one watch's name"_s);
    line.names = options.positionalArguments();
}

void parseWatchRun(CommandParser &options, const QStringList &arguments, WatchCommandLine &line)
{
    options.addOption({u"due"_s, u"Runs the watches whose time has come (of those named, when named)."_s});
    options.takeArguments();
    options.parse(arguments);
    if (options.helpRequested())
        return;
    // Names alone, --due alone or both are accepted and passed on as they are. A bare "run" is
    // refused, so it cannot be taken for running every watch.
    line.names = options.positionalArguments();
    line.due = options.value(u"due"_s).has_value();
    if (line.names.isEmpty() && !line.due)
        throw UsageError(u"run takes the watches' names, --due, or both"_s);
}

const QString WatchSummary = u"Keeps saved queries in a history database and runs them when due."_s;

void parseWatch(const QStringList &arguments, CliArguments &parsed)
{
    const DatabaseCommand<WatchCommandLine> command{
        u"watch"_s,
        WatchSummary,
        watchSynopsis(),
        {{u"add"_s, WatchCommandLine::Action::Add, parseWatchAdd},
         {u"list"_s, WatchCommandLine::Action::List, parseWatchList},
         {u"remove"_s, WatchCommandLine::Action::Remove, parseWatchRemove},
         {u"run"_s, WatchCommandLine::Action::Run, parseWatchRun}}};
    WatchCommandLine line;
    if (!parseDatabaseCommand(command, arguments, line, parsed))
        return;
    parsed.command = CliArguments::Command::Watch;
    parsed.watch = line;
}

// --- the commands ---------------------------------------------------------------------------

struct CommandEntry
{
    QString name;
    QString summary;
    // Reads the arguments after the command's name; throws UsageError.
    void (*parse)(const QStringList &arguments, CliArguments &parsed);
};

// A new command is one parse function and one entry here.
const QList<CommandEntry> &commands()
{
    // Built on the first call and kept, so the reference stays valid for the whole run. The order
    // here is the order in the overview help and in the message about an unknown command.
    static const QList<CommandEntry> entries = {
        {u"harvest"_s, u"Harvests one list of the statistics site into a project file."_s, parseHarvest},
        {u"convert"_s, u"Converts a project file into another file."_s, parseConvert},
        {u"preview"_s, u"Writes the preview page of a project file."_s, parsePreview},
        {u"history"_s, HistorySummary, parseHistory},
        {u"watch"_s, WatchSummary, parseWatch},
        {u"demosite"_s, u"Serves the demonstration site on 127.0.0.1 until Ctrl-C."_s, parseDemoSite},
    };
    return entries;
}

QString overviewEpilogue()
{
    qsizetype width = 0;
    // The summaries start in one column, two blanks after the longest name: with "demosite" the
    // names are padded to 10 characters.
    for (const CommandEntry &entry : commands())
        width = std::max(width, entry.name.size());
    QString text = u"\nCommands:\n"_s;
    for (const CommandEntry &entry : commands())
        text += u"  "_s + entry.name.leftJustified(width + 2) + entry.summary + u'\n';
    return text + u"\n'"_s + Program + u" <command> --help' shows the command's options.\n"_s;
}

} // namespace

// The functions in this file throw without a command; CliArguments::parse adds it on the way out.
// The base class gets the message too, so what() works for a handler that knows only
// std::exception.
UsageError::UsageError(const QString &message, const QString &command)
    : std::runtime_error(message.toStdString()), m_message(message), m_command(command)
{
}

QString UsageError::report() const
{
    // With a command the hint points to that command's help, "vantorel-cli harvest --help";
    // without one it points to the overview.
    const QString command = m_command.isEmpty() ? Program : Program + u' ' + m_command;
    return Program + u": "_s + m_message + u"\nTry '"_s + command + u" --help'\n"_s;
}

CliArguments CliArguments::parse(const QStringList &arguments)
{
    CommandParser parser(Program, u"Harvests Pinterest statistics into project files, without a display."_s);
    const QCommandLineOption version({u"v"_s, u"version"_s}, u"Shows the program's name and version."_s);
    parser.addOption(version);
    // Everything after the command word is left unread, so the only options understood here are
    // --help and --version, and they have to stand before the command.
    parser.takeCommand();
    parser.parse(arguments);

    CliArguments parsed;
    // Help is looked at first, so it wins when --version is given as well. Neither needs a command
    // word.
    if (parser.helpRequested()) {
        parser.setUsage({Program + u" <command> [options]"_s});
        parser.setEpilogue(overviewEpilogue());
        parsed.command = Command::Help;
        parsed.text = parser.helpText();
        return parsed;
    }
    if (parser.value(u"version"_s)) {
        parsed.command = Command::Version;
        parsed.text = Program + u' ' + QStringLiteral(VANTOREL_VERSION) + u'\n';
        return parsed;
    }

    const QStringList words = parser.positionalArguments();
    const QString command = words.value(0);
    QStringList names;
    for (const CommandEntry &entry : commands()) {
        // Names are collected while searching. They are complete only when no command matched,
        // which is the one case where the error below uses them.
        names.append(entry.name);
        if (entry.name != command)
            continue;
        // Thrown again with the command's name, so that report() points to the help of the command
        // that failed. Errors from the parser above and the one below carry no name. Other
        // exceptions pass through unchanged.
        try {
            entry.parse(words.mid(1), parsed);
        } catch (const UsageError &error) {
            throw UsageError(error.message(), entry.name);
        }
        return parsed;
    }
    // An empty command means no word was given, so there is nothing to quote and the message ends
    // after the list of names.
    throw UsageError(
        u"the command is "_s + alternatives(names) +
        (command.isEmpty()
             ? QString()
             : u"; \""_s + command + (names.size() == 2 ? u"\" is neither"_s : u"\" is none of them"_s)));
}
