#pragma once

#include "ProxySetting.h"

#include <QString>
#include <QUrl>

#include <optional>

// The checks of what both front ends' command lines take: a site's address (--site, and the
// window's --maker-site), a proxy (--proxy) and a history database (the window's --history-db,
// the command line's --history and --db). Each front end words a refused site or proxy its own
// way, and keeps its own form of a site's address: the window trims the text and keeps a URL, the
// command line keeps the text as given; both leave the trailing "/" off.
namespace SharedOptions {

// The text read strictly, as an address typed or configured is, when it is an http(s) address
// (isWebAddress); none otherwise.
std::optional<QUrl> siteAddress(const QString &text);

// "none" or a proxy's address; none otherwise. A refusal never repeats the text: it may hold a
// password.
std::optional<ProxySetting> proxy(const QString &text);

// Why the history database cannot be used (a server's address that holds a password, or that
// libpq could not take), in words that never show the password; none when it can be, or when
// none is given.
std::optional<QString> historyProblem(const QString &database);

} // namespace SharedOptions
