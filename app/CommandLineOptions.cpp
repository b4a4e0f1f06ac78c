/*
 * Turns the program's arguments into a CommandLineOptions value and settles which history database
 * they lead to. parse() declares the options, lets QCommandLineParser read them, and passes the
 * values that need checking through the helpers above it, which share one error text. A value that
 * fails its check leaves its field empty and sets that text instead of stopping, so error has to
 * be looked at before the other fields are used. chosenHistoryDatabase() then weighs the result
 * against the INI file.
 */
#include "CommandLineOptions.h"

#include "HistoryAddress.h"
#include "SharedOptions.h"
#include "SiteAddresses.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

// The error text is written only on failure and never cleared, so one string can go through
// several checks. When two values are bad, the one checked later is the one reported.
QUrl addressOption(const QCommandLineParser &parser, const QString &name, QString &error)
{
    if (!parser.isSet(name))
        return {};
    const QUrl url = SiteAddresses::parseAddress(parser.value(name));
    if (url.isEmpty())
        error = u"--"_s + name + u" needs an http or https address, not: "_s + parser.value(name);
    return url;
}

// The text is not repeated in the message: it may hold a password.
std::optional<ProxySetting> proxyOption(const QCommandLineParser &parser, QString &error)
{
    if (!parser.isSet(u"proxy"_s))
        return std::nullopt;
    // An empty result means two things: without an error the option was not given, with one its
    // value could not be read.
    std::optional<ProxySetting> proxy = SharedOptions::proxy(parser.value(u"proxy"_s));
    if (!proxy)
        error = u"--proxy needs \"none\" or a proxy's address, such as http://proxy.example:3128"_s;
    return proxy;
}

// A file named here is taken from the folder the program started in.
QString historyOption(const QCommandLineParser &parser, QString &error)
{
    const QString given = parser.value(u"history-db"_s);
    // A missing option and an empty value both end here, without an error.
    if (given.isEmpty())
        return {};
    if (const std::optional<QString> problem = SharedOptions::historyProblem(given)) {
        error = *problem;
        return {};
    }
    // The path is made absolute at once, so a later change of the current folder cannot move the
    // history: runs.sqlite given in /work becomes /work/runs.sqlite. A server address is no path
    // and stays as typed.
    return HistoryAddress::isServerAddress(given) ? given : QFileInfo(given).absoluteFilePath();
}

} // namespace

CommandLineOptions CommandLineOptions::parse(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        u"Gathers public statistics about Pinterest pins, boards and pinners."_s);
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions({
        {u"demo"_s, u"Use the built-in demonstration site for the statistics and the maker's pages."_s},
        {u"site"_s, u"Base address of the statistics site."_s, u"url"_s},
        {u"maker-site"_s, u"Base address of the maker's site."_s, u"url"_s},
        {u"no-version-check"_s, u"Do not ask the maker's site whether a newer version exists."_s},
        {u"proxy"_s,
         u"The proxy for every request, e.g. http://proxy.example:3128, or \"none\" to go direct "
         u"(default: the INI file's Proxy, else as http_proxy, https_proxy and no_proxy say)."_s,
         u"address"_s},
        {u"history-db"_s,
         u"The history every harvest is recorded in: a file, or a postgresql://user@host:port/dbname "
         u"address (default: the INI file's Database in [HISTORY], else history.sqlite in the data folder)."_s,
         u"database"_s},
        {u"language"_s,
         u"The window's language: de, es, fr, pt_BR or en (default: the INI file's Language in "
         u"[SETTINGS], else the system's). Files, exports and the history stay English."_s,
         u"code"_s},
    });
    // process() takes the first argument as the program's name. It ends the program itself after
    // --help, --version or an unknown option, so the lines below see only well-formed arguments.
    parser.process(arguments);

    CommandLineOptions options;
    options.demo = parser.isSet(u"demo"_s);
    options.site = addressOption(parser, u"site"_s, options.error);
    options.makerSite = addressOption(parser, u"maker-site"_s, options.error);
    options.noVersionCheck = parser.isSet(u"no-version-check"_s);
    options.proxy = proxyOption(parser, options.error);
    options.historyDatabase = historyOption(parser, options.error);
    // Taken as typed, with no check here of whether it is one of the codes listed above.
    options.language = parser.value(u"language"_s);
    return options;
}

QString CommandLineOptions::chosenHistoryDatabase(const QSettings &ini, const QString &dataFolder) const
{
    // With demo set and no --history-db this returns the empty text, and the INI file is not
    // consulted.
    if (!historyDatabase.isEmpty() || demo)
        return historyDatabase;
    const QString kept = ini.value(u"HISTORY/Database"_s).toString().trimmed();
    if (kept.isEmpty() || HistoryAddress::isServerAddress(kept))
        return kept;
    // An absolute path comes back as it is; old.sqlite with the data folder /data gives
    // /data/old.sqlite.
    return QDir(dataFolder).absoluteFilePath(kept);
}
