#pragma once

#include <QByteArray>
#include <QString>

#include <variant>

// An SVG from outside, rewritten so that drawing it reaches nothing outside the document and stays
// small: no document type (one that declares entities is refused, so nothing expands), no
// processing instructions, no <image>, <script> or <foreignObject>, no reference to anything but
// an element of the document itself, and no <use> of an element that holds a <use>, so that
// nothing repeats beyond the document's own size. Too many elements, too deep a nesting or a
// document that does not parse is refused.
class SafeSvg
{
public:
    static constexpr int MaxElements = 20000;
    static constexpr int MaxDepth = 200;

    // The rewritten document, or why it is refused.
    static std::variant<QByteArray, QString> rewrite(const QByteArray &svg);
};
