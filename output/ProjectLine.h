#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVarLengthArray>

// One line of a project file: its text and where each field ends, so a million lines
// cost one allocation each rather than one per field.
struct ProjectLine
{
    qint64 number = 0; // counted from 1
    QString text;      // without the line break
    // The position of each field's closing "|"; a line of a table holds at most ten.
    QVarLengthArray<qsizetype, 12> separators;

    // Fields run up to the last "|"; text after it is no field.
    static ProjectLine split(qint64 number, QString text);

    qsizetype fieldCount() const { return separators.size(); }
    QStringView field(qsizetype index) const;
    QVarLengthArray<QStringView, 12> fieldViews() const;
    QStringList fields() const;
};
