/*
 * Reads a project file in batches of lines and appends them to the caller's table, stopping at the
 * first problem.
 */
#include "ProjectFileInput.h"

#include "ProjectFileReader.h"
#include "ProjectRowAppender.h"

namespace {
constexpr int LinesPerBatch = 10000;
} // namespace

std::optional<Problem> loadProjectFile(const QString &fileName, ResultTable &table)
{
    std::optional<Problem> problem;
    std::optional<ProjectFileReader> reader = ProjectFileReader::open(fileName, problem);
    if (!reader)
        return problem;
    ProjectRowAppender appender(table, fileName);
    while (!reader->atEnd() && !problem)
        problem = appender.append(reader->nextLines(LinesPerBatch));
    // A problem with the rows comes before one from reading. Rows appended before a failure are
    // not taken back here.
    return problem ? problem : reader->readProblem();
}
