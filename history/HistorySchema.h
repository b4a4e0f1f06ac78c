#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

struct HistoryDialect;

// The history's tables and their numbered migrations: migration n brings a database from schema
// version n - 1 to n.
namespace HistorySchema {

struct Migration
{
    QStringList statements;
};

QList<Migration> migrations(const HistoryDialect &dialect);

// Times are kept as UTC text to the millisecond, "2026-12-13T18:00:00.000Z", which sorts as
// the times do.
QString timeText(const QDateTime &time);
QDateTime timeOfText(const QString &text);

// A choice a kind does not have is kept as empty text: a null QString would bind as NULL.
QVariant choiceText(const QString &word);

} // namespace HistorySchema
