// The statements that record a run: its row, its items and their texts, its observations.
#include "HistoryCells.h"
#include "HistoryDialect.h"
#include "HistorySchema.h"
#include "HistoryStore.h"
#include "JsonText.h"
#include "KindDescription.h"

#include <QHash>
#include <QSet>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace {

QString kindWord(TableKind kind)
{
    return KindDescription::of(kind).cliWord;
}

} // namespace

qint64 HistoryStore::beginRun(const RunStart &start)
{
    QSqlQuery insert =
        prepared(u"INSERT INTO runs (kind, query, category, sort, period, phrase, max_results, "
                 "site, parallel, started, alive, outcome, watch, user_name, machine) "
                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) RETURNING id"_s);
    const QString started = HistorySchema::timeText(start.started);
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

bool HistoryStore::addRows(qint64 run, TableKind kind, qint64 firstRank, const QList<QStringList> &rows)
{
    const KindDescription &description = KindDescription::of(kind);
    QList<HistoryCells::Split> cells;
    cells.reserve(rows.size());
    for (const QStringList &row : rows)
        cells.append(HistoryCells::split(description, row));
    return inTransaction([&] {
        const QList<qint64> items = itemsOf(description.cliWord, cells);
        if (items.size() != cells.size())
            return false;
        const QList<qint64> texts = textsOf(items, cells);
        if (texts.size() != cells.size() || !addObservations(run, firstRank, items, texts, cells))
            return false;
        QSqlQuery alive = prepared(u"UPDATE runs SET row_count = ?, alive = ? WHERE id = ?"_s);
        alive.addBindValue(firstRank + rows.size() - 1);
        alive.addBindValue(now());
        alive.addBindValue(run);
        return exec(alive) && keepWatchClaimAlive(run);
    });
}

QList<qint64> HistoryStore::itemsOf(const QString &kind, const QList<HistoryCells::Split> &rows)
{
    JsonText::Array identities(m_batchJson[0]);
    QSet<QString> seen;
    for (const HistoryCells::Split &row : rows) {
        if (!row.identity.isEmpty() && !seen.contains(row.identity)) {
            seen.insert(row.identity);
            identities.add(row.identity);
        }
    }
    // Items seen before are looked up, not written again.
    QSqlQuery select =
        prepared(u"SELECT id, identity FROM items WHERE kind = ? AND identity IN (SELECT value FROM "_s +
                 m_dialect.jsonValues + u')');
    select.addBindValue(kind);
    select.addBindValue(identities.finished());
    const std::optional<qint64> firstFreeId = nextId(u"items"_s);
    if (!firstFreeId || !exec(select))
        return {};
    QHash<QString, qint64> known;
    while (select.next())
        known.insert(select.value(1).toString(), select.value(0).toLongLong());
    if (!readToTheEnd(select))
        return {};
    // New items take the next ids in turn; a row without an identity is an item of its own.
    qint64 freeId = *firstFreeId;
    JsonText::Array fresh(m_batchJson[1]);
    QList<qint64> items;
    items.reserve(rows.size());
    for (const HistoryCells::Split &row : rows) {
        const auto found = known.constFind(row.identity);
        if (!row.identity.isEmpty() && found != known.cend()) {
            items.append(*found);
            continue;
        }
        const qint64 item = freeId++;
        fresh.startRow().add(item);
        if (row.identity.isEmpty())
            fresh.addNull();
        else
            fresh.add(row.identity);
        if (!row.identity.isEmpty())
            known.insert(row.identity, item);
        items.append(item);
    }
    QSqlQuery insert = prepared(u"INSERT INTO items (id, kind, identity) "
                                "SELECT CAST(value ->> 0 AS BIGINT), CAST(? AS TEXT), value ->> 1 FROM "_s +
                                m_dialect.jsonRows);
    insert.addBindValue(kind);
    insert.addBindValue(fresh.finished());
    if (!exec(insert))
        return {};
    return items;
}

QList<qint64> HistoryStore::textsOf(const QList<qint64> &items, const QList<HistoryCells::Split> &rows)
{
    using Version = std::pair<qint64, QString>;
    JsonText::Array batchItems(m_batchJson[0]);
    QSet<qint64> seenItems;
    for (const qint64 item : items) {
        if (!seenItems.contains(item)) {
            seenItems.insert(item);
            batchItems.add(item);
        }
    }
    // The versions these items already have; an item has few. Comparing them here keeps the texts
    // out of an index, which would store every text twice.
    QSqlQuery select = prepared(u"SELECT id, item_id, texts FROM item_texts "
                                "WHERE item_id IN (SELECT CAST(value AS BIGINT) FROM "_s +
                                m_dialect.jsonValues + u')');
    select.addBindValue(batchItems.finished());
    const std::optional<qint64> firstFreeId = nextId(u"item_texts"_s);
    if (!firstFreeId || !exec(select))
        return {};
    QHash<Version, qint64> known;
    while (select.next())
        known.insert({select.value(1).toLongLong(), select.value(2).toString()},
                     select.value(0).toLongLong());
    if (!readToTheEnd(select))
        return {};
    qint64 freeId = *firstFreeId;
    JsonText::Array fresh(m_batchJson[1]);
    QList<qint64> texts;
    texts.reserve(rows.size());
    for (qsizetype row = 0; row < rows.size(); ++row) {
        const Version version{items.at(row), rows.at(row).texts};
        const auto found = known.constFind(version);
        if (found != known.cend()) {
            texts.append(*found);
            continue;
        }
        fresh.startRow().add(freeId).add(version.first).add(version.second);
        known.insert(version, freeId);
        texts.append(freeId++);
    }
    QSqlQuery insert =
        prepared(u"INSERT INTO item_texts (id, item_id, texts) SELECT CAST(value ->> 0 AS BIGINT), "
                 "CAST(value ->> 1 AS BIGINT), value ->> 2 FROM "_s +
                 m_dialect.jsonRows);
    insert.addBindValue(fresh.finished());
    if (!exec(insert))
        return {};
    return texts;
}

// The transaction holds the write lock, so no other program takes these ids before they are written.
std::optional<qint64> HistoryStore::nextId(const QString &table)
{
    return singleValue(u"SELECT COALESCE(MAX(id), 0) + 1 FROM "_s + table);
}

bool HistoryStore::addObservations(qint64 run, qint64 firstRank, const QList<qint64> &items,
                                   const QList<qint64> &texts, const QList<HistoryCells::Split> &rows)
{
    JsonText::Array observations(m_batchJson[0]);
    for (qsizetype row = 0; row < rows.size(); ++row)
        observations.startRow().add(items.at(row)).add(texts.at(row)).add(rows.at(row).counts);
    // A row's rank is its place in the batch after the first rank.
    QSqlQuery insert =
        prepared(u"INSERT INTO observations (run_id, rank, item_id, texts_id, counts) "
                 "SELECT CAST(? AS BIGINT), CAST(? AS BIGINT) + place - 1, CAST(value ->> 0 AS BIGINT), "
                 "CAST(value ->> 1 AS BIGINT), value ->> 2 FROM "_s +
                 m_dialect.jsonRows);
    insert.addBindValue(run);
    insert.addBindValue(firstRank);
    insert.addBindValue(observations.finished());
    return exec(insert);
}

bool HistoryStore::markAlive(qint64 run)
{
    QSqlQuery alive = prepared(u"UPDATE runs SET alive = ? WHERE id = ?"_s);
    alive.addBindValue(now());
    alive.addBindValue(run);
    return exec(alive) && keepWatchClaimAlive(run);
}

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

bool HistoryStore::discardRun(qint64 run)
{
    QSqlQuery remove = prepared(u"DELETE FROM runs WHERE id = ?"_s);
    remove.addBindValue(run);
    return exec(remove);
}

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
    mark.addBindValue(runStateWord(RunState::Interrupted));
    mark.addBindValue(runStateWord(RunState::Running));
    mark.addBindValue(silentSince);
    return exec(mark);
}

bool HistoryStore::deleteRuns(const QList<qint64> &ids)
{
    const bool deleted = inTransaction([&] {
        QSqlQuery run = prepared(u"DELETE FROM runs WHERE id = ?"_s);
        for (const qint64 id : ids) {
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
