/*
 * Serves the demonstration site from the calling process: the command-line values become site
 * options, the site starts on the requested port, and the calling thread then sleeps until SIGINT
 * or SIGTERM arrives and stops the site.
 */
#include "DemoSiteCommand.h"

#include "DemoSite.h"

#include <csignal>
#include <cstdio>

DemoSiteCommand::DemoSiteCommand(DemoSiteCommandLine line) : m_line(line) {}

int DemoSiteCommand::run()
{
    // Blocked before the server's threads start, so they inherit the mask and
    // the signals wait for sigwait below.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    DemoSiteOptions options;
    options.latencyMs = m_line.latencyMs;
    options.jitterMs = m_line.jitterMs;
    options.compress = m_line.compress;
    options.day = m_line.day;
    DemoSite site(options);
    if (!site.start(m_line.port)) {
        std::fprintf(stderr, "vantorel-cli: port %u is taken\n", unsigned(m_line.port));
        return 1;
    }
    std::fprintf(stderr, "Demonstration site at %s (Ctrl-C stops it)\n",
                 site.baseUrl().toLocal8Bit().constData());
    int received = 0;
    // Takes the signal as a plain return value, so no handler runs and stop() is called from
    // ordinary code.
    sigwait(&stopSignals, &received);
    site.stop();
    return 0;
}
