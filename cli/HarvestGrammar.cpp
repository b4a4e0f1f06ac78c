// The grammar of "vantorel-cli harvest KIND ...".
#include "CliArguments.h"

#include "KindDescription.h"
#include "QueryOptions.h"
#include "SharedOptions.h"
#include "TextHelpers.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

// The one list of harvest's options, used for the real parse, for each kind's synopsis and for the
// help without a kind, so an option added here shows up in all three. Without a kind,
// addQueryOptions gets none either.
void addHarvestOptions(CommandParser &parser, std::optional<TableKind> kind)
{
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
    // This parser reads no arguments; it is filled only to have its synopsis built from the same
    // options that parse() accepts.
    CommandParser parser(u"harvest "_s + word, {});
    addHarvestOptions(parser, kind);
    return CliProgram + u" harvest "_s + word.leftJustified(width) + u' ' + parser.synopsis();
}

// The text is not repeated in the message: it may hold a password.
ProxySetting proxySetting(const QString &text)
{
    if (const std::optional<ProxySetting> setting = SharedOptions::proxy(text))
        return *setting;
    throw UsageError(u"--proxy takes \"none\" or a proxy's address, such as http://proxy.example:3128"_s);
}

// "harvest --help" without a kind; anything else without a kind is an error.
void parseHarvestWithoutKind(const QStringList &arguments, CliArguments &parsed)
{
    CommandParser parser(u"harvest"_s, HarvestCommand::summary());
    addHarvestOptions(parser, std::nullopt);
    // Tells a proper request for help from everything else; a bare "harvest" starts as not
    // understood and ends in the error that lists the kinds.
    bool understood = !arguments.isEmpty();
    try {
        parser.parse(arguments);
    } catch (const UsageError &) {
        understood = false; // the missing kind is the error to report
    }
    if (understood && parser.helpRequested()) {
        QStringList usage;
        // Words shorter than 7 characters are padded; a longer one is kept whole, as leftJustified
        // does not cut by default.
        for (TableKind kind : allTableKinds)
            usage.append(harvestSynopsis(KindDescription::of(kind).cliWord, kind, 7));
        parser.setEpilogue(categoriesEpilogue());
        giveHelp(parser, usage, parsed);
        return;
    }
    if (arguments.isEmpty())
        throw UsageError(u"harvest takes one of "_s + quotedList(cliWords()));
    // The result is dropped, as the call is made for its error: parse() comes here with arguments
    // only when the first starts with "-", so no kind was named.
    kindOfWord(u"harvest"_s, arguments.first());
}

} // namespace

QString HarvestCommand::summary()
{
    return u"Harvests one list of the statistics site into a project file."_s;
}

// The first argument must be the kind, because the kind decides which options exist; only then can
// the parser be filled and the rest be read. An empty list or a leading option goes to
// parseHarvestWithoutKind instead.
void HarvestCommand::parse(const QStringList &arguments, CliArguments &parsed)
{
    if (arguments.isEmpty() || arguments.first().startsWith(u'-')) {
        parseHarvestWithoutKind(arguments, parsed);
        return;
    }
    const QString word = arguments.first();
    HarvestCommandLine line;
    HarvestQuery &query = line.query;
    query.kind = kindOfWord(u"harvest"_s, word);
    const QueryShape &shape = KindDescription::of(query.kind).query;
    CommandParser options(u"harvest "_s + word, KindDescription::of(query.kind).cliSummary);
    addHarvestOptions(options, query.kind);
    // Skips the kind word, which has been read already and is not an option.
    options.parse(arguments.mid(1));
    if (options.helpRequested()) {
        if (shape.category)
            options.setEpilogue(categoriesEpilogue());
        giveHelp(options, {harvestSynopsis(word, query.kind)}, parsed);
        return;
    }

    readQueryOptions(options, line.site, query, line.options);
    // Only kinds whose query shape has a phrase ask for it.
    if (shape.phrase)
        query.phrase = options.required(u"phrase"_s);
    if (const auto proxy = options.value(u"proxy"_s))
        line.options.proxy = proxySetting(*proxy);
    line.outputFile = outputFile(u"-o"_s, options.required(u"o"_s));
    // A name without an extension is a project file, as it always was.
    if (QFileInfo(line.outputFile).suffix().isEmpty())
        line.outputFile = ForceExtension(line.outputFile, KindDescription::of(query.kind).projectExtension);
    // Has to follow the adding of the extension: a bare name such as "list" has an empty suffix,
    // which names no format and would be refused.
    const QString outputProblem = ConvertCommand::outputProblem(line.outputFile, query.kind);
    if (!outputProblem.isEmpty())
        throw UsageError(outputProblem);
    // A missing --history is passed on as an empty text; in HarvestCommandLine an empty history
    // means that the run is not recorded.
    line.history = historyDatabase(options.value(u"history"_s).value_or(QString()));
    parsed.command = CliArguments::Command::Harvest;
    parsed.harvest = line;
}
