#pragma once

#include "HistoryAddress.h"

#include <QString>
#include <QStringList>

// Where SQLite and PostgreSQL differ, for the one schema and the one set of queries that serve
// both. Lists of keys to look up travel as one JSON text parameter, which both read as rows.
struct HistoryDialect
{
    static const HistoryDialect &of(HistoryAddress::Engine engine);

    QString driver;
    // Run on each new connection; read-only ones run readOnlySetup as well.
    QStringList connectionSetup;
    QStringList readOnlySetup;
    // Run before the migrations by a writer: settings kept in the database itself. newDatabaseSetup
    // runs only while pageCount, when there is one, still gives 0.
    QString pageCount;
    QStringList newDatabaseSetup;
    QStringList writerSetup;
    // Run on a connection to a database of its own (HistoryAddress::Mode::OwnEmpty), before its
    // tables are made.
    QStringList ownDatabaseSetup;
    // How many of the history's tables the database holds.
    QString historyTables;
    // The schema version: whether the database keeps one yet (a count), then the version itself.
    QString schemaVersionKept;
    QString schemaVersion;
    QStringList (*setSchemaVersion)(int version);
    // A transaction that changes the schema, one program at a time.
    QStringList beginSchemaChange;
    // A transaction that writes rows: one writer at a time adds items, so that new items and texts
    // are looked up and numbered without another program's in between.
    QStringList beginWrite;
    // A table of the JSON array bound in its place: `value` each element, a JSON array of one
    // row's values.
    QString jsonRows;
    // A table of the JSON array bound in its place: `value` each element, a number or a text.
    QString jsonValues;
    // A text column read as UTF-8 bytes, which QVariant::toString() decodes, where the driver's own
    // reading is slow: Qt's SQLite driver asks for UTF-16, which SQLite converts a character at a
    // time. %1 is the column.
    QString textAsUtf8;
    // The server's time now, in milliseconds since 1970; empty where the database has no clock of
    // its own (a file).
    QString serverTime;
    // Gives the space of deleted rows back, %1 pages at most; empty where the database does so itself.
    QString reclaimSpace;
    // The pages free to give back.
    QString freePages;
    // The primary key of a table, numbered by the database when a row does not give it, and
    // what follows a table of a composite primary key.
    QString idColumn;
    QString compositeKeyTable;
    // The most rows that a recording writes in one transaction after its first: on a server each
    // batch costs its statements' round trips and a commit.
    int rowsPerBatch;
    // A migration that checks the history's foreign keys once a statement instead of once a row,
    // where a row's check costs more than its writing; the same guarantees, on insert and on delete.
    QStringList keysCheckedOnceAStatement;
};
