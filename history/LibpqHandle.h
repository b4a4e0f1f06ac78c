#pragma once

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QVariant>

#include <libpq-fe.h>

// The libpq connection beneath Qt's PostgreSQL driver, which hands it out as it is; none for
// another driver. Qt 6 names the type after the struct behind libpq's typedef; Qt's documentation,
// after the typedef.
inline PGconn *libpqConnectionOf(const QSqlDatabase &db)
{
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    if (!handle.isValid() ||
        (qstrcmp(handle.typeName(), "pg_conn*") != 0 && qstrcmp(handle.typeName(), "PGconn*") != 0))
        return nullptr;
    return *static_cast<PGconn *const *>(handle.constData());
}
