#include "HistoryCells.h"

#include "CellNumber.h"
#include "JsonString.h"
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
        JsonString::append(json, text);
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
        return value.text.toString();
    if (value.type == Type::Null || !column.isNumber())
        return {};
    if (CellNumber::parseWhole(value.text))
        return value.text.toString();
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
            JsonString::append(parts.texts, column.caption);
            parts.texts += u':';
            JsonString::append(parts.texts, cell);
        }
    }
    parts.texts += u'}';
    parts.counts += u']';
    return parts;
}

QList<Split> split(const KindDescription &kind, const QList<QStringList> &rows)
{
    QList<Split> splits;
    splits.reserve(rows.size());
    for (const QStringList &row : rows)
        splits.append(split(kind, row));
    return splits;
}

bool textCellViews(const KindDescription &kind, QStringView texts, std::vector<QStringView> &cells,
                   QString &unescaped)
{
    if (!JsonText::readStringObject(texts, cells, unescaped))
        return false;
    // Written here as caption, text, caption, text ... in designed order; the texts move to the front.
    std::size_t next = 0;
    for (const ColumnDef &column : kind.columns) {
        if (column.isCount)
            continue;
        if (2 * next + 1 >= cells.size() || cells[2 * next] != column.caption)
            return false;
        cells[next] = cells[2 * next + 1];
        ++next;
    }
    if (2 * next != cells.size())
        return false;
    cells.resize(next);
    return true;
}

QStringList textCells(const KindDescription &kind, const QString &texts)
{
    std::vector<QStringView> views;
    QString unescaped;
    if (!textCellViews(kind, texts, views, unescaped))
        return textCellsOfAnyObject(kind, texts);
    QStringList cells;
    cells.reserve(qsizetype(views.size()));
    for (const QStringView view : views)
        cells.append(view.toString());
    return cells;
}

QStringList countCells(const KindDescription &kind, const QString &counts)
{
    std::vector<JsonText::FlatValue> values;
    QString unescaped;
    if (!countCellViews(kind, counts, values, unescaped))
        return countCellsOfAnyArray(kind, counts);
    QStringList cells;
    std::size_t next = 0;
    for (const ColumnDef &column : kind.columns) {
        if (column.isCount)
            cells.append(countText(column, values[next++]));
    }
    return cells;
}

bool countCellViews(const KindDescription &kind, QStringView counts, std::vector<JsonText::FlatValue> &cells,
                    QString &unescaped)
{
    if (!JsonText::readFlatArray(counts, cells, unescaped))
        return false;
    std::size_t next = 0;
    for (const ColumnDef &column : kind.columns) {
        if (!column.isCount)
            continue;
        if (next == cells.size())
            cells.push_back({});
        else if (cells[next].type == JsonText::FlatValue::Type::Number && !column.isNumber())
            cells[next].text = {};
        ++next;
    }
    cells.resize(next);
    return true;
}

QStringList join(const KindDescription &kind, const QString &texts, const QString &counts)
{
    return join(kind, textCells(kind, texts), countCells(kind, counts));
}

QStringList join(const KindDescription &kind, const QStringList &textValues, const QStringList &countValues)
{
    QStringList cells(kind.columns.size());
    qsizetype nextText = 0;
    qsizetype nextCount = 0;
    for (const ColumnDef &column : kind.columns)
        cells[column.position] =
            column.isCount ? countValues.value(nextCount++) : textValues.value(nextText++);
    return cells;
}

} // namespace HistoryCells
