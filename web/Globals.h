#pragma once

#include <QString>

#include <atomic>

namespace vantorel {

// 0 while a harvest or a load may run, 1 once it is to stop. Shared by the
// worker thread and the window, so it is atomic.
extern std::atomic<int> abort;

// Stored in place of a count that is not a valid signed 32-bit integer.
inline const QString nothingText = QStringLiteral("0");

// Field separator of project files; harvesters blank it out of free texts.
inline const QString dataSeperator = QStringLiteral("|");

} // namespace vantorel
