#include "HistorySchema.h"

#include "HistoryDialect.h"

#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace HistorySchema {

namespace {

Migration firstSchema()
{
    // Referenced tables come first, since PostgreSQL refuses a reference to a table that does not
    // exist yet. The identity may be NULL, and NULLs do not clash under UNIQUE, so one kind can
    // have many items without an identity.
    return {{
        u"CREATE TABLE runs ("
        "  id {id},"
        "  kind TEXT NOT NULL,"
        "  query TEXT NOT NULL,"
        "  category TEXT NOT NULL,"
        "  sort TEXT NOT NULL,"
        "  period TEXT NOT NULL,"
        "  phrase TEXT NOT NULL,"
        "  max_results INTEGER NOT NULL,"
        "  site TEXT NOT NULL,"
        "  parallel INTEGER NOT NULL,"
        "  started TEXT NOT NULL,"
        "  ended TEXT,"
        "  alive TEXT NOT NULL,"
        "  row_count INTEGER NOT NULL DEFAULT 0,"
        "  outcome TEXT NOT NULL,"
        "  message TEXT NOT NULL DEFAULT '')"_s,
        u"CREATE INDEX runs_by_start ON runs (started)"_s,
        u"CREATE TABLE items ("
        "  id {id},"
        "  kind TEXT NOT NULL,"
        "  identity TEXT,"
        "  UNIQUE (kind, identity))"_s,
        u"CREATE TABLE item_texts ("
        "  id {id},"
        "  item_id BIGINT NOT NULL REFERENCES items (id) ON DELETE CASCADE,"
        "  texts TEXT NOT NULL)"_s,
        u"CREATE INDEX item_texts_by_item ON item_texts (item_id)"_s,
        u"CREATE TABLE observations ("
        "  run_id BIGINT NOT NULL REFERENCES runs (id) ON DELETE CASCADE,"
        "  rank INTEGER NOT NULL,"
        "  item_id BIGINT NOT NULL REFERENCES items (id),"
        "  texts_id BIGINT NOT NULL REFERENCES item_texts (id),"
        "  counts TEXT NOT NULL,"
        "  PRIMARY KEY (run_id, rank)){composite key}"_s,
        u"CREATE INDEX observations_by_item ON observations (item_id)"_s,
    }};
}

// Saved queries that run on their own, and the watch that ran each run.
Migration watches()
{
    return {{
        u"ALTER TABLE runs ADD COLUMN watch TEXT"_s,
        u"CREATE TABLE watches ("
        "  id {id},"
        "  name TEXT NOT NULL UNIQUE,"
        "  site TEXT NOT NULL,"
        "  kind TEXT NOT NULL,"
        "  category TEXT NOT NULL,"
        "  sort TEXT NOT NULL,"
        "  period TEXT NOT NULL,"
        "  phrases TEXT NOT NULL,"
        "  max_results INTEGER NOT NULL,"
        "  parallel INTEGER NOT NULL,"
        "  delay_ms INTEGER NOT NULL,"
        "  every_days INTEGER NOT NULL,"
        "  next_due TEXT,"
        "  last_run TEXT,"
        "  last_outcome TEXT,"
        "  claimed_by TEXT,"
        "  claim_alive TEXT)"_s,
    }};
}

// Who ran each run, for a history that several people share.
Migration runners()
{
    // A NOT NULL column added to a table that has rows needs a default, which the older runs then
    // get.
    return {{
        u"ALTER TABLE runs ADD COLUMN user_name TEXT NOT NULL DEFAULT ''"_s,
        u"ALTER TABLE runs ADD COLUMN machine TEXT NOT NULL DEFAULT ''"_s,
    }};
}

// The runs the window's demonstration fill recorded, told apart from the user's own.
Migration demonstrations()
{
    return {{u"ALTER TABLE runs ADD COLUMN demonstration INTEGER NOT NULL DEFAULT 0"_s}};
}

// A watch's alert rules, the alerts its runs fired, and the deliveries of them that failed, to be
// tried again after the watch's next run by whoever ran it (delivery is each user's own).
Migration alerts()
{
    return {{
        u"ALTER TABLE watches ADD COLUMN alert_rules TEXT NOT NULL DEFAULT ''"_s,
        u"CREATE TABLE alerts ("
        "  id {id},"
        "  watch TEXT NOT NULL,"
        "  run_id BIGINT NOT NULL REFERENCES runs (id) ON DELETE CASCADE,"
        "  rule TEXT NOT NULL,"
        "  item TEXT NOT NULL,"
        "  label TEXT NOT NULL,"
        "  count TEXT NOT NULL,"
        "  before TEXT,"
        "  now TEXT NOT NULL,"
        "  fired TEXT NOT NULL,"
        "  UNIQUE (run_id, rule, item))"_s,
        u"CREATE INDEX alerts_by_time ON alerts (fired)"_s,
        u"CREATE TABLE alert_deliveries ("
        "  run_id BIGINT NOT NULL REFERENCES runs (id) ON DELETE CASCADE,"
        "  channel TEXT NOT NULL,"
        "  watch TEXT NOT NULL,"
        "  runner TEXT NOT NULL,"
        "  reason TEXT NOT NULL,"
        "  failed TEXT NOT NULL,"
        "  PRIMARY KEY (run_id, channel, runner)){composite key}"_s,
    }};
}

// Observations by their text version: deleting runs deletes the versions that no observation sees any
// more, and both that search and the foreign key's check of each deleted version looked through every
// observation without it (seconds a run on 10,000,000 observations).
Migration observationsByTextVersion()
{
    return {{
        u"CREATE INDEX observations_by_texts ON observations (texts_id, item_id)"_s,
    }};
}

// Foreign keys checked once a statement where the engine checks them a row at a time at a cost.
Migration keysOnceAStatement(const HistoryDialect &dialect)
{
    return {dialect.keysCheckedOnceAStatement};
}

} // namespace

QList<Migration> migrations(const HistoryDialect &dialect)
{
    QList<Migration> all = {firstSchema(),
                            watches(),
                            runners(),
                            demonstrations(),
                            alerts(),
                            observationsByTextVersion(),
                            keysOnceAStatement(dialect)};
    for (Migration &migration : all) {
        for (QString &statement : migration.statements)
            statement.replace(u"{id}"_s, dialect.idColumn)
                .replace(u"{composite key}"_s, dialect.compositeKeyTable);
    }
    return all;
}

QString timeText(const QDateTime &time)
{
    // The Z is only a quoted letter in the format, so the time has to be in UTC before it is
    // written.
    return time.toUTC().toString(u"yyyy-MM-dd'T'HH:mm:ss.zzz'Z'"_s);
}

QDateTime timeOfText(const QString &text)
{
    // Read by position: the runs list parses thousands of these, and the format is fixed.
    const auto number = [&text](qsizetype from, qsizetype length) { return text.mid(from, length).toInt(); };
    // Ten characters of date, the T, twelve of time and the Z make 24; text of another length
    // gives an invalid time.
    if (text.size() != 24)
        return {};
    return QDateTime(QDate(number(0, 4), number(5, 2), number(8, 2)),
                     QTime(number(11, 2), number(14, 2), number(17, 2), number(20, 3)), QTimeZone::utc());
}

QVariant choiceText(const QString &word)
{
    // The columns are NOT NULL, so a NULL would fail the whole statement.
    return word.isNull() ? QVariant(u""_s) : QVariant(word);
}

} // namespace HistorySchema
