#pragma once

#include <QString>

// Reads a URL's body as text, never raising: the primary tier (libcurl with a
// per-call cookie engine) and, when that fails, the fallback tier, which alone
// reports a failure to the user and then raises vantorel::abort.
QString MyGetContents(const QString &curl);

// The fallback tier: reads through DownloadSource and shows the failure message.
QString MyDownload(const QString &ftype, const QString &curl);

// The fallback reader; fills s with what was read and returns whether the URL could be opened.
bool DownloadSource(const QString &Url, QString &s);
