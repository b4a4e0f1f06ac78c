/*
 * Lets a writer callback fill a temporary file that takes the target name only on commit. Writers
 * return written, failed or aborted without a file name, and save fills it in.
 */
#include "ExportFile.h"

#include <QSaveFile>

ExportResult ExportFile::save(const QString &fileName, const std::function<ExportResult(QIODevice &)> &write)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return {Problem::cannotWrite(fileName, file.errorString())};
    ExportResult result = write(file);
    if (!result.ok()) {
        result.problem->file = fileName;
        file.cancelWriting();
        return result;
    }
    // Writing out the last bytes or the rename can still fail here; only the problem is set, so
    // cutCells survives.
    if (!file.commit())
        result.problem = Problem::cannotWrite(fileName, file.errorString());
    return result;
}

ExportResult ExportFile::written(bool ok, const QIODevice &device, int cutCells)
{
    if (ok)
        return {std::nullopt, cutCells};
    QString reason = device.errorString();
    // QIODevice gives this text when no error was set, which tells the user nothing.
    if (reason.isEmpty() || reason == QStringLiteral("Unknown error"))
        reason = QStringLiteral("the device took not all of the data");
    return failed(reason, cutCells);
}

ExportResult ExportFile::aborted()
{
    return {Problem::of(Problem::What::Aborted)};
}

ExportResult ExportFile::failed(const QString &reason, int cutCells)
{
    return {Problem::cannotWrite(QString(), reason), cutCells};
}
