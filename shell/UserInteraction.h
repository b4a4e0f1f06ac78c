#pragma once

#include <QString>
#include <QUrl>

// Everything the program asks of the user or the desktop goes through here, so that tests
// can answer it. The window passes its message boxes, the command line its console, to the
// code that asks.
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
};
