#pragma once

#include "UserInteraction.h"

// The window's answers: message boxes, file dialogs and the desktop's default
// programs. Calls from a worker thread are handed to the GUI thread, which runs
// them while the caller waits.
class MessageBoxInteraction : public UserInteraction
{
public:
    void showWarning(const QString &message) override;
    void showError(const QString &message) override;
    bool askYesNo(const QString &question) override;
    QString chooseSaveFileName(const QString &caption, const QString &folder, const QString &filter) override;
    QString chooseOpenFileName(const QString &caption, const QString &folder, const QString &filter) override;
    bool openUrl(const QUrl &url) override;
};
