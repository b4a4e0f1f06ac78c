#pragma once

#include "UserInteraction.h"

#include <QMutex>
#include <QStringList>
#include <QUrl>

#include <deque>
#include <functional>

// Records what the program showed and answers as the test told it; a test hands it to the
// code under test. Safe to call from a worker thread.
class ScriptedUserInteraction : public UserInteraction
{
public:
    // A file dialog as the program opened it.
    struct FileDialog
    {
        bool save = false;
        QString folder; // where it starts; a save dialog's proposed name included
        QString filter;
    };

    void setNextAnswer(bool yes);
    void setNextFileName(const QString &fileName);
    // Runs as a warning or an error is shown, so a test can see the window as the user then does.
    void setOnMessage(std::function<void(const QString &message)> onMessage);

    QStringList warnings() const;
    QStringList errors() const;
    QStringList questions() const;
    QList<QUrl> openedUrls() const;
    QList<FileDialog> fileDialogs() const;

    void showWarning(const QString &message) override;
    void showError(const QString &message) override;
    bool askYesNo(const QString &question) override;
    QString chooseSaveFileName(const QString &caption, const QString &folder, const QString &filter) override;
    QString chooseOpenFileName(const QString &caption, const QString &folder, const QString &filter) override;
    bool openUrl(const QUrl &url) override;

private:
    QString takeFileName();

    mutable QMutex m_mutex;
    std::deque<bool> m_answers;
    std::deque<QString> m_fileNames;
    QStringList m_warnings;
    QStringList m_errors;
    QStringList m_questions;
    QList<QUrl> m_openedUrls;
    QList<FileDialog> m_fileDialogs;
    std::function<void(const QString &)> m_onMessage;
};
