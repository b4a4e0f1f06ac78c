// How long the window's thread goes without handling a timer tick while a million-row table is
// saved to a project file and exported to .xlsx through the window's own menu entries.
#include "BenchWindow.h"
#include "HarvestPage.h"
#include "HarvestTab.h"
#include "MainFrm.h"
#include "QueryChoices.h"
#include "ResultTable.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <random>

using namespace Qt::StringLiterals;

namespace {

constexpr int millionRecords = 1'000'000;
constexpr int chunkRows = 10'000;
constexpr int tickMs = 10;

QStringList storedCategories()
{
    QStringList texts = QueryChoices::categoryItems().mid(1);
    for (QString &text : texts)
        text = text.trimmed();
    return texts;
}

// Notes the longest time between two ticks of a timer on the window's thread.
class TickGaps
{
public:
    TickGaps()
    {
        m_timer.setInterval(tickMs);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
    }

    void start()
    {
        m_longest = 0;
        m_sinceTick.start();
        m_timer.start();
    }
    void stop() { m_timer.stop(); }
    qint64 longestMs() const { return m_longest; }

private:
    void tick() { m_longest = std::max(m_longest, m_sinceTick.restart()); }

    QTimer m_timer;
    QElapsedTimer m_sinceTick;
    qint64 m_longest = 0;
};

// The window with a million Popular Pins records in its table.
class Window
{
public:
    Window()
    {
        m_form = std::make_unique<TMainForm>(benchWindowOptions(m_dir.path() + u'/'), m_user);
        m_form->show();
        std::mt19937 random(20260101);
        const QStringList categories = storedCategories();
        ResultTable &table = m_form->page(TableKind::PopularPins).table();
        for (int done = 0; done < millionRecords; done += chunkRows)
            table.appendRows(pinRows(chunkRows, random, categories));
        QApplication::processEvents();
    }

    // Runs a Save menu entry of the table into fileName and waits until the window is free again;
    // the longest gap between ticks meanwhile, in milliseconds.
    qint64 longestGapWhile(const QString &entryName, const QString &fileName)
    {
        m_user.fileName = m_dir.filePath(fileName);
        TickGaps gaps;
        gaps.start();
        QApplication::processEvents();
        m_form->page(TableKind::PopularPins).tab().findChild<QAction *>(entryName)->trigger();
        while (m_form->isRunning())
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QApplication::processEvents();
        gaps.stop();
        return gaps.longestMs();
    }

    const QStringList &errors() const { return m_user.errors; }

private:
    QTemporaryDir m_dir;
    SilentUser m_user{true};
    std::unique_ptr<TMainForm> m_form;
};

void measureGaps(benchmark::State &state, Window &window, const QString &entryName, const QString &fileName)
{
    qint64 longest = 0;
    for (auto _ : state)
        longest = std::max(longest, window.longestGapWhile(entryName, fileName));
    if (!window.errors().isEmpty())
        state.SkipWithError(window.errors().constLast().toStdString().c_str());
    state.counters["longest_gap_ms"] = double(longest);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Window window;
    benchmark::RegisterBenchmark("BM_SaveProjectFileGaps", measureGaps, std::ref(window),
                                 u"Savetoprojectfile1"_s, u"million.pppf"_s)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3)
        ->UseRealTime();
    benchmark::RegisterBenchmark("BM_ExportXlsxGaps", measureGaps, std::ref(window), u"ExporttoXLSX1"_s,
                                 u"million.xlsx"_s)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->UseRealTime();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
