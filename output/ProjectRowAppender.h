#pragma once

#include "ProjectLine.h"

#include <QList>
#include <QString>

class ResultTable;

// Adds a project file's lines to a table, each field converted by its column's type,
// for the window's load and for the command line alike. A line that cannot be taken
// stops the adding: the lines before it stay, and the failing line keeps the fields
// before the one that failed.
class ProjectRowAppender
{
public:
    ProjectRowAppender(ResultTable &table, QString fileName);

    // Adds the lines in one update of the table. Returns the message for a line that
    // could not be taken, naming the file and the line; empty when all were taken.
    QString append(const QList<ProjectLine> &lines);

private:
    QString appendLine(const ProjectLine &line);

    ResultTable &m_table;
    QString m_shownName;
};
