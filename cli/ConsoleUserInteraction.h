#pragma once

#include "UserInteraction.h"

// Used where there is no window (the command line): messages go to stderr, every
// question is answered No and nothing is opened.
class ConsoleUserInteraction : public UserInteraction
{
public:
    void showWarning(const QString &message) override;
    void showError(const QString &message) override;
    bool askYesNo(const QString &question) override;
    QString chooseSaveFileName(const QString &caption, const QString &folder, const QString &filter) override;
    QString chooseOpenFileName(const QString &caption, const QString &folder, const QString &filter) override;
    bool openUrl(const QUrl &url) override;
};
