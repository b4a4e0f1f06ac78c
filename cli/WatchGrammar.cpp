// The grammar of "vantorel-cli watch [--db DB] ACTION ...".
#include "CliArguments.h"

#include "AlertRules.h"
#include "KindDescription.h"
#include "ProblemText.h"
#include "QueryOptions.h"

using namespace Qt::StringLiterals;

namespace {

// The forms stand in the order of the action table in parse; an action added there needs its line
// here as well.
QString watchSynopsis()
{
    return CliProgram +
           u" watch [--db DB] add NAME --kind KIND --site URL [options] [--alert RULE]...\n       "_s +
           CliProgram + u" watch [--db DB] list [--json]\n       "_s + CliProgram +
           u" watch [--db DB] remove NAME\n       "_s + CliProgram +
           u" watch [--db DB] rules NAME [RULE...|--clear]\n       "_s + CliProgram +
           u" watch [--db DB] alerts [NAME] [--json]\n       "_s + CliProgram +
           u" watch [--db DB] run [NAME...] [--due] [--settings FILE] [--report-dir DIR]"_s;
}

// The rule grammar, for the help of add and rules.
QString rulesEpilogue(std::optional<TableKind> kind)
{
    // Rule types come from AlertRuleType::all and count words from AlertRules, so the help follows
    // the rules the program knows. Without a kind, the counts of every kind are listed, one line
    // each.
    QStringList lines = {u"An alert rule is one of:"_s};
    for (const AlertRuleType &type : AlertRuleType::all())
        lines.append(u"  %1 (e.g. %2): %3"_s.arg(type.grammar, type.example, type.firesWhen));
    lines.append(u"COUNT is a count of the watch's kind in lower case:"_s);
    for (const TableKind each : kind ? QList<TableKind>{*kind}
                                     : QList<TableKind>(std::begin(allTableKinds), std::end(allTableKinds)))
        lines.append(
            u"  %1: %2"_s.arg(KindDescription::of(each).cliWord, AlertRules::countWords(each).join(u", "_s)));
    return lines.join(u'\n');
}

// The rules as given, each read for the kind; the first that does not read is a usage error.
QStringList readRules(const QStringList &rules, TableKind kind)
{
    const Result<QList<AlertRule>> read = AlertRules::readAll(rules, kind);
    if (!read)
        throw UsageError(problemText(read.error()));
    // Keeps the text of the rule that was read, not the argument as typed; WatchCommand::rules
    // stores the same field, so both ways of setting rules leave the same form.
    QStringList texts;
    for (const AlertRule &rule : *read)
        texts.append(rule.text);
    return texts;
}

// The value of --kind among a watch's arguments: it decides which query options there are.
std::optional<TableKind> watchKind(const QStringList &arguments)
{
    // Looks through the raw arguments, because the parser cannot run before its options are known.
    // Both spellings count: "--kind X" takes the next argument, and "--kind=X" drops the first 7
    // characters, the length of "--kind=". The first one found decides. A --kind at the very end
    // yields an empty word, as value() does not fail past the end of the list.
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        QString word;
        if (argument == u"--kind"_s)
            word = arguments.value(i + 1);
        else if (argument.startsWith(u"--kind="_s))
            word = argument.mid(7);
        else
            continue;
        return kindOfWord(u"--kind"_s, word);
    }
    return std::nullopt;
}

void parseWatchAdd(CommandParser &options, const QStringList &arguments, WatchCommandLine &line)
{
    // Must come before the options are added: which query options exist, and whether --phrases is
    // among them, depends on the kind.
    const std::optional<TableKind> kind = watchKind(arguments);
    options.addOption({u"kind"_s, u"It harvests "_s + alternatives(cliWords()) + u"."_s, u"KIND"_s},
                      CommandParser::Presence::Required, cliWords().join(u'|'));
    addQueryOptions(options, kind, QueryUse::Watch);
    // Also offered while no kind is given, so that the general help shows it.
    if (!kind || KindDescription::of(*kind).query.phrase)
        options.addOption(
            {u"phrases"_s, u"A search for each line of this file, instead of --phrase."_s, u"FILE"_s});
    options.addOption({u"every"_s,
                       u"Days between runs; 0 runs it only when named (default: "_s +
                           QString::number(Watch::DefaultEveryDays) + u")."_s,
                       u"DAYS"_s});
    options.addOption(
        {u"alert"_s, u"An alert rule its runs are checked against; give it once for each rule."_s, u"RULE"_s},
        CommandParser::Presence::Repeatable);
    options.takeArguments();
    options.parse(arguments);
    // Help leaves before the checks below, so it can be asked for without a name or a kind. The
    // epilogue narrows to the given kind if there is one.
    if (options.helpRequested()) {
        options.setEpilogue(categoriesEpilogue() + u"\n\n"_s + rulesEpilogue(kind));
        return;
    }
    if (options.positionalArguments().size() != 1)
        throw UsageError(u"add takes the watch's name"_s);
    // The kind may still be empty up to here; this check has to stay ahead of the line that
    // dereferences it.
    options.required(u"kind"_s);
    HarvestQuery query;
    query.kind = *kind;
    QString site;
    RunOptions fetching;
    readQueryOptions(options, site, query, fetching);
    line.watch = Watch::of(options.positionalArguments().constFirst(), query, site, fetching);
    // Tests the name that the finished watch holds, so whatever Watch::of makes of the argument is
    // what gets judged.
    if (const std::optional<Problem> problem = Watch::nameProblem(line.watch.name))
        throw UsageError(problemText(*problem));
    if (KindDescription::of(query.kind).query.phrase) {
        line.phrasesFile = options.value(u"phrases"_s).value_or(QString());
        // Equal emptiness means both or neither: with neither option both sides are true, with
        // both options both are false, and each case is refused. Exactly one given makes the sides
        // differ and passes. The file itself is not opened until WatchCommand::add.
        if (line.phrasesFile.isEmpty() == query.phrase.isEmpty())
            throw UsageError(u"a search watch takes --phrase or --phrases, one of them"_s);
    }
    // Without --every the watch keeps the interval it was made with. 0 is allowed and means that
    // the watch runs only when named; 3650 is the largest number taken.
    if (const auto every = options.value(u"every"_s))
        line.watch.everyDays = wholeNumber(u"--every"_s, *every, 0, 3650, u"days from 0 to 3650"_s);
    // The kind is known here, so a wrong rule is a usage error before any database is opened,
    // unlike in the rules action.
    line.watch.alertRules = readRules(options.values(u"alert"_s), query.kind);
}

void parseWatchList(CommandParser &options, const QStringList &arguments, WatchCommandLine &line)
{
    options.addOption({u"json"_s, u"Prints a JSON array of the watches."_s});
    options.parse(arguments);
    // A flag has no value worth reading; that it is present at all is what counts. Nothing is
    // checked after parsing, so help needs no early return here.
    line.json = options.value(u"json"_s).has_value();
}

void parseWatchRemove(CommandParser &options, const QStringList &arguments, WatchCommandLine &line)
{
    options.takeArguments();
    options.parse(arguments);
    if (options.helpRequested())
        return;
    // WatchCommand::remove takes the first name without looking whether there is one, and relies
    // on this check.
    if (options.positionalArguments().size() != 1)
        throw UsageError(u"remove takes one watch's name"_s);
    line.names = options.positionalArguments();
}

// "rules NAME [RULE...|--clear]": the rules are read once the watch's kind is known.
void parseWatchRules(CommandParser &options, const QStringList &arguments, WatchCommandLine &line)
{
    options.addOption({u"clear"_s, u"Removes every rule of the watch."_s});
    options.takeArguments();
    options.parse(arguments);
    if (options.helpRequested()) {
        // The watch's kind stands in the database, not among the arguments, so the help lists the
        // counts of all kinds.
        options.setEpilogue(rulesEpilogue(std::nullopt));
        return;
    }
    const QStringList words = options.positionalArguments();
    line.clearRules = options.value(u"clear"_s).has_value();
    // "rules NAME" shows the rules, "rules NAME --clear" has one word and passes, and "rules NAME
    // RULE --clear" has two and is refused, since it asks both to set and to remove. At least one
    // word is needed because the name is later read with constFirst.
    if (words.isEmpty() || (line.clearRules && words.size() > 1))
        throw UsageError(u"rules takes a watch's name, then its rules or --clear"_s);
    // mid(1) of a single word is an empty list, which together with no --clear is how
    // WatchCommand::rules recognises a request to print.
    line.names = words.mid(0, 1);
    line.rules = words.mid(1);
}

void parseWatchAlerts(CommandParser &options, const QStringList &arguments, WatchCommandLine &line)
{
    options.addOption({u"json"_s, u"Prints a JSON array of the alerts."_s});
    options.takeArguments();
    options.parse(arguments);
    if (options.helpRequested())
        return;
    // No name is fine here: the list stays empty and the command then covers every watch.
    if (options.positionalArguments().size() > 1)
        throw UsageError(u"alerts takes one watch's name, or none for every watch's"_s);
    line.names = options.positionalArguments();
    line.json = options.value(u"json"_s).has_value();
}

void parseWatchRun(CommandParser &options, const QStringList &arguments, WatchCommandLine &line)
{
    options.addOption({u"due"_s, u"Runs the watches whose time has come (of those named, when named)."_s});
    options.addOption({u"settings"_s,
                       u"The settings file whose [ALERTS] section says where alert messages go (default: "_s +
                           WatchCommand::defaultSettingsFile() + u")."_s,
                       u"FILE"_s});
    options.addOption({u"report-dir"_s,
                       u"Writes each run's report into DIR, as WATCH-YYYY-MM-DD.html (a phrase's run as "
                       "WATCH-PHRASE-YYYY-MM-DD.html)."_s,
                       u"DIR"_s});
    options.takeArguments();
    options.parse(arguments);
    if (options.helpRequested())
        return;
    line.names = options.positionalArguments();
    line.due = options.value(u"due"_s).has_value();
    // Empty stands for not given: runWatches then reads the default settings file, and an empty
    // reportDir below means that no reports are written.
    line.settingsFile = options.value(u"settings"_s).value_or(QString());
    line.reportDir = options.value(u"report-dir"_s).value_or(QString());
    // A bare "run" is refused rather than taken as all watches. Names alone run those watches,
    // --due alone looks at all of them, and both together run the named ones that are due.
    if (line.names.isEmpty() && !line.due)
        throw UsageError(u"run takes the watches' names, --due, or both"_s);
}

} // namespace

QString WatchCommand::summary()
{
    return u"Keeps saved queries and their alert rules in a history database and runs them when due."_s;
}

void WatchCommand::parse(const QStringList &arguments, CliArguments &parsed)
{
    // Ties each action word to its enum value and its parser; WatchCommand::run needs a handler
    // for the same enum value.
    const DatabaseGrammar<WatchCommandLine> command{
        u"watch"_s,
        summary(),
        watchSynopsis(),
        {{u"add"_s, WatchCommandLine::Action::Add, parseWatchAdd},
         {u"list"_s, WatchCommandLine::Action::List, parseWatchList},
         {u"remove"_s, WatchCommandLine::Action::Remove, parseWatchRemove},
         {u"rules"_s, WatchCommandLine::Action::Rules, parseWatchRules},
         {u"alerts"_s, WatchCommandLine::Action::Alerts, parseWatchAlerts},
         {u"run"_s, WatchCommandLine::Action::Run, parseWatchRun}}};
    WatchCommandLine line;
    // The command and its line are handed over only after a true result, so parsed never gets a
    // half-read watch line.
    if (!parseDatabaseCommand(command, arguments, line, parsed))
        return;
    parsed.command = CliArguments::Command::Watch;
    parsed.watch = line;
}
