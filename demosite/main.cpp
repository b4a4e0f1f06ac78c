// vantorel-demosite: serves the demonstration site until it is stopped.
#include "DemoSite.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTextStream>

#include <csignal>
#include <sys/signalfd.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// SIGINT and SIGTERM end the event loop, so the site is stopped cleanly. The signals are
// blocked before the site's threads start, which inherit the mask, and read from a file
// the event loop watches, so no handler is needed.
void quitOnSignals(QCoreApplication &app)
{
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // A blocked signal stays pending, so one that arrives while the site is still starting is not
    // lost: it makes the descriptor readable as soon as the loop runs. Left unblocked, its default
    // action would end the process before the site is stopped.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    const int signalFile = ::signalfd(-1, &stopSignals, SFD_CLOEXEC);
    if (signalFile < 0)
        return;
    // The application owns the notifier, which needs the event dispatcher of an existing
    // QCoreApplication to work.
    auto *notifier = new QSocketNotifier(signalFile, QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, &QCoreApplication::quit);
}

} // namespace

// Exits with 2 for an option value out of range, 1 when the site cannot listen, and otherwise with
// the event loop's result, which is 0 after a stop signal.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(u"vantorel-demosite"_s);
    QCoreApplication::setApplicationVersion(QString::fromLatin1(VANTOREL_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(u"Serves Vantorel's demonstration site on 127.0.0.1."_s);
    parser.addHelpOption();
    parser.addVersionOption();
    // The default "0" goes through the same parsing as a typed value, so an option left out passes
    // the checks below.
    const QCommandLineOption portOption(u"port"_s, u"Port to listen on (0: a free port)."_s, u"N"_s, u"0"_s);
    const QCommandLineOption latencyOption(u"latency-ms"_s, u"Delay before every response."_s, u"L"_s,
                                           u"0"_s);
    const QCommandLineOption jitterOption(u"jitter-ms"_s, u"A random 0..J ms more before every response."_s,
                                          u"J"_s, u"0"_s);
    const QCommandLineOption newerOption(u"newer-version"_s, u"Version that version.php announces."_s,
                                         u"V"_s);
    const QCommandLineOption messageOption(u"version-message"_s, u"Text of versionMessage.php."_s, u"M"_s);
    const QCommandLineOption compressOption(u"compress"_s,
                                            u"Send pages compressed (br or gzip) to clients that ask."_s);
    const QCommandLineOption dayOption(u"day"_s,
                                       u"Serve the world N days after today's (before, when negative): the "
                                       u"counts and rankings move, the links and texts stay."_s,
                                       u"N"_s, u"0"_s);
    parser.addOptions(
        {portOption, latencyOption, jitterOption, newerOption, messageOption, compressOption, dayOption});
    // Handles --help, --version and unknown options by ending the process itself. Values are still
    // unchecked text afterwards.
    parser.process(app);

    // A failed conversion returns 0, which is also a valid value, so only the flag tells them
    // apart: "abc" gives 0 with false, "0" gives 0 with true.
    bool portOk = false;
    const uint port = parser.value(portOption).toUInt(&portOk);
    bool latencyOk = false;
    const int latency = parser.value(latencyOption).toInt(&latencyOk);
    bool jitterOk = false;
    const int jitter = parser.value(jitterOption).toInt(&jitterOk);
    bool dayOk = false;
    const int day = parser.value(dayOption).toInt(&dayOk);
    QTextStream err(stderr);
    // The upper bound must hold before the port is narrowed to 16 bits for start(), where 65536
    // would become 0 and ask for a free port.
    if (!portOk || port > 65535 || !latencyOk || latency < 0 || !jitterOk || jitter < 0) {
        err << "vantorel-demosite: --port needs 0 to 65535, --latency-ms and --jitter-ms a number of 0 or "
               "more\n";
        return 2;
    }
    if (!dayOk || day < -3650 || day > 3650) {
        err << "vantorel-demosite: --day needs a whole number of days from -3650 to 3650\n";
        return 2;
    }

    DemoSiteOptions options;
    options.latencyMs = latency;
    options.jitterMs = jitter;
    // These two options have no default, so each gives an empty string when left out.
    options.versionText = parser.value(newerOption);
    options.versionMessage = parser.value(messageOption);
    options.compress = parser.isSet(compressOption);
    options.day = day;
    quitOnSignals(app);
    DemoSite site(options);
    if (!site.start(quint16(port))) {
        err << "vantorel-demosite: cannot listen on 127.0.0.1:" << port << '\n';
        return 1;
    }
    // Flushed at once, so a program reading the output through a pipe gets the address while the
    // site runs.
    QTextStream(stdout) << site.baseUrl() << Qt::endl;
    // The result is kept so that the site is stopped after the loop ends and before main returns.
    const int result = app.exec();
    site.stop();
    return result;
}
