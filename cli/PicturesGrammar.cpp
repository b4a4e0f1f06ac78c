// The grammar of "vantorel-cli pictures FILE -o DIR" and "pictures --db DB --run RUN -o DIR".
#include "CliArguments.h"

using namespace Qt::StringLiterals;

QString PicturesCommand::summary()
{
    return u"Saves the picture of every row of a project file or a recorded run."_s;
}

// Takes one of two forms, and --run decides which: a recorded run, with --db allowed, or a single
// project file. Options of the two forms are not mixed silently, and parsed gets its command only
// after all checks have passed.
void PicturesCommand::parse(const QStringList &arguments, CliArguments &parsed)
{
    CommandParser options(u"pictures"_s,
                          u"Saves the picture of every row, RANK-ID.EXT, into a folder, through "
                          u"the picture cache in the data folder."_s);
    options.addOption({u"o"_s, u"The folder the pictures go into, made when missing."_s, u"DIR"_s},
                      CommandParser::Presence::Required);
    addProjectKindOption(options);
    addDatabaseOption(options);
    options.addOption({u"run"_s, u"The run whose rows' pictures are saved, instead of a file."_s, u"RUN"_s});
    options.takeArguments();
    options.parse(arguments);
    // Comes before the checks, because a request for help has neither a folder nor an input.
    if (options.helpRequested()) {
        giveHelp(options,
                 {CliProgram + u" pictures FILE -o DIR [--kind pins|boards|pinners|search]"_s,
                  CliProgram + u" pictures [--db DB] --run RUN -o DIR"_s},
                 parsed);
        return;
    }
    PicturesCommandLine line;
    line.folder = options.required(u"o"_s);
    const QStringList files = options.positionalArguments();
    if (const std::optional<QString> run = options.value(u"run"_s)) {
        if (!files.isEmpty())
            throw UsageError(u"pictures takes a file or --run RUN, not both"_s, u"pictures"_s);
        bool isNumber = false;
        line.run = run->toLongLong(&isNumber);
        // The flag catches text that is no number or is too large, the comparison 0 and negative
        // numbers.
        if (!isNumber || line.run < 1)
            throw UsageError(u"--run takes a run's number; \"%1\" is none"_s.arg(*run), u"pictures"_s);
        line.database = databaseOption(options);
    } else {
        if (files.size() != 1)
            throw UsageError(u"pictures takes one file name, FILE, or --run RUN"_s, u"pictures"_s);
        // A database has no use when a file is read, so --db without --run is refused instead of
        // being ignored.
        if (options.value(u"db"_s))
            throw UsageError(u"--db goes with --run RUN"_s, u"pictures"_s);
        // A non-empty input is what makes PicturesCommand::run() read a file; for --run it stays
        // empty.
        line.input = files.at(0);
        line.kind = projectFileKind(options, line.input);
    }
    parsed.command = CliArguments::Command::Pictures;
    parsed.pictures = line;
}
