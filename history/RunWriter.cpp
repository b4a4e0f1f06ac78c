// The statements that record a run: its row, its items and their texts, its observations.
#include "RunWriter.h"

#include "HistoryConnection.h"
#include "HistoryDialect.h"
#include "HistorySchema.h"
#include "JsonText.h"
#include "KindDescription.h"
#include "RowBatch.h"
#include "SqlStatement.h"

#include <QElapsedTimer>
#include <QHash>
#include <QSet>

using namespace Qt::StringLiterals;

namespace {

// The word stored in runs.kind. addRowsInTransaction() takes the same cliWord for items.kind, so a
// run and its items carry the same kind word.
QString kindWord(TableKind kind)
{
    return KindDescription::of(kind).cliWord;
}

} // namespace

RunWriter::RunWriter(HistoryConnection &connection)
    : RunWriter(connection, RowInserter::forConnection(connection))
{
}

// Both constructors end here. The other one picks the inserter that suits the connection; this one
// takes whichever it is given and owns it from then on.
RunWriter::RunWriter(HistoryConnection &connection, std::unique_ptr<RowInserter> inserter)
    : m_connection(connection), m_inserter(std::move(inserter))
{
}

// The run's row and its first rows are written in one transaction, so both belong to the same unit
// of work. The id is handed out only once that transaction has succeeded.
Result<qint64> RunWriter::beginRun(const RunStart &start, const QList<HistoryCells::Split> &firstRows)
{
    qint64 run = 0;
    const Result<> begun = m_connection.inTransaction([&]() -> Result<> {
        const Result<qint64> inserted = insertRun(start);
        if (!inserted)
            return failure(inserted.error());
        run = *inserted;
        // The first rows take the ranks from 1 on. Without rows only the run's row is written, and
        // row_count is left as the insert made it.
        return firstRows.isEmpty() ? Result<>() : addRowsInTransaction(run, start.kind, 1, firstRows);
    });
    if (!begun)
        return failure(begun.error());
    return run;
}

Result<qint64> RunWriter::insertRun(const RunStart &start)
{
    // RETURNING hands back the new id from the insert itself, so no second query has to find the
    // row again.
    SqlStatement insert =
        m_connection.statement(u"INSERT INTO runs (kind, query, category, sort, period, phrase, max_results, "
                               "site, parallel, started, alive, outcome, watch, user_name, machine, "
                               "demonstration) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
                               "RETURNING id"_s);
    const QString started = HistorySchema::timeText(start.started);
    // The values are bound by position, so their order must follow the column list above, one for
    // each of the sixteen placeholders. The start time is bound twice, as started and as alive: a
    // new run's first sign of life is its start. An empty watch is stored as NULL, which
    // keepWatchClaimAlive() relies on to match no watch.
    for (const QVariant &value :
         {QVariant(kindWord(start.kind)), QVariant(start.query.text()),
          HistorySchema::choiceText(start.query.category), HistorySchema::choiceText(start.query.sort),
          HistorySchema::choiceText(start.query.period), HistorySchema::choiceText(start.query.phrase),
          QVariant(start.maxResults), QVariant(start.site), QVariant(start.parallel), QVariant(started),
          QVariant(started), QVariant(runStateWord(RunState::Running)),
          start.watch.isEmpty() ? QVariant() : QVariant(start.watch), HistorySchema::choiceText(start.user),
          HistorySchema::choiceText(start.machine), QVariant(start.demonstration ? 1 : 0)})
        insert.bind(value);
    // An insert that yields no row is a failure even if the statement itself reports no problem,
    // since the caller could not add rows without the id.
    if (!insert.next())
        return failure(insert.problemOr(m_connection.failed(u"the new run got no id"_s)));
    return insert.value(0).toLongLong();
}

// Appends a batch to a run already begun. The caller gives the rank of the batch's first row and
// has to continue where the last batch stopped: after 30 rows, the next firstRank is 31.
Result<> RunWriter::addRows(qint64 run, TableKind kind, qint64 firstRank,
                            const QList<HistoryCells::Split> &rows)
{
    return m_connection.inTransaction([&] { return addRowsInTransaction(run, kind, firstRank, rows); });
}

// Must run inside a transaction, as nextId() depends on it. The steps build on each other: the
// texts need the item ids, and the observations need both, each list holding one id per row in the
// order of the rows.
Result<> RunWriter::addRowsInTransaction(qint64 run, TableKind kind, qint64 firstRank,
                                         const QList<HistoryCells::Split> &rows)
{
    const Result<BatchItems> items = itemsOf(KindDescription::of(kind).cliWord, rows);
    if (!items)
        return failure(items.error());
    const Result<QList<qint64>> texts = textsOf(*items, rows);
    if (!texts)
        return failure(texts.error());
    if (Result<> added = addObservations(run, firstRank, items->ids, *texts, rows); !added)
        return added;
    SqlStatement alive = m_connection.statement(u"UPDATE runs SET row_count = ?, alive = ? WHERE id = ?"_s);
    // row_count is set to the last rank written, not added to: 30 rows from rank 31 on give 31 +
    // 30 - 1 = 60. This equals the number of rows as long as the batches leave no gap in the
    // ranks.
    alive.bind(firstRank + rows.size() - 1).bind(m_connection.now()).bind(run);
    alive.run();
    return alive.outcome().and_then([&] { return keepWatchClaimAlive(run); });
}

// Finds or creates the item of each row, and returns the ids in row order. With 41 as the first
// free id, rows with the identities a, none, a, where a is not stored yet, get 41, 42, 41, and two
// items are written.
Result<RunWriter::BatchItems> RunWriter::itemsOf(const QString &kind, const QList<HistoryCells::Split> &rows)
{
    // Each identity once, with its item, 0 until it is known.
    QHash<QStringView, qint64> itemOf;
    // The keys are views into the identities held by the rows, so the rows must stay unchanged
    // while this hash is in use.
    itemOf.reserve(rows.size());
    JsonText::Array identities(m_keysJson);
    for (const HistoryCells::Split &row : rows) {
        if (row.identity.isEmpty())
            continue;
        // The hash grows only when the identity is new to the batch, so a repeated one goes into
        // the JSON array once. Inserting it again merely overwrites a 0 with a 0.
        const qsizetype before = itemOf.size();
        itemOf.insert(row.identity, 0);
        if (itemOf.size() > before)
            identities.add(row.identity);
    }
    const Result<qint64> firstFreeId = nextId(u"items"_s);
    if (!firstFreeId)
        return failure(firstFreeId.error());
    // Items seen before are looked up, not written again: each identity through the index, whatever
    // the server's statistics say of a table that grows.
    SqlStatement select = m_connection.statement(
        u"SELECT (SELECT i.id FROM items i WHERE i.kind = ? AND i.identity = e.value), "_s +
        m_connection.dialect().textAsUtf8.arg(u"e.value"_s) + u" FROM "_s +
        m_connection.dialect().jsonValues);
    // Bound in the order of the text: the kind for the inner lookup, then the JSON array for the
    // placeholder that the dialect's jsonValues brings along.
    select.bind(kind).bind(identities.finished());
    while (select.next()) {
        // NULL means that no item has this identity yet. Its entry stays 0, which makes the loop
        // below create the item.
        if (select.isNull(0))
            continue;
        const auto found = itemOf.find(select.value(1).toString());
        if (found != itemOf.end())
            *found = select.value(0).toLongLong();
    }
    if (Result<> read = select.outcome(); !read)
        return failure(read.error());
    // New items take the next ids in turn; a row without an identity is an item of its own.
    BatchItems items{.ids = {}, .firstNew = *firstFreeId};
    qint64 freeId = *firstFreeId;
    RowBatch fresh(u"items"_s, {{u"id"_s, RowBatch::Type::Integer},
                                {u"kind"_s, RowBatch::Type::Text},
                                {u"identity"_s, RowBatch::Type::Text}});
    items.ids.reserve(rows.size());
    for (const HistoryCells::Split &row : rows) {
        // Declared inside the loop, so it is 0 again for each row without an identity and such
        // rows never share an item. For the others the reference points into the hash, so the id
        // given here is found by a later row of the same identity.
        qint64 unknown = 0;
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
    if (Result<> inserted = m_inserter->insert(fresh); !inserted)
        return failure(inserted.error());
    return items;
}

// Finds or creates the text version of each row, in row order. If item 7 has version 12 "red" and
// 20 is the next free id, its rows "red", "blue", "blue" get 12, 20, 20, and one version is
// written.
Result<QList<qint64>> RunWriter::textsOf(const BatchItems &items, const QList<HistoryCells::Split> &rows)
{
    // The versions that each item has, compared text by text: an item has few, and keeping the
    // texts out of an index spares storing every text twice.
    using Version = std::pair<qint64, QString>;
    QHash<qint64, QList<Version>> versionsOf;
    versionsOf.reserve(rows.size());
    JsonText::Array knownItems(m_keysJson);
    for (const qint64 item : items.ids) {
        // An item new in this batch has no versions yet.
        if (item < items.firstNew && !versionsOf.contains(item)) {
            // The empty entry marks the item as already listed, so an item that occurs in several
            // rows is asked for once.
            versionsOf.insert(item, {});
            knownItems.add(item);
        }
    }
    const Result<qint64> firstFreeId = nextId(u"item_texts"_s);
    if (!firstFreeId)
        return failure(firstFreeId.error());
    // A batch of nothing but new items has no versions to read, so the query is skipped.
    if (!versionsOf.isEmpty()) {
        SqlStatement select = m_connection.statement(
            u"SELECT id, item_id, "_s + m_connection.dialect().textAsUtf8.arg(u"texts"_s) +
            u" FROM item_texts WHERE item_id IN (SELECT CAST(value AS BIGINT) FROM "_s +
            m_connection.dialect().jsonValues + u')');
        select.bind(knownItems.finished());
        while (select.next())
            versionsOf[select.value(1).toLongLong()].append(
                {select.value(0).toLongLong(), select.value(2).toString()});
        if (Result<> read = select.outcome(); !read)
            return failure(read.error());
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
        // For an item new in this batch this creates an empty list, so its first row always adds a
        // version.
        QList<Version> &versions = versionsOf[item];
        const auto same =
            std::find_if(versions.cbegin(), versions.cend(),
                         [&rowTexts](const Version &version) { return version.second == rowTexts; });
        if (same != versions.cend()) {
            texts.append(same->first);
            continue;
        }
        fresh.add(freeId).add(item).add(rowTexts);
        // The new version joins the list at once, though it is not in the database yet, so that a
        // later row of this batch with the same texts reuses it.
        versions.append({freeId, rowTexts});
        texts.append(freeId++);
    }
    if (Result<> inserted = m_inserter->insert(fresh); !inserted)
        return failure(inserted.error());
    return texts;
}

// The transaction holds the write lock, so no other program takes these ids before they are written.
Result<qint64> RunWriter::nextId(const QString &table)
{
    // An empty table gives 0 + 1 = 1. Callers count on from this value themselves, so it is asked
    // for once per batch and table, before the insert.
    return m_connection.singleValue(u"SELECT COALESCE(MAX(id), 0) + 1 FROM "_s + table);
}

// Writes one observation per row. The three lists run in parallel and must be equally long; the
// ranks follow the row order, so with firstRank 31 the third row gets rank 33.
Result<> RunWriter::addObservations(qint64 run, qint64 firstRank, const QList<qint64> &items,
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
    return m_inserter->insert(observations);
}

// Renews the run's sign of life without adding rows. A watch's claim is renewed only after the
// run's own update has succeeded.
Result<> RunWriter::markAlive(qint64 run)
{
    SqlStatement alive = m_connection.statement(u"UPDATE runs SET alive = ? WHERE id = ?"_s);
    alive.bind(m_connection.now()).bind(run);
    alive.run();
    return alive.outcome().and_then([&] { return keepWatchClaimAlive(run); });
}

Result<> RunWriter::keepWatchClaimAlive(qint64 run)
{
    // For a run without a watch the subquery gives NULL, which equals no name, so nothing is
    // updated and that is no failure. The check on claimed_by keeps a claim that was given up from
    // getting a fresh time.
    SqlStatement alive =
        m_connection.statement(u"UPDATE watches SET claim_alive = ? WHERE claimed_by IS NOT NULL "
                               "AND name = (SELECT watch FROM runs WHERE id = ?)"_s);
    alive.bind(m_connection.now()).bind(run);
    alive.run();
    return alive.outcome();
}

Result<> RunWriter::endRun(qint64 run, RunState state, const QString &message)
{
    // The time is read once, so that ended and the last sign of life are the same.
    const QString time = m_connection.now();
    SqlStatement end = m_connection.statement(
        u"UPDATE runs SET ended = ?, alive = ?, outcome = ?, message = ? WHERE id = ?"_s);
    end.bind(time).bind(time).bind(runStateWord(state)).bind(HistorySchema::choiceText(message)).bind(run);
    end.run();
    return end.outcome();
}

// Deletes by the run's row alone and does not look for items or texts left unused, as deleteRuns()
// does. An id that matches no run is no failure.
Result<> RunWriter::discardRun(qint64 run)
{
    SqlStatement remove = m_connection.statement(u"DELETE FROM runs WHERE id = ?"_s);
    remove.bind(run);
    remove.run();
    return remove.outcome();
}

// Deletes each run in steps, each a transaction of its own, so that other writers get their turn
// in between. When a step fails, the earlier ones stay done: a run may be left with part of its
// rows, and deleting it again goes on from there.
Result<RunDeletion> RunWriter::deleteRuns(const QList<qint64> &ids)
{
    RunDeletion deleted;
    // Kept across the runs, so the step size learned on one run carries over to the next.
    qint64 rowsAStep = FirstRowsADeletionStep;
    for (const qint64 run : ids) {
        for (bool runGone = false; !runGone;) {
            QElapsedTimer held;
            const Result<> step = m_connection.inTransaction([&]() -> Result<> {
                // Started inside the transaction, so waiting for it to begin does not count; read
                // after it has ended, so the commit does.
                held.start();
                return deleteSomeRows(run, rowsAStep, deleted).transform([&](bool gone) { runGone = gone; });
            });
            if (!step)
                return failure(step.error());
            rowsAStep = nextStepRows(rowsAStep, tookLock(held, deleted));
        }
    }
    if (const Result<> reclaimed = reclaimSpace(deleted); !reclaimed)
        return failure(reclaimed.error());
    return deleted;
}

std::chrono::milliseconds RunWriter::tookLock(const QElapsedTimer &held, RunDeletion &deleted)
{
    const std::chrono::milliseconds took(held.elapsed());
    deleted.longestLock = std::max(deleted.longestLock, took);
    return took;
}

// Halves a step that took longer than the goal and doubles one that took less than half of it,
// within the two bounds. Were the goal 100 ms, 120 ms would turn 400 rows into 200, 40 ms into
// 800, and 70 ms would keep 400. The band in between stops the size from swinging back and forth.
qint64 RunWriter::nextStepRows(qint64 rows, std::chrono::milliseconds took)
{
    if (took > DeletionStepGoal)
        return std::max(rows / 2, MinRowsADeletionStep);
    if (took < DeletionStepGoal / 2)
        return std::min(rows * 2, MaxRowsADeletionStep);
    return rows;
}

// Deletes up to count rows of the run, lowest ranks first, then whatever only those rows used.
// Returns true once the run itself is deleted, false when another step is needed.
Result<bool> RunWriter::deleteSomeRows(qint64 run, qint64 count, RunDeletion &deleted)
{
    SqlStatement rows = m_connection.statement(
        u"DELETE FROM observations WHERE run_id = ? AND rank IN "
        "(SELECT rank FROM observations WHERE run_id = ? ORDER BY rank LIMIT ?) RETURNING item_id, texts_id"_s);
    rows.bind(run).bind(run).bind(count);
    // Sets, because many rows may share an item or a version, and each needs to be checked once.
    QSet<qint64> items;
    QSet<qint64> texts;
    qint64 gone = 0;
    while (rows.next()) {
        items.insert(rows.value(0).toLongLong());
        texts.insert(rows.value(1).toLongLong());
        ++gone;
    }
    if (Result<> read = rows.outcome(); !read)
        return failure(read.error());
    deleted.rows += gone;
    // The items and versions these rows saw that no row sees any more; the items' own texts go with them.
    const QString chosen = u" IN (SELECT CAST(value AS BIGINT) FROM "_s + m_connection.dialect().jsonValues +
                           u") AND NOT EXISTS (SELECT 1 FROM observations o WHERE "_s;
    // Runs after the observations are deleted, in the same transaction, so the rows just removed
    // no longer count as seeing a version. Versions that another row still uses stay.
    SqlStatement unseenTexts =
        m_connection.statement(u"DELETE FROM item_texts WHERE id"_s + chosen +
                               u"o.texts_id = item_texts.id AND o.item_id = item_texts.item_id)"_s);
    unseenTexts.bind(idList(texts));
    unseenTexts.run();
    SqlStatement unusedItems =
        m_connection.statement(u"DELETE FROM items WHERE id"_s + chosen + u"o.item_id = items.id)"_s);
    unusedItems.bind(idList(items));
    // The items are deleted only if deleting the texts succeeded.
    if (Result<> orphans = unseenTexts.outcome().and_then([&] {
            unusedItems.run();
            return unusedItems.outcome();
        });
        !orphans)
        return failure(orphans.error());
    deleted.items += unusedItems.rowsAffected();
    // A full step may have left more rows. With steps of 100, a run of 250 rows takes 100, 100 and
    // 50 and is then deleted; one of 200 needs a third step that finds no rows.
    if (gone == count)
        return false;
    // The run's row goes last, so a run whose deletion stopped halfway is still listed and can be
    // deleted again.
    SqlStatement runRow = m_connection.statement(u"DELETE FROM runs WHERE id = ?"_s);
    runRow.bind(run);
    if (!runRow.run())
        return failure(runRow.outcome().error());
    // Another program may have deleted it first.
    deleted.runs += runRow.rowsAffected();
    return true;
}

// Passes the ids as one JSON text, so a single placeholder serves a set of any size.
QString RunWriter::idList(const QSet<qint64> &ids)
{
    JsonText::Array list(m_keysJson);
    for (const qint64 id : ids)
        list.add(id);
    return list.finished();
}

Result<> RunWriter::reclaimSpace(RunDeletion &deleted)
{
    const HistoryDialect &dialect = m_connection.dialect();
    if (dialect.reclaimSpace.isEmpty())
        return {};
    // A few pages at a time, each step a write of its own, until none is free or a writer took them.
    for (qint64 free = 0;;) {
        const Result<qint64> nowFree = m_connection.singleValue(dialect.freePages);
        if (!nowFree)
            return failure(nowFree.error());
        // Stops when no page is free or the last step did not lower the number: 30, 20, 20 ends at
        // the third reading. Without the second test, a count that no longer falls would keep the
        // loop running forever. On the first pass free is 0, so there is nothing to compare with.
        if (*nowFree == 0 || (free > 0 && *nowFree >= free))
            return {};
        free = *nowFree;
        QElapsedTimer held;
        held.start();
        SqlStatement step = m_connection.statement(dialect.reclaimSpace.arg(ReclaimPagesAStep));
        // The statement does its work as it is stepped, so it is run to its end although its rows
        // are not used.
        while (step.next()) {
        }
        if (Result<> stepped = step.outcome(); !stepped)
            return stepped;
        // These steps count towards longestLock as well, but do not change the size of the
        // deletion steps.
        tookLock(held, deleted);
    }
}
