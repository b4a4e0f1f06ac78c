#pragma once

#include <QByteArray>
#include <QString>

// Small generated pictures for pins, boards, pinners and the maker's logo, as SVG
// so that nothing beyond Qt Core is needed to draw them.
class SvgPicture
{
public:
    // kind is "pin", "board" or "pinner"; the colour follows from the id.
    static QByteArray record(const QString &kind, qint64 id);
    static QByteArray logo();
};
