// The grammar of "vantorel-cli convert IN OUT ...".
#include "CliArguments.h"

using namespace Qt::StringLiterals;

QString ConvertCommand::summary()
{
    return u"Converts a project file into another file."_s;
}

// Writes to parsed only in giveHelp or at the very end, so a UsageError thrown on the way leaves
// it as the caller passed it.
void ConvertCommand::parse(const QStringList &arguments, CliArguments &parsed)
{
    CommandParser options(u"convert"_s,
                          u"Reads a project file and writes OUT in the format that OUT's extension "
                          u"names: "_s +
                              quotedList(outputExtensions()) + u'.');
    addProjectKindOption(options);
    options.addOption({u"csv-raw"_s,
                       u"Writes CSV texts that start with =, +, -, @, a tab or a CR as they are; "
                       u"without it they get a leading ' so that a spreadsheet shows them as text."_s});
    options.takeArguments();
    options.parse(arguments);
    // Comes before the file names are counted, so a request for help needs neither IN nor OUT.
    if (options.helpRequested()) {
        giveHelp(options, {CliProgram + u" convert IN OUT "_s + options.synopsis()}, parsed);
        return;
    }
    const QStringList files = options.positionalArguments();
    if (files.size() != 2)
        throw UsageError(u"convert takes two file names, IN and OUT"_s);
    ConvertCommandLine line;
    line.input = files.at(0);
    line.output = outputFile(u"OUT"_s, files.at(1));
    line.kind = projectFileKind(options, line.input);
    line.csvRaw = options.value(u"csv-raw"_s).has_value();
    // Needs the kind found above: a project extension passes only for its own kind, an export
    // extension for every kind. ConvertCommand::writeTable later takes the format without testing
    // that there is one, so a bad OUT has to be refused here.
    const QString problem = outputProblem(line.output, line.kind);
    if (!problem.isEmpty())
        throw UsageError(problem);
    parsed.command = CliArguments::Command::Convert;
    parsed.convert = line;
}
