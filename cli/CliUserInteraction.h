#pragma once

#include "ConsoleUserInteraction.h"

class ConsoleProgress;

// Console messages that first end a drawn progress bar's line.
class CliUserInteraction : public ConsoleUserInteraction
{
public:
    explicit CliUserInteraction(ConsoleProgress &progress);

    void showWarning(const QString &message) override;
    void showError(const QString &message) override;

private:
    ConsoleProgress &m_progress;
};
