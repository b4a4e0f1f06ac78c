/*
 * Parses the command line once, then either runs the chosen command in this process or replaces
 * the process with a helper program that gets the same arguments. A usage error goes to stderr
 * with exit code 2; a helper that is not found or cannot be started gives 1. Commands that run
 * here return their own exit code, while help and version leave the switch and print their text to
 * stdout with 0.
 */
#include "CliArguments.h"
#include "ConvertCommand.h"
#include "DemoSiteCommand.h"
#include "HarvestCommand.h"
#include "HelperProgram.h"
#include "HistoryCommand.h"
#include "PreviewCommand.h"
#include "QtPlatformNotes.h"
#include "WatchCommand.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <unistd.h>

#include <csignal>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// The command goes on in that program, with the same arguments (HelperProgram.h).
int handOver(const QString &name, char **argv)
{
    const std::optional<QString> found = helperProgram(name);
    if (!found) {
        std::fprintf(stderr, "vantorel-cli: %s is not installed beside it\n", qPrintable(name));
        return 1;
    }
    const QByteArray program = QFile::encodeName(*found);
    // argv[0] now points into program's buffer, so program must stay alive until execv. The other
    // arguments pass through as they came, for the helper to parse again.
    argv[0] = const_cast<char *>(program.constData());
    // execv returns only when it fails, so what follows is the failure path. On success the helper
    // takes over this process, and SIGXFSZ stays ignored in it.
    execv(program.constData(), argv);
    std::fprintf(stderr, "vantorel-cli: cannot run %s: %s\n", program.constData(), std::strerror(errno));
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    QtPlatformNotes::leaveOut();
    // Past a file-size limit a write then fails with EFBIG, which the save reports and
    // survives, instead of the signal killing the program with its unsaved rows.
    std::signal(SIGXFSZ, SIG_IGN);
    QCoreApplication app(argc, argv);
    CliArguments arguments;
    try {
        arguments = CliArguments::parse(QCoreApplication::arguments().mid(1));
    } catch (const UsageError &error) {
        std::fputs(error.report().toLocal8Bit().constData(), stderr);
        return 2;
    }
    switch (arguments.command) {
    case CliArguments::Command::Harvest:
        return HarvestCommand(arguments.harvest).run();
    case CliArguments::Command::Convert:
        return ConvertCommand(arguments.convert).run();
    case CliArguments::Command::Preview:
        return PreviewCommand(arguments.preview).run();
    case CliArguments::Command::History:
        if (arguments.history.action == HistoryCommandLine::Action::Chart)
            return handOver(u"vantorel-cli-charts"_s, argv);
        if (arguments.history.action == HistoryCommandLine::Action::Report)
            return handOver(u"vantorel-cli-report"_s, argv);
        return HistoryCommand(arguments.history).run();
    case CliArguments::Command::Watch:
        return WatchCommand(arguments.watch).run();
    case CliArguments::Command::Pictures:
        return handOver(u"vantorel-cli-pictures"_s, argv);
    case CliArguments::Command::DemoSite:
        return DemoSiteCommand(arguments.demoSite).run();
    case CliArguments::Command::Help:
    case CliArguments::Command::Version:
        break;
    }
    std::fputs(arguments.text.toLocal8Bit().constData(), stdout);
    return 0;
}
