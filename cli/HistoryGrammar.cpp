// The grammar of "vantorel-cli history [--db DB] ACTION ...", its chart action's too.
#include "CliArguments.h"

#include "HistoryTasks.h"
#include "KindDescription.h"
#include "ReportForm.h"

#include <QFileInfo>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

// A year of weekly runs, and more: a trend reads every run it takes.
constexpr int MostEarlierRuns = 1000;

// A word that is not entirely a decimal number fails the conversion, and 0 or a negative number
// fails the range check. So "12" gives 12, while "12x", "0", "-3" and a number beyond 64 bits end
// in the same UsageError.
qint64 runId(const QString &text)
{
    bool ok = false;
    const qint64 id = text.toLongLong(&ok);
    if (!ok || id < 1)
        throw UsageError(u"a run is named by its id, a whole number from 1 up; \""_s + text +
                         u"\" is not one"_s);
    return id;
}

// Keeps the order of the words and any id named twice. The first word that is no id throws, so a
// caller gets a full list or none.
QList<qint64> runIds(const QStringList &words)
{
    QList<qint64> ids;
    for (const QString &word : words)
        ids.append(runId(word));
    return ids;
}

// Needs no early return for help, unlike the other actions: no option is required here and no
// positional argument is counted. Without --kind the line's kind stays empty, which means runs of
// every kind.
void parseHistoryList(CommandParser &options, const QStringList &arguments, HistoryCommandLine &line)
{
    options.addOption({u"kind"_s, u"Only the runs of this kind."_s, u"KIND"_s},
                      CommandParser::Presence::Optional, cliWords().join(u'|'));
    options.addOption({u"json"_s, u"Prints a JSON array of the runs."_s});
    options.parse(arguments);
    if (const auto kind = options.value(u"kind"_s))
        line.kind = kindOfWord(u"--kind"_s, *kind);
    line.json = options.value(u"json"_s).has_value();
}

void parseHistoryShow(CommandParser &options, const QStringList &arguments, HistoryCommandLine &line)
{
    options.addOption(
        {u"o"_s, u"The file to write, in a format convert writes, by its extension."_s, u"OUT"_s},
        CommandParser::Presence::Required);
    options.takeArguments();
    options.parse(arguments);
    // A request for help comes without a run, so it has to leave before the count below turns it
    // into a usage error. The line is left unfilled then.
    if (options.helpRequested())
        return;
    if (options.positionalArguments().size() != 1)
        throw UsageError(u"show takes one run"_s);
    line.runs = runIds(options.positionalArguments());
    line.output = outputFile(u"-o"_s, options.required(u"o"_s));
}

void parseHistoryDelete(CommandParser &options, const QStringList &arguments, HistoryCommandLine &line)
{
    options.takeArguments();
    options.parse(arguments);
    if (options.helpRequested())
        return;
    // One id is the least; there is no upper limit, and the ids go into the line in the order
    // given.
    if (options.positionalArguments().isEmpty())
        throw UsageError(u"delete takes one run or more"_s);
    line.runs = runIds(options.positionalArguments());
}

// "prune --older-than DAYS | --keep-runs N [--dry-run]".
void parseHistoryPrune(CommandParser &options, const QStringList &arguments, HistoryCommandLine &line)
{
    options.addOption(
        {u"older-than"_s, u"Deletes the runs that started more than DAYS days ago."_s, u"DAYS"_s});
    options.addOption({u"keep-runs"_s,
                       u"Keeps the N newest runs of each series: the runs of one watch and phrase, or else "
                       "of one kind, query and Max Results, that ended done, and any run newer than those; "
                       "deletes the others."_s,
                       u"N"_s});
    options.addOption({u"dry-run"_s, u"Prints what it would delete, and deletes nothing."_s});
    options.parse(arguments);
    if (options.helpRequested())
        return;
    const std::optional<QString> days = options.value(u"older-than"_s);
    const std::optional<QString> keep = options.value(u"keep-runs"_s);
    // Exactly one of the two rules must be given. With neither, both sides are false, with both,
    // both are true, and either way they are equal and the command is refused.
    if (days.has_value() == keep.has_value())
        throw UsageError(u"prune takes --older-than DAYS or --keep-runs N"_s);
    // The count of runs to keep has no limit of its own but that of the int it is stored in; the
    // days below have a narrower one.
    const int most = std::numeric_limits<int>::max();
    // Just one of the two fields is filled, and the other keeps its default, so the choice itself
    // tells which rule was asked for.
    if (days)
        line.prune.olderThanDays =
            wholeNumber(u"--older-than"_s, *days, 1, 365000, u"days from 1 to 365000"_s);
    else
        line.prune.keepRuns = wholeNumber(u"--keep-runs"_s, *keep, 1, most, u"a whole number from 1 up"_s);
    line.prune.dryRun = options.value(u"dry-run"_s).has_value();
}

// "compare RUN_A RUN_B|previous -o OUT" and "report" alike: two runs, or a run and "previous".
void parseTwoRuns(CommandParser &options, const QStringList &arguments, const QString &action,
                  const QString &output, HistoryCommandLine &line)
{
    // The options are parsed in this function, so a caller with options of its own has to add them
    // before the call, as report does with --trend.
    options.addOption({u"o"_s, output, u"OUT"_s}, CommandParser::Presence::Required);
    options.takeArguments();
    options.parse(arguments);
    // This return looks like success to the caller, with runs and output still unfilled. Callers
    // therefore ask for helpRequested() again before they check the output.
    if (options.helpRequested())
        return;
    const QStringList runs = options.positionalArguments();
    if (runs.size() != 2)
        throw UsageError(action + u" takes two runs, or a run and \"previous\""_s);
    // Only the second word may be "previous", spelt exactly so. "12 previous" sets the flag and
    // leaves the one run 12; "12 15" gives both runs with the flag off; "previous 12" fails in
    // runId, because its first word is read as an id.
    line.previous = runs.at(1) == u"previous"_s;
    line.runs = runIds(line.previous ? runs.mid(0, 1) : runs);
    line.output = outputFile(u"-o"_s, options.required(u"o"_s));
}

// "trend RUN [--runs N] -o OUT"
void parseHistoryTrend(CommandParser &options, const QStringList &arguments, HistoryCommandLine &line)
{
    options.addOption(
        {u"runs"_s,
         u"How many runs before RUN the trend takes, each the previous run of the next (default: "_s +
             QString::number(HistoryTasks::DefaultEarlierRuns) + u")."_s,
         u"N"_s});
    options.addOption({u"o"_s, u"The file to write, in an export format, by its extension."_s, u"OUT"_s},
                      CommandParser::Presence::Required);
    options.takeArguments();
    options.parse(arguments);
    if (options.helpRequested())
        return;
    if (options.positionalArguments().size() != 1)
        throw UsageError(u"trend takes one run"_s);
    line.runs = runIds(options.positionalArguments());
    // The default is set here and not in HistoryCommandLine, where 0 stands for an option that was
    // not given, as a report without --trend has it.
    line.earlierRuns = HistoryTasks::DefaultEarlierRuns;
    if (const auto runs = options.value(u"runs"_s))
        line.earlierRuns =
            wholeNumber(u"--runs"_s, *runs, 1, MostEarlierRuns, u"runs from 1 to %1"_s.arg(MostEarlierRuns));
    line.output = outputFile(u"-o"_s, options.required(u"o"_s));
    // Checked while parsing, so an output name that cannot be exported to is refused before any
    // run is read. An empty text means that there is no problem.
    const QString problem = ConvertCommand::exportProblem(line.output);
    if (!problem.isEmpty())
        throw UsageError(problem);
}

void parseHistoryCompare(CommandParser &options, const QStringList &arguments, HistoryCommandLine &line)
{
    parseTwoRuns(options, arguments, u"compare"_s,
                 u"The file to write, in an export format, by its extension."_s, line);
    // parseTwoRuns also returns after a help request, with no output set, and the check below
    // would then refuse an empty file name instead of letting the help be shown.
    if (options.helpRequested())
        return;
    const QString problem = ConvertCommand::exportProblem(line.output);
    if (!problem.isEmpty())
        throw UsageError(problem);
}

// "report RUN_A RUN_B|previous [--trend N] -o OUT.html|OUT.pdf"
void parseHistoryReport(CommandParser &options, const QStringList &arguments, HistoryCommandLine &line)
{
    // Has to be added before parseTwoRuns, which parses the arguments; added later, --trend would
    // be unknown to the parser.
    options.addOption({u"trend"_s,
                       u"Adds \"Rising fastest\": the trend over the newer run and up to N runs before it."_s,
                       u"N"_s});
    parseTwoRuns(options, arguments, u"report"_s, u"The report to write: .html or .pdf."_s, line);
    if (options.helpRequested())
        return;
    // The form is judged by the output's name alone, after parseTwoRuns has filled it.
    if (!reportFormOf(line.output))
        throw UsageError(u"\""_s + line.output + u"\" is no report file: name it .html or .pdf"_s);
    // Without --trend the count stays 0, so a report takes no earlier runs unless asked to.
    if (const auto runs = options.value(u"trend"_s))
        line.earlierRuns =
            wholeNumber(u"--trend"_s, *runs, 1, MostEarlierRuns, u"runs from 1 to %1"_s.arg(MostEarlierRuns));
}

// "chart top RUN [--by C]", "chart movers A B [--by C]", "chart categories RUN", "chart over-time RUN
// ITEM... [--by C]".
void parseHistoryChart(CommandParser &options, const QStringList &arguments, HistoryCommandLine &line)
{
    // The options are the same for every chart type, because the type is itself a positional word
    // and is known only after parsing.
    options.addOption(
        {u"by"_s,
         u"The count to chart: a count column's caption, letter case ignored (default: the count the "
         "newest run's query sorted by, as in the window)."_s,
         u"COLUMN"_s});
    options.addOption({u"o"_s, u"The chart to write: .svg or .png."_s, u"OUT"_s},
                      CommandParser::Presence::Required);
    options.takeArguments();
    options.parse(arguments);
    if (options.helpRequested())
        return;
    const QStringList words = options.positionalArguments();
    // value(0) gives an empty string when no word was given, where at(0) would be out of range.
    const std::optional<ChartType> type = ChartTypeDescription::ofCliWord(words.value(0));
    if (!type) {
        // The names come from the list of chart types, so the message follows when a type is added
        // there.
        QStringList names;
        for (const ChartType each : allChartTypes)
            names.append(ChartTypeDescription::of(each).cliWord);
        throw UsageError(u"chart takes one of "_s + alternatives(names));
    }
    const ChartTypeDescription &shape = ChartTypeDescription::of(*type);
    const QStringList rest = words.mid(1);
    // A chart without items takes exactly its number of runs; one with items takes its runs and at
    // least one word more. For a type with one run and items, "over-time 7" leaves one word, equal
    // to the runs, and is refused, while "over-time 7 a b" leaves three and passes. The first test
    // covers a chart with items that has too few words even for its runs.
    if (rest.size() < shape.runs || (!shape.takesItems && rest.size() != shape.runs) ||
        (shape.takesItems && rest.size() == shape.runs))
        throw UsageError(u"chart "_s + shape.cliWord +
                         (shape.runs == 2    ? u" takes two runs"_s
                          : shape.takesItems ? u" takes a run and one item or more"_s
                                             : u" takes one run"_s));
    line.chart = *type;
    // The count check above makes sure that these words exist. Only they are read as ids: "7 a b"
    // with one run gives run 7 and the items "a" and "b". The items are kept as typed, and for a
    // chart that takes none the list is empty.
    line.runs = runIds(rest.mid(0, shape.runs));
    line.items = rest.mid(shape.runs);
    // For a chart that needs no count, by stays empty even when --by was given.
    if (shape.needsCount)
        line.by = options.value(u"by"_s);
    line.output = outputFile(u"-o"_s, options.required(u"o"_s));
    // The suffix is what follows the last dot, in lower case: "a.b.PNG" counts as png, and a name
    // without a dot has an empty suffix and is refused.
    const QString suffix = QFileInfo(line.output).suffix().toLower();
    if (suffix != u"png"_s && suffix != u"svg"_s)
        throw UsageError(u"\""_s + line.output + u"\" is no chart file: name it .svg or .png"_s);
}

QString historySynopsis()
{
    // Each usage line after the first is indented by seven spaces. The categories chart has a line
    // of its own because it is shown without --by.
    return CliProgram + u" history [--db DB] list [--kind pins|boards|pinners|search] [--json]\n       "_s +
           CliProgram + u" history [--db DB] show RUN -o OUT\n       "_s + CliProgram +
           u" history [--db DB] delete RUN...\n       "_s + CliProgram +
           u" history [--db DB] prune --older-than DAYS|--keep-runs N [--dry-run]\n       "_s + CliProgram +
           u" history [--db DB] compare RUN_A RUN_B|previous -o OUT\n       "_s + CliProgram +
           u" history [--db DB] trend RUN [--runs N] -o OUT\n       "_s + CliProgram +
           u" history [--db DB] report RUN_A RUN_B|previous [--trend N] -o OUT.html|OUT.pdf\n       "_s +
           CliProgram +
           u" history [--db DB] chart top RUN|movers RUN_A RUN_B|over-time RUN ITEM... [--by COLUMN] -o OUT\n       "_s +
           CliProgram + u" history [--db DB] chart categories RUN -o OUT"_s;
}

} // namespace

QString HistoryCommand::summary()
{
    return u"Lists, shows, deletes, prunes, compares, charts and reports the runs kept in a history database."_s;
}

// Each table entry ties an action's word to its enum value and to the function that reads its
// arguments. A new action needs an entry here, a value in HistoryCommandLine::Action and a line in
// historySynopsis().
void HistoryCommand::parse(const QStringList &arguments, CliArguments &parsed)
{
    const DatabaseGrammar<HistoryCommandLine> command{
        u"history"_s,
        summary(),
        historySynopsis(),
        {{u"list"_s, HistoryCommandLine::Action::List, parseHistoryList},
         {u"show"_s, HistoryCommandLine::Action::Show, parseHistoryShow},
         {u"delete"_s, HistoryCommandLine::Action::Delete, parseHistoryDelete},
         {u"prune"_s, HistoryCommandLine::Action::Prune, parseHistoryPrune},
         {u"compare"_s, HistoryCommandLine::Action::Compare, parseHistoryCompare},
         {u"trend"_s, HistoryCommandLine::Action::Trend, parseHistoryTrend},
         {u"chart"_s, HistoryCommandLine::Action::Chart, parseHistoryChart},
         {u"report"_s, HistoryCommandLine::Action::Report, parseHistoryReport}}};
    HistoryCommandLine line;
    // On false the command and its line are not set here. They are set together below, only once
    // the arguments were read in full; a UsageError leaves before that too.
    if (!parseDatabaseCommand(command, arguments, line, parsed))
        return;
    parsed.command = CliArguments::Command::History;
    parsed.history = line;
}
