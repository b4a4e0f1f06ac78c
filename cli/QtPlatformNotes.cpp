/*
 * Replaces Qt's message handler with one that drops a few known platform notes and prints the rest
 * to stderr in Qt's own message format.
 */
#include "QtPlatformNotes.h"

#include <QMessageLogContext>
#include <QString>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace QtPlatformNotes {

namespace {

bool isPlatformNote(const QString &message)
{
    // The first note is matched whole, the other two by their start, because their endings vary.
    return message == u"This plugin does not support propagateSizeHints()"_s ||
           message.startsWith(u"QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to "_s) ||
           message.startsWith(u"OpenType support missing for "_s);
}

void writeUnlessPlatformNote(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (isPlatformNote(message))
        return;
    std::fprintf(stderr, "%s\n", qFormatLogMessage(type, context, message).toLocal8Bit().constData());
}

} // namespace

void leaveOut()
{
    qInstallMessageHandler(writeUnlessPlatformNote);
}

} // namespace QtPlatformNotes
