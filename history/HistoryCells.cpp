/*
 * Turns a table row into two JSON texts, an object of its text cells by caption and an array of
 * its count cells in designed order, and back again. split() writes both; textCellViews() and
 * countCellViews() parse them into views, and the other readers build on these two. join(),
 * readTexts() and StoredRow::read() report a Problem for JSON that is refused, while textCells(),
 * countCells() and pictureCell() answer with empty cells. The views point into the caller's JSON
 * or its `unescaped` string, so both must stay alive and unchanged while the views are used.
 */
#include "HistoryCells.h"

#include "CellColumn.h"
#include "CellNumber.h"
#include "JsonString.h"
#include "JsonText.h"

using namespace Qt::StringLiterals;

namespace HistoryCells {

namespace {

void appendCount(QString &json, const ColumnDef &column, const QString &text)
{
    // A text column's count stays a JSON string, so "0042" keeps its zeros; in a number column it
    // would become 42.
    if (!column.isNumber()) {
        JsonString::append(json, text);
        return;
    }
    // Whatever does not parse as a number, an empty cell included, is kept as null and reads back
    // as an empty cell.
    const std::optional<CellNumber> number = CellNumber::parse(text.trimmed());
    json += number ? number->toString() : u"null"_s;
}

// How many of the kind's columns are counts, or texts.
std::size_t columnsOf(const KindDescription &kind, bool counts)
{
    return std::size_t(std::count_if(kind.columns.cbegin(), kind.columns.cend(),
                                     [counts](const ColumnDef &column) { return column.isCount == counts; }));
}

// A count cell as the table held it: a number as written when whole ("-0" as 0, as any reader of
// JSON takes it), others in their shortest form; a text as it is.
QString countText(const ColumnDef &column, const JsonText::FlatValue &value)
{
    using Type = JsonText::FlatValue::Type;
    if (value.type == Type::Null)
        return {};
    // A string found in a number column is handed back unchanged, which lets takesCount() judge it
    // as it was written.
    if (value.type == Type::String || !column.isNumber())
        return value.text.toString();
    // 12 comes back as "12"; 2.50 is not whole, so it passes through a double and comes back as
    // "2.5".
    if (const std::optional<qint64> whole = CellNumber::parseWhole(value.text))
        return *whole == 0 ? u"0"_s : value.text.toString();
    // The reader took only numbers that a double holds.
    return CellNumber::fromDouble(value.text.toDouble()).toString();
}

// Whether the table's column takes the count as it reads back.
bool takesCount(const ColumnDef &column, const JsonText::FlatValue &value)
{
    using Type = JsonText::FlatValue::Type;
    if (!column.isNumber() || value.type == Type::Null)
        return true;
    // A JSON number needs no further check unless the column is a LargeInt and the number is not
    // whole, such as 2.5. That case and strings go through their text to CellColumn::takes().
    if (value.type == Type::Number &&
        (column.type != ValueType::LargeInt || CellNumber::parseWhole(value.text)))
        return true;
    return CellColumn::takes(column, countText(column, value));
}

// The problem's column field carries the damaged part, "texts" or "counts", not a column's
// caption.
Problem damaged(const QString &part)
{
    return Problem{.what = Problem::What::DamagedRow, .column = part};
}

// The counts as countCellViews() reads them; the problem of join() for counts that do not read back.
std::optional<Problem> readCounts(const KindDescription &kind, QStringView counts,
                                  std::vector<JsonText::FlatValue> &values, QString &unescaped)
{
    if (!countCellViews(kind, counts, values, unescaped))
        return damaged(u"counts"_s);
    std::size_t next = 0;
    for (const ColumnDef &column : kind.columns) {
        if (!column.isCount)
            continue;
        const JsonText::FlatValue &count = values[next++];
        // Named as the history keeps it.
        if (!takesCount(column, count))
            return Problem::notANumber(column.caption, count.text.toString());
    }
    return std::nullopt;
}

} // namespace

Split split(const KindDescription &kind, const QStringList &cells)
{
    Split parts;
    // value() gives an empty text for a position outside the row, so a row with too few cells
    // still splits.
    parts.identity = cells.value(kind.identityColumn);
    parts.texts = u"{"_s;
    parts.counts = u"["_s;
    // Counts carry no caption: their order in this walk is all that ties them to their columns,
    // and the readers walk the columns in the same order.
    for (const ColumnDef &column : kind.columns) {
        const QString cell = cells.value(column.position);
        if (column.isCount) {
            // A size above 1 means that something follows the opening bracket: "[" takes 12
            // without a comma, "[12" gets one before the next count. This holds because an empty
            // cell also writes something, null.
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

// On success `cells` holds exactly one view per text column, in designed order, whichever of the
// two ways below filled it.
bool textCellViews(const KindDescription &kind, QStringView texts, std::vector<QStringView> &cells,
                   QString &unescaped)
{
    if (!JsonText::readStringObject(texts, cells, unescaped))
        return false;
    // Written here as caption, text, caption, text ... in designed order: then the texts move to
    // the front. The order is checked whole first, since the search by caption below needs the keys.
    std::size_t next = 0;
    for (const ColumnDef &column : kind.columns) {
        if (column.isCount)
            continue;
        // The bound stops the walk at an object with fewer entries than the kind has text columns,
        // before a key or its text is read past the end.
        if (2 * next + 1 >= cells.size() || cells[2 * next] != column.caption)
            break;
        ++next;
    }
    // Both must hold: no entries are left over and no text column is missing. With three text
    // columns that means six entries and next at 3; an extra caption makes eight and goes to the
    // search below.
    if (2 * next == cells.size() && next == columnsOf(kind, false)) {
        // Moving in place is sound because each text is read from further back than it is written:
        // 1 to 0, 3 to 1, 5 to 2.
        for (std::size_t text = 0; text < next; ++text)
            cells[text] = cells[2 * text + 1];
        cells.resize(next);
        return true;
    }
    // Another program's order, or captions left out: each text by its caption, an empty one for a
    // caption that is not there.
    std::vector<QStringView> byCaption;
    for (const ColumnDef &column : kind.columns) {
        if (column.isCount)
            continue;
        QStringView text;
        // The search runs on after a match, so a caption that occurs twice gives its last text.
        // Captions the kind does not have are dropped.
        for (std::size_t key = 0; key + 1 < cells.size(); key += 2) {
            if (cells[key] == column.caption)
                text = cells[key + 1];
        }
        byCaption.push_back(text);
    }
    cells = std::move(byCaption);
    return true;
}

QStringList textCells(const KindDescription &kind, const QString &texts)
{
    std::vector<QStringView> views;
    QString unescaped;
    // Refused texts still give one empty cell per text column, so the list's length does not
    // depend on the JSON.
    if (!textCellViews(kind, texts, views, unescaped))
        return QStringList(qsizetype(columnsOf(kind, false)));
    QStringList cells;
    cells.reserve(qsizetype(views.size()));
    for (const QStringView view : views)
        cells.append(view.toString());
    return cells;
}

QString pictureCell(const KindDescription &kind, QStringView texts)
{
    std::vector<QStringView> cells;
    QString unescaped;
    if (!textCellViews(kind, texts, cells, unescaped))
        return {};
    // Counts text columns only, since `cells` has no entries for the count columns.
    std::size_t next = 0;
    for (const ColumnDef &column : kind.columns) {
        if (column.isCount)
            continue;
        if (column.isPicture)
            return cells[next].toString();
        ++next;
    }
    return {};
}

QStringList countCells(const KindDescription &kind, const QString &counts)
{
    std::vector<JsonText::FlatValue> values;
    QString unescaped;
    if (!countCellViews(kind, counts, values, unescaped))
        return QStringList(qsizetype(columnsOf(kind, true)));
    QStringList cells;
    std::size_t next = 0;
    for (const ColumnDef &column : kind.columns) {
        if (column.isCount)
            cells.append(countText(column, values[next++]));
    }
    return cells;
}

// On success `cells` has exactly one value per count column, so callers step through it with a
// counter and no bounds check.
bool countCellViews(const KindDescription &kind, QStringView counts, std::vector<JsonText::FlatValue> &cells,
                    QString &unescaped)
{
    if (!JsonText::readFlatArray(counts, cells, unescaped))
        return false;
    // Counts left off are empty; counts beyond the kind's are another program's.
    cells.resize(columnsOf(kind, true));
    return true;
}

Result<QStringList> join(const KindDescription &kind, const QString &texts, const QString &counts)
{
    StoredRow row;
    if (std::optional<Problem> problem = row.read(kind, texts, counts))
        return failure(std::move(*problem));
    // Cells are placed by the column's position, which may differ from the designed order; each
    // position must be below the number of columns.
    QStringList cells(kind.columns.size());
    std::size_t nextText = 0;
    std::size_t nextCount = 0;
    for (const ColumnDef &column : kind.columns)
        cells[column.position] = column.isCount ? countText(column, row.counts()[nextCount++])
                                                : row.texts()[nextText++].toString();
    return cells;
}

Result<QStringList> readTexts(const KindDescription &kind, const QString &texts)
{
    std::vector<QStringView> views;
    QString unescaped;
    if (!textCellViews(kind, texts, views, unescaped))
        return failure(damaged(u"texts"_s));
    QStringList cells;
    cells.reserve(qsizetype(views.size()));
    for (const QStringView view : views)
        cells.append(view.toString());
    return cells;
}

// The texts are taken as they are, by their order among the text columns; a list that is too short
// leaves the remaining text cells empty. Only the counts are checked here.
Result<QStringList> join(const KindDescription &kind, const QStringList &texts, const QString &counts)
{
    std::vector<JsonText::FlatValue> values;
    QString unescaped;
    if (std::optional<Problem> problem = readCounts(kind, counts, values, unescaped))
        return failure(std::move(*problem));
    QStringList cells(kind.columns.size());
    qsizetype nextText = 0;
    std::size_t nextCount = 0;
    for (const ColumnDef &column : kind.columns)
        cells[column.position] =
            column.isCount ? countText(column, values[nextCount++]) : texts.value(nextText++);
    return cells;
}

// Texts come first, so a row damaged in both parts reports "texts". The counts are then not read
// and may still be the previous row's: use neither part after a problem.
std::optional<Problem> StoredRow::read(const KindDescription &kind, QStringView texts, QStringView counts)
{
    if (!textCellViews(kind, texts, m_texts, m_unescapedTexts))
        return damaged(u"texts"_s);
    return readCounts(kind, counts, m_counts, m_unescapedCounts);
}

} // namespace HistoryCells
