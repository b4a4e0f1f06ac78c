#pragma once

#include <QString>
#include <QStringView>

#include <vector>

// Remembers where each marker was last found in one immutable text, so a walk
// that moves forward through a page searches every stretch of it only once, and a
// step back searches only the stretch it went back over.
class MarkerFinder
{
public:
    // Index of the first occurrence of marker in text at or after `from` that ends
    // at or before `end`; -1 when there is none.
    qsizetype indexFrom(QStringView text, const QString &marker, qsizetype from, qsizetype end);

private:
    // The first occurrence at or after searchedFrom (-1: none up to the end of the text).
    struct Memo
    {
        QString marker;
        bool searched = false;
        qsizetype searchedFrom = 0;
        qsizetype foundAt = -1;
    };
    Memo &memoFor(const QString &marker);

    std::vector<Memo> m_memos;
};

struct ElementSpan;
// The balanced element walk over text[begin, end), sharing the finder's memory.
ElementSpan findElementIn(QStringView lower, qsizetype begin, qsizetype end, MarkerFinder &finder,
                          QStringView tag);
// ParseITags's second half: the element's text after its opening tag, before its last "</".
QStringView innerOfElement(QStringView element);
