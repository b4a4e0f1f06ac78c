#pragma once

#include <QByteArray>
#include <QString>

// The maker's logo, as SVG so that nothing beyond Qt Core is needed to draw it.
class SvgPicture
{
public:
    static QByteArray logo();
};
