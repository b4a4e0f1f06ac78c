// The statements that record a run: its row, its items and their texts, its observations.
#include "HistoryCells.h"
#include "HistorySchema.h"
#include "HistoryStore.h"
#include "KindDescription.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace {

QString kindWord(TableKind kind)
{
    return KindDescription::of(kind).cliWord;
}

// A choice the kind does not have is kept as empty text: a null QString would bind as NULL.
QVariant choice(const QString &word)
{
    return word.isNull() ? QVariant(u""_s) : QVariant(word);
}

} // namespace

qint64 HistoryStore::beginRun(const RunStart &start)
{
    QSqlQuery insert =
        prepared(u"INSERT INTO runs (kind, query, category, sort, period, phrase, max_results, "
                 "site, parallel, started, alive, outcome) "
                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) RETURNING id"_s);
    const QString started = HistorySchema::timeText(start.started);
    for (const QVariant &value :
         {QVariant(kindWord(start.kind)), QVariant(start.query.text()), choice(start.query.category),
          choice(start.query.sort), choice(start.query.period), choice(start.query.phrase),
          QVariant(start.maxResults), QVariant(start.site), QVariant(start.parallel), QVariant(started),
          QVariant(started), QVariant(runStateWord(RunState::Running))})
        insert.addBindValue(value);
    if (!exec(insert) || !insert.next())
        return 0;
    return insert.value(0).toLongLong();
}

bool HistoryStore::addRows(qint64 run, TableKind kind, qint64 firstRank, const QList<QStringList> &rows)
{
    const KindDescription &description = KindDescription::of(kind);
    return inTransaction([&] {
        // An item without an identity is an item of this row alone: a NULL never conflicts.
        QSqlQuery item =
            prepared(u"INSERT INTO items (kind, identity) VALUES (?, ?) "
                     "ON CONFLICT (kind, identity) DO UPDATE SET kind = excluded.kind RETURNING id"_s);
        QSqlQuery texts = prepared(u"INSERT INTO item_texts (item_id, texts) VALUES (?, ?) "
                                   "ON CONFLICT (item_id, texts) DO UPDATE SET texts = excluded.texts "
                                   "RETURNING id"_s);
        QSqlQuery observation =
            prepared(u"INSERT INTO observations (run_id, rank, item_id, texts_id, counts) "
                     "VALUES (?, ?, ?, ?, ?)"_s);
        qint64 rank = firstRank;
        for (const QStringList &row : rows) {
            const HistoryCells::Split cells = HistoryCells::split(description, row);
            item.bindValue(0, description.cliWord);
            item.bindValue(1, cells.identity.isEmpty() ? QVariant() : QVariant(cells.identity));
            if (!exec(item) || !item.next())
                return false;
            const qint64 itemId = item.value(0).toLongLong();
            item.finish();
            texts.bindValue(0, itemId);
            texts.bindValue(1, cells.texts);
            if (!exec(texts) || !texts.next())
                return false;
            const qint64 textsId = texts.value(0).toLongLong();
            texts.finish();
            observation.bindValue(0, run);
            observation.bindValue(1, rank++);
            observation.bindValue(2, itemId);
            observation.bindValue(3, textsId);
            observation.bindValue(4, cells.counts);
            if (!exec(observation))
                return false;
        }
        QSqlQuery alive = prepared(u"UPDATE runs SET row_count = ?, alive = ? WHERE id = ?"_s);
        alive.addBindValue(rank - 1);
        alive.addBindValue(now());
        alive.addBindValue(run);
        return exec(alive);
    });
}

bool HistoryStore::markAlive(qint64 run)
{
    QSqlQuery alive = prepared(u"UPDATE runs SET alive = ? WHERE id = ?"_s);
    alive.addBindValue(now());
    alive.addBindValue(run);
    return exec(alive);
}

bool HistoryStore::endRun(qint64 run, RunState state, const QString &message)
{
    const QString time = now();
    QSqlQuery end =
        prepared(u"UPDATE runs SET ended = ?, alive = ?, outcome = ?, message = ? WHERE id = ?"_s);
    for (const QVariant &value :
         {QVariant(time), QVariant(time), QVariant(runStateWord(state)), choice(message), QVariant(run)})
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
    const QString silentSince = HistorySchema::timeText(m_clock().addMSecs(-SilenceBeforeInterruptedMs));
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
    // Each step gives pages back; the pragma runs until none is left free.
    QSqlQuery vacuum = prepared(u"PRAGMA incremental_vacuum"_s);
    if (!exec(vacuum))
        return false;
    while (vacuum.next()) {
    }
    return true;
}
