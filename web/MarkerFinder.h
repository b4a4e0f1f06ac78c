#pragma once

#include <QString>
#include <QStringView>

#include <vector>

// Remembers where each marker occurs in one immutable text, so walks that go back
// and forth over a page search every stretch of it only once.
class MarkerFinder
{
public:
    // Index of the first occurrence of marker in text at or after `from` that ends
    // at or before `end`; -1 when there is none.
    qsizetype indexFrom(QStringView text, const QString &marker, qsizetype from, qsizetype end);

private:
    // Every occurrence that begins in [scannedFrom, scannedTo), in order. The
    // stretch only grows, so each character is searched once per marker.
    struct Memo
    {
        QString marker;
        qsizetype scannedFrom = 0;
        qsizetype scannedTo = 0;
        std::vector<qsizetype> found;
        size_t lastAnswer = 0; // index in found of the last answer
    };
    Memo &memoFor(const QString &marker, qsizetype from);
    // Index in memo.found of the first occurrence at or after `from`; found.size() if none.
    static qsizetype firstFoundFrom(Memo &memo, qsizetype from);
    static void scanBefore(Memo &memo, QStringView text, qsizetype from);
    // Extends the stretch up to the first occurrence at or after `from`, or to the end.
    static void scanOnUntil(Memo &memo, QStringView text, qsizetype from);

    std::vector<Memo> m_memos;
};

struct ElementSpan;
// The balanced element walk over text[begin, end), sharing the finder's memory.
ElementSpan findElementIn(QStringView lower, qsizetype begin, qsizetype end, MarkerFinder &finder,
                          QStringView tag);
// ParseITags's second half: the element's text after its opening tag, before its last "</".
QStringView innerOfElement(QStringView element);
