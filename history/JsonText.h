#pragma once

#include <QString>

using namespace Qt::StringLiterals;

// JSON written straight into text: the history writes it for every cell of every row, where
// building a QJsonDocument costs more than the database's own work.
namespace JsonText {

void appendString(QString &json, QStringView text);

// Values as one JSON array, or an array of rows: a batch of rows travels to SQLite in one bound
// parameter that json_each() unpacks. The array is written into a buffer that the caller keeps
// from batch to batch: its memory is in use already, and fresh memory costs a page fault every
// few kilobytes.
class Array
{
public:
    explicit Array(QString &buffer);

    Array &startRow();
    Array &add(qint64 number);
    Array &add(QStringView text);
    Array &addNull();
    // The array closed, in the buffer.
    const QString &finished();

private:
    void separate();

    QString &m_json;
    bool m_inRow = false;
    bool m_rowEmpty = true;
};

} // namespace JsonText
