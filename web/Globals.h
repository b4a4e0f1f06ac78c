#pragma once

#include <QString>

namespace vantorel {

// Stored in place of a count that is not a valid signed 64-bit integer.
inline const QString nothingText = QStringLiteral("0");

// Field separator of project files; harvesters blank it out of free texts.
inline const QString dataSeperator = QStringLiteral("|");

} // namespace vantorel
