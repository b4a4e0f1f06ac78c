// The statements of the watch list: saved queries, their schedule and their claims.
#include "HistorySchema.h"
#include "HistoryStore.h"
#include "KindDescription.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace {

// watchOf() reads these by position, so a column added anywhere but at the end shifts its numbers.
// The two claim columns are not among them.
const QString WatchColumns = u"id, name, site, kind, category, sort, period, phrases, max_results, parallel, "
                             "delay_ms, every_days, next_due, last_run, last_outcome"_s;

// NULL becomes an invalid time, and textOrNull() turns that back into NULL, so a watch without a
// due time keeps none when finishWatch() writes it back.
QDateTime timeOrNone(const QVariant &value)
{
    return value.isNull() ? QDateTime() : HistorySchema::timeOfText(value.toString());
}

QVariant textOrNull(const QDateTime &time)
{
    return time.isValid() ? QVariant(HistorySchema::timeText(time)) : QVariant();
}

Watch watchOf(const QSqlQuery &query)
{
    Watch watch;
    watch.id = query.value(0).toLongLong();
    watch.name = query.value(1).toString();
    watch.site = query.value(2).toString();
    // A kind word that is not recognised reads as PopularPins, so the watch still appears in the
    // list.
    watch.kind = kindOfCliWord(query.value(3).toString()).value_or(TableKind::PopularPins);
    watch.query = {query.value(4).toString(), query.value(5).toString(), query.value(6).toString(), {}};
    // Phrases are stored one per line. Skipping empty parts makes an empty text an empty list
    // instead of a list with one empty phrase.
    watch.phrases = query.value(7).toString().split(u'\n', Qt::SkipEmptyParts);
    watch.maxResults = query.value(8).toInt();
    watch.parallel = query.value(9).toInt();
    watch.delayMs = query.value(10).toInt();
    watch.everyDays = query.value(11).toInt();
    watch.nextDue = timeOrNone(query.value(12));
    watch.lastRun = timeOrNone(query.value(13));
    if (!query.isNull(14))
        watch.lastOutcome = runStateOfWord(query.value(14).toString());
    return watch;
}

// The columns a user sets, in the order of the statements below.
QList<QVariant> settableValues(const Watch &watch)
{
    // These eleven values fill the first eleven placeholders of both addWatch() and changeWatch(),
    // so a new one has to go into both statements at the same place. An empty phrase list becomes
    // empty text through choiceText(), as the column is NOT NULL.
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
            watch.everyDays};
}

} // namespace

QList<Watch> HistoryStore::watches()
{
    QSqlQuery query = prepared(u"SELECT "_s + WatchColumns + u" FROM watches ORDER BY name"_s);
    QList<Watch> found;
    if (!exec(query))
        return found;
    while (query.next())
        found.append(watchOf(query));
    // A read that broke off gives an empty list, not the part that arrived; only takeProblem()
    // tells that from a history without watches.
    return readToTheEnd(query) ? found : QList<Watch>{};
}

// The condition becomes part of the SQL, so it has to be fixed text with exactly one placeholder,
// for the value. None means either no such row or a failed query, and callers look at m_problem to
// tell which.
std::optional<Watch> HistoryStore::watchWhere(const QString &condition, const QVariant &value)
{
    QSqlQuery query = prepared(u"SELECT "_s + WatchColumns + u" FROM watches WHERE "_s + condition);
    query.addBindValue(value);
    if (!exec(query) || !query.next())
        return std::nullopt;
    return watchOf(query);
}

std::optional<Watch> HistoryStore::watch(const QString &name)
{
    std::optional<Watch> found = watchWhere(u"name = ?"_s, name);
    // A query that failed keeps its own problem and is not reported as a missing watch.
    if (!found && !m_problem)
        m_problem = Problem{.what = Problem::What::NoSuchWatch, .file = m_address.shown(), .text = name};
    return found;
}

bool HistoryStore::addWatch(const Watch &watch)
{
    // The name is looked up in the same transaction as the insert. The UNIQUE column would refuse
    // a duplicate as well, but only with the database's message instead of WatchExists.
    return inTransaction([&] {
        if (watchWhere(u"name = ?"_s, watch.name)) {
            m_problem =
                Problem{.what = Problem::What::WatchExists, .file = m_address.shown(), .text = watch.name};
            return false;
        }
        // A failed lookup looks like a free name, so the problem has to be checked before
        // inserting.
        if (m_problem)
            return false;
        QSqlQuery insert =
            prepared(u"INSERT INTO watches (name, site, kind, category, sort, period, phrases, "
                     "max_results, parallel, delay_ms, every_days, next_due) "
                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s);
        for (const QVariant &value : settableValues(watch))
            insert.addBindValue(value);
        // An interval of 7 days stores the present time, which is due at once; 0 stores NULL,
        // which claimWatch() does not count as due.
        insert.addBindValue(watch.everyDays > 0 ? QVariant(now()) : QVariant());
        return exec(insert);
    });
}

bool HistoryStore::changeWatch(const Watch &watch)
{
    return inTransaction([&] {
        const std::optional<Watch> clash = watchWhere(u"name = ?"_s, watch.name);
        // A watch that keeps its name finds itself here, so only a row with another id is a clash.
        if (clash && clash->id != watch.id) {
            m_problem =
                Problem{.what = Problem::What::WatchExists, .file = m_address.shown(), .text = watch.name};
            return false;
        }
        if (m_problem)
            return false;
        // With an interval of 0 the due time becomes NULL. With 7 an existing due time stays as it
        // is, and a missing one becomes the present time. The interval is therefore bound twice,
        // once for its column and once for the CASE.
        QSqlQuery update =
            prepared(u"UPDATE watches SET name = ?, site = ?, kind = ?, category = ?, sort = ?, period = ?, "
                     u"phrases = ?, "
                     "max_results = ?, parallel = ?, delay_ms = ?, every_days = ?, "
                     "next_due = CASE WHEN ? = 0 THEN NULL ELSE COALESCE(next_due, ?) END WHERE id = ?"_s);
        for (const QVariant &value : settableValues(watch))
            update.addBindValue(value);
        update.addBindValue(watch.everyDays);
        update.addBindValue(now());
        update.addBindValue(watch.id);
        return exec(update);
    });
}

bool HistoryStore::removeWatch(qint64 id)
{
    // An id that is not there counts as removed. Runs hold the watch's name as plain text, not as
    // a reference, so they stay.
    QSqlQuery remove = prepared(u"DELETE FROM watches WHERE id = ?"_s);
    remove.addBindValue(id);
    return exec(remove);
}

bool HistoryStore::claimWatch(qint64 id, const QString &claimant, bool onlyWhenDue)
{
    const QString time = now();
    // At 18:00:20.000 this is 18:00:05.000: a claim last alive at 18:00:04.999 can be taken over,
    // one at 18:00:05.000 cannot. Comparing the texts works because they sort as the times do.
    const QString silentSince = HistorySchema::timeText(clockNow().addMSecs(-SilenceBeforeInterruptedMs));
    // One statement, so that of two programs asking at once one gets it.
    QSqlQuery claim = prepared(u"UPDATE watches SET claimed_by = ?, claim_alive = ? "
                               "WHERE id = ? AND (claimed_by IS NULL OR claim_alive < ?) "
                               "AND (? = 0 OR next_due <= ?)"_s);
    // The order is that of the placeholders. The 0 or 1 switches the due test off or on; when it
    // is on, a NULL next_due fails it, so a watch without an interval is claimed only when asked
    // for.
    for (const QVariant &value : {QVariant(claimant), QVariant(time), QVariant(id), QVariant(silentSince),
                                  QVariant(onlyWhenDue ? 1 : 0), QVariant(time)})
        claim.addBindValue(value);
    // No row changes when the watch is held, not due or gone, and that leaves no problem, unlike a
    // failed statement. A claimant's own fresh claim refuses it too.
    return exec(claim) && claim.numRowsAffected() == 1;
}

bool HistoryStore::keepWatchClaimAlive(qint64 run)
{
    // A run without a watch has NULL there, which equals no name, so nothing is updated and the
    // call still succeeds.
    QSqlQuery alive = prepared(u"UPDATE watches SET claim_alive = ? WHERE claimed_by IS NOT NULL "
                               "AND name = (SELECT watch FROM runs WHERE id = ?)"_s);
    alive.addBindValue(now());
    alive.addBindValue(run);
    return exec(alive);
}

bool HistoryStore::finishWatch(qint64 id, const QString &claimant, const QDateTime &started, RunState outcome)
{
    return inTransaction([&] {
        const std::optional<Watch> watch = watchWhere(u"id = ?"_s, id);
        if (!watch)
            return !m_problem; // deleted while it ran
        // The stored due time is written back unchanged after an aborted run, or after one that
        // started when the watch was not due.
        QDateTime nextDue = watch->nextDue;
        // A failed run waits for its next time too: a site that is down is not asked again and again.
        if (outcome != RunState::Aborted && watch->isDueAt(started))
            nextDue = Watch::nextDueAfter(watch->nextDue, watch->everyDays, clockNow());
        // The claim is released only if it is still this claimant's. If A fell silent and B took
        // the watch over, A's late finish records its run and outcome but leaves B's claim in
        // place. A claim_alive left behind does no harm, as a NULL claimed_by is enough for the
        // next claim.
        QSqlQuery finish =
            prepared(u"UPDATE watches SET last_run = ?, last_outcome = ?, next_due = ?, "
                     "claimed_by = CASE WHEN claimed_by = ? THEN NULL ELSE claimed_by END WHERE id = ?"_s);
        for (const QVariant &value :
             {QVariant(HistorySchema::timeText(started)), QVariant(runStateWord(outcome)),
              textOrNull(nextDue), QVariant(claimant), QVariant(id)})
            finish.addBindValue(value);
        return exec(finish);
    });
}
