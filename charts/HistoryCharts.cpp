#include "HistoryCharts.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QDateTimeAxis>
#include <QHorizontalBarSeries>
#include <QLineSeries>
#include <QLocale>
#include <QPalette>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace HistoryCharts {

namespace {

// Room a bar's label takes, and what the title and the axes take beside the bars.
constexpr int PixelsPerBar = 18;
constexpr int PixelsAroundBars = 140;

// Where a value axis starts and ends and the values its numbers stand at, in the axis's own
// units: the values themselves, or their logarithms.
struct Ticks
{
    double low = 0;
    double high = 1;
    QList<double> at;
    // A logarithmic axis starts at 0, where bars start, however large its smallest value: a
    // value's position is its logarithm less this.
    double shift = 0;
};

// 1, 2 or 5 times a power of ten: about five steps from low to high.
double niceStep(double span)
{
    const double rough = span / 5;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double multiple : {1.0, 2.0, 5.0}) {
        if (multiple * power >= rough)
            return multiple * power;
    }
    return 10 * power;
}

Ticks linearTicks(double lowest, double highest)
{
    const double low = std::min(0.0, lowest);
    const double high = std::max({1.0, highest, low + 1});
    const double step = niceStep(high - low);
    Ticks ticks{std::floor(low / step) * step, std::ceil(high / step) * step, {}};
    for (double at = ticks.low; at <= ticks.high + step / 2; at += step)
        ticks.at.append(at);
    return ticks;
}

// Whole powers of ten from the one below the smallest value, so that the decades where the values
// differ take the width; a number every decade or every few, so that about five fit. The axis
// itself starts at 0, where bars start: a position is a logarithm less the shift.
Ticks logarithmicTicks(double lowest, double highest)
{
    const double first = std::floor(std::log10(lowest));
    const double decades = std::max(std::ceil(std::log10(highest)) - first, 1.0);
    const double step = std::ceil(decades / 5);
    Ticks ticks{0, std::ceil(decades / step) * step, {}, first};
    for (double at = ticks.low; at <= ticks.high; at += step)
        ticks.at.append(at);
    return ticks;
}

// "1,000,000": a number with the locale's thousands separators, whole where it is.
QString numberText(double value)
{
    QLocale locale;
    locale.setNumberOptions({});
    if (value == std::round(value) && std::abs(value) < 9e15)
        return locale.toString(qlonglong(value));
    return locale.toString(value, 'f', 2);
}

// Where a value stands on the axis.
double onAxis(double value, ChartFigures::Scale scale, const Ticks &ticks)
{
    return scale == ChartFigures::Scale::Logarithmic ? std::log10(value) - ticks.shift : value;
}

Ticks ticksFor(const QList<double> &values, ChartFigures::Scale scale)
{
    const auto [lowest, highest] = values.isEmpty()
                                       ? std::pair(0.0, 1.0)
                                       : std::pair(*std::min_element(values.begin(), values.end()),
                                                   *std::max_element(values.begin(), values.end()));
    return scale == ChartFigures::Scale::Logarithmic ? logarithmicTicks(lowest, highest)
                                                     : linearTicks(lowest, highest);
}

// A value axis with a number at each tick, the numbers as the locale writes them: Qt's own axes
// know no thousands separators.
QCategoryAxis *valueAxis(const ChartFigures &figures, const Ticks &ticks, ChartFigures::Scale scale)
{
    auto *axis = new QCategoryAxis;
    axis->setTitleText(figures.valueAxisTitle(scale));
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    // A category ends where its number stands, after the axis's start: the first number's too.
    axis->setStartValue(ticks.low - (ticks.high - ticks.low) * 1e-9);
    for (const double at : ticks.at)
        axis->append(
            numberText(scale == ChartFigures::Scale::Logarithmic ? std::pow(10.0, at + ticks.shift) : at),
            at);
    axis->setRange(ticks.low, ticks.high);
    return axis;
}

// Has to run after the axes are added: it colours those the chart holds at that moment, and a
// later one would keep its default colours.
void followPalette(QChart &chart, const QPalette &palette)
{
    chart.setBackgroundBrush(palette.window());
    chart.setTitleBrush(palette.windowText());
    chart.legend()->setLabelColor(palette.windowText().color());
    for (QAbstractAxis *axis : chart.axes()) {
        axis->setLabelsBrush(palette.windowText());
        axis->setTitleBrush(palette.windowText());
        axis->setLinePenColor(palette.mid().color());
        axis->setGridLineColor(palette.midlight().color());
    }
}

std::unique_ptr<QChart> newChart(const QString &title)
{
    auto chart = std::make_unique<QChart>();
    chart->setTitle(title);
    chart->setAnimationOptions(QChart::NoAnimation);
    return chart;
}

// Horizontal bars, the first of the values at the top, each with its label.
std::unique_ptr<QChart> barChart(const ChartFigures &figures, ChartFigures::Scale scale,
                                 const QPalette &palette)
{
    auto chart = newChart(figures.title);
    auto *set = new QBarSet(figures.valueTitle);
    const Ticks ticks = ticksFor(figures.values(), scale);
    QStringList labels;
    // A bar chart draws its first category at the bottom.
    for (auto bar = figures.bars.crbegin(); bar != figures.bars.crend(); ++bar) {
        *set << onAxis(bar->value, scale, ticks);
        labels.append(bar->label);
    }
    set->setColor(palette.highlight().color());
    auto *series = new QHorizontalBarSeries;
    series->append(set);
    chart->addSeries(series);
    auto *items = new QBarCategoryAxis;
    items->append(labels);
    items->setTitleText(figures.itemTitle);
    items->setTruncateLabels(false);
    chart->addAxis(items, Qt::AlignLeft);
    series->attachAxis(items);
    QCategoryAxis *axis = valueAxis(figures, ticks, scale);
    chart->addAxis(axis, Qt::AlignBottom);
    series->attachAxis(axis);
    chart->legend()->hide();
    followPalette(*chart, palette);
    return chart;
}

// A line per item over the runs' dates, the value axis from 0 so that the lines compare: an axis
// fitted to the last series would hide the others.
std::unique_ptr<QChart> lineChart(const ChartFigures &figures, ChartFigures::Scale scale,
                                  const QPalette &palette)
{
    auto chart = newChart(figures.title);
    auto *dates = new QDateTimeAxis;
    dates->setFormat(u"yyyy-MM-dd"_s);
    dates->setTitleText(figures.itemTitle);
    chart->addAxis(dates, Qt::AlignBottom);
    const Ticks ticks = ticksFor(figures.values(), scale);
    QList<QLineSeries *> lines;
    for (const ChartFigures::Line &line : figures.lines) {
        auto *series = new QLineSeries;
        series->setName(line.name);
        for (const ChartFigures::Point &point : line.points)
            series->append(double(point.when.toMSecsSinceEpoch()), onAxis(point.value, scale, ticks));
        series->setPointsVisible(true);
        chart->addSeries(series);
        series->attachAxis(dates);
        lines.append(series);
    }
    QCategoryAxis *axis = valueAxis(figures, ticks, scale);
    chart->addAxis(axis, Qt::AlignLeft);
    for (QLineSeries *series : lines)
        series->attachAxis(axis);
    chart->legend()->setAlignment(Qt::AlignBottom);
    followPalette(*chart, palette);
    return chart;
}

} // namespace

std::unique_ptr<QChart> draw(const ChartFigures &figures, ChartFigures::Scale scale, const QPalette &palette)
{
    if (!figures.canBeLogarithmic())
        scale = ChartFigures::Scale::Linear;
    return figures.shape == ChartFigures::Shape::Bars ? barChart(figures, scale, palette)
                                                      : lineChart(figures, scale, palette);
}

std::unique_ptr<QChart> draw(const ChartFigures &figures, const QPalette &palette)
{
    return draw(figures, figures.naturalScale(), palette);
}

int neededHeight(const ChartFigures &figures, int least)
{
    if (figures.shape != ChartFigures::Shape::Bars)
        return least;
    return std::max(least, PixelsAroundBars + PixelsPerBar * int(figures.bars.size()));
}

} // namespace HistoryCharts
