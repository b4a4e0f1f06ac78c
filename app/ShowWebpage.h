#pragma once

#include <QString>

#include <functional>

// Hands a web address, or a file the program wrote itself, to the desktop's
// default program. Link texts come from harvested pages, so anything else (other
// schemes, foreign files) is refused and reported through the refusal notice.
void ShowWebpage(const QString &URL);

// Marks a file as written by the program (preview pages), so ShowWebpage opens it.
void registerOwnFile(const QString &path);

// Receives a short text whenever ShowWebpage refuses an address; the window shows
// it in its status bar. An empty function drops the notices.
void setWebpageRefusalNotice(std::function<void(const QString &)> notice);
