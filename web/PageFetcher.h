#pragma once

#include "RunContext.h"

#include <QString>

#include <optional>

// What a fetch gives back: the body as text, empty when nothing could be read, and
// the failure to report when even the fallback tier could not open the URL.
struct FetchResult
{
    QString text;
    std::optional<RunOutcome> failure;
};

// Reads a URL's body as text, never raising: the primary tier (libcurl with a
// per-call cookie engine) and, when that fails, the fallback tier, which alone
// reports a failure. The run's cancel request stops the fallback's reading.
FetchResult MyGetContents(const QString &curl, const RunContext &run);

// The fallback tier: reads through DownloadSource; a URL it cannot open is a
// failure, worded by whether the run was already asked to stop.
FetchResult MyDownload(const QString &ftype, const QString &curl, const RunContext &run);

// The fallback reader; fills s with what was read and returns whether the URL could be opened.
bool DownloadSource(const QString &Url, QString &s, const RunContext &run);
