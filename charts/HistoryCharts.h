#pragma once

#include "ChartFigures.h"

#include <memory>

class QChart;
class QPalette;

// Draws a chart of the history from its figures: horizontal bars, the first at the top, or dated
// lines from 0, on a linear or a logarithmic value axis whose numbers have thousands separators.
// Each names its axes, says its scale and takes the palette it is drawn with.
namespace HistoryCharts {

std::unique_ptr<QChart> draw(const ChartFigures &figures, ChartFigures::Scale scale, const QPalette &palette);
// On the scale the figures take on their own.
std::unique_ptr<QChart> draw(const ChartFigures &figures, const QPalette &palette);

// The height a chart of the figures needs for a label at every bar, at least `least`.
int neededHeight(const ChartFigures &figures, int least);

} // namespace HistoryCharts
