#pragma once

#include "Problem.h"
#include "ProjectLine.h"

#include <QList>
#include <QString>

#include <optional>

class ResultTable;

// Adds a project file's lines to a table, each field converted by its column's type,
// for the window's load and for the command line alike. A line that cannot be taken
// stops the adding: the lines before it stay, and the failing line keeps the fields
// before the one that failed.
class ProjectRowAppender
{
public:
    ProjectRowAppender(ResultTable &table, QString fileName);

    // Adds the lines in one update of the table. The problem of a line that could not be
    // taken names the file and the line; none when all were taken.
    std::optional<Problem> append(const QList<ProjectLine> &lines);

private:
    std::optional<Problem> appendLine(const ProjectLine &line);

    ResultTable &m_table;
    QString m_fileName;
};
