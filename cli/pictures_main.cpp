// vantorel-cli-pictures: the pictures action of vantorel-cli, which hands it over with its arguments.
#include "CliArguments.h"
#include "PicturesCommand.h"
#include "QtPlatformNotes.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QtPlatformNotes::leaveOut();
    // No display is needed: SVG pictures are drawn offscreen, unless a platform is chosen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    CliArguments arguments;
    try {
        arguments = CliArguments::parse(QGuiApplication::arguments().mid(1));
    } catch (const UsageError &error) {
        std::fputs(error.report().toLocal8Bit().constData(), stderr);
        return 2;
    }
    if (arguments.command != CliArguments::Command::Pictures) {
        std::fputs("vantorel-cli-pictures: takes the arguments of vantorel-cli pictures\n", stderr);
        return 2;
    }
    return PicturesCommand(arguments.pictures).run();
}
