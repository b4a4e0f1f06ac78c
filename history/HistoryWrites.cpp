// The statements that record a run: its row, its items and their texts, its observations.
#include "HistoryCells.h"
#include "HistoryDialect.h"
#include "HistorySchema.h"
#include "HistoryStore.h"
#include "JsonText.h"
#include "KindDescription.h"
#include "RowBatch.h"

#include <QHash>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace {

// The same word goes into runs.kind here and, through addRows, into items.kind, so both tables
// name a kind alike.
QString kindWord(TableKind kind)
{
    return KindDescription::of(kind).cliWord;
}

} // namespace

// Adds the run's row in the Running state and gives its id, read back from the same statement
// through RETURNING. 0 stands for failure, so a caller must not pass it on as a run.
qint64 HistoryStore::beginRun(const RunStart &start)
{
    QSqlQuery insert =
        prepared(u"INSERT INTO runs (kind, query, category, sort, period, phrase, max_results, "
                 "site, parallel, started, alive, outcome, watch, user_name, machine) "
                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) RETURNING id"_s);
    // Bound for both started and alive, so a run that stops before its first batch still has a
    // last sign of life for markInterruptedRuns to compare.
    const QString started = HistorySchema::timeText(start.started);
    // The values are bound by position, so their order must follow the column list above exactly.
    // An empty watch is stored as NULL.
    for (const QVariant &value :
         {QVariant(kindWord(start.kind)), QVariant(start.query.text()),
          HistorySchema::choiceText(start.query.category), HistorySchema::choiceText(start.query.sort),
          HistorySchema::choiceText(start.query.period), HistorySchema::choiceText(start.query.phrase),
          QVariant(start.maxResults), QVariant(start.site), QVariant(start.parallel), QVariant(started),
          QVariant(started), QVariant(runStateWord(RunState::Running)),
          start.watch.isEmpty() ? QVariant() : QVariant(start.watch), HistorySchema::choiceText(start.user),
          HistorySchema::choiceText(start.machine)})
        insert.addBindValue(value);
    if (!exec(insert) || !insert.next())
        return 0;
    return insert.value(0).toLongLong();
}

// Records one batch in a single transaction. The steps build on each other: itemsOf gives each row
// an item id, textsOf needs those ids to find the texts' versions, and addObservations links both
// to the run. The two lists of ids run parallel to rows, and a list of another size is how the
// helpers report failure.
bool HistoryStore::addRows(qint64 run, TableKind kind, qint64 firstRank,
                           const QList<HistoryCells::Split> &rows)
{
    return inTransaction([&] {
        const BatchItems items = itemsOf(KindDescription::of(kind).cliWord, rows);
        if (items.ids.size() != rows.size())
            return false;
        const QList<qint64> texts = textsOf(items, rows);
        if (texts.size() != rows.size() || !addObservations(run, firstRank, items.ids, texts, rows))
            return false;
        QSqlQuery alive = prepared(u"UPDATE runs SET row_count = ?, alive = ? WHERE id = ?"_s);
        // The last rank written is also the number of rows so far, as ranks count from 1: a batch
        // of 50 rows starting at rank 101 gives 101 + 50 - 1 = 150.
        alive.addBindValue(firstRank + rows.size() - 1);
        alive.addBindValue(now());
        alive.addBindValue(run);
        return exec(alive) && keepWatchClaimAlive(run);
    });
}

// Gives the item id of every row, in row order, and inserts the items that are not there yet. On
// failure the list of ids is empty. The hash and the batch hold views of the identities, so rows
// must stay unchanged until insertRows has run.
HistoryStore::BatchItems HistoryStore::itemsOf(const QString &kind, const QList<HistoryCells::Split> &rows)
{
    // Each identity once, with its item, 0 until it is known.
    QHash<QStringView, qint64> itemOf;
    itemOf.reserve(rows.size());
    JsonText::Array identities(m_batchJson[0]);
    for (const HistoryCells::Split &row : rows) {
        if (row.identity.isEmpty())
            continue;
        // The hash grows only for an identity not met before, so identities A, B, A go into the
        // lookup as A, B. Inserting a repeated one just sets its 0 again.
        const qsizetype before = itemOf.size();
        itemOf.insert(row.identity, 0);
        if (itemOf.size() > before)
            identities.add(row.identity);
    }
    // Items seen before are looked up, not written again.
    QSqlQuery select = prepared(u"SELECT id, "_s + m_dialect.textAsUtf8.arg(u"identity"_s) +
                                u" FROM items WHERE kind = ? AND identity IN (SELECT value FROM "_s +
                                m_dialect.jsonValues + u')');
    select.addBindValue(kind);
    select.addBindValue(identities.finished());
    // This id is both the first one to hand out and the boundary that textsOf uses to tell new
    // items from old ones.
    const std::optional<qint64> firstFreeId = nextId(u"items"_s);
    if (!firstFreeId || !exec(select))
        return {};
    while (select.next()) {
        // Looked up with find, because operator[] could add a key that views this temporary
        // string.
        const auto found = itemOf.find(select.value(1).toString());
        if (found != itemOf.end())
            *found = select.value(0).toLongLong();
    }
    // next() also returns false on an error. Without this check, items not yet read would keep 0
    // and be inserted a second time.
    if (!readToTheEnd(select))
        return {};
    // New items take the next ids in turn; a row without an identity is an item of its own.
    BatchItems items{.ids = {}, .firstNew = *firstFreeId};
    qint64 freeId = *firstFreeId;
    RowBatch fresh(u"items"_s, {{u"id"_s, RowBatch::Type::Integer},
                                {u"kind"_s, RowBatch::Type::Text},
                                {u"identity"_s, RowBatch::Type::Text}});
    items.ids.reserve(rows.size());
    for (const HistoryCells::Split &row : rows) {
        qint64 unknown = 0;
        // A reference, so that an id given below is stored in the hash and a later row of the same
        // identity finds it. With A known as 7 and 41 as the first free id, the rows A, B, no
        // identity, B get 7, 41, 42, 41, and two items are inserted.
        qint64 &item = row.identity.isEmpty() ? unknown : itemOf[row.identity];
        if (item == 0) {
            item = freeId++;
            fresh.add(item).add(kind);
            if (row.identity.isEmpty())
                fresh.addNull();
            else
                fresh.add(row.identity);
        }
        items.ids.append(item);
    }
    if (!insertRows(fresh))
        return {};
    return items;
}

// Gives the id of every row's texts, in row order, reusing a version that the item already has and
// inserting the others. It needs the ids and firstNew from itemsOf in the same transaction, and
// returns an empty list on failure.
QList<qint64> HistoryStore::textsOf(const BatchItems &items, const QList<HistoryCells::Split> &rows)
{
    // The versions that each item has, compared text by text: an item has few, and keeping the
    // texts out of an index spares storing every text twice.
    using Version = std::pair<qint64, QString>;
    QHash<qint64, QList<Version>> versionsOf;
    versionsOf.reserve(rows.size());
    // Takes over the buffer that itemsOf used for its identities, whose lookup has been read to
    // the end by now.
    JsonText::Array knownItems(m_batchJson[0]);
    for (const qint64 item : items.ids) {
        // An item new in this batch has no versions yet.
        if (item < items.firstNew && !versionsOf.contains(item)) {
            // The empty entry also marks the item as listed, so an item that several rows share is
            // asked for once.
            versionsOf.insert(item, {});
            knownItems.add(item);
        }
    }
    const std::optional<qint64> firstFreeId = nextId(u"item_texts"_s);
    if (!firstFreeId)
        return {};
    // A batch of new items alone has nothing to look up and skips the query.
    if (!versionsOf.isEmpty()) {
        QSqlQuery select =
            prepared(u"SELECT id, item_id, "_s + m_dialect.textAsUtf8.arg(u"texts"_s) +
                     u" FROM item_texts WHERE item_id IN (SELECT CAST(value AS BIGINT) FROM "_s +
                     m_dialect.jsonValues + u')');
        select.addBindValue(knownItems.finished());
        if (!exec(select))
            return {};
        while (select.next())
            versionsOf[select.value(1).toLongLong()].append(
                {select.value(0).toLongLong(), select.value(2).toString()});
        if (!readToTheEnd(select))
            return {};
    }
    qint64 freeId = *firstFreeId;
    RowBatch fresh(u"item_texts"_s, {{u"id"_s, RowBatch::Type::Integer},
                                     {u"item_id"_s, RowBatch::Type::Integer},
                                     {u"texts"_s, RowBatch::Type::Text}});
    QList<qint64> texts;
    texts.reserve(rows.size());
    for (qsizetype row = 0; row < rows.size(); ++row) {
        const qint64 item = items.ids.at(row);
        const QString &rowTexts = rows.at(row).texts;
        // Adds an empty list for an item that is new in this batch. The reference is used within
        // this turn only, as a later insertion may move the hash's contents.
        QList<Version> &versions = versionsOf[item];
        const auto same =
            std::find_if(versions.cbegin(), versions.cend(),
                         [&rowTexts](const Version &version) { return version.second == rowTexts; });
        if (same != versions.cend()) {
            texts.append(same->first);
            continue;
        }
        fresh.add(freeId).add(item).add(rowTexts);
        // Remembered at once, so that a later row of this batch can reuse it. If item 7 has "x" as
        // version 12 and 30 is the next free id, rows of item 7 with "x", "y", "y" get 12, 30, 30,
        // and one text is inserted.
        versions.append({freeId, rowTexts});
        texts.append(freeId++);
    }
    if (!insertRows(fresh))
        return {};
    return texts;
}

// The transaction holds the write lock, so no other program takes these ids before they are written.
std::optional<qint64> HistoryStore::nextId(const QString &table)
{
    // An empty table has no MAX, and COALESCE makes its first id 1. The id of a deleted last row
    // is given out again, so nothing may keep referring to a row after its deletion.
    return singleValue(u"SELECT COALESCE(MAX(id), 0) + 1 FROM "_s + table);
}

// Writes one observation a row. The three lists are read by the same index and must be of equal
// length; ranks run on from firstRank, so a batch starting at 101 continues with 102.
bool HistoryStore::addObservations(qint64 run, qint64 firstRank, const QList<qint64> &items,
                                   const QList<qint64> &texts, const QList<HistoryCells::Split> &rows)
{
    RowBatch observations(u"observations"_s, {{u"run_id"_s, RowBatch::Type::Integer},
                                              {u"rank"_s, RowBatch::Type::Integer},
                                              {u"item_id"_s, RowBatch::Type::Integer},
                                              {u"texts_id"_s, RowBatch::Type::Integer},
                                              {u"counts"_s, RowBatch::Type::Text}});
    for (qsizetype row = 0; row < rows.size(); ++row)
        observations.add(run)
            .add(firstRank + row)
            .add(items.at(row))
            .add(texts.at(row))
            .add(rows.at(row).counts);
    return insertRows(observations);
}

// Renews the run's sign of life without adding rows. A run that goes longer than
// SilenceBeforeInterruptedMs without this or addRows is taken for interrupted.
bool HistoryStore::markAlive(qint64 run)
{
    QSqlQuery alive = prepared(u"UPDATE runs SET alive = ? WHERE id = ?"_s);
    alive.addBindValue(now());
    alive.addBindValue(run);
    return exec(alive) && keepWatchClaimAlive(run);
}

// Sets the final outcome, with one time for both ended and alive. Unless the state is Running,
// markInterruptedRuns passes the run over from then on. The row_count stays as the last addRows
// left it.
bool HistoryStore::endRun(qint64 run, RunState state, const QString &message)
{
    const QString time = now();
    QSqlQuery end =
        prepared(u"UPDATE runs SET ended = ?, alive = ?, outcome = ?, message = ? WHERE id = ?"_s);
    for (const QVariant &value : {QVariant(time), QVariant(time), QVariant(runStateWord(state)),
                                  HistorySchema::choiceText(message), QVariant(run)})
        end.addBindValue(value);
    return exec(end);
}

// Issues no clean-up of items or texts; the sweep in deleteRuns covers whole tables and so takes
// up what is left unreferenced. An id that does not exist is no error.
bool HistoryStore::discardRun(qint64 run)
{
    QSqlQuery remove = prepared(u"DELETE FROM runs WHERE id = ?"_s);
    remove.addBindValue(run);
    return exec(remove);
}

// Marks the runs that still count as running but have given no sign of life since the limit.
// Finding none is a success.
bool HistoryStore::markInterruptedRuns()
{
    const QString silentSince = HistorySchema::timeText(clockNow().addMSecs(-SilenceBeforeInterruptedMs));
    // Looked for first: reading never waits for another program's write lock.
    QSqlQuery silent = prepared(u"SELECT COUNT(*) FROM runs WHERE outcome = ? AND alive < ?"_s);
    silent.addBindValue(runStateWord(RunState::Running));
    silent.addBindValue(silentSince);
    if (!exec(silent) || !silent.next())
        return false;
    if (silent.value(0).toLongLong() == 0)
        return true;
    // Its rows are those of its batches that were committed.
    QSqlQuery mark = prepared(u"UPDATE runs SET outcome = ?, ended = alive, "
                              "row_count = (SELECT COUNT(*) FROM observations WHERE run_id = runs.id) "
                              "WHERE outcome = ? AND alive < ?"_s);
    // The conditions are tested again in the update, since a run may have ended or shown life
    // after the count. Its end becomes its last sign of life, not the present time.
    mark.addBindValue(runStateWord(RunState::Interrupted));
    mark.addBindValue(runStateWord(RunState::Running));
    mark.addBindValue(silentSince);
    return exec(mark);
}

// Deletes the runs and what only they referred to in one transaction, then gives the freed space
// back. False from the second part means that the space was not reclaimed, not that the runs are
// still there.
bool HistoryStore::deleteRuns(const QList<qint64> &ids)
{
    const bool deleted = inTransaction([&] {
        QSqlQuery run = prepared(u"DELETE FROM runs WHERE id = ?"_s);
        for (const qint64 id : ids) {
            // The statement is prepared once and bound anew for each id.
            run.bindValue(0, id);
            if (!exec(run))
                return false;
        }
        // Texts no observation sees any more, then items no run refers to; the items' own texts go with them.
        return execAll({u"DELETE FROM item_texts WHERE NOT EXISTS (SELECT 1 FROM observations o "
                        "WHERE o.item_id = item_texts.item_id AND o.texts_id = item_texts.id)"_s,
                        u"DELETE FROM items WHERE NOT EXISTS (SELECT 1 FROM observations o "
                        "WHERE o.item_id = items.id)"_s});
    });
    if (!deleted)
        return false;
    // A dialect with no statement for this has nothing more to do.
    if (m_dialect.reclaimSpace.isEmpty())
        return true;
    // Each step gives pages back; the statement runs until none is left free.
    QSqlQuery reclaim = prepared(m_dialect.reclaimSpace);
    if (!exec(reclaim))
        return false;
    while (reclaim.next()) {
    }
    return true;
}
