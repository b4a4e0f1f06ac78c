#pragma once

#include <QString>
#include <QUrl>

// Everything the program asks of the user or the desktop goes through here, so
// that tests can answer it. The window installs its message boxes, the command
// line its console; with neither installed nothing is shown and every question is
// answered No.
class UserInteraction
{
public:
    virtual ~UserInteraction();

    // Modal boxes with a single OK button.
    virtual void showWarning(const QString &message) = 0;
    virtual void showError(const QString &message) = 0;
    // A Yes/No question; true for Yes.
    virtual bool askYesNo(const QString &question) = 0;
    // File dialogs; an empty name means the user cancelled.
    virtual QString chooseSaveFileName(const QString &caption, const QString &folder,
                                       const QString &filter) = 0;
    virtual QString chooseOpenFileName(const QString &caption, const QString &folder,
                                       const QString &filter) = 0;
    // Hands a web address or a local file to the desktop's default program.
    virtual bool openUrl(const QUrl &url) = 0;

    static UserInteraction &instance();
    // Installs the implementation the program uses; nullptr restores the console one.
    static void setInstance(UserInteraction *interaction);
};

// A modal warning with a single OK button.
void ShowWarningMessage(const QString &msg);
