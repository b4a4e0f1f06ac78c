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

QStringList join(const KindDescription &kind, const QString &texts, const QString &counts)
{
    const QJsonObject textCells = QJsonDocument::fromJson(texts.toUtf8()).object();
    const QJsonArray countCells = QJsonDocument::fromJson(counts.toUtf8()).array();
    QStringList cells(kind.columns.size());
    qsizetype nextCount = 0;
    for (const ColumnDef &column : kind.columns) {
        if (column.isCount)
            cells[column.position] = countText(column, countCells.at(nextCount++));
        else
            cells[column.position] = textCells.value(column.caption).toString();
    }
    return cells;
}

} // namespace HistoryCells
