#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

// A picture as a report embeds it: a small image encoded again from the one the site gave, so
// that nothing of the site's bytes reaches the report.
struct EmbeddedPicture
{
    QByteArray bytes;
    QByteArray mediaType; // "image/png" or "image/jpeg"
    int width = 0;        // in pixels
    int height = 0;
};

// The pictures a report shows, by their address; an item whose address has none is shown without.
using ReportPictures = QHash<QString, EmbeddedPicture>;
