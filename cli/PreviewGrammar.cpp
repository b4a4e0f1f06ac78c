// The grammar of "vantorel-cli preview IN -o PAGE.html".
#include "CliArguments.h"

using namespace Qt::StringLiterals;

QString PreviewCommand::summary()
{
    return u"Writes the preview page of a project file."_s;
}

// Reads one input file and the page to write. A UsageError leaves parsed without the command,
// since it is set last.
void PreviewCommand::parse(const QStringList &arguments, CliArguments &parsed)
{
    CommandParser options(u"preview"_s, u"Writes the window's preview page of a project file."_s);
    options.addOption({u"o"_s, u"The page to write, replaced when it exists."_s, u"PAGE.html"_s},
                      CommandParser::Presence::Required);
    addProjectKindOption(options);
    options.takeArguments();
    options.parse(arguments);
    // Help is answered before the file count is checked, as "preview --help" names no file.
    if (options.helpRequested()) {
        giveHelp(options, {CliProgram + u" preview IN "_s + options.synopsis()}, parsed);
        return;
    }
    const QStringList files = options.positionalArguments();
    if (files.size() != 1)
        throw UsageError(u"preview takes one file name, IN"_s);
    PreviewCommandLine line;
    line.input = files.at(0);
    line.page = outputFile(u"-o"_s, options.required(u"o"_s));
    // The kind is worked out from the options together with the file's name, so the input has to
    // be set first.
    line.kind = projectFileKind(options, line.input);
    parsed.command = CliArguments::Command::Preview;
    parsed.preview = line;
}
