/*
 * Scans a line once for separator positions; fields are then cut out on demand, as views into the
 * stored text or, by fields(), as copies.
 */
#include "ProjectLine.h"

#include "Globals.h"

ProjectLine ProjectLine::split(qint64 number, QString text)
{
    ProjectLine line;
    line.number = number;
    const QChar separator = vantorel::dataSeperator.front();
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == separator)
            line.separators.append(i);
    }
    line.text = std::move(text);
    return line;
}

// index must lie below fieldCount(). For "ab|c|d" the separators are 2 and 4, so field 1 starts at
// 3 with length 1 and is "c"; "d" is out of reach.
QStringView ProjectLine::field(qsizetype index) const
{
    const qsizetype start = index == 0 ? 0 : separators[index - 1] + 1;
    return QStringView(text).sliced(start, separators[index] - start);
}

QVarLengthArray<QStringView, 12> ProjectLine::fieldViews() const
{
    QVarLengthArray<QStringView, 12> views;
    views.reserve(separators.size());
    for (qsizetype i = 0; i < separators.size(); ++i)
        views.append(field(i));
    return views;
}

QStringList ProjectLine::fields() const
{
    QStringList copies;
    copies.reserve(separators.size());
    for (qsizetype i = 0; i < separators.size(); ++i)
        copies.append(field(i).toString());
    return copies;
}
