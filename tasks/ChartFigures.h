#pragma once

#include "RunComparison.h"
#include "RunReader.h"
#include "RunRecord.h"
#include "Wording.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// What a chart of the history shows, before anything is drawn: its titles and either bars (a label
// and a value each, the first at the top) or dated lines. The charts library draws these; the
// figures are the history's alone.
struct ChartFigures
{
    enum class Shape
    {
        Bars,
        Lines
    };
    enum class Scale
    {
        Linear,
        Logarithmic
    };
    struct Bar
    {
        QString label;
        double value = 0;
    };
    struct Point
    {
        QDateTime when;
        double value = 0;
    };
    struct Line
    {
        QString name;
        QList<Point> points;
    };

    Shape shape = Shape::Bars;
    QString title;
    QString valueTitle;
    // The axis of the items (bars) or of the runs' dates (lines).
    QString itemTitle;
    QList<Bar> bars;
    QList<Line> lines;
    // How the titles are worded: in English for the command line's files, translated in the window.
    Wording wording = Wording::English;

    // Every value shown, the bars' or the lines' points.
    QList<double> values() const;
    // Whether a logarithmic axis can show them: every value is above 0.
    bool canBeLogarithmic() const;
    // Logarithmic when the largest value is more than 100 times the median, so that one outlier
    // does not flatten every other bar and line; linear otherwise, and where a logarithmic axis
    // cannot show them.
    Scale naturalScale() const;
    // "Repins, logarithmic scale": the value axis's title with the scale it is drawn on.
    QString valueAxisTitle(Scale scale) const;
};

// What a chart is made from, as the history gave it: the runs charted (oldest first), and a run's
// rows, two runs' trend, or items' observations.
struct ChartData
{
    QList<RunSummary> runs;
    QList<QStringList> rows;
    std::optional<RunComparison::Trend> trend;
    QList<RunReader::ItemObservation> seen;
};

namespace ChartFigureMaking {

constexpr int TopItems = 20;
constexpr int MostItemsOverTime = 10;

// The kind's count column with this caption, in any letter case; none for another text.
std::optional<int> countColumn(TableKind kind, const QString &caption);
// The count column a chart of these runs (in any order) shows first: the one the newest run's
// query sorted by. The window's By list and the command line's chart without --by take it.
int defaultCountColumn(const QList<RunSummary> &runs);
// "ann: A pin about cake ...": the user, then a short description, board name or pinner name.
QString itemLabel(TableKind kind, const QStringList &cells);

// Each chart's titles are worded so (their texts marked in context "ChartFigures"; the kinds'
// captions and table names in "Kinds"); the items' labels, the queries and the dates are data.
// The run's 20 largest values of the count, largest first.
ChartFigures top(const ChartData &data, int countColumn, Wording wording);
// The 20 largest changes of the count between the two runs; only items that stayed are drawn.
ChartFigures movers(const ChartData &data, int countColumn, Wording wording);
// How many of the run's items each category holds.
ChartFigures categories(const ChartData &data, int countColumn, Wording wording);
// The count of the items over the runs of the run's kind and query, a line each.
ChartFigures overTime(const ChartData &data, int countColumn, Wording wording);

} // namespace ChartFigureMaking
