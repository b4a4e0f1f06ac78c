#pragma once

#include "TableKind.h"

#include <QString>

#include <optional>

// What tells the four kinds of project file apart: the extension, written in lower
// case, and the file dialogs' single filter entry ("display text|pattern").
namespace ProjectFileKind {

QString extension(TableKind kind);
QString dialogFilter(TableKind kind);
// The kind a file name's extension names, in any letter case.
std::optional<TableKind> ofFileName(const QString &fileName);

} // namespace ProjectFileKind
