/*
 * Builds the whole workbook stream in memory and hands it to CompoundFileWriter at the end.
 * Because the shared strings come before the sheets in the stream, write goes over the rows twice:
 * the first pass collects the texts and their indexes, the second writes the cell records and
 * takes those indexes in the same order. Both passes must therefore skip the same cells. Sheet
 * positions are unknown when the globals are written, so they are patched in as each sheet starts.
 */
#include "XlsExporter.h"

#include "BiffRecord.h"
#include "CompoundFileWriter.h"
#include "ExportFile.h"
#include "ExportView.h"
#include "ResultTable.h"
#include "SharedStringTable.h"
#include "SheetLayout.h"

#include <QIODevice>
#include <QtEndian>

#include <vector>

namespace {

// XF indexes follow from the order in which appendGlobals writes the records: 15 style XFs take 0
// to 14, then come these two.
constexpr quint16 defaultCellXf = 15;
constexpr quint16 captionXf = 16;
constexpr quint16 captionFont = 5; // font index 4 does not exist in BIFF

void appendBof(QByteArray &stream, quint16 kind)
{
    BiffRecord record(stream, BiffRecord::Bof);
    record.appendU16(0x0600); // BIFF8
    record.appendU16(kind);
    record.appendU16(0x0DBB); // build
    record.appendU16(0x07CC); // year
    record.appendU32(0);
    record.appendU32(0x06);
}

void appendEof(QByteArray &stream)
{
    BiffRecord record(stream, BiffRecord::Eof);
}

void appendFont(QByteArray &stream, bool bold)
{
    BiffRecord record(stream, BiffRecord::Font);
    record.appendU16(200);          // 10 points
    record.appendU16(bold ? 1 : 0); // older readers take boldness from this bit, not the weight
    record.appendU16(0x7FFF);       // automatic colour
    record.appendU16(bold ? 700 : 400);
    record.appendU16(0);
    record.appendU8(0);
    record.appendU8(0);
    record.appendU8(0);
    record.appendU8(0);
    record.appendShortString(u"Arial");
}

void appendXf(QByteArray &stream, quint16 font, bool style)
{
    BiffRecord record(stream, BiffRecord::Xf);
    record.appendU16(font);
    record.appendU16(0);                       // General
    // The upper twelve bits name the parent: 0xFFF stands for none, 0 in a cell XF for style XF 0.
    record.appendU16(style ? 0xFFF5 : 0x0001); // locked; a style XF has no parent
    record.appendU8(0x20);                     // bottom aligned
    record.appendU8(0);
    record.appendU8(0);
    record.appendU8(style ? 0xF4 : 0xF8); // which attributes this XF sets
    record.appendU32(0);
    record.appendU32(0);
    record.appendU16(0x20C0); // pattern colours
}

// Appends the start of the workbook globals and adds to sheetOffsets the position of each sheet's
// offset field. The globals stay open: the caller still has to append the shared strings and the
// closing EOF.
void appendGlobals(QByteArray &stream, const QString &title, int sheets, std::vector<qsizetype> &sheetOffsets)
{
    appendBof(stream, 0x0005);
    {
        BiffRecord record(stream, BiffRecord::CodePage);
        record.appendU16(1200); // UTF-16
    }
    {
        BiffRecord record(stream, BiffRecord::Window1);
        record.appendU16(0x01E0);
        record.appendU16(0x005A);
        record.appendU16(0x3FCF);
        record.appendU16(0x2A4E);
        record.appendU16(0x0038);
        record.appendU16(0);
        record.appendU16(0);
        record.appendU16(1);
        record.appendU16(0x0258);
    }
    // Four plain fonts take the indexes 0 to 3; the bold one after them is then number 5, as
    // captionFont expects.
    for (int font = 0; font < 4; ++font)
        appendFont(stream, false);
    appendFont(stream, true);
    for (int xf = 0; xf < 15; ++xf)
        appendXf(stream, 0, true);
    appendXf(stream, 0, false);
    appendXf(stream, captionFont, false);
    {
        BiffRecord record(stream, BiffRecord::Style);
        record.appendU16(0x8000); // built-in style on XF 0
        record.appendU8(0);       // Normal
        record.appendU8(0xFF);
    }
    for (int sheet = 0; sheet < sheets; ++sheet) {
        BiffRecord record(stream, BiffRecord::BoundSheet);
        // A position, not a pointer, because the stream may move in memory while it grows.
        sheetOffsets.push_back(stream.size());
        record.appendU32(0); // filled in once the sheet's place is known
        record.appendU16(0);
        record.appendShortString(sheet == 0 ? title : title + QStringLiteral(" (%1)").arg(sheet + 1));
    }
}

// row and column count from 0 within the sheet; row 65,535, the last one a full sheet uses, just
// fits the 16 bits. string is an index given out by the shared string table.
void appendLabel(QByteArray &stream, int row, int column, quint16 xf, int string)
{
    BiffRecord record(stream, BiffRecord::LabelSst);
    record.appendU16(static_cast<quint16>(row));
    record.appendU16(static_cast<quint16>(column));
    record.appendU16(xf);
    record.appendU32(static_cast<quint32>(string));
}

void appendNumber(QByteArray &stream, int row, int column, double value)
{
    BiffRecord record(stream, BiffRecord::Number);
    record.appendU16(static_cast<quint16>(row));
    record.appendU16(static_cast<quint16>(column));
    record.appendU16(defaultCellXf);
    record.appendDouble(value);
}

} // namespace

ExportResult XlsExporter::write(const ExportView &view, QIODevice &device)
{
    const ResultTable &table = view.table();
    const QList<int> &columns = view.shownColumns();
    int cutCells = 0;

    // First the shared strings, in the order the cells will refer to them.
    SharedStringTable strings;
    std::vector<int> captionStrings;
    for (int column : columns)
        captionStrings.push_back(strings.addOwned(table.column(column).caption));
    // One index for each label in row and column order, with no entry for numbers and empty texts;
    // the second pass only counts through it.
    std::vector<int> cellStrings;
    QString widened; // a Latin-1 cell's characters as UTF-16
    for (int row = 0; row < view.rowCount(); ++row) {
        const int record = view.recordAt(row);
        bool cut = false;
        if (record < 0) {
            cellStrings.push_back(
                strings.addOwned(SheetLayout::cellText(view.groupRowText(row), &cut).toString()));
            // Cut texts are counted in this pass only, so none counts twice.
            cutCells += cut ? 1 : 0;
            continue;
        }
        for (int column : columns) {
            const CellColumn &cells = table.cellColumns()[static_cast<std::size_t>(column)];
            if (cells.isNumber())
                continue;
            const CellText stored = cells.storedText(record);
            if (stored.isEmpty())
                continue;
            // The table views a UTF-16 cell where it lies, and keeps a copy of a widened one.
            const QStringView text = SheetLayout::cellText(stored.widened(widened), &cut);
            // widened is overwritten by the next Latin-1 cell, so a view of it would change behind
            // the string table's back. The UTF-16 views need the result table unchanged until
            // appendRecords has run.
            cellStrings.push_back(stored.isUtf16() ? strings.add(text) : strings.addOwned(text));
            cutCells += cut ? 1 : 0;
        }
    }

    const int rows = view.rowCount();
    // Rounds up: 65,535 rows need (65,535 + 65,534) / 65,535 = 1 sheet, 65,536 rows need 2. An
    // empty view still gets one sheet with its captions.
    const int sheets = std::max(1, (rows + rowsPerSheet - 1) / rowsPerSheet);
    QByteArray stream;
    std::vector<qsizetype> sheetOffsets;
    appendGlobals(stream, view.title(), sheets, sheetOffsets);
    strings.appendRecords(stream);
    appendEof(stream);

    const QList<int> widths = SheetLayout::columnWidths(view, columns);
    std::size_t nextString = 0;
    for (int sheet = 0; sheet < sheets; ++sheet) {
        // The sheet starts at the current end of the stream, so this must run before its BOF is
        // appended.
        qToLittleEndian(static_cast<quint32>(stream.size()),
                        stream.data() + sheetOffsets[static_cast<std::size_t>(sheet)]);
        appendBof(stream, 0x0010);
        for (qsizetype i = 0; i < columns.size(); ++i) {
            BiffRecord record(stream, BiffRecord::ColInfo);
            record.appendU16(static_cast<quint16>(i));
            record.appendU16(static_cast<quint16>(i));
            // In units of 1/256 character; the widest column, 60, gives 15,360.
            record.appendU16(static_cast<quint16>(widths.at(i) * 256));
            record.appendU16(defaultCellXf);
            record.appendU16(0);
            record.appendU16(0);
        }
        const int firstRow = sheet * rowsPerSheet;
        const int lastRow = std::min(rows, firstRow + rowsPerSheet);
        {
            BiffRecord record(stream, BiffRecord::Dimensions);
            record.appendU32(0);
            // One past the last used row, counting the caption: 10 rows give 11, a full sheet
            // 65,536, which needs the 32 bits.
            record.appendU32(static_cast<quint32>(lastRow - firstRow + 1));
            record.appendU16(0);
            record.appendU16(static_cast<quint16>(columns.size()));
            record.appendU16(0);
        }
        for (qsizetype i = 0; i < columns.size(); ++i)
            appendLabel(stream, 0, static_cast<int>(i), captionXf,
                        captionStrings[static_cast<std::size_t>(i)]);
        for (int row = firstRow; row < lastRow; ++row) {
            // Nothing has reached the device yet, so an abort here just drops the stream.
            if (!view.goOn(row))
                return ExportFile::aborted();
            const int sheetRow = row - firstRow + 1;
            const int record = view.recordAt(row);
            if (record < 0) {
                appendLabel(stream, sheetRow, 0, defaultCellXf, cellStrings[nextString++]);
                continue;
            }
            for (qsizetype i = 0; i < columns.size(); ++i) {
                const int column = columns.at(i);
                const CellColumn &cells = table.cellColumns()[static_cast<std::size_t>(column)];
                if (cells.isNumber()) {
                    // A missing number leaves the cell out altogether and takes no string index.
                    if (cells.hasValue(record))
                        appendNumber(stream, sheetRow, static_cast<int>(i), cells.number(record));
                } else if (!cells.storedText(record).isEmpty()) {
                    appendLabel(stream, sheetRow, static_cast<int>(i), defaultCellXf,
                                cellStrings[nextString++]);
                }
            }
        }
        {
            BiffRecord record(stream, BiffRecord::Window2);
            record.appendU16(sheet == 0 ? 0x06B6 : 0x00B6); // grid, headers, zeros; the first sheet selected
            record.appendU16(0);
            record.appendU16(0);
            record.appendU32(0x40);
            record.appendU16(0);
            record.appendU16(0);
            record.appendU32(0);
        }
        appendEof(stream);
    }
    return ExportFile::written(CompoundFileWriter::write(device, QStringLiteral("Workbook"), stream), device,
                               cutCells);
}

ExportResult XlsExporter::save(const ExportView &view, const QString &fileName)
{
    return ExportFile::save(fileName, [&view](QIODevice &device) { return write(view, device); });
}
