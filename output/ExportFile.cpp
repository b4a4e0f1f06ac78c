#include "ExportFile.h"

#include <QDir>
#include <QSaveFile>

ExportResult ExportFile::save(const QString &fileName, const std::function<ExportResult(QIODevice &)> &write)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return {failure(fileName, file.errorString())};
    ExportResult result = write(file);
    if (!result.ok()) {
        result.error = failure(fileName, result.error);
        file.cancelWriting();
        return result;
    }
    if (!file.commit())
        result.error = failure(fileName, file.errorString());
    return result;
}

QString ExportFile::failure(const QString &fileName, const QString &reason)
{
    return QStringLiteral("Cannot write %1: %2").arg(QDir::toNativeSeparators(fileName), reason);
}

ExportResult ExportFile::written(bool ok, const QIODevice &device, int cutCells)
{
    ExportResult result;
    result.cutCells = cutCells;
    if (!ok) {
        result.error = device.errorString();
        if (result.error.isEmpty() || result.error == QStringLiteral("Unknown error"))
            result.error = QStringLiteral("the device took not all of the data");
    }
    return result;
}
