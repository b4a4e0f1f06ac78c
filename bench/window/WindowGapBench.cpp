// How long the window's thread goes without handling a timer tick while a million-row table is
// saved to a project file and exported to .xlsx through the window's own menu entries, while
// the History tab of a shared history of 10,000 runs is shown, filtered and has runs deleted, and
// while a 100,000-row table with pictures from the demonstration site is scrolled; and how soon
// the first screen of 20 thumbnails shows.
#include "BenchWindow.h"
#include "DemoSite.h"
#include "GridPictures.h"
#include "HarvestPage.h"
#include "HarvestTab.h"
#include "HistoryConnection.h"
#include "HistoryPage.h"
#include "MainFrm.h"
#include "PictureLoader.h"
#include "PostgresServer.h"
#include "QueryChoices.h"
#include "ResultGrid.h"
#include "ResultTable.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableView>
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
// The window's fill loop appends full chunks only, so the record count has to stay a multiple of
// this: 1,000,000 / 10,000 makes 100 appends.
constexpr int chunkRows = 10'000;
// Even an idle thread shows a gap of about this length, since a gap is the time from one tick to
// the next.
constexpr int tickMs = 10;

// The choice list's texts without its first item and without surrounding blanks, for use as
// category cells.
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
    explicit TickGaps(int intervalMs = tickMs)
    {
        // Qt's default coarse timer may shift its ticks by 5 % of the interval; the precise type
        // keeps that drift out of the measured gaps.
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(intervalMs);
        // The connection ends with m_timer, which is a member, so the captured this can't be
        // called after the object is gone.
        QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
    }

    // Must run on the thread to be measured, which then has to process events: ticks arrive only
    // from there. A second start forgets the earlier longest gap.
    void start()
    {
        m_longest = 0;
        m_sinceTick.start();
        m_timer.start();
    }
    // The time since the last tick isn't added here, so a caller processes events once more before
    // stopping, to let an overdue tick count.
    void stop() { m_timer.stop(); }
    qint64 longestMs() const { return m_longest; }

private:
    // restart() returns the time since the previous tick and begins the next measurement in one
    // step. Ticks at 10, 20 and 95 ms give 10, 10 and 75, so the longest is 75.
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
        // The fixed seed gives the same rows in every run, so results can be compared.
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
        // Set before the entry is triggered, because the silent user hands this name to the file
        // dialog's caller.
        m_user.fileName = m_dir.filePath(fileName);
        TickGaps gaps;
        gaps.start();
        QApplication::processEvents();
        // entryName is the action's object name and has to exist below the tab, as findChild
        // returns null for an unknown one.
        m_form->page(TableKind::PopularPins).tab().findChild<QAction *>(entryName)->trigger();
        // Waiting blocks until some event comes; the running tick timer supplies one about every
        // 10 ms, so the end of the run is noticed soon.
        while (m_form->isRunning())
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // One more pass delivers a tick that fell due while the run was finishing, so that last
        // stretch counts too.
        QApplication::processEvents();
        gaps.stop();
        return gaps.longestMs();
    }

    const QStringList &errors() const { return m_user.errors; }

private:
    // The form is declared last and therefore destroyed first, while the folder and the user it
    // was given still exist.
    QTemporaryDir m_dir;
    SilentUser m_user{true};
    std::unique_ptr<TMainForm> m_form;
};

// Reports the worst gap over all iterations, not a mean. The error list belongs to the window,
// which the project file and .xlsx benchmarks share, and its last entry becomes the skip message.
void measureGaps(benchmark::State &state, Window &window, const QString &entryName, const QString &fileName)
{
    qint64 longest = 0;
    for (auto _ : state)
        longest = std::max(longest, window.longestGapWhile(entryName, fileName));
    if (!window.errors().isEmpty())
        state.SkipWithError(window.errors().constLast().toStdString().c_str());
    state.counters["longest_gap_ms"] = double(longest);
}

constexpr int historyRuns = 10'000;
constexpr int runsDeleted = 100;

// Fills the database with runs of a team's history: each of two queries' runs an hour apart.
bool fillRuns(const QString &address, int runs)
{
    // The INSERT below needs the runs table, which this function doesn't create itself, so the
    // history is opened first and a failure ends the fill.
    if (!HistoryConnection::open(address, HistoryConnection::systemClock))
        return false;
    const QString name = u"fill"_s;
    bool filled = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QPSQL"_s, name);
        const QUrl url(address);
        db.setHostName(url.host());
        db.setPort(url.port());
        db.setUserName(url.userName());
        // The URL's path starts with a slash that isn't part of the database name: "/team" becomes
        // "team".
        db.setDatabaseName(url.path().mid(1));
        QSqlQuery insert(db);
        // The server generates the rows in one statement. All carry the same query; only times and
        // user differ. Run n starts n hours after midnight on 2026-01-01 and lasts a minute, so n
        // = 1 runs from 01:00 to 01:01. Every third run is bea's: 3,333 of 10,000, the rest ann's.
        filled =
            db.open() &&
            insert.exec(u"INSERT INTO runs (kind, query, category, sort, period, phrase, max_results, site, "
                        "parallel, started, ended, alive, row_count, outcome, user_name, machine) "
                        "SELECT 'pins', 'All Categories, repins, All Time', 'All Categories', 'repins', "
                        "'All Time', '', 320, 'http://127.0.0.1:1', 4, "
                        "to_char(TIMESTAMP '2026-01-01' + n * INTERVAL '1 hour', "
                        "'YYYY-MM-DD\"T\"HH24:MI:SS.MS\"Z\"'), "
                        "to_char(TIMESTAMP '2026-01-01' + n * INTERVAL '1 hour' + INTERVAL '1 minute', "
                        "'YYYY-MM-DD\"T\"HH24:MI:SS.MS\"Z\"'), "
                        "to_char(TIMESTAMP '2026-01-01' + n * INTERVAL '1 hour' + INTERVAL '1 minute', "
                        "'YYYY-MM-DD\"T\"HH24:MI:SS.MS\"Z\"'), 303, 'done', "
                        "CASE WHEN n % 3 = 0 THEN 'bea' ELSE 'ann' END, 'studio' "
                        "FROM generate_series(1, "_s +
                        QString::number(runs) + u") AS n"_s);
    }
    QSqlDatabase::removeDatabase(name);
    return filled;
}

// The window on a shared history: its History tab shown, filtered by typing, and 100 runs deleted.
class HistoryWindow
{
public:
    explicit HistoryWindow(const QString &address)
    {
        StartupOptions options = benchWindowOptions(m_dir.path() + u'/');
        options.historyDatabase = address;
        m_form = std::make_unique<TMainForm>(options, m_user);
        m_form->show();
        QApplication::processEvents();
    }

    // The longest gap between ticks while the tab is shown, a filter typed and runs deleted.
    qint64 longestGap()
    {
        TickGaps gaps;
        gaps.start();
        QApplication::processEvents();
        HistoryPage &history = m_form->historyPage();
        m_form->findChild<QTabWidget *>(u"MainPageControl"_s)->setCurrentWidget(&history.tab());
        untilRead(history);
        auto *filter = m_form->findChild<QLineEdit *>(u"HistoryFilterEdit"_s);
        // Types "ann" letter by letter and takes it back again. Ending on the empty text matters:
        // the selection below then works on the unfiltered list.
        for (const QString &typed : {u"a"_s, u"an"_s, u"ann"_s, u"an"_s, u"a"_s, QString()}) {
            filter->setText(typed);
            QApplication::processEvents();
        }
        QTableView &view = *history.grid().tableView();
        // Two cells of column 0 span rows 0 to 99, and the Rows flag widens them to whole rows. At
        // least runsDeleted rows have to be shown, or the second index is invalid.
        view.selectionModel()->select(
            QItemSelection(view.model()->index(0, 0), view.model()->index(runsDeleted - 1, 0)),
            QItemSelectionModel::Select | QItemSelectionModel::Rows);
        history.deleteSelectedRuns();
        untilRead(history);
        gaps.stop();
        return gaps.longestMs();
    }

    int runsShown() const { return m_form->historyPage().grid().table()->recordCount(); }
    const QStringList &errors() const { return m_user.errors; }

private:
    // Called only while a TickGaps runs, whose ticks wake the waiting loop. The last pass handles
    // events still queued when the page stops being busy, a late tick among them.
    static void untilRead(const HistoryPage &history)
    {
        while (history.isBusy())
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QApplication::processEvents();
    }

    QTemporaryDir m_dir;
    SilentUser m_user{true};
    std::unique_ptr<TMainForm> m_form;
};

// The database is created and filled once, outside the loop, so a later iteration's window opens
// on what the earlier ones left there. The runs_left counter comes from the last window only,
// while the gap is the worst of all.
void measureHistoryGaps(benchmark::State &state)
{
    PostgresServer server;
    const QString address = server.address(server.createDatabase());
    if (!fillRuns(address, historyRuns)) {
        state.SkipWithError("the history could not be filled");
        return;
    }
    qint64 longest = 0;
    int shown = 0;
    for (auto _ : state) {
        HistoryWindow window(address);
        longest = std::max(longest, window.longestGap());
        shown = window.runsShown();
        if (!window.errors().isEmpty())
            state.SkipWithError(window.errors().constLast().toStdString().c_str());
    }
    state.counters["longest_gap_ms"] = double(longest);
    state.counters["runs_left"] = double(shown);
}

constexpr int pictureLatencyMs = 20;
constexpr int pictureRows = 100'000;
constexpr int firstScreenRows = 20;

// The window on a table of pins whose pictures are the demonstration site's, Pictures on.
class PicturesWindow
{
public:
    // Only prepares the rows; fill() puts them in the table, so a caller can time their arrival
    // without the cost of making them.
    PicturesWindow(const DemoSite &site, int rows, QSize size)
    {
        StartupOptions options = benchWindowOptions(m_dir.path() + u'/');
        // benchWindowOptions turns pictures off, because its rows name hosts that don't answer;
        // here the links are replaced by ones the site serves.
        options.pictures = true;
        m_form = std::make_unique<TMainForm>(options, m_user);
        m_form->resize(size);
        m_form->show();
        m_form->findChild<QTabWidget *>(u"MainPageControl"_s)->setCurrentWidget(&page().tab());
        QApplication::processEvents();
        std::mt19937 random(20260101);
        QList<QStringList> table = pinRows(rows, random, storedCategories());
        // The picture link is the last cell of a pinRows row. Ids count from 1, so row 0 gets
        // /img/pin/1.jpg.
        for (int row = 0; row < rows; ++row)
            table[row].last() = pictureOf(site, row + 1);
        m_rows = std::move(table);
    }

    // Used both for the cells and for asking the loader, so the two addresses match exactly.
    static QString pictureOf(const DemoSite &site, int id)
    {
        return site.baseUrl() + u"/img/pin/%1.jpg"_s.arg(id);
    }

    HarvestPage &page() const { return m_form->page(TableKind::PopularPins); }
    QTableView &view() const { return *page().grid().tableView(); }
    PictureLoader &pictures() const { return m_form->pictures(); }
    void fill() { page().table().appendRows(m_rows); }

    // Whether the thumbnails of rows [first, first + count) are all shown.
    bool shown(const DemoSite &site, int first, int count) const
    {
        for (int id = first + 1; id <= first + count; ++id) {
            if (!pictures().loaded(pictureOf(site, id), GridPictures::ThumbnailHeight))
                return false;
        }
        return true;
    }

private:
    QTemporaryDir m_dir;
    SilentUser m_user{true};
    std::unique_ptr<TMainForm> m_form;
    QList<QStringList> m_rows;
};

// Keeps the event loop going for at least ms. The clock is checked between short slices, so a
// handler that takes longer stretches the time.
void processEventsFor(int ms)
{
    QElapsedTimer elapsed;
    elapsed.start();
    while (elapsed.elapsed() < ms)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
}

// Scrolls a page at a time, 30 ms a page, with a jump to another part of the table every fiftieth.
void measureScrollingWithPictures(benchmark::State &state)
{
    DemoSite site;
    site.setLatency(pictureLatencyMs);
    if (!site.start()) {
        state.SkipWithError("the demonstration site did not start");
        return;
    }
    qint64 longest = 0;
    int requests = 0;
    for (auto _ : state) {
        PicturesWindow window(site, pictureRows, QSize(900, 700));
        window.fill();
        // Gives the first screen time to settle before the gaps are measured; its picture requests
        // still count in pictures_fetched.
        processEventsFor(300);
        QScrollBar &bar = *window.view().verticalScrollBar();
        std::mt19937 random(7);
        // Ticks every millisecond instead of every 10, so that much shorter stalls show up while
        // scrolling.
        TickGaps gaps(1);
        gaps.start();
        for (int step = 1; step <= 300; ++step) {
            // Steps 50, 100 and so on to 300 jump, which makes 6 jumps and 294 page steps. The
            // scroll bar limits a page step past the end to its maximum, and the fixed seed
            // repeats the same jumps in each iteration.
            bar.setValue(step % 50 == 0 ? int(random() % unsigned(bar.maximum()))
                                        : bar.value() + bar.pageStep());
            processEventsFor(30);
        }
        gaps.stop();
        longest = std::max(longest, gaps.longestMs());
        requests = int(site.requestLog().size());
        // Emptied so that the next iteration counts its own requests only; the site outlives the
        // windows.
        site.clearRequestLog();
    }
    state.counters["longest_gap_ms"] = double(longest);
    state.counters["pictures_fetched"] = double(requests);
}

// From the rows arriving in the table until the thumbnails of its first 20 rows are drawn, with
// an empty picture cache.
void measureFirstScreenOfThumbnails(benchmark::State &state)
{
    DemoSite site;
    site.setLatency(pictureLatencyMs);
    if (!site.start()) {
        state.SkipWithError("the demonstration site did not start");
        return;
    }
    for (auto _ : state) {
        // Building the window and its rows stays out of the time. Each iteration makes a new
        // window on a new temporary folder, so no thumbnails carry over.
        state.PauseTiming();
        PicturesWindow window(site, 1000, QSize(900, 1400));
        if (window.view().rowAt(window.view().viewport()->height() - 1) + 1 < firstScreenRows &&
            window.view().rowAt(window.view().viewport()->height() - 1) >= 0) {
            state.SkipWithError("fewer than 20 rows on screen");
            return;
        }
        state.ResumeTiming();
        window.fill();
        // The measured time ends when the loader holds all 20 thumbnails.
        while (!window.shown(site, 0, firstScreenRows))
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        state.PauseTiming();
        // The row at the viewport's lowest pixel, plus one, is the number of rows on screen, a
        // partly visible one included: index 22 means 23 rows.
        const int onScreen = window.view().rowAt(window.view().viewport()->height() - 1) + 1;
        state.counters["rows_on_screen"] = double(onScreen);
        state.ResumeTiming();
    }
}

} // namespace

int main(int argc, char **argv)
{
    // Has to come before QApplication, which picks its platform plugin when constructed. A
    // platform set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Real time is used throughout, because these benchmarks spend much of their time waiting for
    // events, which CPU time would miss.
    benchmark::RegisterBenchmark("BM_HistoryOnPostgreSQLGaps", measureHistoryGaps)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3)
        ->UseRealTime();
    benchmark::RegisterBenchmark("BM_ScrollWithPicturesGaps", measureScrollingWithPictures)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->UseRealTime();
    benchmark::RegisterBenchmark("BM_FirstScreenOf20Thumbnails", measureFirstScreenOfThumbnails)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(5)
        ->UseRealTime();
    // Built before any benchmark runs, since the runs only start at RunSpecifiedBenchmarks, and it
    // lives until main returns.
    Window window;
    // std::ref is needed because the registration stores its arguments by value, and the window
    // can't be copied.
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
