// The grammar of "vantorel-cli demosite ...".
#include "CliArguments.h"

using namespace Qt::StringLiterals;

QString DemoSiteCommand::summary()
{
    return u"Serves the demonstration site on 127.0.0.1 until Ctrl-C."_s;
}

// Starts from the defaults in DemoSiteCommandLine and overwrites a field only when its option was
// given; parsed gets the finished line at the end, after the last check.
void DemoSiteCommand::parse(const QStringList &arguments, CliArguments &parsed)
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
    // The numbers are read only after this point, so a request for help returns before their
    // ranges are looked at.
    if (options.helpRequested()) {
        giveHelp(options, {CliProgram + u" demosite "_s + options.synopsis()}, parsed);
        return;
    }

    DemoSiteCommandLine line;
    // The bounds are exactly the range of quint16, so the cast loses nothing. With a wider bound
    // 65536 would turn into 0, which means a free port.
    if (const auto port = options.value(u"port"_s))
        line.port = quint16(wholeNumber(u"--port"_s, *port, 0, 65535, u"a port number from 0 to 65535"_s));
    if (const auto latency = options.value(u"latency-ms"_s)) {
        line.latencyMs =
            wholeNumber(u"--latency-ms"_s, *latency, 0, 60000, u"milliseconds from 0 to 60000"_s);
    }
    // Comes on top of the latency: with a latency of 200 and a jitter of 50, a response waits 200
    // to 250 ms.
    if (const auto jitter = options.value(u"jitter-ms"_s))
        line.jitterMs = wholeNumber(u"--jitter-ms"_s, *jitter, 0, 60000, u"milliseconds from 0 to 60000"_s);
    line.compress = options.value(u"compress"_s).has_value();
    // Negative days are valid: -1 gives yesterday's world.
    if (const auto day = options.value(u"day"_s))
        line.day = wholeNumber(u"--day"_s, *day, -3650, 3650, u"days from -3650 to 3650"_s);
    parsed.command = CliArguments::Command::DemoSite;
    parsed.demoSite = line;
}
