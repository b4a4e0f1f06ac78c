#pragma once

#include <QString>

#include <vector>

using namespace Qt::StringLiterals;

// JSON read and written straight as text: the history does it for every cell of every row, where
// a QJsonDocument costs more than the database's own work. Strings are written by JsonString.
namespace JsonText {

// A value of a flat array: null, a number as written, or a string's text.
struct FlatValue
{
    enum class Type
    {
        Null,
        Number,
        String
    };
    Type type = Type::Null;
    QStringView text;
};

// Readers of what this writer writes, for the history's rows, where a full parser costs more than
// the database's work: false for anything they do not read, which a full JSON parser is to take.
// A flat array of numbers, strings and nulls. Texts are views into the JSON, or into `unescaped` for
// strings with escapes.
bool readFlatArray(QStringView json, std::vector<FlatValue> &values, QString &unescaped);
// A flat object of strings: its keys and values in turn, as views into the JSON, or into
// `unescaped` for strings with escapes.
bool readStringObject(QStringView json, std::vector<QStringView> &keysAndValues, QString &unescaped);

// Values as one JSON array, or an array of rows: a batch's keys to look up, or a server's batch of
// new rows, travel in one bound parameter that the database unpacks into rows. The array is written into a
// buffer that the caller keeps from batch to batch: its memory is in use already, and fresh memory costs a
// page fault every few kilobytes.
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
