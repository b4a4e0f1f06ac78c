// Speed and memory of the result table with a million Popular Pins records.
#include "QueryChoices.h"
#include "ResultTable.h"
#include "RowProjection.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <fstream>
#include <memory>
#include <random>

using namespace Qt::StringLiterals;

namespace {

// Must stay a whole multiple of chunkRows, because the filling loops append full chunks: 1,000,000
// / 10,000 gives 100 chunks. A chunk of 30,000 would give 34 chunks and 1,020,000 rows, while the
// per-row figures would still divide by a million.
constexpr int recordCount = 1'000'000;
constexpr int chunkRows = 10'000;
// Column positions, in the order in which RowMaker::row() lists its cells; a change there has to
// be followed here and in BM_MemoryPerRow.
constexpr int category = 0;
constexpr int user = 1;
constexpr int likes = 4;
constexpr int repins = 5;

// The category texts a harvest stores, "All Categories" aside.
QStringList storedCategories()
{
    QStringList texts = QueryChoices::categoryItems().mid(1);
    for (QString &text : texts)
        text = text.trimmed();
    return texts;
}

// Filled before main() runs. It must not be empty, as RowMaker takes a random number modulo its
// size.
const QStringList categories = storedCategories();

// Rows like a harvest gives them: whole-number counts, free text and three links.
class RowMaker
{
public:
    QStringList row()
    {
        // Gives 0 to n - 1: a draw of 1,234,567 with n = 500 gives 67.
        const auto pick = [this](int n) { return static_cast<int>(m_random() % static_cast<unsigned>(n)); };
        // Drawn once per row, so that the description and the three links carry the same number.
        // Two rows may still draw the same one.
        const QString id = QString::number(m_random());
        // The elements of a braced list are evaluated from left to right, which fixes the order of
        // the random draws and so the content of the rows.
        return {categories.at(pick(static_cast<int>(categories.size()))),
                u"pinner"_s + QString::number(pick(200'000)),
                u"A pin about "_s + categories.at(pick(static_cast<int>(categories.size()))) + u" number "_s +
                    id,
                QString::number(pick(500)),
                QString::number(pick(100'000)),
                QString::number(pick(50'000)),
                u"https://www.example.com/post/"_s + id,
                u"https://www.pinterest.com/pin/"_s + id + u'/',
                u"https://i.pinimg.com/736x/"_s + id + u".jpg"_s};
    }

    // Continues the random sequence where the last call stopped, so 100 calls for 10,000 rows give
    // the same records as one call for a million.
    QList<QStringList> rows(int count)
    {
        QList<QStringList> result;
        result.reserve(count);
        for (int i = 0; i < count; ++i)
            result.append(row());
        return result;
    }

private:
    // The fixed seed makes each RowMaker start the same sequence, which keeps runs of the
    // benchmark comparable.
    std::mt19937 m_random{20260101};
};

std::unique_ptr<ResultTable> millionPins()
{
    auto table = std::make_unique<ResultTable>(TableKind::PopularPins);
    RowMaker maker;
    for (int done = 0; done < recordCount; done += chunkRows)
        table->appendRows(maker.rows(chunkRows));
    return table;
}

// The rows a view shows of the million records.
RowProjection &sharedView()
{
    // Both statics are built on the first call, which the benchmarks make before their timed loop.
    // The view points to the table and is declared after it, so it is destroyed first. As several
    // benchmarks share the view, each has to take back its sorting, filter or grouping.
    static std::unique_ptr<ResultTable> table = millionPins();
    static RowProjection view(table.get());
    return view;
}

// A million records with Repins alone, one in ten a fraction: sorting then compares whole numbers
// and doubles by exact value.
RowProjection &fractionsView()
{
    static std::unique_ptr<ResultTable> table = [] {
        auto counts = std::make_unique<ResultTable>(TableKind::PopularPins);
        std::mt19937 random(20260102);
        // One update spans all million records instead of one for each.
        counts->beginUpdate();
        for (int i = 0; i < recordCount; ++i) {
            const QString whole = QString::number(random() % 50'000);
            // Records 0, 10, 20 and so on get a text such as "1234.5", which makes 100,000
            // fractions.
            counts->setCellText(counts->appendRecord(), repins, i % 10 == 0 ? whole + u".5"_s : whole);
        }
        counts->endUpdate();
        return counts;
    }();
    static RowProjection view(table.get());
    return view;
}

// The rows to append, made once so that the timings hold only the table's work.
const QList<QStringList> &harvestedRows()
{
    static const QList<QStringList> rows = RowMaker().rows(recordCount);
    return rows;
}

// Appends 100 batches to a fresh table in each iteration. The view is attached before the first
// batch, so its work on arriving rows is timed too.
void BM_AppendBatches(benchmark::State &state)
{
    const QList<QStringList> &rows = harvestedRows();
    for (auto _ : state) {
        auto table = std::make_unique<ResultTable>(TableKind::PopularPins);
        auto view = std::make_unique<RowProjection>(table.get());
        for (qsizetype done = 0; done < rows.size(); done += chunkRows)
            table->appendRows(rows.mid(done, chunkRows));
        benchmark::DoNotOptimize(view->rowCount());
        // Freeing a million records stays out of the timing. The view goes first because it points
        // to the table.
        state.PauseTiming();
        view.reset();
        table.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * recordCount);
}

// One record at a time, as a harvest writes it: append, nine cells, one view update.
void BM_AppendOneByOne(benchmark::State &state)
{
    const QList<QStringList> &rows = harvestedRows();
    for (auto _ : state) {
        auto table = std::make_unique<ResultTable>(TableKind::PopularPins);
        auto view = std::make_unique<RowProjection>(table.get());
        for (const QStringList &row : rows) {
            table->beginUpdate();
            const int record = table->appendRecord();
            for (int column = 0; column < row.size(); ++column)
                table->setCellText(record, column, row.at(column));
            table->endUpdate();
        }
        benchmark::DoNotOptimize(view->rowCount());
        state.PauseTiming();
        view.reset();
        table.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * recordCount);
}

// Sorting is cleared with the clock stopped, so that each iteration starts from unsorted rows and
// not from the result of the one before. The last call leaves the shared view unsorted for the
// next benchmark.
void sortBenchmark(benchmark::State &state, RowProjection &view, int column)
{
    for (auto _ : state) {
        state.PauseTiming();
        view.clearSorting();
        state.ResumeTiming();
        view.setSortKeys({{column, false}});
        benchmark::DoNotOptimize(view.rowCount());
    }
    view.clearSorting();
}

void BM_SortByLikes(benchmark::State &state)
{
    sortBenchmark(state, sharedView(), likes);
}

void BM_SortByUser(benchmark::State &state)
{
    sortBenchmark(state, sharedView(), user);
}

void BM_SortByRepinsWithFractions(benchmark::State &state)
{
    sortBenchmark(state, fractionsView(), repins);
}

// Likes are spread evenly over 0 to 99,999, so "> 50000" keeps about half of the records and
// rows_shown should be near 500,000.
void BM_ThresholdOnLikes(benchmark::State &state)
{
    RowProjection &view = sharedView();
    int shown = 0;
    for (auto _ : state) {
        state.PauseTiming();
        view.clearFilter();
        state.ResumeTiming();
        view.addThreshold(likes, u"> 50000"_s);
        shown = view.rowCount();
    }
    state.counters["rows_shown"] = shown;
    view.clearFilter();
}

void BM_GroupByCategory(benchmark::State &state)
{
    RowProjection &view = sharedView();
    int shown = 0;
    for (auto _ : state) {
        state.PauseTiming();
        view.setGroupColumns({});
        state.ResumeTiming();
        view.setGroupColumns({category});
        shown = view.rowCount();
    }
    state.counters["group_rows"] = shown;
    view.setGroupColumns({});
}

// Resident memory, which counts the pages a table touches: large blocks are mapped on their own, and
// the heap's own figures count a mapping whole.
double residentBytes()
{
    // The first two fields are the total and the resident size in pages: 25,000 resident pages of
    // 4,096 bytes are 102,400,000 bytes. If the file can't be read, the result is 0.
    std::ifstream statm("/proc/self/statm");
    double size = 0;
    double resident = 0;
    statm >> size >> resident;
    return resident * double(sysconf(_SC_PAGESIZE));
}

// Memory a record costs, rows map included, beside the UTF-16 bytes of its texts.
void BM_MemoryPerRow(benchmark::State &state)
{
    double perRow = 0;
    for (auto _ : state) {
        const double before = residentBytes();
        auto table = std::make_unique<ResultTable>(TableKind::PopularPins);
        RowProjection view(table.get());
        RowMaker maker;
        std::size_t textBytes = 0;
        for (int done = 0; done < recordCount; done += chunkRows) {
            const QList<QStringList> chunk = maker.rows(chunkRows);
            for (const QStringList &row : chunk) {
                // The text columns; 3, 4 and 5 hold counts and are left out. "pinner42" adds 8 × 2
                // = 16 bytes.
                for (int column : {0, 1, 2, 6, 7, 8})
                    textBytes += static_cast<std::size_t>(row.at(column).size()) * sizeof(char16_t);
            }
            table->appendRows(chunk);
        }
        benchmark::DoNotOptimize(view.rowCount());
        // Read while the table and its view are still alive, as their memory is what the
        // difference measures.
        perRow = (residentBytes() - before) / recordCount;
        state.counters["text_utf16_bytes_per_row"] = double(textBytes) / recordCount;
    }
    state.counters["bytes_per_row"] = perRow;
}

} // namespace

BENCHMARK(BM_AppendBatches)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_AppendOneByOne)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_SortByLikes)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_SortByUser)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_SortByRepinsWithFractions)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ThresholdOnLikes)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_GroupByCategory)->Unit(benchmark::kMillisecond)->Iterations(5);
// One iteration only: a second could reuse memory that the first left resident, and would then
// measure too little.
BENCHMARK(BM_MemoryPerRow)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();
