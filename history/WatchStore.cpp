// The statements of the watch list: saved queries, their schedule and their claims.
#include "WatchStore.h"

#include "HistoryConnection.h"
#include "HistorySchema.h"
#include "KindDescription.h"
#include "SqlStatement.h"

using namespace Qt::StringLiterals;

namespace {

// watchOf() reads these by index, 0 for id to 15 for alert_rules, so a column added or moved here
// must be added or moved there too.
const QString WatchColumns = u"id, name, site, kind, category, sort, period, phrases, max_results, parallel, "
                             "delay_ms, every_days, next_due, last_run, last_outcome, alert_rules"_s;

QDateTime timeOrNone(const QVariant &value)
{
    return value.isNull() ? QDateTime() : HistorySchema::timeOfText(value.toString());
}

// An invalid time is stored as NULL, which fails the next_due test in claimWatch(), so that a
// watch without a due time is never claimed as due.
QVariant textOrNull(const QDateTime &time)
{
    return time.isValid() ? QVariant(HistorySchema::timeText(time)) : QVariant();
}

Watch watchOf(const SqlStatement &query)
{
    Watch watch;
    watch.id = query.value(0).toLongLong();
    watch.name = query.value(1).toString();
    watch.site = query.value(2).toString();
    // A word that names no kind reads as Popular Pins, so one such row does not stop the whole
    // list from loading.
    watch.kind = kindOfCliWord(query.value(3).toString()).value_or(TableKind::PopularPins);
    // The last field, the phrase, stays empty: the phrases have a column of their own, read next.
    watch.query = {query.value(4).toString(), query.value(5).toString(), query.value(6).toString(), {}};
    // One phrase per line. Skipping empty parts makes an empty text an empty list, not a list with
    // one empty phrase.
    watch.phrases = query.value(7).toString().split(u'\n', Qt::SkipEmptyParts);
    watch.maxResults = query.value(8).toInt();
    watch.parallel = query.value(9).toInt();
    watch.delayMs = query.value(10).toInt();
    watch.everyDays = query.value(11).toInt();
    watch.nextDue = timeOrNone(query.value(12));
    watch.lastRun = timeOrNone(query.value(13));
    if (!query.isNull(14))
        watch.lastOutcome = runStateOfWord(query.value(14).toString());
    watch.alertRules = query.value(15).toString().split(u'\n', Qt::SkipEmptyParts);
    return watch;
}

// The columns a user sets, in the order of the statements below.
QList<QVariant> settableValues(const Watch &watch)
{
    // Twelve values, bound one after another to the first twelve placeholders of both the INSERT
    // and the UPDATE; a change of order here must be made in both texts. The due time, last run
    // and claim are not among them, as the store sets those itself.
    return {watch.name,
            watch.site,
            KindDescription::of(watch.kind).cliWord,
            HistorySchema::choiceText(watch.query.category),
            HistorySchema::choiceText(watch.query.sort),
            HistorySchema::choiceText(watch.query.period),
            HistorySchema::choiceText(watch.phrases.join(u'\n')),
            watch.maxResults,
            watch.parallel,
            watch.delayMs,
            watch.everyDays,
            HistorySchema::choiceText(watch.alertRules.join(u'\n'))};
}

} // namespace

Result<QList<Watch>> WatchStore::watches()
{
    SqlStatement query =
        m_connection.statement(u"SELECT "_s + WatchColumns + u" FROM watches ORDER BY name"_s);
    QList<Watch> found;
    while (query.next())
        found.append(watchOf(query));
    return query.resultOr(std::move(found));
}

Result<std::optional<Watch>> WatchStore::watchWhere(const QString &condition, const QVariant &value)
{
    // The condition becomes part of the SQL text and must hold exactly one placeholder, for the
    // value; the callers pass fixed texts.
    SqlStatement query =
        m_connection.statement(u"SELECT "_s + WatchColumns + u" FROM watches WHERE "_s + condition);
    query.bind(value);
    std::optional<Watch> found;
    if (query.next())
        found = watchOf(query);
    return query.resultOr(std::move(found));
}

Result<Watch> WatchStore::watch(const QString &name)
{
    // A failed lookup skips the lambda and is returned as it is, so a database error is not
    // reported as a missing watch.
    return watchWhere(u"name = ?"_s, name).and_then([&](const std::optional<Watch> &found) -> Result<Watch> {
        if (!found)
            return failure(
                Problem{.what = Problem::What::NoSuchWatch, .file = m_connection.shown(), .text = name});
        return *found;
    });
}

Result<> WatchStore::nameIsFree(const QString &name, qint64 id)
{
    if (const std::optional<Problem> problem = Watch::nameProblem(name))
        return failure(*problem);
    // The watch that has the name may be the one being changed, which is no clash: saving watch 5
    // under its own name passes. A new watch asks with id 0, which no stored watch has, so any
    // holder of the name is a clash.
    return watchWhere(u"name = ?"_s, name).and_then([&](const std::optional<Watch> &clash) -> Result<> {
        if (clash && clash->id != id)
            return failure(
                Problem{.what = Problem::What::WatchExists, .file = m_connection.shown(), .text = name});
        return {};
    });
}

Result<> WatchStore::addWatch(const Watch &watch)
{
    return m_connection.inTransaction([&]() -> Result<> {
        if (Result<> free = nameIsFree(watch.name, 0); !free)
            return free;
        SqlStatement insert = m_connection.statement(
            u"INSERT INTO watches (name, site, kind, category, sort, period, "
            "phrases, max_results, parallel, delay_ms, every_days, alert_rules, next_due) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s);
        for (const QVariant &value : settableValues(watch))
            insert.bind(value);
        // The thirteenth value, next_due: now for a watch with an interval, NULL for one that runs
        // only when asked.
        insert.bind(watch.everyDays > 0 ? QVariant(m_connection.now()) : QVariant());
        insert.run();
        return insert.outcome();
    });
}

Result<> WatchStore::changeWatch(const Watch &watch)
{
    return m_connection.inTransaction([&]() -> Result<> {
        if (Result<> free = nameIsFree(watch.name, watch.id); !free)
            return free;
        // The CASE settles next_due: an interval of 0 clears it, a due time already set is kept,
        // and a missing one becomes now. So going from 0 to 7 days makes the watch due at once,
        // while going from 7 to 1 keeps the old due time until that run is finished.
        SqlStatement update = m_connection.statement(
            u"UPDATE watches SET name = ?, site = ?, kind = ?, category = ?, sort = ?, period = ?, phrases = "
            u"?, "
            "max_results = ?, parallel = ?, delay_ms = ?, every_days = ?, alert_rules = ?, "
            "next_due = CASE WHEN ? = 0 THEN NULL ELSE COALESCE(next_due, ?) END WHERE id = ?"_s);
        for (const QVariant &value : settableValues(watch))
            update.bind(value);
        // The interval is bound a second time here, for the CASE; settableValues() has already
        // bound it for every_days.
        update.bind(watch.everyDays).bind(m_connection.now()).bind(watch.id);
        update.run();
        return update.outcome();
    });
}

Result<> WatchStore::removeWatch(qint64 id)
{
    // A claim does not hold this up; a run that is under way finds the watch gone in
    // finishWatch().
    SqlStatement remove = m_connection.statement(u"DELETE FROM watches WHERE id = ?"_s);
    remove.bind(id);
    remove.run();
    return remove.outcome();
}

Result<bool> WatchStore::claimWatch(qint64 id, const QString &claimant, bool onlyWhenDue)
{
    // Times are compared as stored texts in the statement below, so the order of the texts must
    // follow the order of the times.
    const QString time = m_connection.now();
    const QString silentSince = HistorySchema::timeText(
        m_connection.clockNow().addMSecs(-HistoryConnection::SilenceBeforeInterruptedMs));
    // One statement, so that of two programs asking at once one gets it.
    SqlStatement claim = m_connection.statement(u"UPDATE watches SET claimed_by = ?, claim_alive = ? "
                                                "WHERE id = ? AND (claimed_by IS NULL OR claim_alive < ?) "
                                                "AND (? = 0 OR next_due <= ?)"_s);
    // Bound in the order of the placeholders: 0 in the fifth makes the due test pass for a run
    // that was asked for. With 15 seconds of silence allowed, at 12:00:00 a claim last alive at
    // 11:59:50 still holds and one from 11:59:40 is taken over.
    claim.bind(claimant).bind(time).bind(id).bind(silentSince).bind(onlyWhenDue ? 1 : 0).bind(time);
    claim.run();
    // The id picks at most one row, so 0 means that the watch is gone, held or not due.
    return claim.resultOr(claim.rowsAffected() == 1);
}

Result<> WatchStore::finishWatch(qint64 id, const QString &claimant, const QDateTime &started,
                                 RunState outcome)
{
    return m_connection.inTransaction([&]() -> Result<> {
        // Read afresh inside the transaction, since the interval or due time may have been changed
        // during the run.
        const Result<std::optional<Watch>> watch = watchWhere(u"id = ?"_s, id);
        if (!watch)
            return failure(watch.error());
        if (!*watch)
            return {}; // deleted while it ran
        // Kept as it is after an aborted run, or one that started before the watch was due: an
        // extra run made early does not move the schedule.
        QDateTime nextDue = (*watch)->nextDue;
        // A failed run waits for its next time too: a site that is down is not asked again and again.
        if (outcome != RunState::Aborted && (*watch)->isDueAt(started))
            nextDue = Watch::nextDueAfter((*watch)->nextDue, (*watch)->everyDays, m_connection.clockNow());
        // The claim is cleared only while it is still this claimant's. If another program took the
        // watch over after a silence, its claim stays.
        SqlStatement finish = m_connection.statement(
            u"UPDATE watches SET last_run = ?, last_outcome = ?, next_due = ?, "
            "claimed_by = CASE WHEN claimed_by = ? THEN NULL ELSE claimed_by END WHERE id = ?"_s);
        finish.bind(HistorySchema::timeText(started))
            .bind(runStateWord(outcome))
            .bind(textOrNull(nextDue))
            .bind(claimant)
            .bind(id);
        finish.run();
        return finish.outcome();
    });
}
