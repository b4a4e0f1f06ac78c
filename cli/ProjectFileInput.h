#pragma once

#include "Problem.h"

#include <QString>

#include <optional>

class ResultTable;

// Reads a project file into a table as the window loads it; none when every line was taken.
std::optional<Problem> loadProjectFile(const QString &fileName, ResultTable &table);
