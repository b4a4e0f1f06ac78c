#pragma once

#include "ProxySetting.h"
#include "RunContext.h"
#include "Wording.h"

#include <QString>

#include <functional>
#include <optional>

class FetchSession;

// What a fetch gives back: the body as text, empty when nothing could be read, and
// the failure to report when even the fallback tier could not open the URL.
struct FetchResult
{
    QString text;
    std::optional<RunOutcome> failure;
    // A fetch made ahead was dropped before it ended: no text, no fallback, no message.
    bool dropped = false;
};

// How one call takes part in its run. Without a session the call is on its own
// (a fresh connection, no limits), as the version check is.
struct FetchControl
{
    FetchSession *session = nullptr;
    // True once the page is no longer wanted (a fetch made ahead after an abort):
    // the call stops at once and skips the fallback tier.
    std::function<bool()> dropped;
    // The primary tier waits this many seconds for a throttled site; 0 when the wait is over.
    std::function<void(int seconds)> waiting;
    ProxySetting proxy{};
    // Off for a caller that counts its requests to a site: a failed first tier is then the
    // call's failure, and a call is one request.
    bool fallback = true;
};

// Reads a URL's body as text, never raising: the primary tier (libcurl with a
// per-call cookie engine) and, when that fails, the fallback tier, which alone
// reports a failure. The run's cancel request stops the fallback's reading.
FetchResult MyGetContents(const QString &curl, const RunContext &run);
// The same within a run: on 429 or 503 the primary tier waits (Retry-After, at most
// 60 s, else a backoff with jitter) and tries again, 3 tries in all, before it falls back.
FetchResult MyGetContents(const QString &curl, const RunContext &run, const FetchControl &control);

// "Waiting for the site (5 s) ...", what the item panel and the command line show meanwhile.
QString waitingText(int seconds, Wording wording = Wording::English);

// The fallback tier: reads through DownloadSource; a URL it cannot open is a
// failure: an aborted read or a connection failure, by whether the run was already asked to stop.
// A proxy that cannot be reached, or asks for a password, counts as a URL not opened.
FetchResult MyDownload(const QString &ftype, const QString &curl, const RunContext &run);

// The fallback reader; fills s with what was read and returns whether the URL could be opened.
bool DownloadSource(const QString &Url, QString &s, const RunContext &run);
