#pragma once

// The entry loops as the harvesters walk them with MarkupCursor, for comparing with the
// literal transcription (LiteralWalk.h).
#include "MarkupCursor.h"
#include "TextHelpers.h"

#include <QString>
#include <QStringList>

namespace cursorWalk {

inline QStringList entries(MarkupCursor s)
{
    QStringList out;
    while (s.find(u"</div") > 0)
        out.append(trimControl(ParseITags(s.takeElement(u"div"), u"div")).toString());
    return out;
}

inline QStringList listEntries(const QString &text, const QString &filler)
{
    MarkupCursor s(text);
    s.cutTo(u"hp_c_board");
    if (!filler.isEmpty())
        s.prepend(filler);
    s.narrowToInner(u"div");
    return entries(s);
}

} // namespace cursorWalk
