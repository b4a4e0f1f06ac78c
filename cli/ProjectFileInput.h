#pragma once

#include <QString>

class ResultTable;

// Reads a project file into a table as the window loads it. Returns the error's
// message as the window shows it, empty when every line was taken.
QString loadProjectFile(const QString &fileName, ResultTable &table);
