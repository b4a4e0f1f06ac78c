/*
 * Streams a view into a workbook file through libxlsxwriter and checks the finished package before
 * it is delivered. writeWorkbook does the writing for both entry points and reports failure as a
 * non-empty text. save lets it fill a temporary file and renames that over the target; write uses
 * a temporary folder and copies the bytes to the device. Both ask the view for a stop request
 * before they look at the failure text, so an abort is not reported as a write error.
 */
#include "XlsxExporter.h"

#include "DeviceWriter.h"
#include "XlsxPackageCheck.h"

#include "ExportFile.h"
#include "ExportView.h"
#include "ResultTable.h"
#include "SheetLayout.h"
#include "WebAddress.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <xlsxwriter.h>

#include <filesystem>
#include <system_error>

namespace {

QString libraryError(lxw_error error)
{
    return QString::fromUtf8(lxw_strerror(error));
}

// Makes room for the longest possible encoding, writes into it and shrinks the buffer to what was
// used. The caller passes the same buffer again and again, so its memory is reused.
void toUtf8(QByteArray &buffer, QStringView text)
{
    QStringEncoder encoder(QStringEncoder::Utf8);
    buffer.resize(encoder.requiredSpace(text.size()));
    char *end = encoder.appendToBuffer(buffer.data(), text);
    buffer.resize(end - buffer.data());
}

// Writes the workbook to a file name; returns the library's reason on failure, or a reason when
// the view's run asked to stop.
QString writeWorkbook(const ExportView &view, const QString &fileName, int *cutCells)
{
    lxw_workbook_options options{};
    // The library then keeps just the current row in memory, so rows must be written in ascending
    // order and a finished row cannot be changed.
    options.constant_memory = LXW_TRUE;
    const QByteArray encodedName = QFile::encodeName(fileName);
    lxw_workbook *workbook = workbook_new_opt(encodedName.constData(), &options);
    if (!workbook)
        return QStringLiteral("the workbook could not be created");
    // Formats belong to the workbook, and workbook_close frees them.
    lxw_format *bold = workbook_add_format(workbook);
    format_set_bold(bold);
    lxw_format *link = workbook_add_format(workbook);
    format_set_font_color(link, LXW_COLOR_BLUE);
    format_set_underline(link, LXW_UNDERLINE_SINGLE);

    const ResultTable &table = view.table();
    const QList<int> &columns = view.shownColumns();
    const QList<int> widths = SheetLayout::columnWidths(view, columns);
    const int rows = view.rowCount();
    const int sheets = std::max(1, (rows + XlsxExporter::rowsPerSheet - 1) / XlsxExporter::rowsPerSheet);
    // The count is raised to 1 first because lxw_col_t is unsigned: without columns, -1 would wrap
    // to a huge column number.
    const lxw_col_t lastColumn = static_cast<lxw_col_t>(std::max<qsizetype>(1, columns.size()) - 1);
    *cutCells = 0;
    bool cut = false;
    // Reused for every cell: the library copies what it keeps.
    QByteArray utf8;
    QByteArray formula;
    QString widened;
    for (int sheet = 0; sheet < sheets; ++sheet) {
        const QString name =
            sheet == 0 ? view.title() : view.title() + QStringLiteral(" (%1)").arg(sheet + 1);
        lxw_worksheet *worksheet = workbook_add_worksheet(workbook, name.toUtf8().constData());
        const int firstRow = sheet * XlsxExporter::rowsPerSheet;
        const int lastRow = std::min(rows, firstRow + XlsxExporter::rowsPerSheet);
        for (qsizetype i = 0; i < columns.size(); ++i)
            worksheet_set_column(worksheet, static_cast<lxw_col_t>(i), static_cast<lxw_col_t>(i),
                                 widths.at(i), nullptr);
        worksheet_freeze_panes(worksheet, 1, 0);
        // Row 0 is the caption, so 10 data rows give a range from 0 to 10.
        worksheet_autofilter(worksheet, 0, 0, static_cast<lxw_row_t>(lastRow - firstRow), lastColumn);
        for (qsizetype i = 0; i < columns.size(); ++i)
            worksheet_write_string(worksheet, 0, static_cast<lxw_col_t>(i),
                                   table.column(columns.at(i)).caption.toUtf8().constData(), bold);
        for (int row = firstRow; row < lastRow; ++row) {
            if (!view.goOn(row)) {
                // Closing is what frees the workbook, so it is needed on an abort too; the callers
                // drop the file it writes.
                workbook_close(workbook);
                return QStringLiteral("aborted");
            }
            const auto sheetRow = static_cast<lxw_row_t>(row - firstRow + 1);
            const int record = view.recordAt(row);
            if (record < 0) {
                const QByteArray text = SheetLayout::cellText(view.groupRowText(row), &cut).toUtf8();
                *cutCells += cut ? 1 : 0;
                worksheet_write_string(worksheet, sheetRow, 0, text.constData(), nullptr);
                continue;
            }
            for (qsizetype i = 0; i < columns.size(); ++i) {
                const int column = columns.at(i);
                const auto sheetColumn = static_cast<lxw_col_t>(i);
                const CellColumn &cells = table.cellColumns()[static_cast<std::size_t>(column)];
                if (cells.isNumber()) {
                    // A number without a value leaves its cell blank.
                    if (cells.hasValue(record))
                        worksheet_write_number(worksheet, sheetRow, sheetColumn, cells.number(record),
                                               nullptr);
                    continue;
                }
                const QStringView text = cells.textView(record, widened);
                if (text.isEmpty())
                    continue;
                toUtf8(utf8, SheetLayout::cellText(text, &cut));
                *cutCells += cut ? 1 : 0;
                // The length is tested on the uncut text. At 255 characters or fewer nothing was
                // cut, so the formula holds the full address.
                if (table.column(column).isLink && text.size() <= XlsxExporter::maxUrlLength &&
                    isWebAddress(text.toString())) {
                    formula.resize(0);
                    formula.append("=HYPERLINK(\"");
                    // A quote inside a formula string is written twice. Only a copy is changed,
                    // because utf8 itself is still needed as the displayed value and for the text
                    // fallback.
                    if (utf8.contains('"'))
                        formula.append(QByteArray(utf8).replace("\"", "\"\""));
                    else
                        formula.append(utf8);
                    formula.append("\")");
                    // If the library refuses the formula, control falls through and the address is
                    // written as plain text.
                    if (worksheet_write_formula_str(worksheet, sheetRow, sheetColumn, formula.constData(),
                                                    link, utf8.constData()) == LXW_NO_ERROR)
                        continue;
                }
                worksheet_write_string(worksheet, sheetRow, sheetColumn, utf8.constData(), nullptr);
            }
        }
    }
    const lxw_error closed = workbook_close(workbook);
    return closed == LXW_NO_ERROR ? QString() : libraryError(closed);
}

} // namespace

ExportResult XlsxExporter::save(const ExportView &view, const QString &fileName)
{
    ExportResult result;
    const QFileInfo target(fileName);
    // In the target's folder, so that the rename below stays within one file system. On an early
    // return the object's destructor removes the file.
    QTemporaryFile temporary(target.absolutePath() + QStringLiteral("/.") + target.fileName() +
                             QStringLiteral(".XXXXXX"));
    if (!temporary.open()) {
        result.problem = Problem::cannotWrite(fileName, temporary.errorString());
        return result;
    }
    const QString temporaryName = temporary.fileName();
    // Closed so that the library can open the file by its name; the file itself stays.
    temporary.close();
    QString failure = writeWorkbook(view, temporaryName, &result.cutCells);
    if (view.stopRequested())
        return ExportFile::aborted();
    if (failure.isEmpty())
        failure = XlsxPackageCheck::problem(temporaryName);
    if (!failure.isEmpty()) {
        result.problem = Problem::cannotWrite(fileName, failure);
        return result;
    }
    // A new file gets the usual permissions, a replaced one keeps its own.
    QFile::setPermissions(temporaryName, target.exists()
                                             ? QFile::permissions(fileName)
                                             : QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                   QFileDevice::ReadGroup | QFileDevice::ReadOther);
    std::error_code error;
    // Replaces an existing target, which QFile::rename would refuse to do.
    std::filesystem::rename(std::filesystem::path(temporaryName.toStdU16String()),
                            std::filesystem::path(fileName.toStdU16String()), error);
    if (error)
        result.problem = Problem::cannotWrite(fileName, QString::fromLocal8Bit(error.message()));
    return result;
}

ExportResult XlsxExporter::write(const ExportView &view, QIODevice &device)
{
    ExportResult result;
    // The folder and the file in it are deleted when write returns.
    QTemporaryDir folder;
    const QString fileName = folder.filePath(QStringLiteral("export.xlsx"));
    QString failure = writeWorkbook(view, fileName, &result.cutCells);
    if (view.stopRequested())
        return ExportFile::aborted();
    if (failure.isEmpty())
        failure = XlsxPackageCheck::problem(fileName);
    if (!failure.isEmpty())
        return ExportFile::failed(failure, result.cutCells);
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return ExportFile::failed(file.errorString(), result.cutCells);
    // Read in full after the check, so a failed workbook sends no bytes to the device.
    const QByteArray bytes = file.readAll();
    return ExportFile::written(DeviceWriter::writeAll(device, bytes), device, result.cutCells);
}
