/*
 * Looks for an executable beside the running program first, then in ../lib/vantorel/ relative to
 * it, and returns the first one found.
 */
#include "HelperProgram.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

std::optional<QString> helperProgram(const QString &name)
{
    const QDir here(QCoreApplication::applicationDirPath());
    for (const QString &candidate : {here.filePath(name), here.filePath(u"../lib/vantorel/"_s + name)}) {
        if (QFileInfo(candidate).isExecutable())
            return candidate;
    }
    return std::nullopt;
}
