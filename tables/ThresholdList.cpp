/*
 * Builds the threshold entries once, on first use, and turns an entry's text back into its number.
 */
#include "ThresholdList.h"

const QList<ThresholdEntry> &ThresholdList::entries()
{
    static const QList<ThresholdEntry> list = [] {
        const int thresholds[] = {5,    10,    25,    50,    100,   250,    500,    1000,  2500,
                                  5000, 10000, 20000, 50000, 75000, 100000, 200000, 500000};
        QList<ThresholdEntry> result;
        for (int threshold : thresholds) {
            const int ordinal = static_cast<int>(result.size());
            result.append({ordinal, QStringLiteral("> ") + QString::number(threshold), threshold});
        }
        return result;
    }();
    return list;
}

int ThresholdList::thresholdOf(const QString &entryText)
{
    // Without a blank indexOf gives -1, so mid(0) takes the whole text; text that is no number
    // gives 0.
    const qsizetype blank = entryText.indexOf(u' ');
    return entryText.mid(blank + 1).trimmed().toInt();
}
