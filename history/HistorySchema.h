#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// The history's tables and their numbered migrations: migration n brings a file from schema
// version n - 1 to n; the file's version is kept in PRAGMA user_version.
namespace HistorySchema {

struct Migration
{
    QStringList statements;
};

const QList<Migration> &migrations();

// Times are kept as UTC text to the millisecond, "2026-12-13T18:00:00.000Z", which sorts as
// the times do.
QString timeText(const QDateTime &time);
QDateTime timeOfText(const QString &text);

} // namespace HistorySchema
