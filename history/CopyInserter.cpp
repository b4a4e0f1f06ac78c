#include "RowInserter.h"

#include "HistoryConnection.h"
#include "LibpqHandle.h"
#include "RowBatch.h"

#include <QStringEncoder>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

using PgResult = std::unique_ptr<PGresult, decltype(&PQclear)>;

// What one call hands libpq at most; its length is an int.
constexpr qsizetype CopyChunk = 1 << 20;

// COPY's text form: a tab between values, a line a row, \N for NULL, and a backslash before each tab,
// line break and backslash inside a text; every other character stands as it is. Texts are UTF-8,
// the connection's encoding.
void appendText(QByteArray &out, QStringView text, QByteArray &utf8)
{
    QStringEncoder toUtf8(QStringEncoder::Utf8);
    utf8.resize(toUtf8.requiredSpace(text.size()));
    const char *begin = utf8.constData();
    const char *const end = toUtf8.appendToBuffer(utf8.data(), text);
    while (begin != end) {
        const char *special =
            std::find_if(begin, end, [](char c) { return c == '\\' || c == '\t' || c == '\n' || c == '\r'; });
        out.append(begin, special - begin);
        if (special == end)
            break;
        out.append('\\').append(*special == '\t'   ? 't'
                                : *special == '\n' ? 'n'
                                : *special == '\r' ? 'r'
                                                   : '\\');
        begin = special + 1;
    }
}

void writeCopyText(const RowBatch &rows, QByteArray &out)
{
    out.clear();
    QByteArray utf8;
    const auto columns = std::size_t(rows.columnCount());
    const std::vector<RowBatch::Value> &values = rows.values();
    for (std::size_t next = 0; next < values.size(); ++next) {
        const RowBatch::Value &value = values[next];
        if (value.kind == RowBatch::Value::Kind::Number)
            out.append(QByteArray::number(value.number));
        else if (value.kind == RowBatch::Value::Kind::Text)
            appendText(out, value.text, utf8);
        else
            out.append("\\N");
        out.append((next + 1) % columns == 0 ? '\n' : '\t');
    }
}

QString reasonOf(PGconn *connection)
{
    const QString reason = QString::fromUtf8(PQerrorMessage(connection)).trimmed();
    return reason.isEmpty() ? u"unknown error"_s : reason;
}

bool sendAll(PGconn *connection, const QByteArray &text)
{
    for (qsizetype sent = 0; sent < text.size(); sent += CopyChunk) {
        const qsizetype length = std::min(CopyChunk, text.size() - sent);
        if (PQputCopyData(connection, text.constData() + sent, int(length)) != 1)
            return false;
    }
    return true;
}

} // namespace

bool CopyInserter::takesCopy(const HistoryConnection &connection)
{
    return libpqConnectionOf(connection.database()) != nullptr;
}

Result<> CopyInserter::insert(const RowBatch &rows)
{
    if (rows.isEmpty())
        return {};
    PGconn *connection = libpqConnectionOf(m_connection.database());
    if (!connection)
        return failure(m_connection.failed(u"the database is not open"_s));
    writeCopyText(rows, m_text);
    const PgResult started(PQexec(connection, rows.copyStatement().toUtf8().constData()), &PQclear);
    if (PQresultStatus(started.get()) != PGRES_COPY_IN)
        return failure(m_connection.failed(reasonOf(connection)));
    const bool sent = sendAll(connection, m_text);
    // Ended in any case, so that the connection leaves COPY; a send that failed ends it as failed.
    bool copied = PQputCopyEnd(connection, sent ? nullptr : "the rows could not be sent") == 1 && sent;
    // The COPY's outcome, then none: the connection is ready for the next statement.
    while (PGresult *result = PQgetResult(connection)) {
        copied = copied && PQresultStatus(result) == PGRES_COMMAND_OK;
        PQclear(result);
    }
    if (!copied)
        return failure(m_connection.failed(reasonOf(connection)));
    return {};
}
