/*
 * Encodes text for the two output streams and formats times.
 */
#include "DatabaseCommand.h"

#include <cstdio>

using namespace Qt::StringLiterals;

void printError(const QString &message)
{
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

void printOut(const QString &text)
{
    std::fputs(text.toUtf8().constData(), stdout);
}

QString utcText(const QDateTime &time)
{
    // Converted to UTC first because the quoted Z is literal text: 20:00 at +02:00 becomes
    // 18:00:00Z.
    return time.isValid() ? time.toUTC().toString(u"yyyy-MM-dd'T'HH:mm:ss'Z'"_s) : QString();
}
