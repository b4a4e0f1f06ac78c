#include "ProjectFileInput.h"

#include "ProjectFileReader.h"
#include "ProjectRowAppender.h"

namespace {
constexpr int LinesPerBatch = 10000;
} // namespace

QString loadProjectFile(const QString &fileName, ResultTable &table)
{
    QString error;
    std::optional<ProjectFileReader> reader = ProjectFileReader::open(fileName, error);
    if (!reader)
        return error;
    ProjectRowAppender appender(table, fileName);
    while (!reader->atEnd()) {
        error = appender.append(reader->nextLines(LinesPerBatch));
        if (!error.isEmpty())
            return error;
    }
    return {};
}
