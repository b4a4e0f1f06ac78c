// vantorel-cli-charts: the chart action of vantorel-cli, which hands it over with its arguments.
#include "ChartCommand.h"
#include "CliArguments.h"
#include "QtPlatformNotes.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QtPlatformNotes::leaveOut();
    // No display is needed: the chart is drawn offscreen, unless a platform is chosen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    CliArguments arguments;
    try {
        arguments = CliArguments::parse(QApplication::arguments().mid(1));
    } catch (const UsageError &error) {
        std::fputs(error.report().toLocal8Bit().constData(), stderr);
        return 2;
    }
    if (arguments.command != CliArguments::Command::History ||
        arguments.history.action != HistoryCommandLine::Action::Chart) {
        std::fputs("vantorel-cli-charts: takes the arguments of vantorel-cli history chart\n", stderr);
        return 2;
    }
    return ChartCommand(arguments.history).run();
}
