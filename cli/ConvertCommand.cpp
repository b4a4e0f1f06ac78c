#include "ConvertCommand.h"

#include "ConsoleProgress.h"
#include "ExportFormat.h"
#include "ExportView.h"
#include "KindDescription.h"
#include "ProblemText.h"
#include "ProjectFileInput.h"
#include "ProjectFileWriter.h"
#include "ResultTable.h"
#include "RowProjection.h"
#include "SheetLayout.h"

#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <memory>

#include <functional>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// How OUT is written beside its format: the CSV guard, and the run that watches the writing.
struct WriteSettings
{
    bool guardsCsvFormulas = true;
    WriteWatch watch;
};

// Writes a whole table to a file; an error that names the file, empty when written.
using TableWriter = std::function<ExportResult(const ResultTable &table, const QString &fileName,
                                               const WriteSettings &settings)>;

struct OutputFormat
{
    QString extension;
    TableWriter write;
};

// A project file is written only for its own kind, so its extension depends on the table; a table
// of no kind (a trend table) has the export formats only.
// The export formats take the table as a window shows it when nothing is filtered, sorted,
// grouped or moved: every record in the order of adding, every column in designed order.
std::optional<OutputFormat> formatFor(const QString &extension, std::optional<TableKind> kind)
{
    if (kind && extension == KindDescription::of(*kind).projectExtension)
        return OutputFormat{
            extension, [](const ResultTable &table, const QString &fileName, const WriteSettings &settings) {
                return ExportResult{ProjectFileWriter::save(table, fileName, settings.watch)};
            }};
    if (const auto format = ExportFormatDescription::ofExtension(extension))
        return OutputFormat{extension, [format](const ResultTable &table, const QString &fileName,
                                                const WriteSettings &settings) {
                                QList<int> columns;
                                for (int column = 0; column < table.columnCount(); ++column)
                                    columns.append(column);
                                const RowProjection rows(&table);
                                ExportView view(rows, columns);
                                view.setGuardsCsvFormulas(settings.guardsCsvFormulas);
                                view.setWatch(settings.watch);
                                return ExportFormatDescription::of(*format).save(view, fileName);
                            }};
    return std::nullopt;
}

constexpr int ProgressSteps = 100;

void printError(const QString &message)
{
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

} // namespace

ConvertCommand::ConvertCommand(ConvertCommandLine line) : m_line(std::move(line)) {}

QStringList ConvertCommand::outputExtensions()
{
    QStringList extensions;
    for (TableKind kind : allTableKinds)
        extensions.append(KindDescription::of(kind).projectExtension);
    for (ExportFormat format : allExportFormats)
        extensions.append(ExportFormatDescription::of(format).extension);
    return extensions;
}

QString ConvertCommand::outputProblem(const QString &output, TableKind kind)
{
    const QString extension = QFileInfo(output).suffix().toLower();
    if (formatFor(extension, kind))
        return {};
    if (kindOfProjectFile(output))
        return u"\""_s + output + u"\" is a project file of another kind than "_s +
               KindDescription::of(kind).tableName;
    return u"\""_s + output + u"\" has no extension of a format convert writes: "_s +
           outputExtensions().join(u", "_s);
}

QString ConvertCommand::exportProblem(const QString &output)
{
    if (ExportFormatDescription::ofExtension(QFileInfo(output).suffix().toLower()))
        return {};
    QStringList extensions;
    for (ExportFormat format : allExportFormats)
        extensions.append(ExportFormatDescription::of(format).extension);
    return u"\""_s + output + u"\" has no extension of an export format: "_s + extensions.join(u", "_s);
}

int ConvertCommand::writeTable(const ResultTable &table, const QString &output, bool guardsCsvFormulas)
{
    // A bar on a terminal while OUT is written; nothing in a log.
    RunContext run;
    std::unique_ptr<ConsoleProgress> bar;
    WriteSettings settings;
    settings.guardsCsvFormulas = guardsCsvFormulas;
    if (isatty(fileno(stderr)) == 1) {
        bar = std::make_unique<ConsoleProgress>(stderr);
        bar->pageTextChanged(u"Writing "_s + output + u" ..."_s);
        bar->progressStarted(ProgressSteps);
        settings.watch = WriteWatch(run, [&bar](qint64 done, qint64 total) {
            bar->progressChanged(int(done * ProgressSteps / std::max<qint64>(1, total)));
        });
    }
    const ExportResult written =
        formatFor(QFileInfo(output).suffix().toLower(), table.kindIfAny())->write(table, output, settings);
    if (bar)
        bar->progressStopped();
    if (written.problem) {
        printError(problemText(*written.problem));
        return 1;
    }
    if (written.cutCells > 0)
        printError(
            u"%1: %2 cell(s) longer than %3 characters, the most a spreadsheet cell holds, were cut there"_s
                .arg(output)
                .arg(written.cutCells)
                .arg(SheetLayout::maxCellText));
    return 0;
}

int ConvertCommand::run()
{
    ResultTable table(m_line.kind);
    if (const std::optional<Problem> problem = loadProjectFile(m_line.input, table)) {
        printError(problemText(*problem));
        return 1;
    }
    return writeTable(table, m_line.output, !m_line.csvRaw);
}
