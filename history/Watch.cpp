/*
 * Turns a tab's query into a saved watch and back into the searches a run makes. The phrase is
 * kept in a list apart from the query's other words; harvests() puts one phrase at a time into a
 * copy of them. The next due time is counted from the old one, not from a run's end.
 */
#include "Watch.h"

#include "KindDescription.h"

#include <algorithm>

using namespace Qt::StringLiterals;

Watch Watch::of(const QString &name, const HarvestQuery &query, const QString &site,
                const RunOptions &options)
{
    Watch watch;
    watch.name = name.trimmed();
    watch.site = site;
    watch.kind = query.kind;
    watch.query = QueryWords::of(query);
    if (const QString phrase = std::exchange(watch.query.phrase, QString()); !phrase.isEmpty())
        watch.phrases = {phrase};
    watch.maxResults = query.totItems;
    watch.parallel = options.parallelRequests;
    watch.delayMs = options.requestDelayMs;
    return watch;
}

std::optional<Problem> Watch::nameProblem(const QString &name)
{
    // Counted in code points, so that a character that takes two QChars counts once against the
    // limit.
    const QList<uint> characters = name.trimmed().toUcs4();
    const bool fits = !characters.isEmpty() && characters.size() <= LongestName &&
                      std::none_of(characters.cbegin(), characters.cend(), [](uint c) {
                          return QChar::category(char32_t(c)) == QChar::Other_Control;
                      });
    if (fits)
        return std::nullopt;
    return Problem{.what = Problem::What::BadWatchName, .column = QString::number(LongestName)};
}

QList<HarvestQuery> Watch::harvests() const
{
    // A kind without phrases makes one search; a phrase kind with an empty list makes none.
    if (!KindDescription::of(kind).query.phrase)
        return {query.query(kind, maxResults)};
    QList<HarvestQuery> searches;
    for (const QString &phrase : phrases) {
        QueryWords words = query;
        words.phrase = phrase;
        searches.append(words.query(kind, maxResults));
    }
    return searches;
}

QString Watch::queryText() const
{
    QStringList parts;
    for (const QString &phrase : phrases)
        parts.append(u'"' + phrase + u'"');
    QueryWords choices = query;
    choices.phrase.clear();
    if (const QString rest = choices.text(); !rest.isEmpty())
        parts.append(rest);
    return parts.join(u", "_s);
}

RunOptions Watch::runOptions(const ProxySetting &proxy) const
{
    return RunOptions{parallel, delayMs, proxy};
}

QDateTime Watch::nextDueAfter(const QDateTime &due, int everyDays, const QDateTime &now)
{
    if (everyDays <= 0)
        return {};
    const qint64 period = qint64(everyDays) * 24 * 3600 * 1000;
    // With 7 days between runs and now 15 days past due, 2 more are missed and the result is due +
    // 21 days. Exactly at the due time none is missed: due + 7 days.
    const qint64 missed = due <= now ? due.msecsTo(now) / period : 0;
    return due.addMSecs((missed + 1) * period);
}
