#pragma once

#include "Problem.h"

#include <QSize>
#include <QString>

#include <optional>

class QChart;

// Writes a chart as an image: PNG at twice the pixels, or SVG, whose labels stay text; by the
// file's extension. The chart is drawn at 800 × 500, or taller where its bars need it.
namespace ChartFile {

constexpr QSize DrawnSize{800, 500};

// Writes the chart at that size; the problem when the file could not be written, and the earlier
// file kept.
std::optional<Problem> save(QChart &chart, const QString &fileName, QSize size = DrawnSize);

} // namespace ChartFile
