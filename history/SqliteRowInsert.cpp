/*
 * Inserts a batch row by row through SQLite's C interface, using the connection that Qt's driver
 * already holds. One statement is prepared, then bound, stepped and reset for each row, with one
 * text buffer per column reused throughout. It opens no transaction: rows inserted before a
 * failure are undone only if the caller rolls back.
 */
#include "SqliteRowInsert.h"

#include "RowBatch.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QStringEncoder>
#include <QVariant>

#include <sqlite3.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// Texts go in as UTF-8, the file's own encoding, through Qt's encoder into the column's buffer:
// SQLite converts UTF-16 a character at a time.
int bind(sqlite3_stmt *statement, int place, const RowBatch::Value &value, QByteArray &buffer)
{
    using Kind = RowBatch::Value::Kind;
    if (value.kind == Kind::Number)
        return sqlite3_bind_int64(statement, place, value.number);
    if (value.kind == Kind::Null)
        return sqlite3_bind_null(statement, place);
    // What is neither a number nor null is bound as text.
    QStringEncoder toUtf8(QStringEncoder::Utf8);
    // requiredSpace() gives an upper limit, so the length bound below is what the encoder wrote,
    // not the buffer's size.
    buffer.resize(toUtf8.requiredSpace(value.text.size()));
    char *const end = toUtf8.appendToBuffer(buffer.data(), value.text);
    // SQLITE_STATIC means that SQLite keeps the pointer and makes no copy: the buffer must stay
    // untouched until the row has been stepped.
    return sqlite3_bind_text64(statement, place, buffer.constData(), sqlite3_uint64(end - buffer.constData()),
                               SQLITE_STATIC, SQLITE_UTF8);
}

// SQLite keeps only the message of the latest call, so it is copied here, before the statement is
// finalized on the way out.
QString reasonOf(sqlite3 *connection)
{
    return QString::fromUtf8(sqlite3_errmsg(connection));
}

} // namespace

std::optional<QString> insertThroughSqliteHandle(const QSqlDatabase &database, const RowBatch &rows)
{
    const QVariant handle = database.driver()->handle();
    if (qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return u"the database driver gives no SQLite handle"_s;
    // The variant holds the pointer itself, so its data is the address of a sqlite3 pointer. The
    // type name was checked first because this cast checks nothing.
    sqlite3 *connection = *static_cast<sqlite3 *const *>(handle.constData());
    if (!connection)
        return u"the database is not open"_s;
    const QByteArray sql = rows.rowStatement().toUtf8();
    sqlite3_stmt *prepared = nullptr;
    if (sqlite3_prepare_v2(connection, sql.constData(), int(sql.size()), &prepared, nullptr) != SQLITE_OK)
        return reasonOf(connection);
    const Statement statement(prepared, &sqlite3_finalize);
    const std::vector<RowBatch::Value> &values = rows.values();
    const auto columns = std::size_t(rows.columnCount());
    std::vector<QByteArray> buffers(columns);
    // The values lie row after row in one array: with 3 columns and 6 values, the rows start at 0
    // and 3. An empty batch runs no step.
    for (std::size_t first = 0; first < values.size(); first += columns) {
        for (std::size_t column = 0; column < columns; ++column) {
            // SQLite counts places from 1, the columns here from 0.
            if (bind(statement.get(), int(column) + 1, values[first + column], buffers[column]) != SQLITE_OK)
                return reasonOf(connection);
        }
        if (sqlite3_step(statement.get()) != SQLITE_DONE)
            return reasonOf(connection);
        // The buffers change for the next row: nothing may stay bound to them.
        sqlite3_reset(statement.get());
        sqlite3_clear_bindings(statement.get());
    }
    return std::nullopt;
}
