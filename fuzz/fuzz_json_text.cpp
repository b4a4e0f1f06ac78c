// The history's JSON reader on arbitrary text, against QJsonDocument. Input: a selector byte (odd:
// the rest as UTF-16 code units, lone halves of surrogate pairs and all; even: the rest as UTF-8,
// as a database gives a text), then the JSON. Whatever the flat-array or the string-object reader
// takes, QJsonDocument takes too and reads alike: the same nulls, strings and numbers in order,
// the same members.
#include "CellNumber.h"
#include "FuzzCheck.h"
#include "JsonText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <map>

namespace {

QJsonDocument referenceOf(const QString &json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8(), &error);
    FUZZ_CHECK(error.error == QJsonParseError::NoError);
    return document;
}

void checkNumber(QStringView text, const QJsonValue &reference)
{
    FUZZ_CHECK(reference.isDouble());
    bool ok = false;
    const double number = text.toDouble(&ok);
    FUZZ_CHECK(ok);
    FUZZ_CHECK_EQ(number, reference.toDouble());
    // A whole number within 64 bits exactly, beyond a double's 53 bits too.
    if (const std::optional<qint64> whole = CellNumber::parseWhole(text))
        FUZZ_CHECK_EQ(*whole, reference.toInteger());
}

void checkFlatArray(const QString &json)
{
    std::vector<JsonText::FlatValue> values;
    QString unescaped;
    if (!JsonText::readFlatArray(json, values, unescaped))
        return;
    const QJsonDocument document = referenceOf(json);
    FUZZ_CHECK(document.isArray());
    const QJsonArray reference = document.array();
    FUZZ_CHECK_EQ(reference.size(), qsizetype(values.size()));
    for (qsizetype i = 0; i < reference.size(); ++i) {
        const JsonText::FlatValue &value = values[std::size_t(i)];
        switch (value.type) {
        case JsonText::FlatValue::Type::Null:
            FUZZ_CHECK(reference.at(i).isNull());
            break;
        case JsonText::FlatValue::Type::String:
            FUZZ_CHECK(reference.at(i).isString());
            FUZZ_CHECK_EQ(value.text.toString(), reference.at(i).toString());
            break;
        case JsonText::FlatValue::Type::Number:
            checkNumber(value.text, reference.at(i));
            break;
        }
    }
}

void checkStringObject(const QString &json)
{
    std::vector<QStringView> keysAndValues;
    QString unescaped;
    if (!JsonText::readStringObject(json, keysAndValues, unescaped))
        return;
    FUZZ_CHECK(keysAndValues.size() % 2 == 0);
    std::map<QString, QString> read;
    for (std::size_t i = 0; i < keysAndValues.size(); i += 2)
        FUZZ_CHECK(read.emplace(keysAndValues[i].toString(), keysAndValues[i + 1].toString()).second);
    const QJsonDocument document = referenceOf(json);
    FUZZ_CHECK(document.isObject());
    const QJsonObject reference = document.object();
    std::map<QString, QString> expected;
    for (auto member = reference.begin(); member != reference.end(); ++member) {
        FUZZ_CHECK(member.value().isString());
        expected.emplace(member.key(), member.value().toString());
    }
    FUZZ_CHECK(read == expected);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const QString json =
        (data[0] & 1) != 0 ? utf16Text(data + 1, size - 1)
                           : QString::fromUtf8(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    checkFlatArray(json);
    checkStringObject(json);
    return 0;
}
