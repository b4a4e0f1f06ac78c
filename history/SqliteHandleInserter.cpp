#include "RowInserter.h"

#include "HistoryConnection.h"
#include "RowBatch.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QStringEncoder>
#include <QVariant>

#include <sqlite3.h>

#include <algorithm>
#include <memory>
#include <vector>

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
    QStringEncoder toUtf8(QStringEncoder::Utf8);
    buffer.resize(toUtf8.requiredSpace(value.text.size()));
    char *const end = toUtf8.appendToBuffer(buffer.data(), value.text);
    return sqlite3_bind_text64(statement, place, buffer.constData(), sqlite3_uint64(end - buffer.constData()),
                               SQLITE_STATIC, SQLITE_UTF8);
}

QString reasonOf(sqlite3 *connection)
{
    return QString::fromUtf8(sqlite3_errmsg(connection));
}

// Each statement opens its table, the table's indexes and the tables that its foreign keys name,
// which costs more than a row's own work: rows go in groups of 64, fewer where that many rows
// would pass the 999 places that older SQLite libraries allow.
constexpr std::size_t MostRowsPerStatement = 64;
constexpr std::size_t MostPlaces = 999;

// Inserts groupCount groups of groupRows rows each, from firstRow on, through one statement.
std::optional<QString> insertGroups(sqlite3 *connection, const RowBatch &rows, std::size_t firstRow,
                                    std::size_t groupRows, std::size_t groupCount,
                                    std::vector<QByteArray> &buffers)
{
    const QByteArray sql = rows.rowsStatement(qsizetype(groupRows)).toUtf8();
    sqlite3_stmt *prepared = nullptr;
    if (sqlite3_prepare_v2(connection, sql.constData(), int(sql.size()), &prepared, nullptr) != SQLITE_OK)
        return reasonOf(connection);
    const Statement statement(prepared, &sqlite3_finalize);
    const std::size_t places = groupRows * std::size_t(rows.columnCount());
    const RowBatch::Value *value = rows.values().data() + firstRow * std::size_t(rows.columnCount());
    for (std::size_t group = 0; group < groupCount; ++group) {
        for (std::size_t place = 0; place < places; ++place, ++value) {
            if (bind(statement.get(), int(place) + 1, *value, buffers[place]) != SQLITE_OK)
                return reasonOf(connection);
        }
        if (sqlite3_step(statement.get()) != SQLITE_DONE)
            return reasonOf(connection);
        // The buffers change for the next group: nothing may stay bound to them.
        sqlite3_reset(statement.get());
        sqlite3_clear_bindings(statement.get());
    }
    return std::nullopt;
}

} // namespace

Result<> SqliteHandleInserter::insert(const RowBatch &rows)
{
    if (rows.isEmpty())
        return {};
    const QVariant handle = m_connection.database().driver()->handle();
    if (qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return failure(m_connection.failed(u"the database driver gives no SQLite handle"_s));
    sqlite3 *connection = *static_cast<sqlite3 *const *>(handle.constData());
    if (!connection)
        return failure(m_connection.failed(u"the database is not open"_s));
    const auto columns = std::size_t(rows.columnCount());
    const std::size_t rowCount = rows.values().size() / columns;
    const std::size_t groupRows = std::min(MostRowsPerStatement, MostPlaces / columns);
    std::vector<QByteArray> buffers(columns * std::min(rowCount, groupRows));
    // Whole groups through one statement, then the rest through one of its own size.
    const std::size_t wholeGroups = rowCount / groupRows;
    std::optional<QString> problem;
    if (wholeGroups > 0)
        problem = insertGroups(connection, rows, 0, groupRows, wholeGroups, buffers);
    const std::size_t rest = rowCount % groupRows;
    if (!problem && rest > 0)
        problem = insertGroups(connection, rows, wholeGroups * groupRows, rest, 1, buffers);
    if (problem)
        return failure(m_connection.failed(*problem));
    return {};
}
