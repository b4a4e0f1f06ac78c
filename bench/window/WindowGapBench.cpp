// How long the window's thread goes without handling a timer tick while a million-row table is
// saved to a project file and exported to .xlsx through the window's own menu entries.
#include "HarvestPage.h"
#include "HarvestTab.h"
#include "MainFrm.h"
#include "QueryChoices.h"
#include "ResultTable.h"
#include "UserInteraction.h"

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

// Answers every file dialog with the name it was given and every question with Yes.
class ChosenFile : public UserInteraction
{
public:
    QString fileName;

    void showWarning(const QString &) override {}
    void showError(const QString &message) override { errors.append(message); }
    bool askYesNo(const QString &) override { return true; }
    QString chooseSaveFileName(const QString &, const QString &, const QString &) override
    {
        return fileName;
    }
    QString chooseOpenFileName(const QString &, const QString &, const QString &) override
    {
        return fileName;
    }
    bool openUrl(const QUrl &) override { return false; }

    QStringList errors;
};

QStringList storedCategories()
{
    QStringList texts = QueryChoices::categoryItems().mid(1);
    for (QString &text : texts)
        text = text.trimmed();
    return texts;
}

// Rows like a harvest gives them: whole-number counts, free text and three links.
QList<QStringList> pinRows(int count, std::mt19937 &random)
{
    static const QStringList categories = storedCategories();
    const auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    QList<QStringList> rows;
    rows.reserve(count);
    for (int i = 0; i < count; ++i) {
        const QString id = QString::number(random());
        rows.append({categories.at(pick(static_cast<int>(categories.size()))),
                     u"pinner"_s + QString::number(pick(200'000)), u"A pin about things, number "_s + id,
                     QString::number(pick(500)), QString::number(pick(100'000)),
                     QString::number(pick(50'000)), u"https://www.example.com/post/"_s + id,
                     u"https://www.pinterest.com/pin/"_s + id + u'/',
                     u"https://i.pinimg.com/736x/"_s + id + u".jpg"_s});
    }
    return rows;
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
        StartupOptions options;
        options.CurDir = m_dir.path() + u'/';
        options.site = QUrl(u"http://127.0.0.1:1"_s);
        options.makerSite = QUrl(u"http://127.0.0.1:1"_s);
        options.browser = BrowserView::Kind::Text;
        options.checkVersion = false;
        m_form = std::make_unique<TMainForm>(options, m_user);
        m_form->show();
        std::mt19937 random(20260101);
        ResultTable &table = m_form->page(TableKind::PopularPins).table();
        for (int done = 0; done < millionRecords; done += chunkRows)
            table.appendRows(pinRows(chunkRows, random));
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
    ChosenFile m_user;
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
