#pragma once

#include "ChartFigures.h"

#include <memory>

class QChart;
class QPalette;

// Draws a chart of the history from its figures: horizontal bars, the first at the top, or dated
// lines from 0. Each names its axes and takes the palette it is drawn with.
namespace HistoryCharts {

std::unique_ptr<QChart> draw(const ChartFigures &figures, const QPalette &palette);

} // namespace HistoryCharts
