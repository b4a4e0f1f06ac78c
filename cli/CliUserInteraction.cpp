/*
 * Ends any open bar line through the shared progress object before the base class prints, so a
 * message never lands on the bar.
 */
#include "CliUserInteraction.h"

#include "ConsoleProgress.h"

CliUserInteraction::CliUserInteraction(ConsoleProgress &progress) : m_progress(progress) {}

void CliUserInteraction::showWarning(const QString &message)
{
    m_progress.breakLine();
    ConsoleUserInteraction::showWarning(message);
}

void CliUserInteraction::showError(const QString &message)
{
    m_progress.breakLine();
    ConsoleUserInteraction::showError(message);
}
