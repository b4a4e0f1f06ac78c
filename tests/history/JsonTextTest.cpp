/*
 * Compares the two JSON readers, readFlatArray and readStringObject, with QJsonDocument, and
 * checks the history cells built from such JSON. A seeded generator makes thousands of compact
 * arrays and objects; each goes through the reader and through QJsonDocument, and the two results
 * must agree. Number cells are compared as text through countCells, so that digits lost in a
 * double would show. The last two tests use inputs written by hand: JSON laid out in other ways
 * must join to the same cells, and malformed JSON or another shape must be refused.
 */
#include "JsonText.h"
#include "CellNumber.h"
#include "HistoryCells.h"
#include "KindDescription.h"
#include "ResultTable.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <map>
#include <random>

using namespace Qt::StringLiterals;

namespace {

// Valid JSON as the history writes it (no space between tokens), from a fixed seed: strings with
// every escape, raw non-ASCII text and surrogate pairs written raw and escaped, and numbers of
// every form the grammar allows.
class JsonGenerator
{
public:
    // The engine gives the same sequence for a seed everywhere, but the standard leaves the
    // algorithm of uniform_int_distribution to the library, so a seed repeats its inputs only with
    // the same standard library.
    explicit JsonGenerator(unsigned seed) : m_random(seed) {}

    QString string() { return u'"' + stringBody() + u'"'; }

    QString number()
    {
        // Values at the limits of what 64-bit integers and doubles hold: 9007199254740993 is 2^53
        // + 1, which a double rounds to ...992, and 9223372036854775808 is one more than the
        // largest qint64. Random digits would hardly ever hit these.
        static const QStringList edges = {
            u"0"_s,
            u"-0.0"_s,
            u"0e0"_s,
            u"1E+2"_s,
            u"2.50"_s,
            u"1e-7"_s,
            u"9007199254740993"_s,
            u"9223372036854775807"_s,
            u"-9223372036854775808"_s,
            u"9223372036854775808"_s,
            u"-9223372036854775809"_s,
            u"123456789012345678901234567890"_s,
        };
        if (below(6) == 0)
            return edges.at(below(int(edges.size())));
        QString text = below(3) == 0 ? u"-"_s : QString();
        // A whole part that starts with 0 has no further digit, because JSON forbids leading
        // zeros. Otherwise the first digit is 1 to 9 and up to 19 follow, so a number can have 20
        // digits and pass the 64-bit range.
        if (below(4) == 0) {
            text += u'0';
        } else {
            text += QChar(u'1' + below(9));
            text += digits(below(20));
        }
        if (below(3) == 0)
            text += u'.' + digits(1 + below(6));
        if (below(4) == 0) {
            text += below(2) ? u'e' : u'E';
            text += QStringList{QString(), u"+"_s, u"-"_s}.at(below(3));
            // One or two digits keep the exponent within 99. With at most 20 digits before the
            // point and 6 after it, the value then stays well inside a double's range; an exponent
            // such as 400 would make the reader refuse the array.
            text += digits(1 + below(2));
        }
        return text;
    }

    // Numbers, strings and nulls.
    QString flatArray()
    {
        QStringList values;
        for (int i = below(12); i > 0; --i) {
            switch (below(4)) {
            case 0:
                values.append(u"null"_s);
                break;
            case 1:
                values.append(string());
                break;
            default:
                values.append(number());
            }
        }
        return u'[' + values.join(u',') + u']';
    }

    // Strings by distinct keys: each key starts with its own two digits.
    QString stringObject()
    {
        QStringList members;
        // Counts down from at most 7, so the keys start with 17 to 11, each once. A repeated key
        // would make the reader refuse the whole object, and random bodies alone could repeat, for
        // example when two are empty.
        for (int i = below(8); i > 0; --i)
            members.append(u'"' + QString::number(10 + i) + stringBody() + u"\":"_s + string());
        return u'{' + members.join(u',') + u'}';
    }

private:
    // A number from 0 to count - 1; the distribution includes both its bounds, hence the - 1. The
    // count must be at least 1, as a range from 0 to -1 is undefined behaviour.
    int below(int count) { return std::uniform_int_distribution<int>(0, count - 1)(m_random); }

    QString digits(int count)
    {
        QString text;
        for (int i = 0; i < count; ++i)
            text += QChar(u'0' + below(10));
        return text;
    }

    // \uXXXX, each hex digit in either case.
    QString escaped(char16_t unit)
    {
        QString hex = QString::number(unit, 16).rightJustified(4, u'0');
        for (QChar &digit : hex)
            digit = below(2) ? digit.toUpper() : digit;
        return u"\\u"_s + hex;
    }

    // Code points U+10000 to U+10FFFF, which UTF-16 writes as a surrogate pair.
    char32_t supplementary() { return char32_t(0x10000 + below(0x100000)); }

    // A unit from first to 0xFFFD that is no surrogate. Surrogates are drawn again, since a lone
    // one written raw is refused and has no valid UTF-8 form for QJsonDocument to read.
    char16_t bmpAbove(char16_t first)
    {
        char16_t unit = 0;
        do
            unit = char16_t(first + below(0xFFFE - first));
        while (QChar::isSurrogate(unit));
        return unit;
    }

    // The text between the quotes, made of 0 to 8 pieces, so it can be empty. Every piece is valid
    // by itself, which lets them follow each other in any order.
    QString stringBody()
    {
        static const QStringList simpleEscapes = {u"\\\""_s, u"\\\\"_s, u"\\/"_s, u"\\b"_s,
                                                  u"\\f"_s,  u"\\n"_s,  u"\\r"_s, u"\\t"_s};
        QString body;
        for (int piece = below(9); piece > 0; --piece) {
            switch (below(8)) {
            case 0:
                body += simpleEscapes.at(below(int(simpleEscapes.size())));
                break;
            case 1:
                // Control characters below 0x20 appear only in escaped form, because JSON does not
                // allow them raw in a string.
                body += escaped(char16_t(below(0x20)));
                break;
            case 2:
                body += escaped(bmpAbove(0x20));
                break;
            case 3: {
                const char32_t ucs4 = supplementary();
                body += escaped(QChar::highSurrogate(ucs4)) + escaped(QChar::lowSurrogate(ucs4));
                break;
            }
            case 4:
                body += QChar(bmpAbove(0x7F));
                break;
            case 5: {
                const char32_t ucs4 = supplementary();
                body += QString::fromUcs4(&ucs4, 1);
                break;
            }
            default:
                // Printable ASCII, the quote and the backslash left out.
                for (int length = 1 + below(6); length > 0; --length) {
                    // Covers 0x20 to 0x7E. A raw quote would end the string early and a raw
                    // backslash would start an escape, so a slash takes the place of both.
                    const QChar c(u' ' + below(0x5F));
                    body += c == u'"' || c == u'\\' ? QChar(u'/') : c;
                }
            }
        }
        return body;
    }

    // Every draw moves this on, so adding or removing a call to below() changes all inputs that
    // come after it for the same seed.
    std::mt19937 m_random;
};

constexpr int generatedInputs = 3000;

// A count cell as QJsonDocument reads the value: whole numbers exactly (QJsonValue keeps them as
// 64-bit integers), others in their shortest form, strings as they are.
QString countAsQJsonDocumentReadsIt(const QJsonValue &value)
{
    if (value.isString())
        return value.toString();
    if (!value.isDouble())
        return {};
    // toInteger() gives 0 for a value that is no exact 64-bit integer, so a 0 is ambiguous until
    // the double is looked at. For 2.50 whole is 0 and number is 2.5, which goes to CellNumber;
    // for -0.0 both compare equal to 0 and the cell is "0".
    const qint64 whole = value.toInteger();
    const double number = value.toDouble();
    if (whole != 0 || number == 0)
        return QString::number(whole);
    return CellNumber::fromDouble(number).toString();
}

// A kind whose columns are all number counts: the history's count cells of an array give its
// numbers as the history reads them, whichever reader read the array.
KindDescription numberCounts(qsizetype count)
{
    KindDescription kind;
    for (int column = 0; column < count; ++column) {
        ColumnDef def;
        def.caption = QString::number(column);
        def.type = ValueType::Float;
        def.position = column;
        def.isCount = true;
        kind.columns.append(def);
    }
    return kind;
}

TEST(JsonTextTest, FlatArraysReadAsQJsonDocumentReadsThem)
{
    JsonGenerator generate(20240611);
    // Both buffers are reused for every input. The size check below would fail if values of an
    // earlier array were left in the list.
    std::vector<JsonText::FlatValue> values;
    QString unescaped;
    for (int input = 0; input < generatedInputs; ++input) {
        const QString json = input == 0 ? u"[]"_s : generate.flatArray();
        SCOPED_TRACE(json.toStdString());
        const QJsonArray reference = QJsonDocument::fromJson(json.toUtf8()).array();
        ASSERT_TRUE(JsonText::readFlatArray(json, values, unescaped)) << "compact JSON is read by hand";
        ASSERT_EQ(qsizetype(values.size()), reference.size());
        for (qsizetype i = 0; i < reference.size(); ++i) {
            const JsonText::FlatValue &value = values[std::size_t(i)];
            switch (value.type) {
            case JsonText::FlatValue::Type::Null:
                EXPECT_TRUE(reference.at(i).isNull()) << i;
                break;
            case JsonText::FlatValue::Type::String:
                EXPECT_TRUE(reference.at(i).isString()) << i;
                EXPECT_EQ(value.text, reference.at(i).toString()) << i;
                break;
            // Only the type is compared here; the number's value is checked through the count
            // cells after the loop.
            case JsonText::FlatValue::Type::Number:
                EXPECT_TRUE(reference.at(i).isDouble()) << i;
            }
        }
        // One count column for each element, so that no value is left out of the comparison; the
        // empty array gets a kind without columns.
        const KindDescription kind = numberCounts(reference.size());
        QStringList cells;
        for (const QJsonValue &value : reference)
            cells.append(countAsQJsonDocumentReadsIt(value));
        EXPECT_EQ(HistoryCells::countCells(kind, json), cells);
        // Space between tokens is JSON too.
        EXPECT_EQ(HistoryCells::countCells(kind, u" \t\n"_s + json + u"\r\n"_s), cells);
    }
}

TEST(JsonTextTest, StringObjectsReadAsQJsonDocumentReadsThem)
{
    JsonGenerator generate(977);
    std::vector<QStringView> keysAndValues;
    QString unescaped;
    for (int input = 0; input < generatedInputs; ++input) {
        const QString json = input == 0 ? u"{}"_s : generate.stringObject();
        SCOPED_TRACE(json.toStdString());
        const QJsonObject reference = QJsonDocument::fromJson(json.toUtf8()).object();
        ASSERT_TRUE(JsonText::readStringObject(json, keysAndValues, unescaped))
            << "compact JSON is read by hand";
        std::map<QString, QString> read;
        // Keys are at the even places, each followed by its value. The views own no characters, so
        // they are copied into strings before json goes out of scope and unescaped is used again.
        for (std::size_t i = 0; i + 1 < keysAndValues.size(); i += 2)
            read.emplace(keysAndValues[i].toString(), keysAndValues[i + 1].toString());
        // The map silently drops a second entry with the same key, so the number of views is
        // checked as well: three members must give six.
        EXPECT_EQ(qsizetype(keysAndValues.size()), 2 * reference.size());
        std::map<QString, QString> expected;
        for (auto member = reference.begin(); member != reference.end(); ++member) {
            EXPECT_TRUE(member.value().isString());
            expected.emplace(member.key(), member.value().toString());
        }
        EXPECT_EQ(read, expected);
    }
}

// History files come from colleagues and shared servers: valid JSON that this program did not
// write gives every cell as the table held it.
TEST(JsonTextTest, CellsOfJsonThisProgramDidNotWriteReadByCaption)
{
    const KindDescription &kind = KindDescription::of(TableKind::TopPinners);
    ResultTable table(kind.kind);
    // The texts hold characters that JSON must escape or that lie outside ASCII. The counts
    // include one above the 32-bit range, a fraction, leading zeros, an empty cell and a negative
    // number.
    table.appendRow({u"ann \"a\" \\ /"_s, u"Bath\t| UK\n\u00E9"_s, u"Bio \u65E5 \U0001F600 \u0001"_s,
                     u"3000000000"_s, u"2.5"_s, u"0042"_s, QString(), u"-7"_s, u"https://p.example/ann"_s,
                     u"https://i.example/ann.jpg"_s});
    // The expected cells are read back from the table, not taken from the literals above, so they
    // are what the table really held.
    QStringList held;
    for (int column = 0; column < table.columnCount(); ++column)
        held.append(table.cellText(0, column));
    const HistoryCells::Split written = HistoryCells::split(kind, held);
    const auto rewritten = [](const QString &json, QJsonDocument::JsonFormat format) {
        return QString::fromUtf8(QJsonDocument::fromJson(json.toUtf8()).toJson(format));
    };
    const QString spacedTexts = rewritten(written.texts, QJsonDocument::Indented);
    const QString spacedCounts = rewritten(written.counts, QJsonDocument::Indented);
    // QJsonDocument writes an object's keys sorted, so not in the designed order.
    const QString sortedTexts = rewritten(written.texts, QJsonDocument::Compact);
    // If the sorted text equalled the written one, the "keys sorted" case would only repeat the
    // first and prove nothing.
    ASSERT_NE(sortedTexts, written.texts);

    const struct
    {
        const char *what;
        QString texts;
        QString counts;
    } cases[] = {
        {"as written", written.texts, written.counts},
        {"with spaces", spacedTexts, spacedCounts},
        {"keys sorted", sortedTexts, written.counts},
        {"a key of another program's at the end", written.texts.chopped(1) + uR"(,"Extra":"x"})"_s,
         written.counts},
    };
    for (const auto &stored : cases)
        EXPECT_EQ(HistoryCells::join(kind, stored.texts, stored.counts).value(), held) << stored.what;

    // A key left out and a count left off give empty cells, the others stay.
    QJsonObject withoutLocation = QJsonDocument::fromJson(written.texts.toUtf8()).object();
    withoutLocation.remove(u"Location"_s);
    QJsonArray withoutPins = QJsonDocument::fromJson(written.counts.toUtf8()).array();
    // The counts are an array without captions, so they are told apart by position alone. Taking
    // off the last empties the Pins column, while a missing text is found by its key.
    withoutPins.removeLast();
    QStringList missing = held;
    missing[kind.columnOf(u"Location")] = QString();
    missing[kind.columnOf(u"Pins")] = QString();
    EXPECT_EQ(HistoryCells::join(kind, QString::fromUtf8(QJsonDocument(withoutLocation).toJson()),
                                 QString::fromUtf8(QJsonDocument(withoutPins).toJson()))
                  .value(),
              missing);
}

// Where QJsonDocument is laxer than RFC 8259, and the shapes the history never writes: each is
// refused, so that a damaged row is told as one instead of read as something else.
TEST(JsonTextTest, OnlyRfc8259JsonOfTheTwoShapesIsRead)
{
    const QString rawHalf = u"[\""_s + QChar(0xD800) + u"\"]"_s;
    const struct
    {
        const char *what;
        QString json;
    } refusedArrays[] = {
        {"\\u and no hex digit", uR"(["\u0x41"])"_s},
        {"\\u and a space", uR"(["\u 41 "])"_s},
        {"\\u and a sign", uR"(["\u+041"])"_s},
        {"\\u and three digits", uR"(["\u041"])"_s},
        {"\\U", uR"(["\U0041"])"_s},
        {"an unknown escape", uR"(["\x"])"_s},
        {"a raw control character", u"[\"a\u0001b\"]"_s},
        {"a raw tab", u"[\"a\tb\"]"_s},
        {"a raw line break", u"[\"a\nb\"]"_s},
        {"a raw lone half of a surrogate pair", rawHalf},
        {"a plus sign", u"[+5]"_s},
        {"no digit before the point", u"[.5]"_s},
        {"a leading zero", u"[01]"_s},
        {"no digit after the point", u"[1.]"_s},
        {"no exponent's digit", u"[1e]"_s},
        {"a sign alone", u"[-]"_s},
        {"beyond a double", u"[1e400]"_s},
        {"below a double", u"[1e-400]"_s},
        {"a byte-order mark", QChar(0xFEFF) + u"[1]"_s},
        {"a trailing comma", u"[1,]"_s},
        {"a leading comma", u"[,1]"_s},
        {"no comma", u"[1 2]"_s},
        {"true", u"[true]"_s},
        {"a nested array", u"[[1]]"_s},
        {"an object", u"{}"_s},
        {"cut short", uR"([1,"ab)"_s},
        {"more after it", u"[1] x"_s},
    };
    std::vector<JsonText::FlatValue> values;
    std::vector<QStringView> keysAndValues;
    QString unescaped;
    for (const auto &refused : refusedArrays)
        EXPECT_FALSE(JsonText::readFlatArray(refused.json, values, unescaped)) << refused.what;
    // In turn: cut short, a value that is no string, no colon, a trailing comma, text after the
    // member, a bad escape, a repeated key, and an array.
    const QString refusedObjects[] = {
        uR"({"Category":"Design","User":"abc)"_s,
        uR"({"a":1})"_s,
        uR"({"a" "b"})"_s,
        uR"({"a":"b",})"_s,
        uR"({"a":"b"} x)"_s,
        uR"({"a":"\u0x41"})"_s,
        uR"({"a":"1","b":"2","a":"3"})"_s,
        uR"(["a"])"_s,
    };
    for (const QString &refused : refusedObjects)
        EXPECT_FALSE(JsonText::readStringObject(refused, keysAndValues, unescaped)) << refused.toStdString();

    // Space between tokens, escaped halves of surrogate pairs, and every escape RFC 8259 has.
    ASSERT_TRUE(JsonText::readFlatArray(u" [ \"\\ud800\" ,\tnull\n, -0 ,1E+2 ]\r\n"_s, values, unescaped));
    ASSERT_EQ(values.size(), 4u);
    EXPECT_EQ(values[0].text, QString(QChar(0xD800)));
    EXPECT_EQ(values[1].type, JsonText::FlatValue::Type::Null);
    // A number keeps the spelling it had in the JSON and is not turned into 100.
    EXPECT_EQ(values[3].text, u"1E+2"_s);
    ASSERT_TRUE(JsonText::readStringObject(uR"( { "k" : "\"\\\/\b\f\n\r\t\u00e9\uD83D\uDE00" } )"_s,
                                           keysAndValues, unescaped));
    EXPECT_EQ(keysAndValues.at(1), u"\"\\/\b\f\n\r\t\u00E9\U0001F600"_s);
}

} // namespace
