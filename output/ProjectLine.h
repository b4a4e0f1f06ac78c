#pragma once

#include <QStringList>

// One line of a project file, split into its fields.
struct ProjectLine
{
    qint64 number = 0; // counted from 1
    QStringList fields;
};
