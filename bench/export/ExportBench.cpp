// Time and peak memory of exporting 100,000 Popular Pins rows to each format.
// Usage: bench_export [repetitions] [folder] [extension...]
// Peak memory is the process's high-water mark (VmHWM), reset before each export through
// /proc/self/clear_refs, less the resident size before the export (the table's own).
#include "ExportFormat.h"
#include "ExportView.h"
#include "QueryChoices.h"
#include "ResultTable.h"
#include "RowProjection.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <random>

using namespace Qt::StringLiterals;

namespace {

constexpr int rowCount = 100'000;

QStringList storedCategories()
{
    // The first choice is left out, and trimming keeps padding in the choices out of the rows.
    QStringList texts = QueryChoices::categoryItems().mid(1);
    for (QString &text : texts)
        text = text.trimmed();
    return texts;
}

// Rows like a harvest gives them: whole-number counts, free text with some accents, three links.
QList<QStringList> harvestedRows()
{
    const QStringList categories = storedCategories();
    // A fixed seed gives the same rows in every run, so times and file sizes of separate runs can
    // be compared.
    std::mt19937 random(12345);
    // Gives 0 to n - 1; n must be above zero, so the category list may not be empty.
    const auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    QList<QStringList> rows;
    rows.reserve(rowCount);
    for (int i = 0; i < rowCount; ++i) {
        // One number per row ties its text and its three links together.
        const QString id = QString::number(random());
        rows.append({categories.at(pick(static_cast<int>(categories.size()))),
                     u"pinner"_s + QString::number(pick(20'000)),
                     u"A pin about "_s + categories.at(pick(static_cast<int>(categories.size()))) +
                         u" – café & crème number "_s + id,
                     QString::number(pick(500)), QString::number(pick(100'000)),
                     QString::number(pick(50'000)), u"https://www.example.com/post/"_s + id,
                     u"https://www.pinterest.com/pin/"_s + id + u'/',
                     u"https://i.pinimg.com/736x/"_s + id + u".jpg"_s});
    }
    return rows;
}

// The field is given with its colon. A line "VmRSS:   2048 kB" gives 2048; an unreadable file or a
// field that isn't found gives -1.
qint64 statusKilobytes(const char *field)
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(static_cast<qsizetype>(qstrlen(field))).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

// Writing 5 sets the high-water mark back to the current resident size; without it, a later format
// would show the peak of an earlier one.
void resetPeak()
{
    QFile clear(u"/proc/self/clear_refs"_s);
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    // Text that is no number counts as 0 and is raised to 1, so there is at least one time to take
    // the median from.
    const int repetitions = argc > 1 ? std::max(1, atoi(argv[1])) : 3;
    QTemporaryDir temporary;
    // An empty folder argument keeps the temporary folder, so extensions can be given without
    // choosing a folder.
    const QString folder = argc > 2 && argv[2][0] ? QString::fromLocal8Bit(argv[2]) : temporary.path();

    ResultTable table(TableKind::PopularPins);
    table.appendRows(harvestedRows());
    RowProjection rows(&table);
    const QList<int> columns = {0, 1, 2, 3, 4, 5, 6, 7, 8};

    std::printf("%d Popular Pins rows, %d repetitions (median time, largest peak)\n", rowCount, repetitions);
    std::printf("%-6s %10s %12s %14s %12s\n", "format", "time ms", "file MB", "peak extra MB", "peak / file");
    QList<ExportFormat> kinds;
    for (int i = 3; i < argc; ++i) {
        // Unknown extensions are passed over; if none is left, all formats are measured.
        if (const auto kind = ExportFormatDescription::ofExtension(QString::fromLocal8Bit(argv[i])))
            kinds.append(*kind);
    }
    if (kinds.isEmpty())
        kinds = QList<ExportFormat>(std::begin(allExportFormats), std::end(allExportFormats));
    for (ExportFormat kind : kinds) {
        const QString fileName = folder + u"/bench."_s + ExportFormatDescription::of(kind).extension;
        std::vector<qint64> times;
        qint64 peak = 0;
        for (int repetition = 0; repetition < repetitions; ++repetition) {
            // The baseline is read and the peak reset before the timer starts, so neither counts
            // towards the export's time.
            const qint64 before = statusKilobytes("VmRSS:");
            resetPeak();
            QElapsedTimer timer;
            timer.start();
            // The time includes building the ExportView as well as saving.
            const ExportResult result =
                ExportFormatDescription::of(kind).save(ExportView(rows, columns), fileName);
            times.push_back(timer.elapsed());
            // Kilobytes: a mark of 260,000 over a baseline of 200,000 gives 60,000, printed as
            // 58.6 MB. The largest repetition is kept.
            peak = std::max(peak, statusKilobytes("VmHWM:") - before);
            if (!result.ok()) {
                std::fprintf(stderr, "%s: %s\n", qPrintable(result.problem->file),
                             qPrintable(result.problem->reason));
                return 1;
            }
        }
        std::sort(times.begin(), times.end());
        // The size has to be read before the file is removed below.
        const double fileMb = static_cast<double>(QFileInfo(fileName).size()) / (1024.0 * 1024.0);
        const double peakMb = static_cast<double>(peak) / 1024.0;
        // The middle of the sorted times: the second of three, or the third of four.
        std::printf("%-6s %10lld %12.1f %14.1f %12.2f\n",
                    qPrintable(ExportFormatDescription::of(kind).extension),
                    static_cast<long long>(times[times.size() / 2]), fileMb, peakMb, peakMb / fileMb);
        QFile::remove(fileName);
    }
    return 0;
}
