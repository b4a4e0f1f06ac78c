// The queries that read runs and their rows back.
#include "HistoryCells.h"
#include "HistoryDialect.h"
#include "HistorySchema.h"
#include "HistoryStore.h"
#include "JsonText.h"
#include "KindDescription.h"

#include <QSqlQuery>

#include <thread>

using namespace Qt::StringLiterals;

namespace {

// summaryOf reads these by position, 0 for id to 16 for machine, so a change in the order here
// needs the same change there.
const QString RunColumns = u"id, kind, category, sort, period, phrase, max_results, site, parallel, started, "
                           "ended, row_count, outcome, message, watch, user_name, machine"_s;

// The query must already stand on a row selected with RunColumns. A kind word that is not known
// reads as PopularPins and an unknown outcome as Interrupted, so one odd row does not stop a whole
// list from being read.
RunSummary summaryOf(const QSqlQuery &query)
{
    RunSummary run;
    run.id = query.value(0).toLongLong();
    run.start.kind = kindOfCliWord(query.value(1).toString()).value_or(TableKind::PopularPins);
    run.start.query = {query.value(2).toString(), query.value(3).toString(), query.value(4).toString(),
                       query.value(5).toString()};
    run.start.maxResults = query.value(6).toInt();
    run.start.site = query.value(7).toString();
    run.start.parallel = query.value(8).toInt();
    run.start.started = HistorySchema::timeOfText(query.value(9).toString());
    // A null end time leaves run.ended as it was made, which keeps a run without an end distinct
    // from one with a time.
    if (!query.isNull(10))
        run.ended = HistorySchema::timeOfText(query.value(10).toString());
    run.rows = query.value(11).toLongLong();
    run.state = runStateOfWord(query.value(12).toString()).value_or(RunState::Interrupted);
    run.message = query.value(13).toString();
    run.start.watch = query.value(14).toString();
    run.start.user = query.value(15).toString();
    run.start.machine = query.value(16).toString();
    return run;
}

} // namespace

QList<RunSummary> HistoryStore::runs(std::optional<TableKind> kind)
{
    QSqlQuery query =
        prepared(u"SELECT "_s + RunColumns +
                 u" FROM runs WHERE CAST(? AS TEXT) IS NULL OR kind = ? ORDER BY started DESC, id DESC"_s);
    // Without a kind a null is bound, which makes the first test true and lets all runs through.
    // The cast gives PostgreSQL a type for a parameter that is otherwise only tested for null. The
    // word is bound twice, once for each question mark.
    const QVariant word = kind ? QVariant(KindDescription::of(*kind).cliWord) : QVariant();
    query.addBindValue(word);
    query.addBindValue(word);
    QList<RunSummary> found;
    if (!exec(query))
        return found;
    while (query.next())
        found.append(summaryOf(query));
    // A list that broke off part way is dropped, so a caller does not take the first few runs for
    // the whole history.
    return readToTheEnd(query) ? found : QList<RunSummary>{};
}

// Gives none both for an unknown id and for a failed query; takeProblem() tells the two apart.
std::optional<RunSummary> HistoryStore::run(qint64 id)
{
    QSqlQuery query = prepared(u"SELECT "_s + RunColumns + u" FROM runs WHERE id = ?"_s);
    query.addBindValue(id);
    if (!exec(query) || !query.next())
        return std::nullopt;
    return summaryOf(query);
}

// Reads the half-open range of ranks from first to first + count: 1 and 2000 give ranks 1 to 2000.
// Fewer rows than count come back where ranks are missing, and an empty list can also mean a
// failure, which the caller has to ask for.
QList<QStringList> HistoryStore::rows(const RunSummary &run, qint64 first, int count)
{
    QSqlQuery query =
        prepared(u"SELECT %1, %2 FROM observations o JOIN item_texts t ON t.id = o.texts_id "
                 "WHERE o.run_id = ? AND o.rank >= ? AND o.rank < ? ORDER BY o.rank"_s.arg(
                     m_dialect.textAsUtf8.arg(u"t.texts"_s), m_dialect.textAsUtf8.arg(u"o.counts"_s)));
    query.addBindValue(run.id);
    query.addBindValue(first);
    query.addBindValue(first + count);
    QList<QStringList> found;
    if (!exec(query))
        return found;
    // The cells are put together by the columns of the run's own kind, so a summary with another
    // kind would misplace them.
    const KindDescription &kind = KindDescription::of(run.start.kind);
    while (query.next())
        found.append(HistoryCells::join(kind, query.value(0).toString(), query.value(1).toString()));
    return readToTheEnd(query) ? found : QList<QStringList>{};
}

// The nearest earlier run of the same kind and query text. The id settles equal start times: if
// runs 7 and 8 started together, 7 comes before 8, and 8 is never given as the one before 7.
std::optional<RunSummary> HistoryStore::previousRun(const RunSummary &run)
{
    QSqlQuery query =
        prepared(u"SELECT "_s + RunColumns +
                 u" FROM runs WHERE kind = ? AND query = ? AND (started < ? OR (started = ? AND id < ?)) "
                 "ORDER BY started DESC, id DESC LIMIT 1"_s);
    const QString started = HistorySchema::timeText(run.start.started);
    // The order follows the question marks: kind, query, start, start again for the tie, id.
    for (const QVariant &value :
         {QVariant(KindDescription::of(run.start.kind).cliWord), QVariant(run.start.query.text()),
          QVariant(started), QVariant(started), QVariant(run.id)})
        query.addBindValue(value);
    if (!exec(query) || !query.next())
        return std::nullopt;
    return summaryOf(query);
}

// None means the read failed, while a run without rows gives an empty list; compare() relies on
// the difference.
std::optional<QList<RunComparison::ObservedRow>> HistoryStore::observedRows(const RunSummary &run)
{
    QSqlQuery query = prepared(
        u"SELECT o.item_id, o.rank, %1, %2 FROM observations o JOIN item_texts t ON t.id = o.texts_id "
        "WHERE o.run_id = ? ORDER BY o.rank"_s.arg(m_dialect.textAsUtf8.arg(u"o.counts"_s),
                                                   m_dialect.textAsUtf8.arg(u"t.texts"_s)));
    query.addBindValue(run.id);
    if (!exec(query))
        return std::nullopt;
    QList<RunComparison::ObservedRow> rows;
    rows.reserve(run.rows);
    while (query.next()) {
        // Counts are selected before texts, but the row takes texts first, hence value(3) ahead of
        // value(2).
        rows.append({query.value(0).toLongLong(), query.value(1).toLongLong(), query.value(3).toString(),
                     query.value(2).toString()});
    }
    if (!readToTheEnd(query))
        return std::nullopt;
    return rows;
}

// The two runs may be given in either order; the later start becomes the newer one, and the id
// decides between equal starts.
std::optional<RunComparison::Trend> HistoryStore::compare(const RunSummary &a, const RunSummary &b)
{
    if (a.start.kind != b.start.kind) {
        m_problem = Problem{.what = Problem::What::RunsOfTwoKinds,
                            .column = KindDescription::of(b.start.kind).tableName,
                            .text = KindDescription::of(a.start.kind).tableName};
        return std::nullopt;
    }
    const bool inOrder = std::pair(a.start.started, a.id) < std::pair(b.start.started, b.id);
    RunComparison::Trend trend{inOrder ? a : b, inOrder ? b : a, {}};
    // The older run is read on a connection and a core of its own, beside the newer one.
    std::optional<QList<RunComparison::ObservedRow>> older;
    std::optional<Problem> olderProblem;
    // The reader is opened inside the thread because a Qt database connection may be used only by
    // the thread that made it. The thread writes older and olderProblem, which are not touched
    // here until join() has returned.
    std::thread olderReader([&] {
        std::unique_ptr<HistoryStore> reader = openReader();
        older = reader ? reader->observedRows(trend.older) : std::nullopt;
        // The problem must be taken now, as the reader and what it holds go away at the end of
        // this function.
        olderProblem = reader ? reader->takeProblem() : std::nullopt;
    });
    const std::optional<QList<RunComparison::ObservedRow>> newer = observedRows(trend.newer);
    olderReader.join();
    // A problem already set by the newer run's read is kept. If the reader could not be opened it
    // leaves no problem of its own, so a general one is given.
    if (!older && !m_problem)
        m_problem =
            olderProblem.value_or(Problem{.what = Problem::What::HistoryFailed, .file = m_address.shown()});
    if (!older || !newer)
        return std::nullopt;
    // Fractions of a day are kept: 36 hours are 129,600,000 ms, which gives 1.5. The value is 0
    // for runs with the same start, and the ordering above keeps it from being negative.
    const double days =
        double(trend.older.start.started.msecsTo(trend.newer.start.started)) / (24.0 * 3600 * 1000);
    const KindDescription &kind = KindDescription::of(a.start.kind);
    trend.table = RunComparison::table(kind, trend.newer.start.query, *older, *newer, days);
    return trend;
}

// The run only supplies the kind and the query: observations come from all runs that share both,
// later ones included. They are ordered by start, not grouped by item, so each carries its
// identity.
std::optional<QList<HistoryStore::ItemObservation>>
HistoryStore::itemObservations(const RunSummary &run, const QStringList &identities)
{
    // The identities travel as one JSON parameter, so the statement stays the same however many
    // there are.
    QString wanted;
    JsonText::Array items(wanted);
    for (const QString &identity : identities)
        items.add(identity);
    QSqlQuery query = prepared(u"SELECT r.started, i.identity, "_s + m_dialect.textAsUtf8.arg(u"t.texts"_s) +
                               u", "_s + m_dialect.textAsUtf8.arg(u"o.counts"_s) +
                               u" FROM observations o "
                               "JOIN runs r ON r.id = o.run_id JOIN items i ON i.id = o.item_id "
                               "JOIN item_texts t ON t.id = o.texts_id "
                               "WHERE r.kind = ? AND r.query = ? AND i.kind = r.kind "
                               "AND i.identity IN (SELECT value FROM "_s +
                               m_dialect.jsonValues + u") ORDER BY r.started, r.id"_s);
    const QString kindWord = KindDescription::of(run.start.kind).cliWord;
    query.addBindValue(kindWord);
    query.addBindValue(run.start.query.text());
    // Bound last because its placeholder sits inside jsonValues, after those for kind and query.
    query.addBindValue(items.finished());
    if (!exec(query))
        return std::nullopt;
    const KindDescription &kind = KindDescription::of(run.start.kind);
    QList<ItemObservation> found;
    while (query.next()) {
        found.append({HistorySchema::timeOfText(query.value(0).toString()), query.value(1).toString(),
                      HistoryCells::join(kind, query.value(2).toString(), query.value(3).toString())});
    }
    if (!readToTheEnd(query))
        return std::nullopt;
    return found;
}
