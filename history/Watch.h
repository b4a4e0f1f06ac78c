#pragma once

#include "HarvestQuery.h"
#include "Problem.h"
#include "QueryWords.h"
#include "RunOptions.h"
#include "RunRecord.h"
#include "TableKind.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// A saved query that runs on its own: what it harvests, how politely, and when. A Keyword Search
// watch holds a list of phrases and runs one search per phrase.
struct Watch
{
    static constexpr int DefaultEveryDays = 7;
    static constexpr qsizetype LongestName = 100;

    // The watch of a tab's query, fetched as the options say; due at once. Its name is trimmed.
    static Watch of(const QString &name, const HarvestQuery &query, const QString &site,
                    const RunOptions &options);
    // Why a name, trimmed, cannot be a watch's: the rule for a name that is added or given by
    // renaming, 1 to 100 characters without a control character (a tab or a line break would
    // break the watch list's lines); none when it can. A watch is looked up by any name.
    static std::optional<Problem> nameProblem(const QString &name);

    qint64 id = 0; // 0 until stored
    QString name;
    QString site;
    TableKind kind = TableKind::PopularPins;
    QueryWords query; // its phrase is unused: see phrases
    QStringList phrases;
    int maxResults = 16;
    int parallel = RunOptions::DefaultParallelRequests;
    int delayMs = 0;
    int everyDays = DefaultEveryDays; // 0: only when asked
    QDateTime lastRun;                // the last run's start; invalid: never ran
    QDateTime nextDue;                // invalid: only when asked
    std::optional<RunState> lastOutcome;
    // The alert rules its runs are checked against, as written ("repins+20%", "top:10").
    QStringList alertRules;

    // The harvests one run of the watch makes, in order.
    QList<HarvestQuery> harvests() const;
    // "\"cake\", \"pie\", likes, All Time"
    QString queryText() const;
    bool isDueAt(const QDateTime &now) const { return nextDue.isValid() && nextDue <= now; }
    // How its harvests fetch; the proxy is the caller's.
    RunOptions runOptions(const ProxySetting &proxy) const;

    // After a run of a watch that was due: the due time `everyDays` on, or when several were
    // missed the first one after now, so that a daily schedule never drifts.
    static QDateTime nextDueAfter(const QDateTime &due, int everyDays, const QDateTime &now);

    bool operator==(const Watch &) const = default;
};
