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

// Readers of the two shapes of the history's rows, taking exactly RFC 8259's JSON of that shape,
// space between tokens included: anything they take, QJsonDocument takes and reads alike, and
// they refuse some of what it takes (a raw control character in a string, "\x", ".5", "1.", a
// byte-order mark, a key twice, which RFC 8259 leaves to each reader). A history file is outside
// input: what they refuse is a damaged row. Texts are views into the JSON, or into `unescaped`
// for strings with escapes.
// A flat array of numbers, strings and nulls.
bool readFlatArray(QStringView json, std::vector<FlatValue> &values, QString &unescaped);
// A flat object of strings, each key once: its keys and values in turn, in the order written.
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
