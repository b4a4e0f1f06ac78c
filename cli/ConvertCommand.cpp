#include "ConvertCommand.h"

#include "ProjectFileKind.h"
#include "ProjectFileReader.h"
#include "ProjectFileWriter.h"
#include "ProjectRowAppender.h"
#include "ResultTable.h"

#include <QFileInfo>

#include <cstdio>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

constexpr int LinesPerBatch = 10000;

// Writes a whole table to a file; the failure's reason, empty when written.
using TableWriter = std::function<QString(const ResultTable &table, const QString &fileName)>;

struct OutputFormat
{
    QString extension;
    TableWriter write;
};

// A project file is written only for its own kind, so its extension depends on the table.
std::optional<OutputFormat> formatFor(const QString &extension, TableKind kind)
{
    if (extension == ProjectFileKind::extension(kind))
        return OutputFormat{extension, [](const ResultTable &table, const QString &fileName) {
                                return ProjectFileWriter::save(table, fileName);
                            }};
    return std::nullopt;
}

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
        extensions.append(ProjectFileKind::extension(kind));
    return extensions;
}

QString ConvertCommand::outputProblem(const QString &output, TableKind kind)
{
    const QString extension = QFileInfo(output).suffix().toLower();
    if (formatFor(extension, kind))
        return {};
    if (ProjectFileKind::ofFileName(output))
        return u"\""_s + output + u"\" is a project file of another kind than IN's"_s;
    return u"\""_s + output + u"\" has no extension of a format convert writes: "_s +
           outputExtensions().join(u", "_s);
}

int ConvertCommand::run()
{
    QString error;
    std::optional<ProjectFileReader> reader = ProjectFileReader::open(m_line.input, error);
    if (!reader) {
        printError(error);
        return 1;
    }
    ResultTable table(m_line.kind);
    ProjectRowAppender appender(table, m_line.input);
    while (!reader->atEnd()) {
        error = appender.append(reader->nextLines(LinesPerBatch));
        if (!error.isEmpty()) {
            printError(error);
            return 1;
        }
    }
    const auto format = formatFor(QFileInfo(m_line.output).suffix().toLower(), m_line.kind);
    error = format->write(table, m_line.output);
    if (!error.isEmpty()) {
        printError(m_line.output + u": "_s + error);
        return 1;
    }
    return 0;
}
