// The statements of the alerts and of their failed deliveries.
#include "AlertStore.h"

#include "HistoryCells.h"
#include "HistoryConnection.h"
#include "HistoryDialect.h"
#include "HistorySchema.h"
#include "KindDescription.h"
#include "SqlStatement.h"

using namespace Qt::StringLiterals;

namespace {

// This order is a contract: the placeholders and values in addAlerts() and the indexes 0 to 8 in
// alertOf() follow it, so a new column has to be added in all of them. The SELECT puts the run's
// kind and the observation's texts after these, at 9 and 10.
const QStringList AlertColumnNames = {u"watch"_s, u"run_id"_s, u"rule"_s, u"item"_s, u"label"_s,
                                      u"count"_s, u"before"_s, u"now"_s,  u"fired"_s};
// Must stay below the list it joins, since constants of one file are initialised in the order they
// are defined.
const QString AlertColumns = AlertColumnNames.join(u", "_s);

// The alerts (as a) with their run's kind and the texts of the run's first observation of the item,
// which hold its picture's address.
const QString AlertsWithTexts =
    u"SELECT a."_s + AlertColumnNames.join(u", a."_s) +
    u", r.kind, %1 "
    "FROM alerts a JOIN runs r ON r.id = a.run_id "
    "LEFT JOIN items i ON i.kind = r.kind AND i.identity = a.item "
    "LEFT JOIN observations o ON o.run_id = a.run_id AND o.item_id = i.id AND o.rank = "
    "(SELECT MIN(earliest.rank) FROM observations earliest "
    "WHERE earliest.run_id = a.run_id AND earliest.item_id = i.id) "
    "LEFT JOIN item_texts t ON t.id = o.texts_id "_s;

// A count as the alerts keep it: its exact digits, as text in both databases.
QVariant numberText(const std::optional<CellNumber> &number)
{
    // No number becomes SQL NULL, which keeps "not listed before" apart from a count of 0.
    return number ? QVariant(number->toString()) : QVariant();
}

Alert alertOf(const SqlStatement &query)
{
    Alert alert;
    alert.watch = query.value(0).toString();
    alert.run = query.value(1).toLongLong();
    alert.rule = query.value(2).toString();
    alert.item = query.value(3).toString();
    alert.label = query.value(4).toString();
    alert.count = query.value(5).toString();
    // A NULL leaves before empty, so a new entrant reads back as it was stored.
    if (!query.isNull(6))
        alert.before = CellNumber::parse(query.value(6).toString());
    // Text that does not parse as a number reads as 0, since now has no empty state.
    alert.now = CellNumber::parse(query.value(7).toString()).value_or(CellNumber::fromWhole(0));
    alert.time = HistorySchema::timeOfText(query.value(8).toString());
    // A kind word that is not recognised leaves only the picture empty; the alert is still
    // returned.
    if (const std::optional<TableKind> kind = kindOfCliWord(query.value(9).toString()))
        alert.picture = HistoryCells::pictureCell(KindDescription::of(*kind), query.value(10).toString());
    return alert;
}

} // namespace

Result<> AlertStore::addAlerts(const QList<Alert> &alerts)
{
    // With nothing to record, no transaction is opened.
    if (alerts.isEmpty())
        return {};
    return m_connection.inTransaction([&]() -> Result<> {
        // Prepared once and bound anew for each alert. A second alert with the same run, rule and
        // item is skipped without an error, so recording a run's alerts again adds only the new
        // ones.
        SqlStatement insert = m_connection.statement(u"INSERT INTO alerts ("_s + AlertColumns +
                                                     u") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?) "
                                                     "ON CONFLICT (run_id, rule, item) DO NOTHING"_s);
        for (const Alert &alert : alerts) {
            const QList<QVariant> values = {alert.watch,
                                            alert.run,
                                            alert.rule,
                                            alert.item,
                                            HistorySchema::choiceText(alert.label),
                                            alert.count,
                                            numberText(alert.before),
                                            numberText(alert.now),
                                            HistorySchema::timeText(alert.time)};
            for (int place = 0; place < values.size(); ++place)
                insert.bindAt(place, values.at(place));
            // The first failure ends the loop: if the third of five alerts fails, the last two are
            // not tried, and the outcome returned below hands the error to inTransaction().
            if (!insert.run())
                break;
        }
        return insert.outcome();
    });
}

// The condition and order become part of the SQL text as they are, so callers pass fixed text and
// put anything variable into values, one for each ? in turn. The condition may name the aliases of
// AlertsWithTexts, such as a for the alerts.
Result<QList<Alert>> AlertStore::alertsWhere(const QString &condition, const QList<QVariant> &values,
                                             const QString &order)
{
    // The dialect's expression for reading t.texts fills %1 before the condition is appended, so
    // arg() never touches the condition.
    SqlStatement query =
        m_connection.statement(AlertsWithTexts.arg(m_connection.dialect().textAsUtf8.arg(u"t.texts"_s)) +
                               u"WHERE "_s + condition + u" ORDER BY "_s + order);
    for (const QVariant &value : values)
        query.bind(value);
    QList<Alert> found;
    while (query.next())
        found.append(alertOf(query));
    // The loop also ends when the query fails, so the rows go through resultOr() rather than being
    // returned directly.
    return query.resultOr(std::move(found));
}

Result<QList<Alert>> AlertStore::alerts(const QString &watch)
{
    // An empty name is bound as NULL, which makes the first half of the condition true for every
    // row. The value is bound twice because each ? takes its own. The CAST gives the first one a
    // type, which PostgreSQL cannot infer from IS NULL alone. The id puts alerts fired at the same
    // time in a fixed order.
    const QVariant named = watch.isEmpty() ? QVariant() : QVariant(watch);
    return alertsWhere(u"CAST(? AS TEXT) IS NULL OR a.watch = ?"_s, {named, named},
                       u"a.fired DESC, a.id DESC"_s);
}

Result<QList<Alert>> AlertStore::alertsOfRun(qint64 run)
{
    return alertsWhere(u"a.run_id = ?"_s, {run}, u"a.id"_s);
}

Result<> AlertStore::keepFailedDelivery(const FailedDelivery &delivery)
{
    // A repeated failure updates the one row of its run, channel and runner: only the reason and
    // the time change, and the watch stays as first stored.
    SqlStatement keep = m_connection.statement(
        u"INSERT INTO alert_deliveries (run_id, channel, watch, runner, reason, failed) VALUES (?, ?, ?, ?, "
        u"?, ?) "
        "ON CONFLICT (run_id, channel, runner) DO UPDATE SET reason = excluded.reason, failed = excluded.failed"_s);
    // Bound in the order of the column list, run and channel first, which is not the order of the
    // struct's fields.
    keep.bind(delivery.run)
        .bind(delivery.channel)
        .bind(delivery.watch)
        .bind(HistorySchema::choiceText(delivery.runner))
        .bind(HistorySchema::choiceText(delivery.reason))
        .bind(HistorySchema::timeText(delivery.failed));
    keep.run();
    return keep.outcome();
}

Result<QList<AlertStore::FailedDelivery>> AlertStore::failedDeliveries(const QString &watch,
                                                                       const QString &runner)
{
    // The columns are selected in the order of FailedDelivery's fields, because the rows below are
    // built by position.
    SqlStatement query =
        m_connection.statement(u"SELECT watch, run_id, channel, runner, reason, failed FROM alert_deliveries "
                               "WHERE watch = ? AND runner = ? ORDER BY run_id, channel"_s);
    // The runner goes through choiceText() here as it did when stored, so that the two compare
    // equal.
    query.bind(watch).bind(HistorySchema::choiceText(runner));
    QList<FailedDelivery> found;
    while (query.next()) {
        found.append({query.value(0).toString(), query.value(1).toLongLong(), query.value(2).toString(),
                      query.value(3).toString(), query.value(4).toString(),
                      HistorySchema::timeOfText(query.value(5).toString())});
    }
    return query.resultOr(std::move(found));
}

Result<> AlertStore::forgetFailedDelivery(const FailedDelivery &delivery)
{
    // These three columns are the key that keepFailedDelivery() conflicts on, so at most one row
    // goes; when none matches, the DELETE simply removes nothing.
    SqlStatement forget = m_connection.statement(
        u"DELETE FROM alert_deliveries WHERE run_id = ? AND channel = ? AND runner = ?"_s);
    forget.bind(delivery.run).bind(delivery.channel).bind(HistorySchema::choiceText(delivery.runner));
    forget.run();
    return forget.outcome();
}
