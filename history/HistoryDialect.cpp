#include "HistoryDialect.h"

using namespace Qt::StringLiterals;

namespace {

// Taken by PostgreSQL programs changing the history's schema, for the length of the change.
constexpr int SchemaLockKey = 0x56414E54;

// The tables of the history's first schema, as an SQL list.
const QString HistoryTableNames = u"('runs', 'items', 'item_texts', 'observations')"_s;

QStringList userVersion(int version)
{
    // The version is the program's own number, not outside input; PRAGMA takes no parameters.
    return {u"PRAGMA user_version = "_s + QString::number(version)};
}

QStringList versionTable(int version)
{
    return {u"CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)"_s,
            u"DELETE FROM schema_version"_s,
            u"INSERT INTO schema_version (version) VALUES ("_s + QString::number(version) + u')'};
}

// A key of the new rows of a table, checked by a query that finds those rows whose parent is missing.
struct NewRowsCheck
{
    QString table;
    QString name;
    QString missing;
    QString message;
};

// A trigger made by a statement whose %I is the schema it goes in, the one its function was made in: a
// function of pg_temp, where a database of its own (HistoryAddress::Mode::OwnEmpty) keeps its tables,
// is never found by the search path.
QString triggerOfCurrentSchema(QString trigger)
{
    return u"DO $$ BEGIN EXECUTE format('"_s + trigger.replace(u'\'', u"''"_s) +
           u"', current_schema()); END $$"_s;
}

// PostgreSQL checks a foreign key a row at a time, even for the rows of one COPY: the three checks of
// an observation cost more than writing it. Triggers over each statement's rows check the same keys
// once a statement instead, and deleting a run still deletes its observations, an item its texts.
// An observation's texts are looked up with its item, which their own key holds to exist: one look-up
// for two keys. The checks are planned at each statement, for tables that grow from nothing. Writers
// hold the write lock, so that no other program's rows come between a check and its commit.
QStringList keysCheckedOnceAStatement()
{
    QStringList statements = {
        u"ALTER TABLE observations DROP CONSTRAINT observations_run_id_fkey,"
        "  DROP CONSTRAINT observations_item_id_fkey, DROP CONSTRAINT observations_texts_id_fkey"_s,
        u"ALTER TABLE item_texts DROP CONSTRAINT item_texts_item_id_fkey"_s,
        // Raises the trigger's second argument when its first, a query over the new rows, finds one.
        u"CREATE FUNCTION new_rows_none_missing() RETURNS trigger LANGUAGE plpgsql AS $$\n"
        "DECLARE\n"
        "  missing BOOLEAN;\n"
        "BEGIN\n"
        "  EXECUTE 'SELECT EXISTS (' || TG_ARGV[0] || ')' INTO missing;\n"
        "  IF missing THEN\n"
        "    RAISE foreign_key_violation USING MESSAGE = TG_ARGV[1];\n"
        "  END IF;\n"
        "  RETURN NULL;\n"
        "END $$"_s,
        // Raises when a row of the table in the first argument still names a deleted row by the
        // column in the second.
        u"CREATE FUNCTION deleted_rows_unnamed() RETURNS trigger LANGUAGE plpgsql AS $$\n"
        "DECLARE\n"
        "  named BOOLEAN;\n"
        "BEGIN\n"
        "  EXECUTE format('SELECT EXISTS (SELECT 1 FROM old_rows d WHERE EXISTS '\n"
        "                 '(SELECT 1 FROM %I c WHERE c.%I = d.id))', TG_ARGV[0], TG_ARGV[1]) INTO named;\n"
        "  IF named THEN\n"
        "    RAISE foreign_key_violation USING MESSAGE =\n"
        "      format('%I.%I still names a deleted row of %I', TG_ARGV[0], TG_ARGV[1], TG_TABLE_NAME);\n"
        "  END IF;\n"
        "  RETURN NULL;\n"
        "END $$"_s,
        u"CREATE FUNCTION deleted_rows_children_deleted() RETURNS trigger LANGUAGE plpgsql AS $$\n"
        "BEGIN\n"
        "  EXECUTE format('DELETE FROM %I c WHERE c.%I IN (SELECT id FROM old_rows)',\n"
        "                 TG_ARGV[0], TG_ARGV[1]);\n"
        "  RETURN NULL;\n"
        "END $$"_s,
        // A row that others name keeps its id, as the keys kept it.
        u"CREATE FUNCTION id_kept() RETURNS trigger LANGUAGE plpgsql AS $$\n"
        "BEGIN\n"
        "  RAISE foreign_key_violation USING MESSAGE = format('a row of %I keeps its id', TG_TABLE_NAME);\n"
        "END $$"_s,
    };
    // A deleted run's observations and a deleted item's texts go with them; observations keep their
    // items and texts.
    for (const QStringList &deleted :
         {QStringList{u"runs"_s, u"children_deleted"_s, u"observations"_s, u"run_id"_s},
          {u"items"_s, u"children_deleted"_s, u"item_texts"_s, u"item_id"_s},
          {u"items"_s, u"unnamed"_s, u"observations"_s, u"item_id"_s},
          {u"item_texts"_s, u"unnamed"_s, u"observations"_s, u"texts_id"_s}})
        statements.append(triggerOfCurrentSchema(
            u"CREATE TRIGGER %1_deleted_%3_%4 AFTER DELETE ON %1 REFERENCING OLD TABLE AS old_rows "
            "FOR EACH STATEMENT EXECUTE FUNCTION %I.deleted_rows_%2('%3', '%4')"_s.arg(
                deleted.at(0), deleted.at(1), deleted.at(2), deleted.at(3))));
    for (const QString &parent : {u"runs"_s, u"items"_s, u"item_texts"_s})
        statements.append(
            triggerOfCurrentSchema(u"CREATE TRIGGER %1_id_kept BEFORE UPDATE OF id ON %1 FOR EACH ROW "
                                   "WHEN (OLD.id <> NEW.id) EXECUTE FUNCTION %I.id_kept()"_s.arg(parent)));
    for (const NewRowsCheck &check :
         {NewRowsCheck{u"observations"_s, u"run"_s,
                       u"SELECT 1 FROM (SELECT DISTINCT run_id FROM new_rows) n "
                       "WHERE NOT EXISTS (SELECT 1 FROM runs p WHERE p.id = n.run_id)"_s,
                       u"an observation names a run that the history does not have"_s},
          NewRowsCheck{u"observations"_s, u"texts"_s,
                       u"SELECT 1 FROM new_rows n WHERE NOT EXISTS "
                       "(SELECT 1 FROM item_texts p WHERE p.id = n.texts_id AND p.item_id = n.item_id)"_s,
                       u"an observation names texts that the history does not have for its item"_s},
          NewRowsCheck{
              u"item_texts"_s, u"item"_s,
              u"SELECT 1 FROM new_rows n WHERE NOT EXISTS (SELECT 1 FROM items p WHERE p.id = n.item_id)"_s,
              u"a text version names an item that the history does not have"_s}}) {
        for (const QString &event : {u"INSERT"_s, u"UPDATE"_s})
            statements.append(triggerOfCurrentSchema(
                u"CREATE TRIGGER %1_%2_%3 AFTER %3 ON %1 REFERENCING NEW TABLE AS new_rows "
                "FOR EACH STATEMENT EXECUTE FUNCTION %I.new_rows_none_missing('%4', '%5')"_s.arg(
                    check.table, check.name, event, check.missing, check.message)));
    }
    return statements;
}

HistoryDialect sqlite()
{
    return {
        .driver = u"QSQLITE"_s,
        // Foreign keys hold per connection.
        .connectionSetup = {u"PRAGMA foreign_keys = ON"_s},
        .readOnlySetup = {},
        .pageCount = u"PRAGMA page_count"_s,
        // Freed pages go back to the disk when runs are deleted; a file takes that only while new.
        .newDatabaseSetup = {u"PRAGMA auto_vacuum = INCREMENTAL"_s},
        .writerSetup = {u"PRAGMA journal_mode = WAL"_s, u"PRAGMA synchronous = NORMAL"_s},
        .ownDatabaseSetup = {},
        .historyTables =
            u"SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name IN "_s + HistoryTableNames,
        .schemaVersionKept = u"SELECT 1"_s,
        .schemaVersion = u"PRAGMA user_version"_s,
        .setSchemaVersion = userVersion,
        // Immediate: the write lock is taken at the start, so the work never fails half way for it.
        .beginSchemaChange = {u"BEGIN IMMEDIATE"_s},
        .beginWrite = {u"BEGIN IMMEDIATE"_s},
        .jsonRows = u"json_each(?) AS e"_s,
        .jsonValues = u"json_each(?) AS e"_s,
        .textAsUtf8 = u"CAST(%1 AS BLOB)"_s,
        .serverTime = {},
        .reclaimSpace = u"PRAGMA incremental_vacuum(%1)"_s,
        .freePages = u"PRAGMA freelist_count"_s,
        .idColumn = u"INTEGER PRIMARY KEY"_s,
        .compositeKeyTable = u" WITHOUT ROWID"_s,
        .rowsPerBatch = 1000,
        // SQLite checks a key through the parent's index, little beside writing the row.
        .keysCheckedOnceAStatement = {},
    };
}

HistoryDialect postgresql()
{
    return {
        .driver = u"QPSQL"_s,
        // A program that went away in a transaction keeps no lock past a minute, and a writer waits for
        // another's lock at most half that before its batch fails.
        .connectionSetup = {u"SET client_min_messages = WARNING"_s, u"SET lock_timeout = '30s'"_s,
                            u"SET idle_in_transaction_session_timeout = '60s'"_s},
        .readOnlySetup = {u"SET SESSION CHARACTERISTICS AS TRANSACTION READ ONLY"_s},
        .pageCount = {},
        .newDatabaseSetup = {},
        .writerSetup = {},
        // Tables made where pg_temp comes first in the search path are the session's own, and go with it.
        .ownDatabaseSetup = {u"SET search_path = pg_temp"_s},
        .historyTables = u"SELECT COUNT(*) FROM information_schema.tables "
                         "WHERE table_schema = current_schema() AND table_name IN "_s +
                         HistoryTableNames,
        .schemaVersionKept = u"SELECT COUNT(*) FROM information_schema.tables "
                             "WHERE table_schema = current_schema() AND table_name = 'schema_version'"_s,
        .schemaVersion = u"SELECT version FROM schema_version"_s,
        .setSchemaVersion = versionTable,
        .beginSchemaChange = {u"BEGIN"_s,
                              u"SELECT pg_advisory_xact_lock("_s + QString::number(SchemaLockKey) + u')'},
        // Readers are never kept waiting by this lock; other writers wait for the commit.
        .beginWrite = {u"BEGIN"_s, u"LOCK TABLE items, item_texts IN EXCLUSIVE MODE"_s},
        .jsonRows = u"json_array_elements(CAST(? AS json)) AS e(value)"_s,
        .jsonValues = u"json_array_elements_text(CAST(? AS json)) AS e(value)"_s,
        .textAsUtf8 = u"%1"_s,
        .serverTime = u"SELECT CAST(EXTRACT(EPOCH FROM clock_timestamp()) * 1000 AS BIGINT)"_s,
        // The server's autovacuum gives the space back.
        .reclaimSpace = {},
        .freePages = {},
        .idColumn = u"BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY"_s,
        .compositeKeyTable = {},
        .rowsPerBatch = 5000,
        .keysCheckedOnceAStatement = keysCheckedOnceAStatement(),
    };
}

} // namespace

const HistoryDialect &HistoryDialect::of(HistoryAddress::Engine engine)
{
    static const HistoryDialect sqliteDialect = sqlite();
    static const HistoryDialect postgresqlDialect = postgresql();
    return engine == HistoryAddress::Engine::SQLite ? sqliteDialect : postgresqlDialect;
}
