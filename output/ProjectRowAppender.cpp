/*
 * Adds batches of split lines to the table up to the first one that fails, and completes that
 * failure with the file and line number.
 */
#include "ProjectRowAppender.h"

#include "ResultTable.h"

#include <QVarLengthArray>

ProjectRowAppender::ProjectRowAppender(ResultTable &table, QString fileName)
    : m_table(table), m_fileName(std::move(fileName))
{
}

std::optional<Problem> ProjectRowAppender::append(const QList<ProjectLine> &lines)
{
    m_table.beginUpdate();
    std::optional<Problem> problem;
    for (const ProjectLine &line : lines) {
        problem = appendLine(line);
        // Leaves the loop, not the method, so endUpdate() still runs.
        if (problem)
            break;
    }
    m_table.endUpdate();
    return problem;
}

std::optional<Problem> ProjectRowAppender::appendLine(const ProjectLine &line)
{
    const int columns = m_table.columnCount();
    const bool tooMany = line.fieldCount() > columns;
    QVarLengthArray<QStringView, 12> fields = line.fieldViews();
    // The surplus is cut off and the rest still added: with 9 columns and 11 fields, nine go in
    // and the problem reports 11 and 9. A failure among those nine is reported instead.
    if (tooMany)
        fields.resize(columns);
    std::optional<Problem> problem = m_table.appendRowViews(fields);
    if (!problem && tooMany)
        problem = Problem{.what = Problem::What::TooManyFields,
                          .fieldCount = int(line.fieldCount()),
                          .columnCount = columns};
    if (problem) {
        problem->file = m_fileName;
        problem->line = line.number;
    }
    return problem;
}
