/*
 * Builds the SQL texts and the JSON that carry many rows into one table at once. The values lie in
 * one flat list, row after row, and only the column count tells where a row ends, so they must be
 * added in the columns' order, with addNull() holding the place of a missing one. Table and column
 * names go into the SQL as they stand, while values never do.
 */
#include "RowBatch.h"

#include "JsonText.h"

#include <QStringList>

using namespace Qt::StringLiterals;

RowBatch::RowBatch(QString table, QList<Column> columns)
    : m_table(std::move(table)), m_columns(std::move(columns))
{
}

RowBatch &RowBatch::add(qint64 number)
{
    m_values.push_back({.kind = Value::Kind::Number, .number = number, .text = {}});
    return *this;
}

RowBatch &RowBatch::add(QStringView text)
{
    m_values.push_back({.kind = Value::Kind::Text, .number = 0, .text = text});
    return *this;
}

RowBatch &RowBatch::addNull()
{
    m_values.push_back({});
    return *this;
}

QString RowBatch::columnNames() const
{
    QStringList names;
    for (const Column &column : m_columns)
        names.append(column.name);
    return names.join(u", "_s);
}

QString RowBatch::rowsStatement(qsizetype rowCount) const
{
    // Two columns and three rows give "(?, ?), (?, ?), (?, ?)"; the caller binds values() in the
    // same flat order.
    const QString row = u'(' + QStringList(m_columns.size(), u"?"_s).join(u", "_s) + u')';
    return u"INSERT INTO "_s + m_table + u" ("_s + columnNames() + u") VALUES "_s +
           QStringList(rowCount, row).join(u", "_s);
}

QString RowBatch::jsonStatement(const QString &jsonRows) const
{
    QStringList values;
    for (qsizetype place = 0; place < m_columns.size(); ++place) {
        // Places count from 0, in the order writeJson() fills a row. PostgreSQL's ->> yields text,
        // which an integer column does not take without the cast.
        const QString value = u"value ->> "_s + QString::number(place);
        values.append(m_columns.at(place).type == Type::Integer ? u"CAST("_s + value + u" AS BIGINT)"_s
                                                                : value);
    }
    return u"INSERT INTO "_s + m_table + u" ("_s + columnNames() + u") SELECT "_s + values.join(u", "_s) +
           u" FROM "_s + jsonRows;
}

const QString &RowBatch::writeJson(QString &buffer) const
{
    JsonText::Array rows(buffer);
    for (std::size_t next = 0; next < m_values.size(); ++next) {
        // With three columns, values 0, 3 and 6 each start a row. A batch with values needs at
        // least one column, or this divides by zero.
        if (next % std::size_t(m_columns.size()) == 0)
            rows.startRow();
        const Value &value = m_values[next];
        if (value.kind == Value::Kind::Number)
            rows.add(value.number);
        else if (value.kind == Value::Kind::Text)
            rows.add(value.text);
        else
            rows.addNull();
    }
    return rows.finished();
}

QString RowBatch::copyStatement() const
{
    return u"COPY "_s + m_table + u" ("_s + columnNames() + u") FROM STDIN"_s;
}
