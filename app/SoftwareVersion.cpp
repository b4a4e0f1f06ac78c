/*
 * Fills the numbers of the build's version into a format text by plain character scanning.
 */
#include "SoftwareVersion.h"

#include <QStringList>

#include <array>

using namespace Qt::StringLiterals;

QString GetSoftwareVersion(const QString &FileName, const QString &Fmt)
{
    Q_UNUSED(FileName);
    std::array<uint, 4> numbers{};
    const QStringList parts = QStringLiteral(VANTOREL_VERSION).split(u'.');
    for (qsizetype i = 0; i < qsizetype(numbers.size()) && i < parts.size(); ++i)
        numbers[size_t(i)] = parts[i].toUInt();

    // Only "%d" is a field: a format is never handed to printf.
    QString result;
    size_t next = 0;
    for (qsizetype i = 0; i < Fmt.size(); ++i) {
        // A "%d" beyond the fourth stays as text. With version 1.2, "%d.%d.%d" gives 1.2.0,
        // because the unfilled numbers start at 0.
        if (Fmt[i] == u'%' && i + 1 < Fmt.size() && Fmt[i + 1] == u'd' && next < numbers.size()) {
            result += QString::number(numbers[next++]);
            ++i;
        } else {
            result += Fmt[i];
        }
    }
    return result;
}
