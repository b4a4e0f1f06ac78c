// The queries that read runs and their rows back.
#include "RunReader.h"

#include "HistoryCells.h"
#include "HistoryConnection.h"
#include "HistoryDialect.h"
#include "HistorySchema.h"
#include "JsonText.h"
#include "KindDescription.h"
#include "SideBySide.h"
#include "SqlStatement.h"

#include <QHash>

#include <tuple>

using namespace Qt::StringLiterals;

namespace {

// summaryOf() reads these by position, id at 0 to demonstration at 17, so a column added or moved
// here must be added or moved there too. runColumnsOf() splits the list at comma and space, so
// that separator has to stay exact.
const QString RunColumns = u"id, kind, category, sort, period, phrase, max_results, site, parallel, started, "
                           "ended, row_count, outcome, message, watch, user_name, machine, demonstration"_s;

// The run columns of the runs named `alias`.
QString runColumnsOf(const QString &alias)
{
    // For the alias p this gives "p.id, p.kind, ...": the join puts the alias before each name but
    // the first, which takes the one in front.
    return alias + u'.' + RunColumns.split(u", "_s).join(u", "_s + alias + u'.');
}

// Whether the run `member` is one of the runs that the run `of` follows on from, wherever it started:
// a run of its series (the same watch and phrase for a watch's run, else the same kind, query and Max
// Results; the site does not count) that ended done. The one rule of what "previous" means; binds
// the word done.
QString inSeriesOf(const QString &member, const QString &of)
{
    // AND binds tighter than OR, so the brackets hold two whole alternatives. When `of` has no
    // watch, comparing its null watch is never true and only the second can match; that one does
    // not look at the member's watch, so a watch's run with the same query and Max Results belongs
    // to the series too.
    return u"%1.outcome = ? AND %1.kind = %2.kind AND (%1.watch = %2.watch AND %1.phrase = %2.phrase "
           "OR %2.watch IS NULL AND %1.query = %2.query AND %1.max_results = %2.max_results)"_s.arg(member,
                                                                                                    of);
}

// Whether the run `earlier` started before the run `later`, runs started at once in the order of their ids.
QString startedBefore(const QString &earlier, const QString &later)
{
    // Both comparisons are strict, so a run is never earlier than itself. Of runs 4 and 7 started
    // at the same time, 4 is the earlier, which leaves no ties among runs.
    return u"(%1.started < %2.started OR (%1.started = %2.started AND %1.id < %2.id))"_s.arg(earlier, later);
}

// The query must stand on a row that selects RunColumns, or runColumnsOf(), from position 0 on.
RunSummary summaryOf(const SqlStatement &query)
{
    RunSummary run;
    run.id = query.value(0).toLongLong();
    // A word that names no kind reads as PopularPins, and one that names no state reads as
    // Interrupted below, so that one odd row does not fail a whole list of runs.
    run.start.kind = kindOfCliWord(query.value(1).toString()).value_or(TableKind::PopularPins);
    run.start.query = {query.value(2).toString(), query.value(3).toString(), query.value(4).toString(),
                       query.value(5).toString()};
    run.start.maxResults = query.value(6).toInt();
    run.start.site = query.value(7).toString();
    run.start.parallel = query.value(8).toInt();
    run.start.started = HistorySchema::timeOfText(query.value(9).toString());
    // A run without an end time leaves run.ended as it was made, rather than with a time read from
    // an empty text.
    if (!query.isNull(10))
        run.ended = HistorySchema::timeOfText(query.value(10).toString());
    run.rows = query.value(11).toLongLong();
    run.state = runStateOfWord(query.value(12).toString()).value_or(RunState::Interrupted);
    run.message = query.value(13).toString();
    run.start.watch = query.value(14).toString();
    run.start.user = query.value(15).toString();
    run.start.machine = query.value(16).toString();
    run.start.demonstration = query.value(17).toInt() != 0;
    return run;
}

// The items of a kind that a JSON array of identities names, bound in that order, as `i`.
QString itemsWanted(const HistoryDialect &dialect)
{
    return u"i.kind = ? AND i.identity IN (SELECT value FROM "_s + dialect.jsonValues + u')';
}

// One stored version of an item's texts, with the identity of its item. A version that does not
// read back keeps its problem here instead of ending the query, so that it counts only when an
// observation uses the version, and can then be reported with that run and rank.
struct TextVersion
{
    QString identity;
    Result<QStringList> texts; // or why they do not read back
};

// Every version of the items' texts, taken apart, by its id.
Result<QHash<qint64, TextVersion>> textVersions(const HistoryConnection &connection,
                                                const KindDescription &kind, const QString &identities)
{
    SqlStatement query = connection.statement(
        u"SELECT t.id, i.identity, "_s + connection.dialect().textAsUtf8.arg(u"t.texts"_s) +
        u" FROM item_texts t JOIN items i ON i.id = t.item_id WHERE "_s + itemsWanted(connection.dialect()));
    query.bind(kind.cliWord).bind(identities);
    QHash<qint64, TextVersion> versions;
    while (query.next())
        versions.insert(
            query.value(0).toLongLong(),
            {query.value(1).toString(), HistoryCells::readTexts(kind, query.value(2).toString())});
    return query.resultOr(std::move(versions));
}

} // namespace

// Adds the place to a problem found in a row: the history's shown name as its file and the rank as
// its line. It works on its own copy, so the caller's problem stays as it was.
Problem RunReader::inRow(Problem problem, qint64 run, qint64 rank) const
{
    problem.file = m_connection.shown();
    problem.run = run;
    problem.line = rank;
    return problem;
}

Result<QList<RunSummary>> RunReader::runs(std::optional<TableKind> kind)
{
    // One statement serves both cases: a null word makes the first condition true for every run,
    // and any other word leaves the choice to the second. The cast gives the first parameter a
    // type, which PostgreSQL cannot infer from IS NULL alone.
    SqlStatement query = m_connection.statement(
        u"SELECT "_s + RunColumns +
        u" FROM runs WHERE CAST(? AS TEXT) IS NULL OR kind = ? ORDER BY started DESC, id DESC"_s);
    const QVariant word = kind ? QVariant(KindDescription::of(*kind).cliWord) : QVariant();
    query.bind(word).bind(word);
    QList<RunSummary> found;
    while (query.next())
        found.append(summaryOf(query));
    return query.resultOr(std::move(found));
}

Result<RunSummary> RunReader::run(qint64 id)
{
    SqlStatement query = m_connection.statement(u"SELECT "_s + RunColumns + u" FROM runs WHERE id = ?"_s);
    query.bind(id);
    // No row means either that the query failed or that no run has this id. The query's own
    // problem comes first, and NoSuchRun stands in when there is none.
    if (!query.next())
        return failure(query.problemOr(Problem{
            .what = Problem::What::NoSuchRun, .file = m_connection.shown(), .text = QString::number(id)}));
    return summaryOf(query);
}

// Reads one page: at most count rows from the rank `first` on. The caller passes nextRank as the
// next page's `first`. With ranks 1, 2 and 5, a page of two from rank 1 gives nextRank 3, and the
// page from 3 begins at rank 5. An empty page hands `first` back unchanged.
Result<RunReader::RunRows> RunReader::rows(const RunSummary &run, qint64 first, int count)
{
    const HistoryDialect &dialect = m_connection.dialect();
    SqlStatement query = m_connection.statement(
        u"SELECT o.rank, %1, %2 FROM observations o JOIN item_texts t ON t.id = o.texts_id "
        "WHERE o.run_id = ? AND o.rank >= ? ORDER BY o.rank LIMIT ?"_s.arg(
            dialect.textAsUtf8.arg(u"t.texts"_s), dialect.textAsUtf8.arg(u"o.counts"_s)));
    query.bind(run.id).bind(first).bind(count);
    RunRows found{{}, first};
    const KindDescription &kind = KindDescription::of(run.start.kind);
    while (query.next()) {
        const qint64 rank = query.value(0).toLongLong();
        Result<QStringList> cells =
            HistoryCells::join(kind, query.value(1).toString(), query.value(2).toString());
        // One row that does not read fails the whole page, rather than leaving a gap that the
        // caller would not notice.
        if (!cells)
            return failure(inRow(cells.error(), run.id, rank));
        found.rows.append(std::move(*cells));
        found.nextRank = rank + 1;
    }
    return query.resultOr(std::move(found));
}

Result<std::optional<RunSummary>> RunReader::previousRun(const RunSummary &run)
{
    // The run itself is joined as r by its id, so its stored columns decide the series, not those
    // of the summary passed in. Newest first with LIMIT 1 picks the nearest of the earlier runs.
    SqlStatement query = m_connection.statement(
        u"SELECT "_s + runColumnsOf(u"p"_s) + u" FROM runs p JOIN runs r ON r.id = ? WHERE "_s +
        inSeriesOf(u"p"_s, u"r"_s) + u" AND "_s + startedBefore(u"p"_s, u"r"_s) +
        u" ORDER BY p.started DESC, p.id DESC LIMIT 1"_s);
    // Parameters go by their place in the text: the join's id stands before the word that
    // inSeriesOf() needs.
    query.bind(run.id).bind(runStateWord(RunState::Done));
    std::optional<RunSummary> found;
    if (query.next())
        found = summaryOf(query);
    return query.resultOr(std::move(found));
}

// Lists the runs that a rule lets go, newest first, and deletes nothing. A keepRuns above 0
// decides alone, and startedBefore is then not looked at.
Result<QList<RunSummary>> RunReader::runsToPrune(const PruneRule &rule)
{
    // A run still running is its program's, whatever its age.
    QString sql = u"SELECT "_s + runColumnsOf(u"r"_s) + u" FROM runs r WHERE r.outcome <> ? AND "_s;
    // Counts the done runs of r's series that started after r. With keepRuns 2 and done runs 1 to
    // 4, run 4 has none after it, 3 has one, 2 has two and 1 has three, so 2 and 1 are listed. A
    // run that did not end done can be listed as well, but does not count towards the runs kept.
    if (rule.keepRuns > 0)
        sql += u"(SELECT COUNT(*) FROM runs n WHERE "_s + inSeriesOf(u"n"_s, u"r"_s) + u" AND "_s +
               startedBefore(u"r"_s, u"n"_s) + u") >= ?"_s;
    else
        sql += u"r.started < ?"_s;
    SqlStatement query = m_connection.statement(sql + u" ORDER BY r.started DESC, r.id DESC"_s);
    query.bind(runStateWord(RunState::Running));
    // These branches must mirror the ones that built the text. The word done stands inside
    // inSeriesOf(), ahead of the number compared with the count.
    if (rule.keepRuns > 0)
        query.bind(runStateWord(RunState::Done)).bind(rule.keepRuns);
    else
        query.bind(HistorySchema::timeText(rule.startedBefore));
    QList<RunSummary> found;
    while (query.next())
        found.append(summaryOf(query));
    return query.resultOr(std::move(found));
}

// Counts the items that would be left without any observation if these runs were gone. An empty
// list of runs chooses nothing and counts 0.
Result<qint64> RunReader::itemsOnlyIn(const QList<qint64> &runs)
{
    QString ids;
    JsonText::Array list(ids);
    for (const qint64 run : runs)
        list.add(run);
    // The array has to be finished before ids is bound, since the binding takes the text as it
    // then is.
    list.finished();
    const QString chosen =
        u"(SELECT CAST(value AS BIGINT) FROM "_s + m_connection.dialect().jsonValues + u')';
    // An item seen in runs 1 and 2 counts once for both runs together, thanks to DISTINCT, and not
    // at all for run 1 alone, because run 2 still lists it.
    SqlStatement query = m_connection.statement(
        u"SELECT COUNT(DISTINCT o.item_id) FROM observations o WHERE o.run_id IN "_s + chosen +
        u" AND NOT EXISTS (SELECT 1 FROM observations x WHERE x.item_id = o.item_id AND x.run_id NOT IN "_s +
        chosen + u')');
    // The chosen runs stand twice in the statement, each time with a parameter of their own.
    query.bind(ids).bind(ids);
    // COUNT without GROUP BY gives a row even when nothing matches, so a missing row is a failure
    // and not a zero.
    if (!query.next())
        return failure(query.problemOr(m_connection.failed(u"the items were not counted"_s)));
    return query.value(0).toLongLong();
}

Result<QList<RunComparison::ObservedRow>> RunReader::observedRows(const RunSummary &run)
{
    const HistoryDialect &dialect = m_connection.dialect();
    // The rank order matters to the comparison: of an item listed twice in the older run it takes
    // the last listing as read, and its ties keep the order of the rows.
    SqlStatement query = m_connection.statement(
        u"SELECT o.item_id, o.rank, %1, %2 FROM observations o JOIN item_texts t ON t.id = o.texts_id "
        "WHERE o.run_id = ? ORDER BY o.rank"_s.arg(dialect.textAsUtf8.arg(u"o.counts"_s),
                                                   dialect.textAsUtf8.arg(u"t.texts"_s)));
    query.bind(run.id);
    QList<RunComparison::ObservedRow> rows;
    rows.reserve(run.rows);
    // Compared rows are read as the comparison reads them, so that none is compared as blank cells.
    HistoryCells::StoredRow check;
    const KindDescription &kind = KindDescription::of(run.start.kind);
    while (query.next()) {
        // The query gives the counts at 2 and the texts at 3, but ObservedRow holds the texts
        // first. Both are strings, so a mix-up would still compile.
        RunComparison::ObservedRow row{query.value(0).toLongLong(), query.value(1).toLongLong(),
                                       query.value(3).toString(), query.value(2).toString()};
        if (std::optional<Problem> problem = check.read(kind, row.texts, row.counts))
            return failure(inRow(*problem, run.id, row.rank));
        rows.append(std::move(row));
    }
    return query.resultOr(std::move(rows));
}

// Says why two runs cannot be compared, or nothing when they can. The order of the arguments
// changes only the problem's wording: a's table name goes into its text and b's into its column.
std::optional<Problem> RunReader::comparisonRefusal(const RunSummary &a, const RunSummary &b)
{
    if (a.start.kind == b.start.kind)
        return std::nullopt;
    return Problem{.what = Problem::What::RunsOfTwoKinds,
                   .column = KindDescription::of(b.start.kind).tableName,
                   .text = KindDescription::of(a.start.kind).tableName};
}

Result<RunComparison::Trend> RunReader::compare(const RunSummary &a, const RunSummary &b)
{
    if (const std::optional<Problem> refused = comparisonRefusal(a, b))
        return failure(*refused);
    // The same order as startedBefore() has in SQL, the start and then the id, so a and b may be
    // passed either way round.
    const bool inOrder = std::pair(a.start.started, a.id) < std::pair(b.start.started, b.id);
    RunComparison::Trend trend{inOrder ? a : b, inOrder ? b : a, {}};
    // The older run is read on a connection and a core of its own, beside the newer one.
    Result<QList<RunComparison::ObservedRow>> newer = failure(Problem{});
    // Both results start as failures only to have something to hold until the tasks write them.
    // Each task writes just its own one, so they need no lock.
    Result<QList<RunComparison::ObservedRow>> older = failure(Problem{});
    runSideBySide([&] { newer = observedRows(trend.newer); },
                  [&] {
                      // A Qt database connection belongs to the thread that opened it, so the
                      // reader is opened inside the task that uses it. It is needed only until
                      // observedRows() returns, as the rows hold strings of their own.
                      older = m_connection.openReader().and_then(
                          [&](const std::unique_ptr<HistoryConnection> &reader) {
                              return RunReader(*reader).observedRows(trend.older);
                          });
                  });
    // When both reads fail, the newer run's problem is the one reported.
    if (!newer)
        return failure(newer.error());
    if (!older)
        return failure(older.error());
    trend.table = RunComparison::table(trend.older, *older, trend.newer, *newer);
    return trend;
}

// Shows one run in the form of a comparison, against an older side without rows. The run stands in
// for the older summary as well, so both depths are equal and every item comes out as new, never
// as outside; with no time between the starts, Per day stays empty.
Result<RunComparison::Trend> RunReader::alone(const RunSummary &run)
{
    return observedRows(run).transform([&run](const QList<RunComparison::ObservedRow> &rows) {
        return RunComparison::Trend{run, run, RunComparison::table(run, {}, run, rows)};
    });
}

// Follows the named items through the runs of this run's kind and query, oldest first. Nothing
// else of the run narrows the search: unlike inSeriesOf(), it takes runs of any outcome, watch or
// Max Results.
Result<QList<RunReader::ItemObservation>> RunReader::itemObservations(const RunSummary &run,
                                                                      const QStringList &identities)
{
    QString wanted;
    JsonText::Array items(wanted);
    for (const QString &identity : identities)
        items.add(identity);
    items.finished();
    const KindDescription &kind = KindDescription::of(run.start.kind);
    // The observations without their texts, which an item keeps over many runs: each version is read
    // and taken apart once, after the observations, so that each version they name is there unless
    // deleted since.
    SqlStatement query = m_connection.statement(
        u"SELECT r.started, r.id, o.rank, o.texts_id, "_s +
        m_connection.dialect().textAsUtf8.arg(u"o.counts"_s) +
        u" FROM observations o JOIN runs r ON r.id = o.run_id JOIN items i ON i.id = o.item_id "
        "WHERE r.kind = ? AND r.query = ? AND "_s +
        itemsWanted(m_connection.dialect()) + u" ORDER BY r.started, r.id"_s);
    // The kind is bound twice, for the run and, inside itemsWanted(), for the item; the same JSON
    // array serves textVersions() again below.
    query.bind(kind.cliWord).bind(run.start.query.text()).bind(kind.cliWord).bind(wanted);
    QList<std::tuple<QString, qint64, qint64, qint64, QString>> observed;
    while (query.next())
        observed.append({query.value(0).toString(), query.value(1).toLongLong(), query.value(2).toLongLong(),
                         query.value(3).toLongLong(), query.value(4).toString()});
    if (Result<> read = query.outcome(); !read)
        return failure(read.error());
    const Result<QHash<qint64, TextVersion>> versions = textVersions(m_connection, kind, wanted);
    if (!versions)
        return failure(versions.error());
    QList<ItemObservation> found;
    found.reserve(observed.size());
    for (const auto &[started, runId, rank, texts, counts] : observed) {
        // A version gone since is a deleted run's.
        const auto version = versions->constFind(texts);
        if (version == versions->cend())
            continue;
        // If the version's texts did not read back, and_then passes that problem on without
        // joining, and it gets its run and rank here.
        Result<QStringList> cells = version->texts.and_then(
            [&](const QStringList &textValues) { return HistoryCells::join(kind, textValues, counts); });
        if (!cells)
            return failure(inRow(cells.error(), runId, rank));
        found.append({HistorySchema::timeOfText(started), version->identity, std::move(*cells)});
    }
    return found;
}

// Gives the run and up to `earlier` runs before it, oldest first: 3 gives at most four runs, and 0
// gives the run alone. A series that ends sooner gives a shorter list, not a failure.
Result<QList<RunSummary>> RunReader::runAndEarlier(const RunSummary &run, int earlier)
{
    QList<RunSummary> runs = {run};
    while (runs.size() <= earlier) {
        // The front is the oldest run found so far, and the series rule is applied afresh from it.
        // Each step goes strictly back in the order of startedBefore(), so no run comes up twice.
        const Result<std::optional<RunSummary>> previous = previousRun(runs.constFirst());
        if (!previous)
            return failure(previous.error());
        if (!*previous)
            break;
        runs.prepend(**previous);
    }
    return runs;
}

// Gives one list for each run, in the order of the runs passed in. A run without rows still gets
// its empty list, so that a place in the result stays the place of its run.
Result<QList<QList<RunsTrend::Listing>>> RunReader::listings(const QList<RunSummary> &runs)
{
    SqlStatement query =
        m_connection.statement(u"SELECT item_id, rank, texts_id, %1 FROM observations WHERE run_id = ? "
                               "ORDER BY rank"_s.arg(m_connection.dialect().textAsUtf8.arg(u"counts"_s)));
    QList<QList<RunsTrend::Listing>> all;
    for (const RunSummary &run : runs) {
        // One statement serves all the runs: its only parameter is replaced and it is run again,
        // instead of being built anew for each.
        query.bindAt(0, run.id);
        query.run();
        QList<RunsTrend::Listing> rows;
        rows.reserve(run.rows);
        while (query.next()) {
            rows.append({query.value(0).toLongLong(), query.value(1).toLongLong(),
                         query.value(2).toLongLong(), query.value(3).toString()});
        }
        all.append(std::move(rows));
    }
    return query.resultOr(std::move(all));
}

// Reads the texts of the given versions just as they are stored, not taken apart as textVersions()
// does. An id without a stored version is simply absent from the hash.
Result<QHash<qint64, QString>> RunReader::itemTexts(const QList<qint64> &ids)
{
    QString wanted;
    JsonText::Array list(wanted);
    for (const qint64 id : ids)
        list.add(id);
    const HistoryDialect &dialect = m_connection.dialect();
    SqlStatement query = m_connection.statement(
        u"SELECT id, "_s + dialect.textAsUtf8.arg(u"texts"_s) +
        u" FROM item_texts WHERE id IN (SELECT CAST(value AS BIGINT) FROM "_s + dialect.jsonValues + u')');
    query.bind(list.finished());
    QHash<qint64, QString> texts;
    texts.reserve(ids.size());
    while (query.next())
        texts.insert(query.value(0).toLongLong(), query.value(1).toString());
    return query.resultOr(std::move(texts));
}

// Needs at least one run: the last one sets the kind that all must share and the ordering count.
// The listings are read first, without texts, and then only the texts that the table shows.
Result<RunsTrend::Trend> RunReader::trendOverRuns(const QList<RunSummary> &runs)
{
    for (const RunSummary &run : runs) {
        if (const std::optional<Problem> refused = comparisonRefusal(run, runs.constLast()))
            return failure(*refused);
    }
    // The earlier half of the runs is read on a connection and a core of its own, beside the later half.
    const qsizetype half = runs.size() / 2;
    Result<QList<QList<RunsTrend::Listing>>> earlier = failure(Problem{});
    Result<QList<QList<RunsTrend::Listing>>> later = failure(Problem{});
    runSideBySide([&] { later = listings(runs.mid(half)); },
                  [&] {
                      earlier = m_connection.openReader().and_then(
                          [&](const std::unique_ptr<HistoryConnection> &reader) {
                              return RunReader(*reader).listings(runs.mid(0, half));
                          });
                  });
    if (!earlier)
        return failure(earlier.error());
    if (!later)
        return failure(later.error());
    // Earlier before later restores the order of the runs, so that all.at(i) holds the rows of
    // runs.at(i).
    QList<QList<RunsTrend::Listing>> all = std::move(*earlier);
    all.append(std::move(*later));
    RunsTrend::Trend trend;
    trend.runs = runs;
    const RunsTrend::Items items(trend.runs, all);
    // textsShown() depends on the listings of every run, so this query cannot run beside them.
    const Result<QHash<qint64, QString>> texts = itemTexts(items.textsShown());
    if (!texts)
        return failure(texts.error());
    // As in a comparison of two runs, the last run's query decides which count orders the table.
    trend.orderingCount = RunComparison::orderingCount(KindDescription::of(runs.constLast().start.kind),
                                                       runs.constLast().start.query);
    Result<std::unique_ptr<ResultTable>> table = items.table(*texts);
    // The table's problem already names its run and line, which go back in unchanged; inRow() is
    // called for the file it adds.
    if (!table)
        return failure(inRow(table.error(), table.error().run, table.error().line));
    trend.table = std::move(*table);
    return trend;
}
