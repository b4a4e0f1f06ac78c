/*
 * Turns one stored run of a watch into a report file and hands back the file's name. write builds
 * the report, makes the folder, picks a name that is not taken and has the Saver put the report
 * there, stopping at the first step that fails. pdfAttachment lets its caller write into a
 * temporary folder and takes the file's bytes into memory before that folder is deleted.
 */
#include "WatchReports.h"

#include "ReportHtml.h"
#include "ReportTasks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace WatchReports {

namespace {

// Letters and digits of any script stay, as do '.', '_' and '-'; every other character, a pair of
// surrogates as one, becomes '-'.
QString fileNamePart(const QString &text)
{
    QString part;
    for (const char32_t point : text.toUcs4()) {
        const bool kept = QChar::isLetter(point) || QChar::isDigit(point) || point == U'.' || point == U'_' ||
                          point == U'-';
        if (kept)
            part += QString::fromUcs4(&point, 1);
        else
            part += u'-';
    }
    return part;
}

} // namespace

// A run of "my pins" with the phrase "tea/cake", started on 2027-01-11 local time, gives
// "my-pins-tea-cake-2027-01-11".
QString fileStem(const RunSummary &run)
{
    QString stem = fileNamePart(run.start.watch);
    if (!run.start.query.phrase.isEmpty())
        stem += u'-' + fileNamePart(run.start.query.phrase);
    return stem + u'-' + run.start.started.toLocalTime().toString(u"yyyy-MM-dd"_s);
}

QString freeFileName(const QString &folder, const QString &stem, const QString &extension)
{
    const QDir dir(folder);
    QString name = dir.filePath(stem + u'.' + extension);
    for (int second = 2; QFileInfo::exists(name); ++second)
        name = dir.filePath(stem + u'-' + QString::number(second) + u'.' + extension);
    return name;
}

Saver htmlSaver()
{
    return {u"html"_s, ReportHtml::save};
}

Result<QString> write(const HistoryPlace &place, qint64 run, const QString &folder,
                      const FetchPictures &pictures, const ReportProgram &program, const Saver &saver)
{
    // The report comes first, so a run whose report fails leaves no new folder behind.
    const Result<Report> report = ReportTasks::ofWatchRun(place, run, program);
    if (!report)
        return failure(report.error());
    if (!QDir().mkpath(folder))
        return failure(Problem::cannotWrite(folder, u"the folder cannot be made"_s));
    const QString fileName = freeFileName(folder, fileStem(report->newer), saver.extension);
    // An empty function stands for a report without pictures; calling it would throw.
    const ReportPictures shown = pictures ? pictures(report->pictureAddresses()) : ReportPictures{};
    return saver.save(*report, shown, fileName).transform([&fileName] { return fileName; });
}

Result<AlertAttachment> pdfAttachment(const std::function<Result<QString>(const QString &folder)> &writeInto)
{
    const QTemporaryDir folder;
    if (!folder.isValid())
        return failure(Problem::cannotWrite(folder.path(), folder.errorString()));
    return writeInto(folder.path()).and_then([](const QString &fileName) -> Result<AlertAttachment> {
        // The file closes when this step returns, while the folder is still there: the folder is
        // deleted only when pdfAttachment itself returns.
        QFile file(fileName);
        if (!file.open(QIODevice::ReadOnly))
            return failure(Problem::cannotRead(fileName, file.errorString()));
        return AlertAttachment{QFileInfo(fileName).fileName(), "application/pdf", file.readAll()};
    });
}

} // namespace WatchReports
