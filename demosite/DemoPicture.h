#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The pictures of the demonstration site's items, drawn for each item and encoded as the address
// asks: a pin's as JPEG, a board's as PNG, a pinner's as WebP, a few as SVG. A picture depends on
// its kind and id alone, so that every copy of the site serves the same bytes under the same ETag.
class DemoPicture
{
public:
    enum class Format
    {
        Jpeg,
        Png,
        Webp,
        Svg
    };

    // The address path of an item's picture: "/img/pin/12.jpg"; kind is "pin", "board" or "pinner".
    static QString path(const QString &kind, qint64 id);
    // The picture at such a path, for any kind, id and format ending; none for any other path.
    static std::optional<DemoPicture> atPath(const QString &path);

    QByteArray encoded() const;
    QByteArray contentType() const;
    // Changes only when the drawing changes.
    QByteArray etag() const;

private:
    DemoPicture(QString kind, qint64 id, Format format) : m_kind(std::move(kind)), m_id(id), m_format(format)
    {
    }

    QString m_kind;
    qint64 m_id = 0;
    Format m_format = Format::Jpeg;
};
