#pragma once

#include <QSet>
#include <QString>

#include <functional>

class UserInteraction;

// Hands a web address, or a file the program wrote itself, to the desktop's default program.
// Link texts come from harvested pages, so anything else (other schemes, foreign files) is
// refused and reported through the refusal notice. Used on the window's thread.
class WebpageOpener
{
public:
    explicit WebpageOpener(UserInteraction &interaction);

    void ShowWebpage(const QString &URL);
    // Marks a file as written by the program (preview pages), so ShowWebpage opens it.
    void registerOwnFile(const QString &path);
    // Receives the address, cut short, whenever ShowWebpage refuses one; the window says so in
    // its status bar. An empty function drops the notices.
    void setRefusalNotice(std::function<void(const QString &)> notice);

private:
    bool isOwnFile(const QString &path) const;
    void reportRefusal(const QString &URL) const;

    UserInteraction &m_interaction;
    QSet<QString> m_ownFiles;
    std::function<void(const QString &)> m_refusalNotice;
};
