/*
 * Fills a table from a recorded run or a project file, then saves each row's picture into a folder
 * through the picture cache. Rows are grouped by picture address first, so one answer from the
 * loader serves all the rows that share it. The files are written in the loader's signal while a
 * local event loop runs, and the loop ends once the loader is idle. A failure to read the input or
 * make the folder ends with 1; a picture that fails is only told and passed over.
 */
#include "PicturesCommand.h"

#include "DatabaseCommand.h"
#include "HistoryTasks.h"
#include "InstalledPictures.h"
#include "KindDescription.h"
#include "PictureLoader.h"
#include "ProblemText.h"
#include "ProjectFileInput.h"
#include "ResultTable.h"

#include <QDir>
#include <QEventLoop>
#include <QHash>
#include <QSaveFile>

using namespace Qt::StringLiterals;

namespace {

// The last part of the row's Pinterest address, kept to the characters a file name may hold.
QString itemId(const QString &address)
{
    // Skipping empty parts lets an address end in a slash: ".../pin/123/" gives "123".
    QString id = address.section(u'/', -1, -1, QString::SectionSkipEmpty);
    for (QChar &c : id) {
        // isLetterOrNumber() also takes letters beyond ASCII, hence the second test. "a b%c"
        // becomes "a_b_c".
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != u'-' && c != u'_' && c != u'.')
            c = u'_';
    }
    return id.isEmpty() || id.startsWith(u'.') ? u"item"_s + id : id;
}

struct Row
{
    int rank = 0;
    QString id;
};

} // namespace

PicturesCommand::PicturesCommand(PicturesCommandLine line) : m_line(std::move(line)) {}

int PicturesCommand::run()
{
    // Optional because the table needs its kind when it is made, and a run's kind is known only
    // after the run was read.
    std::optional<ResultTable> table;
    if (m_line.input.isEmpty()) {
        // Reading a run never makes a history.
        const HistoryPlace place{m_line.database, HistoryConnection::systemClock,
                                 HistoryConnection::Access::Read};
        const std::optional<QList<RunSummary>> runs = valueOrTold(HistoryTasks::runsOf(place, {m_line.run}));
        if (!runs)
            return 1;
        const RunSummary &run = runs->constFirst();
        const std::optional<QList<QStringList>> rows = valueOrTold(HistoryTasks::runRows(place, run));
        if (!rows)
            return 1;
        table.emplace(run.start.kind);
        if (const std::optional<Problem> refused = table->appendRows(*rows)) {
            printError(problemText(*refused));
            return 1;
        }
    } else {
        table.emplace(m_line.kind);
        if (const std::optional<Problem> problem = loadProjectFile(m_line.input, *table)) {
            printError(problemText(*problem));
            return 1;
        }
    }
    // mkpath() also succeeds for a folder that exists. It comes after the reading, so unreadable
    // input leaves no new folder behind.
    if (!QDir().mkpath(m_line.folder)) {
        printError(problemText(Problem::cannotWrite(m_line.folder, u"the folder cannot be made"_s)));
        return 1;
    }

    const KindDescription &kind = KindDescription::of(table->kind());
    QHash<QString, QList<Row>> rowsOf; // by picture address
    QList<PictureWish> wishes;
    for (int record = 0; record < table->recordCount(); ++record) {
        const QString url = table->cellText(record, kind.preview.picture);
        const Row row{record + 1, itemId(table->cellText(record, kind.identityColumn))};
        if (url.isEmpty()) {
            printError(u"Row %1 (%2): it has no picture address."_s.arg(row.rank).arg(row.id));
            continue;
        }
        // One wish for each address: rows 1 and 4 with the same picture make one wish and two
        // files.
        if (!rowsOf.contains(url))
            wishes.append(PictureWish{url, 48, true});
        rowsOf[url].append(row);
    }

    PictureLoader loader(installedPictureSettings());
    int saved = 0;
    int fromCache = 0;
    QEventLoop loop;
    QObject::connect(&loader, &PictureLoader::pictureLoaded, &loop, [&](const LoadedPicture &picture) {
        for (const Row &row : rowsOf.value(picture.wish.url)) {
            if (!picture.thumbnail) {
                printError(
                    u"Row %1 (%2): %3"_s.arg(row.rank).arg(row.id, problemText(picture.thumbnail.error())));
                continue;
            }
            // The id cannot hold a percent sign, since itemId() replaces it, so the last arg()
            // finds only its own place marker.
            const QString name = u"%1-%2.%3"_s.arg(row.rank).arg(row.id).arg(
                PictureFormatDescription::of(picture.thumbnail->format).extension);
            // QSaveFile puts the file in place only at commit(), so a failed write leaves no
            // partial picture and keeps an older file of that name.
            QSaveFile file(QDir(m_line.folder).filePath(name));
            if (!file.open(QIODevice::WriteOnly) || file.write(picture.bytes) != picture.bytes.size() ||
                !file.commit()) {
                printError(problemText(Problem::cannotWrite(file.fileName(), file.errorString())));
                continue;
            }
            ++saved;
            fromCache += picture.origin == PictureOrigin::Cache ? 1 : 0;
        }
        if (loader.isIdle())
            loop.quit();
    });
    loader.wish(wishes);
    // quit() has no effect on a loop that has not started, so exec() would never return if the
    // loader were already idle.
    if (!loader.isIdle())
        loop.exec();
    printError(
        u"%1 pictures saved to %2, %3 of them from the cache"_s.arg(saved).arg(m_line.folder).arg(fromCache));
    return 0;
}
