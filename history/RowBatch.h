#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <vector>

// The rows of one INSERT, gathered before they go in together: SQLite takes them bound in groups
// through its own handle, PostgreSQL through COPY, another engine as one JSON parameter; each saves a
// statement or a round trip a row. Texts are views: what they view lives until the rows are inserted.
class RowBatch
{
public:
    enum class Type
    {
        Integer,
        Text
    };
    struct Column
    {
        QString name;
        Type type;
    };
    struct Value
    {
        enum class Kind
        {
            Number,
            Text,
            Null
        };
        Kind kind = Kind::Null;
        qint64 number = 0;
        QStringView text;
    };

    // Each row gives one value per column, in the columns' order.
    RowBatch(QString table, QList<Column> columns);

    RowBatch &add(qint64 number);
    RowBatch &add(QStringView text);
    RowBatch &addNull();

    bool isEmpty() const { return m_values.empty(); }
    qsizetype columnCount() const { return m_columns.size(); }
    const std::vector<Value> &values() const { return m_values; }

    // INSERT INTO table (columns) VALUES (?, ...), (?, ...), ..., for rowCount rows.
    QString rowsStatement(qsizetype rowCount) const;
    // The INSERT that reads every row from the JSON array bound in the place of jsonRows, which
    // gives each row as `value`.
    QString jsonStatement(const QString &jsonRows) const;
    // The rows as that JSON array, written into the buffer.
    const QString &writeJson(QString &buffer) const;
    // COPY table (columns) FROM STDIN, which reads the rows in PostgreSQL's text format.
    QString copyStatement() const;

private:
    QString columnNames() const;

    QString m_table;
    QList<Column> m_columns;
    std::vector<Value> m_values;
};
