/*
 * Prints through one stderr helper and reads no input, so a caller gets its answer at once instead
 * of waiting for a user.
 */
#include "ConsoleUserInteraction.h"

#include <cstdio>

namespace {
void printLine(const QString &text)
{
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
}
} // namespace

void ConsoleUserInteraction::showWarning(const QString &message)
{
    printLine(message);
}

void ConsoleUserInteraction::showError(const QString &message)
{
    printLine(message);
}

bool ConsoleUserInteraction::askYesNo(const QString &question)
{
    // The question is still printed, so the output shows what was declined.
    printLine(question);
    return false;
}

QString ConsoleUserInteraction::chooseSaveFileName(const QString &, const QString &, const QString &)
{
    // A null name, whatever the arguments are.
    return QString();
}

QString ConsoleUserInteraction::chooseOpenFileName(const QString &, const QString &, const QString &)
{
    return QString();
}

bool ConsoleUserInteraction::openUrl(const QUrl &)
{
    return false;
}
