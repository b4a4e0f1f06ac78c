// Each chart of the history, drawn offscreen from runs written through the store with chosen
// counts, and written as SVG and PNG: the SVG parses and holds a label per bar or line, its texts
// as text; the PNG is drawn at twice the pixels and is not blank.
#include "ChartFile.h"
#include "ChartTypes.h"
#include "HistoryCharts.h"
#include "HistoryParts.h"
#include "KindDescription.h"

#include <QApplication>
#include <QChart>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A fixed start in UTC keeps the dates the same on each run; the chart over time is expected to
// show this day as a label.
const QDateTime Monday = QDateTime(QDate(2026, 12, 7), QTime(9, 0), QTimeZone::utc());

// Pin n of a run: its likes grow with the week, and n picks one of three categories.
QStringList pin(int n, int week)
{
    static const QStringList categories = {u"Art"_s, u"Travel"_s, u"Kids"_s};
    // Likes are n * 100 + week * n * n. Pin 30 has 3000, 3900 and 4800 in weeks 0, 1 and 2, so it
    // gains 900 a week while pin 1 gains 1. Larger n means both more likes and a larger gain,
    // which fixes the order the charts must show.
    return {categories.at(n % 3),
            u"user%1"_s.arg(n),
            u"Pin %1 of cake"_s.arg(n),
            u"1"_s,
            QString::number(n * 100 + week * n * n),
            u"5"_s,
            u"https://s.example/"_s,
            u"https://p.example/%1"_s.arg(n),
            u"https://i.example/%1.jpg"_s.arg(n)};
}

class ChartsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const auto history = HistoryParts::open(m_place.database);
        ASSERT_NE(history, nullptr);
        for (int week = 0; week < 3; ++week) {
            QList<QStringList> rows;
            for (int n = 1; n <= 30; ++n)
                rows.append(pin(n, week));
            const Result<qint64> id = history->writer.beginRun(
                RunStart::of(HarvestQuery{}, u"http://127.0.0.1:1"_s, 4, Monday.addDays(7 * week)));
            ASSERT_TRUE(id);
            ASSERT_TRUE(history->writer.addRows(
                *id, TableKind::PopularPins, 1,
                HistoryCells::split(KindDescription::of(TableKind::PopularPins), rows)));
            ASSERT_TRUE(history->writer.endRun(*id, RunState::Done, {}));
            m_runs.prepend(*history->reader.run(*id));
        }
    }

    // The chart of the runs, read and drawn as the window and the command line do.
    std::unique_ptr<QChart> drawn(ChartType type, const QList<RunSummary> &runs, const QString &count,
                                  const QStringList &items = {})
    {
        QList<qint64> ids;
        for (const RunSummary &run : runs)
            ids.append(run.id);
        Result<ChartData> data = ChartTasks::gather(m_place, type, ids, items);
        EXPECT_TRUE(data) << worded(data).toStdString();
        m_data = std::move(*data);
        const int column = ChartFigureMaking::countColumn(TableKind::PopularPins, count).value_or(0);
        return HistoryCharts::draw(ChartTypeDescription::of(type).figures(*m_data, column, Wording::English),
                                   QApplication::palette());
    }

    // The chart written as SVG: its texts, which must parse as XML.
    QStringList svgTexts(QChart &chart)
    {
        const QString file = m_dir.filePath(u"chart.svg"_s);
        EXPECT_EQ(ChartFile::save(chart, file), std::nullopt);
        QFile svg(file);
        EXPECT_TRUE(svg.open(QIODevice::ReadOnly));
        QXmlStreamReader reader(&svg);
        QStringList texts;
        // atEnd() is also true after a parse error, so malformed XML ends the loop and is reported
        // by the check below it.
        while (!reader.atEnd()) {
            // Child elements are included because a text element may hold its words in nested
            // elements. Simplifying evens out white space, so that callers can compare whole
            // labels.
            if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == u"text"_s)
                texts.append(reader.readElementText(QXmlStreamReader::IncludeChildElements).simplified());
        }
        EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
        return texts;
    }

    // The chart written as PNG: its colours, which must be more than the background's.
    int pngColours(QChart &chart)
    {
        const QString file = m_dir.filePath(u"chart.png"_s);
        EXPECT_EQ(ChartFile::save(chart, file), std::nullopt);
        const QImage image(file);
        EXPECT_EQ(image.size(), ChartFile::DrawnSize * 2);
        QSet<QRgb> colours;
        // Looking at every seventh pixel both ways is enough to tell a drawing from a blank image
        // and is far quicker than reading them all. The result is therefore a lower bound on the
        // colours used.
        for (int y = 0; y < image.height(); y += 7) {
            for (int x = 0; x < image.width(); x += 7)
                colours.insert(image.pixel(x, y));
        }
        return int(colours.size());
    }

    QTemporaryDir m_dir;
    const HistoryPlace m_place{m_dir.filePath(u"history.sqlite"_s)};
    QList<RunSummary> m_runs; // newest first
    std::optional<ChartData> m_data;
};

// Counts texts, not matches, and a match anywhere in a text is enough, so callers anchor their
// patterns with ^.
int countOf(const QStringList &texts, const QRegularExpression &pattern)
{
    return int(std::count_if(texts.begin(), texts.end(),
                             [&pattern](const QString &text) { return pattern.match(text).hasMatch(); }));
}

TEST_F(ChartsTest, TopTwentyHasABarLabelPerItemLargestFirst)
{
    const auto chart = drawn(ChartType::Top, {m_runs.at(0)}, u"LIKES"_s);
    const QStringList texts = svgTexts(*chart);
    EXPECT_EQ(countOf(texts, QRegularExpression(u"^user\\d+: Pin \\d+ of cake"_s)), 20);
    EXPECT_TRUE(texts.contains(u"user30: Pin 30 of cake"_s));
    EXPECT_FALSE(texts.contains(u"user10: Pin 10 of cake"_s)) << "the 21st is left out";
    EXPECT_TRUE(texts.contains(u"Likes, linear scale"_s)) << "the axis is named, with its scale";
    EXPECT_GT(pngColours(*chart), 3);
}

TEST_F(ChartsTest, MoversLeaveNewAndGoneOutAndCategoriesCountTheItems)
{
    const auto movers = drawn(ChartType::Movers, {m_runs.at(0), m_runs.at(1)}, u"likes"_s);
    ASSERT_TRUE(m_data && m_data->trend);
    const QStringList moverTexts = svgTexts(*movers);
    EXPECT_EQ(countOf(moverTexts, QRegularExpression(u"^user\\d+: "_s)), 20);
    EXPECT_TRUE(moverTexts.contains(u"Likes change, linear scale"_s));
    EXPECT_GT(pngColours(*movers), 3);

    const auto categories = drawn(ChartType::Categories, {m_runs.at(0)}, QString());
    const QStringList categoryTexts = svgTexts(*categories);
    for (const QString &category : {u"Art"_s, u"Travel"_s, u"Kids"_s})
        EXPECT_TRUE(categoryTexts.contains(category)) << category.toStdString();
    EXPECT_TRUE(categoryTexts.contains(u"Items, linear scale"_s));
    EXPECT_GT(pngColours(*categories), 3);
    EXPECT_TRUE(ChartTypeDescription::of(ChartType::Categories).refusal(TableKind::TopPinners));
    EXPECT_FALSE(ChartTypeDescription::of(ChartType::Categories).refusal(TableKind::PopularPins));
}

TEST_F(ChartsTest, OverTimeDrawsALinePerItemOverItsRuns)
{
    const auto chart = drawn(ChartType::OverTime, {m_runs.at(0)}, u"Likes"_s,
                             {u"https://p.example/3"_s, u"https://p.example/7"_s});
    ASSERT_TRUE(m_data);
    const QList<RunReader::ItemObservation> &seen = m_data->seen;
    ASSERT_EQ(seen.size(), 6) << "two items in three runs";
    EXPECT_EQ(seen.at(0).started, Monday);
    EXPECT_EQ(chart->series().size(), 2);
    const QStringList texts = svgTexts(*chart);
    EXPECT_TRUE(texts.contains(u"user3: Pin 3 of cake"_s));
    EXPECT_TRUE(texts.contains(u"user7: Pin 7 of cake"_s));
    EXPECT_TRUE(texts.contains(u"2026-12-07"_s)) << texts.join(u'|').toStdString();
    EXPECT_GT(pngColours(*chart), 3);

    // An item no run of the query holds would have no line: it is named, not left out.
    EXPECT_EQ(
        worded(ChartTasks::gather(
            m_place, ChartType::OverTime, {m_runs.at(0).id},
            {u"https://p.example/3"_s, u"https://p.example/none"_s, u"https://p.example/gone"_s})),
        u"No run of the kind and query of run %1 in %2 holds https://p.example/none, https://p.example/gone."_s
            .arg(m_runs.at(0).id)
            .arg(m_place.database));
}

struct ScaleCase
{
    const char *name;
    QList<double> values;
    ChartFigures::Scale scale;
};

class ChartScaleTest : public ::testing::TestWithParam<ScaleCase>
{
};

TEST_P(ChartScaleTest, AnAxisTurnsLogarithmicWhenTheLargestValueIsOverAHundredTimesTheMedian)
{
    ChartFigures figures;
    for (const double value : GetParam().values)
        figures.bars.append({u"item"_s, value});
    EXPECT_EQ(figures.naturalScale(), GetParam().scale);
    // The lines of a chart over time follow the same rule.
    ChartFigures lines;
    lines.shape = ChartFigures::Shape::Lines;
    lines.lines.append({u"item"_s, {}});
    for (const double value : GetParam().values)
        lines.lines.first().points.append({Monday, value});
    EXPECT_EQ(lines.naturalScale(), GetParam().scale);
}

INSTANTIATE_TEST_SUITE_P(
    Values, ChartScaleTest,
    ::testing::Values(
        ScaleCase{"Even", {900, 1000, 1100, 1200, 5000}, ChartFigures::Scale::Linear},
        ScaleCase{"AnOutlierOfBillions", {900, 1000, 1100, 1200, 2.5e9}, ChartFigures::Scale::Logarithmic},
        ScaleCase{"ExactlyAHundredTimes", {1, 1, 100}, ChartFigures::Scale::Linear},
        ScaleCase{"JustOverAHundredTimes", {1, 1, 101}, ChartFigures::Scale::Logarithmic},
        ScaleCase{"AZeroALogarithmCannotShow", {0, 1, 1, 1e9}, ChartFigures::Scale::Linear},
        ScaleCase{"AFall", {-5, 1, 1, 1e9}, ChartFigures::Scale::Linear},
        ScaleCase{"Nothing", {}, ChartFigures::Scale::Linear}),
    [](const ::testing::TestParamInfo<ScaleCase> &tested) { return std::string(tested.param.name); });

TEST_F(ChartsTest, TheValueAxisSaysItsScaleAndWritesItsNumbersWithThousandsSeparators)
{
    ChartFigures figures;
    figures.title = u"Top by repins"_s;
    figures.valueTitle = u"Repins"_s;
    figures.itemTitle = u"Item"_s;
    for (int n = 1; n <= 19; ++n)
        figures.bars.append({u"pin %1"_s.arg(n), 1000.0 + n});
    figures.bars.prepend({u"the outlier"_s, 2.5e9});
    ASSERT_EQ(figures.naturalScale(), ChartFigures::Scale::Logarithmic);
    const auto logarithmic = HistoryCharts::draw(figures, QApplication::palette());
    const QStringList logTexts = svgTexts(*logarithmic);
    EXPECT_TRUE(logTexts.contains(u"Repins, logarithmic scale"_s)) << logTexts.join(u'|').toStdString();
    EXPECT_TRUE(logTexts.contains(u"1,000"_s) && logTexts.contains(u"1,000,000,000"_s))
        << "from the decade below the smallest value" << logTexts.join(u'|').toStdString();
    EXPECT_TRUE(logTexts.contains(u"the outlier"_s)) << "the biggest bar has its label";
    EXPECT_EQ(countOf(logTexts, QRegularExpression(u"^pin \\d+$"_s)), 19) << "and so has every other";

    const auto linear = HistoryCharts::draw(figures, ChartFigures::Scale::Linear, QApplication::palette());
    const QStringList linearTexts = svgTexts(*linear);
    EXPECT_TRUE(linearTexts.contains(u"Repins, linear scale"_s)) << linearTexts.join(u'|').toStdString();
    EXPECT_TRUE(linearTexts.contains(u"2,500,000,000"_s) || linearTexts.contains(u"3,000,000,000"_s))
        << linearTexts.join(u'|').toStdString();
}

} // namespace
