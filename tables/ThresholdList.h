#pragma once

#include <QList>
#include <QString>

// One entry of a count column's header drop-down.
struct ThresholdEntry
{
    int ordinal = 0;
    QString text; // "> 1000"
    int threshold = 0;
};

// The fixed greater-than thresholds of the count columns.
class ThresholdList
{
public:
    // The seventeen entries, "> 5" first and "> 500000" last.
    static const QList<ThresholdEntry> &entries();
    // The number after the first blank of an entry's text: "> 1000" gives 1000.
    static int thresholdOf(const QString &entryText);
};
