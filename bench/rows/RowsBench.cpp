// The row commands on big tables, through the window's own grids: Delete selected rows and Clear
// at a million records, Copy all at a hundred thousand rows.
#include "BenchWindow.h"
#include "ClipboardText.h"
#include "HarvestPage.h"
#include "HarvestTab.h"
#include "KindDescription.h"
#include "MainFrm.h"
#include "ResultGrid.h"
#include "ResultTable.h"
#include "RowCommands.h"
#include "RowProjection.h"

#include <QApplication>
#include <QEvent>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <random>

using namespace Qt::StringLiterals;

namespace {

constexpr int millionRecords = 1'000'000;
constexpr int selectedRows = 100'000;
constexpr int copiedRows = 100'000;
constexpr int chunkRows = 10'000;

const int description = KindDescription::of(TableKind::PopularPins).columnOf(u"Description");
const int likes = KindDescription::of(TableKind::PopularPins).columnOf(u"Likes");
const QStringList categories = {u"Art"_s, u"Cars"_s, u"Food"_s, u"Travel"_s, u"Gardening"_s};

// Counts the paint events of the rows' viewport.
class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

// Counts what the model tells its views: removals, resets and layout changes.
class AnnouncementCounter
{
public:
    explicit AnnouncementCounter(const QAbstractItemModel *model)
    {
        const auto counted = [this] { ++count; };
        m_connections = {QObject::connect(model, &QAbstractItemModel::rowsRemoved, counted),
                         QObject::connect(model, &QAbstractItemModel::rowsInserted, counted),
                         QObject::connect(model, &QAbstractItemModel::modelReset, counted),
                         QObject::connect(model, &QAbstractItemModel::layoutChanged, counted)};
    }
    ~AnnouncementCounter()
    {
        for (const QMetaObject::Connection &connection : m_connections)
            QObject::disconnect(connection);
    }
    AnnouncementCounter(const AnnouncementCounter &) = delete;
    AnnouncementCounter &operator=(const AnnouncementCounter &) = delete;

    int count = 0;

private:
    QList<QMetaObject::Connection> m_connections;
};

// The window with its Popular Pins tab shown, its grid on screen (offscreen platform); it
// answers every question with Yes.
class Window
{
public:
    Window()
    {
        m_form = std::make_unique<TMainForm>(benchWindowOptions(m_dir.path() + u'/'), m_yes);
        m_form->resize(1024, 768);
        m_form->show();
        m_form->findChild<QTabWidget *>(u"MainPageControl"_s)->setCurrentWidget(&tab());
        grid().tableView()->viewport()->installEventFilter(&m_paints);
        settle();
    }

    ResultGrid &grid() const { return m_form->page(TableKind::PopularPins).grid(); }
    ResultTable &table() const { return *grid().table(); }
    HarvestTab &tab() const { return m_form->page(TableKind::PopularPins).tab(); }
    RowCommands &commands() const { return m_form->page(TableKind::PopularPins).rowCommands(); }

    void fill(int count)
    {
        std::mt19937 random(20260101);
        for (int done = 0; done < count; done += chunkRows)
            table().appendRows(pinRows(std::min(chunkRows, count - done), random, categories));
        settle();
    }

    // Lets the window draw what is pending; returns the paints of the rows it took.
    int settle()
    {
        const int before = m_paints.paints;
        QApplication::processEvents();
        QApplication::processEvents();
        return m_paints.paints - before;
    }

private:
    QTemporaryDir m_dir;
    PaintCounter m_paints;
    SilentUser m_yes{true};
    std::unique_ptr<TMainForm> m_form;
};

// A block of cells over 100,000 rows in the middle of a million, then Delete selected rows.
void BM_DeleteSelectedBlock(benchmark::State &state, Window &win)
{
    int redraws = 0;
    int announcements = 0;
    for (auto _ : state) {
        state.PauseTiming();
        win.table().clear();
        win.fill(millionRecords);
        QAbstractItemModel *model = win.grid().tableView()->model();
        AnnouncementCounter told(model);
        const int first = millionRecords / 2 - selectedRows / 2;
        win.grid().tableView()->scrollTo(model->index(first, 0));
        win.grid().tableView()->selectionModel()->select(
            QItemSelection(model->index(first, description), model->index(first + selectedRows - 1, likes)),
            QItemSelectionModel::ClearAndSelect);
        win.settle();
        state.ResumeTiming();
        win.commands().deleteSelectedRows();
        redraws = win.settle();
        state.PauseTiming();
        announcements = told.count;
        state.ResumeTiming();
        if (win.table().recordCount() != millionRecords - selectedRows)
            state.SkipWithError("the block was not deleted");
    }
    state.counters["redraws"] = redraws;
    state.counters["announcements"] = announcements;
}

// 100,000 records spread over the million (every tenth): the command's batch without its
// question, since a selection of 100,000 separate rows is not something a user makes.
void BM_DeleteScatteredRecords(benchmark::State &state, Window &win)
{
    int redraws = 0;
    int announcements = 0;
    for (auto _ : state) {
        state.PauseTiming();
        win.table().clear();
        win.fill(millionRecords);
        QList<int> records;
        records.reserve(selectedRows);
        for (int record = 0; record < millionRecords; record += millionRecords / selectedRows)
            records.append(record);
        AnnouncementCounter told(win.grid().tableView()->model());
        state.ResumeTiming();
        win.commands().deleteRecords(records);
        redraws = win.settle();
        state.PauseTiming();
        announcements = told.count;
        state.ResumeTiming();
    }
    state.counters["redraws"] = redraws;
    state.counters["announcements"] = announcements;
}

// For comparison: one record deleted from the million, as the grid draws any change.
void BM_DeleteOneRecord(benchmark::State &state, Window &win)
{
    if (win.table().recordCount() < millionRecords / 2)
        win.fill(millionRecords);
    int redraws = 0;
    for (auto _ : state) {
        win.table().deleteRecord(win.table().recordCount() / 2);
        redraws = win.settle();
    }
    state.counters["redraws"] = redraws;
}

// Clear on a million records with a threshold filter: the Clear button with Yes.
void BM_ClearMillion(benchmark::State &state, Window &win)
{
    int redraws = 0;
    for (auto _ : state) {
        state.PauseTiming();
        win.table().clear();
        win.fill(millionRecords);
        win.grid().projection()->addThreshold(likes, u"> 5000"_s);
        win.settle();
        state.ResumeTiming();
        win.tab().clearButton()->click();
        redraws = win.settle();
        if (win.table().recordCount() != 0)
            state.SkipWithError("the table was not cleared");
    }
    state.counters["redraws"] = redraws;
}

// Text and HTML of every row of a 100,000-row table.
void BM_CopyAllText(benchmark::State &state, Window &win)
{
    win.table().clear();
    win.grid().projection()->clearFilter();
    win.fill(copiedRows);
    qsizetype characters = 0;
    for (auto _ : state) {
        const ClipboardText copied =
            ClipboardText::ofAllRows(*win.grid().projection(), win.grid().visibleColumns());
        characters = copied.text().size();
        benchmark::DoNotOptimize(copied.html().size());
    }
    state.counters["text_chars"] = double(characters);
}

// The same through the menu's command, the clipboard included.
void BM_CopyAllToClipboard(benchmark::State &state, Window &win)
{
    if (win.table().recordCount() != copiedRows) {
        win.table().clear();
        win.fill(copiedRows);
    }
    for (auto _ : state)
        win.commands().copyToClipboard(true);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Window window;
    const auto add = [&window](const char *name, void (*measure)(benchmark::State &, Window &),
                               int iterations) {
        benchmark::RegisterBenchmark(name, measure, std::ref(window))
            ->Unit(benchmark::kMillisecond)
            ->Iterations(iterations);
    };
    add("BM_DeleteSelectedBlock", BM_DeleteSelectedBlock, 3);
    add("BM_DeleteScatteredRecords", BM_DeleteScatteredRecords, 3);
    add("BM_DeleteOneRecord", BM_DeleteOneRecord, 3);
    add("BM_ClearMillion", BM_ClearMillion, 3);
    add("BM_CopyAllText", BM_CopyAllText, 5);
    add("BM_CopyAllToClipboard", BM_CopyAllToClipboard, 5);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
