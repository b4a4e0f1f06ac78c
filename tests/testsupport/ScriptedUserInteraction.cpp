/*
 * Plays the user's part: the test queues answers and file names beforehand, the code under test
 * consumes them in order, and what it showed or asked is kept for the test to read. One mutex
 * guards all of this state. It is not recursive, so a method lets go of it before calling
 * takeFileName or the test's callback.
 */
#include "ScriptedUserInteraction.h"

#include <QMutexLocker>

// Answers queue up rather than replace each other: after true and then false, askYesNo gives true,
// false, and from then on false.
void ScriptedUserInteraction::setNextAnswer(bool yes)
{
    QMutexLocker lock(&m_mutex);
    m_answers.push_back(yes);
}

void ScriptedUserInteraction::setNextFileName(const QString &fileName)
{
    QMutexLocker lock(&m_mutex);
    m_fileNames.push_back(fileName);
}

// Returns a copy taken under the lock, so the test can read it while a worker adds more.
QStringList ScriptedUserInteraction::warnings() const
{
    QMutexLocker lock(&m_mutex);
    return m_warnings;
}

QStringList ScriptedUserInteraction::errors() const
{
    QMutexLocker lock(&m_mutex);
    return m_errors;
}

QStringList ScriptedUserInteraction::questions() const
{
    QMutexLocker lock(&m_mutex);
    return m_questions;
}

QList<QUrl> ScriptedUserInteraction::openedUrls() const
{
    QMutexLocker lock(&m_mutex);
    return m_openedUrls;
}

void ScriptedUserInteraction::setOnMessage(std::function<void(const QString &message)> onMessage)
{
    QMutexLocker lock(&m_mutex);
    m_onMessage = std::move(onMessage);
}

void ScriptedUserInteraction::showWarning(const QString &message)
{
    // The callback is copied under the lock and called without it, since it may call warnings() or
    // another method that locks the same mutex. The message is recorded first, so the callback
    // already finds it in the list.
    std::function<void(const QString &)> onMessage;
    {
        QMutexLocker lock(&m_mutex);
        m_warnings.append(message);
        onMessage = m_onMessage;
    }
    if (onMessage)
        onMessage(message);
}

void ScriptedUserInteraction::showError(const QString &message)
{
    std::function<void(const QString &)> onMessage;
    {
        QMutexLocker lock(&m_mutex);
        m_errors.append(message);
        onMessage = m_onMessage;
    }
    if (onMessage)
        onMessage(message);
}

bool ScriptedUserInteraction::askYesNo(const QString &question)
{
    QMutexLocker lock(&m_mutex);
    m_questions.append(question);
    // With no answer queued the reply is no; the question is recorded either way.
    if (m_answers.empty())
        return false;
    const bool yes = m_answers.front();
    m_answers.pop_front();
    return yes;
}

QString ScriptedUserInteraction::takeFileName()
{
    QMutexLocker lock(&m_mutex);
    if (m_fileNames.empty())
        return QString();
    QString name = m_fileNames.front();
    m_fileNames.pop_front();
    return name;
}

QString ScriptedUserInteraction::chooseSaveFileName(const QString &, const QString &folder,
                                                    const QString &filter)
{
    {
        // The lock ends with this block because takeFileName takes it again. Save and open dialogs
        // draw from the same queue of names.
        QMutexLocker lock(&m_mutex);
        m_fileDialogs.append({true, folder, filter});
    }
    return takeFileName();
}

QString ScriptedUserInteraction::chooseOpenFileName(const QString &, const QString &folder,
                                                    const QString &filter)
{
    {
        QMutexLocker lock(&m_mutex);
        m_fileDialogs.append({false, folder, filter});
    }
    return takeFileName();
}

QList<ScriptedUserInteraction::FileDialog> ScriptedUserInteraction::fileDialogs() const
{
    QMutexLocker lock(&m_mutex);
    return m_fileDialogs;
}

bool ScriptedUserInteraction::openUrl(const QUrl &url)
{
    QMutexLocker lock(&m_mutex);
    m_openedUrls.append(url);
    return true;
}
