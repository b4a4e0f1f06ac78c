// The project-file reader and the row appender on arbitrary bytes. Input: a selector
// byte (the table kind, the lines per batch), then the file. The lines must be the
// text's lines; adding them gives rows, or stops with a problem naming the file and the line.
#include "FuzzCheck.h"
#include "PageDecoder.h"
#include "ProjectFileReader.h"
#include "ProjectRowAppender.h"
#include "ResultTable.h"

#include <QStringDecoder>
#include <QUtf8StringView>

using namespace Qt::StringLiterals;

namespace {

// The whole file decoded at once by the reader's rules, cut at a NUL.
QString wholeText(const QByteArray &bytes)
{
    QString text;
    const auto decoded = [&bytes](QStringConverter::Encoding encoding, qsizetype skip) {
        QStringDecoder decoder(encoding, QStringConverter::Flag::ConvertInitialBom);
        return QString(decoder(bytes.mid(skip)));
    };
    if (bytes.startsWith("\xEF\xBB\xBF"))
        text = decoded(QStringConverter::Utf8, 3);
    else if (bytes.startsWith("\xFF\xFE"))
        text = decoded(QStringConverter::Utf16LE, 2);
    else if (bytes.startsWith("\xFE\xFF"))
        text = decoded(QStringConverter::Utf16BE, 2);
    else if (QUtf8StringView(bytes).isValidUtf8())
        text = decoded(QStringConverter::Utf8, 0);
    else
        text = decodeWindows1252(bytes);
    const qsizetype nul = text.indexOf(QChar(0));
    return nul < 0 ? text : text.left(nul);
}

// Lines end at CR LF, CR or LF; a final break adds no line.
QStringList linesOf(const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r' && text[i] != u'\n')
            continue;
        lines.append(text.mid(start, i - start));
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.append(text.mid(start));
    return lines;
}

void checkCell(const ResultTable &table, int record, int column, QStringView field)
{
    const QString cell = table.cellText(record, column);
    const ColumnDef &def = table.column(column);
    if (!def.isNumber()) {
        FUZZ_CHECK_EQ(cell, field.toString());
        return;
    }
    if (field.trimmed().isEmpty()) {
        FUZZ_CHECK(cell.isEmpty());
        return;
    }
    bool ok = false;
    if (def.type == ValueType::LargeInt) {
        const qint64 value = cell.toLongLong(&ok);
        FUZZ_CHECK(ok && value == field.trimmed().toLongLong());
    } else {
        FUZZ_CHECK(std::isfinite(cell.toDouble(&ok)) && ok);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    static const TableKind kinds[] = {TableKind::PopularPins, TableKind::PopularBoards, TableKind::TopPinners,
                                      TableKind::KeywordSearch};
    const TableKind kind = kinds[data[0] & 3];
    const int batch = 1 + ((data[0] >> 2) & 7);
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));

    ProjectFileReader reader(bytes);
    QList<ProjectLine> lines;
    while (true) {
        const QList<ProjectLine> more = reader.nextLines(batch);
        FUZZ_CHECK(more.size() <= batch);
        if (more.isEmpty())
            break;
        lines += more;
    }
    FUZZ_CHECK(reader.atEnd());
    FUZZ_CHECK(reader.bytesRead() <= reader.byteCount());

    const QStringList expected = linesOf(wholeText(bytes));
    FUZZ_CHECK_EQ(qsizetype(lines.size()), expected.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        FUZZ_CHECK_EQ(lines[i].number, qint64(i + 1));
        FUZZ_CHECK_EQ(lines[i].text, expected[i]);
        for (const QStringView field : lines[i].fieldViews())
            FUZZ_CHECK(!field.contains(u'|'));
    }

    ResultTable table(kind);
    ProjectRowAppender appender(table, u"/data/fuzz.pppf"_s);
    std::optional<Problem> problem;
    for (qsizetype at = 0; at < lines.size() && !problem; at += batch)
        problem = appender.append(lines.mid(at, batch));

    // A stop names the file and the line, whose record is the last one.
    int complete = table.recordCount();
    if (!problem) {
        FUZZ_CHECK_EQ(qsizetype(table.recordCount()), lines.size());
    } else {
        FUZZ_CHECK(problem->file == u"/data/fuzz.pppf"_s);
        FUZZ_CHECK_EQ(problem->line, qint64(table.recordCount()));
        FUZZ_CHECK(table.recordCount() >= 1);
        --complete;
    }
    for (int record = 0; record < complete; ++record) {
        const ProjectLine &line = lines[record];
        for (int column = 0; column < table.columnCount(); ++column) {
            if (column < line.fieldCount())
                checkCell(table, record, column, line.field(column));
            else
                FUZZ_CHECK(!table.hasValue(record, column));
        }
    }
    return 0;
}
