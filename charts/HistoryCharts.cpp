#include "HistoryCharts.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QDateTimeAxis>
#include <QHorizontalBarSeries>
#include <QLineSeries>
#include <QPalette>
#include <QValueAxis>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace HistoryCharts {

namespace {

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

// Horizontal bars, the first of the values at the top.
std::unique_ptr<QChart> barChart(const ChartFigures &figures, const QPalette &palette)
{
    auto chart = newChart(figures.title);
    auto *set = new QBarSet(figures.valueTitle);
    QStringList labels;
    // A bar chart draws its first category at the bottom.
    for (auto bar = figures.bars.crbegin(); bar != figures.bars.crend(); ++bar) {
        *set << bar->value;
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
    auto *values = new QValueAxis;
    values->setTitleText(figures.valueTitle);
    values->setLabelFormat(u"%.0f"_s);
    chart->addAxis(values, Qt::AlignBottom);
    series->attachAxis(values);
    values->applyNiceNumbers();
    chart->legend()->hide();
    followPalette(*chart, palette);
    return chart;
}

// A line per item over the runs' dates, from 0, so that the lines compare: an axis fitted to the
// last series would hide the others.
std::unique_ptr<QChart> lineChart(const ChartFigures &figures, const QPalette &palette)
{
    auto chart = newChart(figures.title);
    auto *dates = new QDateTimeAxis;
    dates->setFormat(u"yyyy-MM-dd"_s);
    dates->setTitleText(figures.itemTitle);
    auto *values = new QValueAxis;
    values->setTitleText(figures.valueTitle);
    values->setLabelFormat(u"%.0f"_s);
    chart->addAxis(dates, Qt::AlignBottom);
    chart->addAxis(values, Qt::AlignLeft);
    double lowest = 0;
    double highest = 1;
    for (const ChartFigures::Line &line : figures.lines) {
        auto *series = new QLineSeries;
        series->setName(line.name);
        for (const ChartFigures::Point &point : line.points) {
            series->append(double(point.when.toMSecsSinceEpoch()), point.value);
            lowest = std::min(lowest, point.value);
            highest = std::max(highest, point.value);
        }
        series->setPointsVisible(true);
        chart->addSeries(series);
        series->attachAxis(dates);
        series->attachAxis(values);
    }
    values->setRange(lowest, highest);
    values->applyNiceNumbers();
    chart->legend()->setAlignment(Qt::AlignBottom);
    followPalette(*chart, palette);
    return chart;
}

} // namespace

std::unique_ptr<QChart> draw(const ChartFigures &figures, const QPalette &palette)
{
    return figures.shape == ChartFigures::Shape::Bars ? barChart(figures, palette)
                                                      : lineChart(figures, palette);
}

} // namespace HistoryCharts
