#include "HistoryCells.h"

#include "CellNumber.h"
#include "JsonText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace HistoryCells {

namespace {

void appendCount(QString &json, const ColumnDef &column, const QString &text)
{
    if (!column.isNumber()) {
        JsonText::appendString(json, text);
        return;
    }
    const std::optional<CellNumber> number = CellNumber::parse(text.trimmed());
    json += number ? number->toString() : u"null"_s;
}

QString countText(const ColumnDef &column, const QJsonValue &value)
{
    if (value.isString())
        return value.toString();
    if (!value.isDouble() || !column.isNumber())
        return {};
    // Whole numbers come back exactly: QJsonValue keeps them as 64-bit integers.
    const qint64 whole = value.toInteger();
    const double number = value.toDouble();
    if (whole != 0 || number == 0)
        return QString::number(whole);
    return CellNumber::fromDouble(number).toString();
}

// The same for a value read by hand: whole numbers as written, others in their shortest form.
QString countText(const ColumnDef &column, const JsonText::FlatValue &value)
{
    using Type = JsonText::FlatValue::Type;
    if (value.type == Type::String)
        return value.text;
    if (value.type == Type::Null || !column.isNumber())
        return {};
    if (CellNumber::parseWhole(value.text))
        return value.text;
    bool ok = false;
    const double number = value.text.toDouble(&ok);
    return ok ? CellNumber::fromDouble(number).toString() : QString();
}

QStringList textCellsOfAnyObject(const KindDescription &kind, const QString &texts)
{
    const QJsonObject textCells = QJsonDocument::fromJson(texts.toUtf8()).object();
    QStringList cells;
    for (const ColumnDef &column : kind.columns) {
        if (!column.isCount)
            cells.append(textCells.value(column.caption).toString());
    }
    return cells;
}

QStringList countCellsOfAnyArray(const KindDescription &kind, const QString &counts)
{
    const QJsonArray countCells = QJsonDocument::fromJson(counts.toUtf8()).array();
    QStringList cells;
    qsizetype next = 0;
    for (const ColumnDef &column : kind.columns) {
        if (column.isCount)
            cells.append(countText(column, countCells.at(next++)));
    }
    return cells;
}

} // namespace

Split split(const KindDescription &kind, const QStringList &cells)
{
    Split parts;
    parts.identity = cells.value(kind.identityColumn);
    parts.texts = u"{"_s;
    parts.counts = u"["_s;
    for (const ColumnDef &column : kind.columns) {
        const QString cell = cells.value(column.position);
        if (column.isCount) {
            if (parts.counts.size() > 1)
                parts.counts += u',';
            appendCount(parts.counts, column, cell);
        } else {
            if (parts.texts.size() > 1)
                parts.texts += u',';
            JsonText::appendString(parts.texts, column.caption);
            parts.texts += u':';
            JsonText::appendString(parts.texts, cell);
        }
    }
    parts.texts += u'}';
    parts.counts += u']';
    return parts;
}

QStringList textCells(const KindDescription &kind, const QString &texts)
{
    QStringList cells;
    if (JsonText::readStringObject(texts, cells)) {
        // Written here as caption, text, caption, text ... in designed order.
        QStringList values;
        qsizetype next = 0;
        for (const ColumnDef &column : kind.columns) {
            if (column.isCount)
                continue;
            if (next + 1 >= cells.size() || cells.at(next) != column.caption)
                return textCellsOfAnyObject(kind, texts);
            values.append(cells.at(next + 1));
            next += 2;
        }
        if (next == cells.size())
            return values;
    }
    return textCellsOfAnyObject(kind, texts);
}

QStringList countCells(const KindDescription &kind, const QString &counts)
{
    QList<JsonText::FlatValue> values;
    if (!JsonText::readFlatArray(counts, values))
        return countCellsOfAnyArray(kind, counts);
    QStringList cells;
    qsizetype next = 0;
    for (const ColumnDef &column : kind.columns) {
        if (column.isCount)
            cells.append(next < values.size() ? countText(column, values.at(next++)) : QString());
    }
    return cells;
}

QStringList join(const KindDescription &kind, const QString &texts, const QString &counts)
{
    const QStringList textValues = textCells(kind, texts);
    const QStringList countValues = countCells(kind, counts);
    QStringList cells(kind.columns.size());
    qsizetype nextText = 0;
    qsizetype nextCount = 0;
    for (const ColumnDef &column : kind.columns)
        cells[column.position] =
            column.isCount ? countValues.value(nextCount++) : textValues.value(nextText++);
    return cells;
}

} // namespace HistoryCells
