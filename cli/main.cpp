#include "CliArguments.h"
#include "ConvertCommand.h"
#include "DemoSiteCommand.h"
#include "HarvestCommand.h"
#include "HistoryCommand.h"
#include "PreviewCommand.h"
#include "WatchCommand.h"

#include <QCoreApplication>

#include <csignal>
#include <cstdio>

int main(int argc, char **argv)
{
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
        return HistoryCommand(arguments.history).run();
    case CliArguments::Command::Watch:
        return WatchCommand(arguments.watch).run();
    case CliArguments::Command::DemoSite:
        return DemoSiteCommand(arguments.demoSite).run();
    case CliArguments::Command::Help:
    case CliArguments::Command::Version:
        break;
    }
    std::fputs(arguments.text.toLocal8Bit().constData(), stdout);
    return 0;
}
