/*
 * Lays out a bar chart or a sparkline as a list of shapes and turns such a list into SVG text.
 * barChart gives its values to a ValueAxis, which settles the range and the ticks once and then
 * maps each value to an x position; sparkline does its own small mapping. svg() writes the shapes
 * in list order through the svgOf overloads, so a shape added later is painted over the earlier
 * ones.
 */
#include "ReportDrawing.h"

#include "CellNumber.h"
#include "ReportText.h"
#include "TextHelpers.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The chart's frame.
constexpr double ChartWidth = 720;
// With the 10 pixels barChart adds, the plot runs from 240 to 640 and is 400 wide.
constexpr double LabelWidth = 230; // the bars' labels, right-aligned before the plot
constexpr double ValueRoom = 80;   // after the plot, for the longest bar's value
constexpr double TitleHeight = 36;
constexpr double AxisHeight = 46; // tick numbers and the axis's title
constexpr double RowHeight = 22;
constexpr double BarThickness = 14;
constexpr int WantedTicks = 5;

constexpr double SparkWidth = 120;
constexpr double SparkHeight = 28;
// Keeps the end dot, of radius 2.5, inside the drawing when the last value is the largest or the
// smallest.
constexpr double SparkPadding = 3;

const QString BarColour = u"#3b6ea5"_s;
const QString FallColour = u"#c0504d"_s;
const QString GridColour = u"#d9d9d9"_s;
const QString AxisColour = u"#222222"_s;

// A value as the chart shows it: whole numbers whole, others with two decimals, grouped.
QString valueText(double value)
{
    // The test for a whole number runs on the exact value, so 12 stays "12" while 2.5 becomes
    // "2.50".
    const CellNumber exact = CellNumber::fromDouble(value);
    return ReportText::grouped(exact.isWhole() ? exact.toString() : QString::number(value, 'f', 2));
}

// Where values fall along the plot, and the values its ticks mark.
class ValueAxis
{
public:
    // Without values the range stays 0 to 1 and there are no ticks, so that at() still divides by
    // a range that is not zero.
    ValueAxis(const QList<double> &values, ChartFigures::Scale scale, double left, double right)
        : m_logarithmic(scale == ChartFigures::Scale::Logarithmic), m_left(left), m_right(right)
    {
        if (values.isEmpty())
            return;
        const auto [least, most] = std::minmax_element(values.begin(), values.end());
        if (m_logarithmic) {
            // The range is widened to whole powers of ten, and m_low and m_high hold exponents: 30
            // and 4500 give 1 and 4, with ticks at 10, 100, 1000 and 10000. The values must be
            // above 0; barChart sees to that by asking canBeLogarithmic(). The added 1 keeps a
            // range when the values all are the same power of ten.
            m_low = std::floor(std::log10(*least));
            m_high = std::max(std::ceil(std::log10(*most)), m_low + 1);
            for (double power = m_low; power <= m_high; ++power)
                m_ticks.append(std::pow(10.0, power));
            return;
        }
        // A linear range includes 0, because the bars start there.
        m_low = std::min(0.0, *least);
        m_high = std::max(0.0, *most);
        if (m_high == m_low)
            m_high = m_low + 1;
        // Values up to 870 give a rough step of 174 and a nice step of 200; the range then grows
        // to 0 to 1000, with six ticks.
        const double step = niceStep((m_high - m_low) / WantedTicks);
        m_low = std::floor(m_low / step) * step;
        m_high = std::ceil(m_high / step) * step;
        // Rounded rather than cut off, since the division may land just below the whole number.
        const int steps = int(std::lround((m_high - m_low) / step));
        for (int i = 0; i <= steps; ++i) {
            const double tick = m_low + step * i;
            // Floating point can leave a tiny remainder where the tick should be 0, as in -0.3 +
            // 0.1 * 3; it is set to exactly 0 so that its label reads "0".
            m_ticks.append(std::abs(tick) < step / 2 ? 0.0 : tick);
        }
    }

    double at(double value) const
    {
        // On the linear axis from 0 to 1000 above, 870 lies at 240 + 0.87 * 400 = 588.
        const double position = m_logarithmic ? std::log10(value) : value;
        return m_left + (position - m_low) / (m_high - m_low) * (m_right - m_left);
    }
    // Where a bar starts: at 0, or at the axis's start on a logarithmic scale.
    double origin() const { return m_logarithmic ? m_left : at(0.0); }
    const QList<double> &ticks() const { return m_ticks; }

private:
    // 1, 2 or 5 times a power of ten, at least the rough step.
    static double niceStep(double rough)
    {
        // The largest power of ten not above the rough step, which must be above 0. A step of 174
        // gives 100 and then 2 * 100; a step of 7 passes 1, 2 and 5 and ends as 10.
        const double power = std::pow(10.0, std::floor(std::log10(rough)));
        for (const double factor : {1.0, 2.0, 5.0}) {
            if (factor * power >= rough)
                return factor * power;
        }
        return 10 * power;
    }

    bool m_logarithmic;
    double m_left;
    double m_right;
    double m_low = 0;
    double m_high = 1;
    QList<double> m_ticks;
};

ReportDrawing::Line straight(double x1, double y1, double x2, double y2, const QString &colour)
{
    return {{QPointF(x1, y1), QPointF(x2, y2)}, colour, 1};
}

// One decimal is enough for pixels, and QString::number writes a point whatever the user's locale,
// as SVG needs.
QString number(double value)
{
    return QString::number(value, 'f', 1);
}

QString svgOf(const ReportDrawing::Text &text)
{
    // Indexed by the Anchor value, so the order must follow the enum's.
    static const QString anchors[] = {u"start"_s, u"middle"_s, u"end"_s};
    // The content is appended after arg() has run, so that a "%1" in a label stays as it is.
    return u"<text x=\"%1\" y=\"%2\" font-size=\"%3\"%4 text-anchor=\"%5\">"_s.arg(
               number(text.at.x()), number(text.at.y()), number(text.size),
               text.bold ? u" font-weight=\"bold\""_s : QString(), anchors[int(text.anchor)]) +
           escapedText(text.content) + u"</text>"_s;
}

QString svgOf(const ReportDrawing::Box &box)
{
    return u"<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"%5\"/>"_s.arg(
        number(box.x), number(box.y), number(box.width), number(box.height), box.colour);
}

QString svgOf(const ReportDrawing::Line &line)
{
    QStringList points;
    for (const QPointF &point : line.points)
        points.append(number(point.x()) + u',' + number(point.y()));
    return u"<polyline points=\"%1\" fill=\"none\" stroke=\"%2\" stroke-width=\"%3\"/>"_s.arg(
        points.join(u' '), line.colour, number(line.width));
}

QString svgOf(const ReportDrawing::Dot &dot)
{
    return u"<circle cx=\"%1\" cy=\"%2\" r=\"%3\" fill=\"%4\"/>"_s.arg(
        number(dot.centre.x()), number(dot.centre.y()), number(dot.radius), dot.colour);
}

} // namespace

QString escapedText(const QString &text)
{
    QString kept;
    kept.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A valid pair, such as the two units of an emoji, is kept whole and the index moves past
        // both; a surrogate that gets beyond this test stands alone and is dropped below.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            kept.append(c);
            kept.append(text.at(++i));
            continue;
        }
        const char16_t unit = c.unicode();
        if ((unit < 0x20 && unit != u'\t' && unit != u'\n' && unit != u'\r') || c.isSurrogate() ||
            unit >= 0xFFFE)
            continue;
        kept.append(c);
    }
    // Escaping comes last, so that the filter works on the text's own characters.
    return htmlEscaped(kept);
}

ReportDrawing ReportDrawing::barChart(const ChartFigures &figures, ChartFigures::Scale scale)
{
    const double plotLeft = LabelWidth + 10;
    const double plotRight = ChartWidth - ValueRoom;
    const double plotTop = TitleHeight;
    // Three bars end the plot at 36 + 3 * 22 = 102, and the drawing is 148 high.
    const double plotBottom = plotTop + RowHeight * double(figures.bars.size());
    // The scale really used; the axis title below takes it too, so that the title matches the
    // bars.
    const ChartFigures::Scale shown = figures.canBeLogarithmic() ? scale : ChartFigures::Scale::Linear;
    const ValueAxis axis(figures.values(), shown, plotLeft, plotRight);
    ReportDrawing drawing;
    drawing.width = ChartWidth;
    drawing.height = plotBottom + AxisHeight;
    drawing.title = figures.title;
    drawing.shapes.append(Text{QPointF(ChartWidth / 2, 22), figures.title, 14, true, Anchor::Middle});
    // The grid comes before the bars, which therefore cover it.
    for (const double tick : axis.ticks()) {
        const double x = axis.at(tick);
        drawing.shapes.append(straight(x, plotTop, x, plotBottom, GridColour));
        drawing.shapes.append(Text{QPointF(x, plotBottom + 14), valueText(tick), 10, false, Anchor::Middle});
    }
    for (qsizetype i = 0; i < figures.bars.size(); ++i) {
        const ChartFigures::Bar &bar = figures.bars.at(i);
        // Centres the bar in its row: the first begins at 36 + (22 - 14) / 2 = 40, and its texts
        // stand on 51.
        const double top = plotTop + RowHeight * double(i) + (RowHeight - BarThickness) / 2;
        const double baseline = top + BarThickness - 3;
        // A negative value lies left of the origin, so the ends are ordered here to keep the width
        // from being negative.
        const double start = std::min(axis.origin(), axis.at(bar.value));
        const double end = std::max(axis.origin(), axis.at(bar.value));
        drawing.shapes.append(Text{QPointF(LabelWidth, baseline), bar.label, 11, false, Anchor::End});
        // At least one pixel wide, so that a value at the origin still leaves a mark.
        drawing.shapes.append(Box{start, top, std::max(end - start, 1.0), BarThickness,
                                  bar.value < 0 ? FallColour : BarColour});
        drawing.shapes.append(
            Text{QPointF(end + 4, baseline), valueText(bar.value), 10, false, Anchor::Start});
    }
    // Drawn after the bars, so that the line they start from stays visible.
    drawing.shapes.append(straight(axis.origin(), plotTop, axis.origin(), plotBottom, AxisColour));
    drawing.shapes.append(Text{QPointF((plotLeft + plotRight) / 2, plotBottom + 36),
                               figures.valueAxisTitle(shown), 11, false, Anchor::Middle});
    return drawing;
}

ReportDrawing ReportDrawing::sparkline(const QList<double> &values)
{
    ReportDrawing drawing;
    drawing.width = SparkWidth;
    drawing.height = SparkHeight;
    drawing.title = u"The count run by run"_s;
    if (values.isEmpty())
        return drawing;
    const auto [least, most] = std::minmax_element(values.begin(), values.end());
    const double span = *most - *least;
    // The values 10, 20 and 40 fall at x 3, 60 and 117 and at y 25, 17.7 and 3, since y grows
    // downwards. A single value goes to the middle, as there is no step to divide by; equal values
    // make a flat line at half height.
    const auto at = [&](qsizetype i) {
        const double x = values.size() == 1 ? SparkWidth / 2
                                            : SparkPadding + (SparkWidth - 2 * SparkPadding) * double(i) /
                                                                 double(values.size() - 1);
        const double y = span == 0 ? SparkHeight / 2
                                   : SparkHeight - SparkPadding -
                                         (SparkHeight - 2 * SparkPadding) * (values.at(i) - *least) / span;
        return QPointF(x, y);
    };
    Line line{{}, BarColour, 1.5};
    for (qsizetype i = 0; i < values.size(); ++i)
        line.points.append(at(i));
    drawing.shapes.append(line);
    // With a single value the line has one point, and the dot is what shows.
    drawing.shapes.append(Dot{at(values.size() - 1), 2.5, BarColour});
    return drawing;
}

QString ReportDrawing::svg() const
{
    // The fill on the root is what the texts inherit; boxes, lines and dots each set their own.
    QString svg =
        u"<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\" viewBox=\"0 0 %1 %2\" "
        "role=\"img\" aria-label=\"%3\" font-family=\"sans-serif\" fill=\"%4\">"_s.arg(
            number(width), number(height), escapedText(title), textColour) +
        u"<title>"_s + escapedText(title) + u"</title>"_s;
    for (const Shape &shape : shapes)
        svg += std::visit([](const auto &drawn) { return svgOf(drawn); }, shape);
    return svg + u"</svg>"_s;
}
