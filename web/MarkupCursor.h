#pragma once

#include "MarkerFinder.h"

#include <QString>
#include <QStringView>

// The working text of a harvester's reading steps. Marker words are searched in
// an ASCII-lower-cased copy and the cuts are made in the text itself. Cuts only
// move offsets, so walking a whole page costs time linear in its length.
class MarkupCursor
{
public:
    MarkupCursor() = default;
    explicit MarkupCursor(QString text);

    QStringView text() const;
    QString toString() const { return text().toString(); }
    bool isEmpty() const { return m_begin >= m_end; }

    // 1-based position of marker in the lower-cased working text, 0 when absent. The
    // marker itself is taken as written, so a marker with capitals is never found.
    qsizetype find(QStringView marker) const;
    // "cut to M": delete through the first character of M; nothing when M is absent.
    MarkupCursor &cutTo(QStringView marker);
    // "up to M": the characters before M; empty when M is absent.
    QString upTo(QStringView marker) const;
    // Keeps only the text up to M (empty when M is absent).
    MarkupCursor &keepUpTo(QStringView marker);
    // "text of the tag": cut to ">", then the text up to "<", trimmed.
    QString textOfTag();
    // Deletes the first n characters (all of them when n is larger).
    MarkupCursor &deleteFirst(qsizetype n);
    // Puts text in front of the working text.
    MarkupCursor &prepend(QStringView text);

    // ParseBTags of the working text.
    QString parseBTags(QStringView tag) const;
    // The working text becomes ParseITags of itself.
    MarkupCursor &narrowToInner(QStringView tag);
    // The entry-loop step: ParseBTags of the working text, which is then shortened
    // by the length of that element counted from its start.
    QString takeElement(QStringView tag);
    // Lets go of the text already passed once it is most of a long text, so that a long page
    // walked entry by entry is not held whole to its end.
    void releasePassedText();

private:
    QString m_text;
    QString m_lower;
    qsizetype m_begin = 0;
    qsizetype m_end = 0;
    mutable MarkerFinder m_finder;
};
