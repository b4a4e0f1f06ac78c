/*
 * Draws a small picture for an item from its kind and id, and encodes it as JPEG, PNG, WebP or
 * SVG. atPath() parses an address into a DemoPicture, and encoded() derives a Scene from it: size,
 * colours, shape and number. The three raster formats paint the Scene on a Canvas and pass its RGB
 * bytes to their library, while SVG writes the same geometry as text. Nothing is cached or shared
 * between calls, and no chance is involved, so equal addresses give equal drawings. An encoder
 * that fails returns no bytes.
 */
#include "DemoPicture.h"

#include <QRegularExpression>

#include <jpeglib.h>
#include <png.h>
#include <webp/encode.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <csetjmp>
#include <cstdint>
#include <cstdlib>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Every id whose remainder is this is drawn as SVG, so that that path is served too.
constexpr qint64 SvgEvery = 16;
// Must lie between 0 and SvgEvery - 1, or path() would pick SVG for no id. With 7 of 16 the ids 7,
// 23, 39 and so on are SVG.
constexpr qint64 SvgRemainder = 7;
constexpr int JpegQuality = 80;
constexpr float WebpQuality = 80.0f;

struct Colour
{
    std::uint8_t r = 0, g = 0, b = 0;
};

// A colour of the item's own: hue from the id, as the pages' SVG pictures had it.
Colour hueColour(qint64 id, double lightness)
{
    // HSL to RGB with a saturation of 0.65. Id 12 gives 564 % 360 = 204 degrees, so hue is 3.4 and
    // sector 3 applies. At lightness 0.75, chroma is 0.325, x is 0.195 and m is 0.5875, which
    // makes the colour 149, 199, 232.
    const double hue = double((id * 47) % 360) / 60.0;
    const double chroma = (1.0 - std::abs(2.0 * lightness - 1.0)) * 0.65;
    const double x = chroma * (1.0 - std::abs(std::fmod(hue, 2.0) - 1.0));
    const std::array<std::array<double, 3>, 6> sectors = {
        {{chroma, x, 0}, {x, chroma, 0}, {0, chroma, x}, {0, x, chroma}, {x, 0, chroma}, {chroma, 0, x}}};
    const auto &rgb = sectors[std::size_t(hue) % 6];
    const double m = lightness - chroma / 2.0;
    const auto channel = [m](double value) {
        // The clamp comes before the cast, since converting a double outside the target's range is
        // undefined.
        return std::uint8_t(std::clamp((value + m) * 255.0, 0.0, 255.0));
    };
    return {channel(rgb[0]), channel(rgb[1]), channel(rgb[2])};
}

// The digits 0-9 in a 3 x 5 grid, a row a nibble.
constexpr std::array<std::array<std::uint8_t, 5>, 10> Digits = {{{7, 5, 5, 5, 7},
                                                                 {2, 6, 2, 2, 7},
                                                                 {7, 1, 7, 4, 7},
                                                                 {7, 1, 7, 1, 7},
                                                                 {5, 5, 7, 1, 1},
                                                                 {7, 4, 7, 1, 7},
                                                                 {7, 4, 7, 5, 7},
                                                                 {7, 1, 1, 1, 1},
                                                                 {7, 5, 7, 5, 7},
                                                                 {7, 5, 7, 1, 7}}};

// What a picture shows: a gradient in the item's colours, its shape and its number.
struct Scene
{
    int width = 0;
    int height = 0;
    Colour top, bottom, shape;
    bool round = false; // a pinner's face, else a block
    QString number;
};

// A kind other than "pin" and "board" is drawn as a pinner, round and 140 pixels square.
Scene sceneOf(const QString &kind, qint64 id)
{
    Scene scene;
    if (kind == u"pin") {
        scene.width = 236;
        // Five heights from 200 to 360, so that pins differ in shape: id 12 gives 444 % 5 = 4 and
        // thus 360.
        scene.height = 200 + int(id * 37 % 5) * 40;
    } else if (kind == u"board") {
        scene.width = 222;
        scene.height = 150;
    } else {
        scene.width = 140;
        scene.height = 140;
        scene.round = true;
    }
    scene.top = hueColour(id, 0.75);
    scene.bottom = hueColour(id, 0.45);
    // Three ids further on is 141 degrees round the colour circle, which sets the shape off from
    // the background.
    scene.shape = hueColour(id + 3, 0.85);
    scene.number = QString::number(id);
    return scene;
}

// A picture in memory, painted whole by the constructor: rows from top to bottom, three bytes a
// pixel in the order red, green, blue, with no padding between rows. The encoders depend on this
// layout through data() and stride().
class Canvas
{
public:
    explicit Canvas(const Scene &scene)
        : m_width(scene.width), m_height(scene.height),
          m_rgb(std::size_t(m_width) * std::size_t(m_height) * 3)
    {
        for (int y = 0; y < m_height; ++y) {
            // Runs from 0 in the first row to 1 in the last; the max() avoids a division by zero
            // for a picture one row high.
            const double t = double(y) / std::max(1, m_height - 1);
            const Colour row{mix(scene.top.r, scene.bottom.r, t), mix(scene.top.g, scene.bottom.g, t),
                             mix(scene.top.b, scene.bottom.b, t)};
            for (int x = 0; x < m_width; ++x)
                set(x, y, row);
        }
        // The shape sits a little above the middle to leave room for the number. A pin of 236 x
        // 360 gets radius 78 around (118, 144). svg() repeats these three formulas, so change them
        // together.
        const int radius = std::min(m_width, m_height) / 3;
        const int cx = m_width / 2;
        const int cy = m_height * 2 / 5;
        for (int y = cy - radius; y <= cy + radius; ++y) {
            for (int x = cx - radius; x <= cx + radius; ++x) {
                // The straight distance gives a disc; the sum of both distances gives a square
                // standing on its corner.
                const bool inside = scene.round ? (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius
                                                : std::abs(x - cx) + std::abs(y - cy) <= radius;
                if (inside)
                    set(x, y, scene.shape);
            }
        }
        // Comes last, so that the digits lie on top of the gradient and the shape.
        writeNumber(scene.number);
    }

    const std::uint8_t *data() const { return m_rgb.data(); }
    int width() const { return m_width; }
    int height() const { return m_height; }
    int stride() const { return m_width * 3; }

private:
    // With t from 0 to 1 the result stays between a and b. The difference is taken in double
    // because b may be the smaller one.
    static std::uint8_t mix(std::uint8_t a, std::uint8_t b, double t)
    {
        return std::uint8_t(double(a) + (double(b) - double(a)) * t);
    }

    void set(int x, int y, Colour colour)
    {
        // Drops pixels outside the picture, which long numbers do reach: a twelve-digit pinner id
        // has its last digit start at x = 138 of 140.
        if (x < 0 || y < 0 || x >= m_width || y >= m_height)
            return;
        std::uint8_t *pixel = &m_rgb[(std::size_t(y) * std::size_t(m_width) + std::size_t(x)) * 3];
        pixel[0] = colour.r;
        pixel[1] = colour.g;
        pixel[2] = colour.b;
    }

    // The number in white blocks along the bottom, each cell of a digit `scale` pixels square.
    void writeNumber(const QString &number)
    {
        // A picture 360 high has cells of 9 pixels. The digits start at 360 - 63 = 297 and take
        // five cells, which leaves two cells free below them.
        const int scale = std::max(2, m_height / 40);
        const int top = m_height - 7 * scale;
        int left = scale * 2;
        for (const QChar digit : number) {
            // The number must consist of decimal digits: digitValue() is -1 for anything else, a
            // sign included, and would index outside the table.
            const auto &rows = Digits[std::size_t(digit.digitValue())];
            for (int row = 0; row < 5; ++row) {
                for (int column = 0; column < 3; ++column) {
                    // Bit 4 is the left column, 2 the middle and 1 the right, so a row of 6 fills
                    // the left and the middle cell.
                    if (!(rows[std::size_t(row)] & (4 >> column)))
                        continue;
                    for (int dy = 0; dy < scale; ++dy) {
                        for (int dx = 0; dx < scale; ++dx)
                            set(left + column * scale + dx, top + row * scale + dy, Colour{255, 255, 255});
                    }
                }
            }
            // Three cells for the digit and one as a gap.
            left += 4 * scale;
        }
    }

    int m_width;
    int m_height;
    std::vector<std::uint8_t> m_rgb;
};

// libjpeg's error manager with the place to jump back to. The manager has to stay the first
// member, as jpegFailed() casts the pointer to it into one to the whole struct.
struct JpegError
{
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

// Replaces libjpeg's own handler, which ends the process. An error_exit handler must not return to
// the library, so this one jumps back into jpeg().
void jpegFailed(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<JpegError *>(info->err)->jump, 1);
}

QByteArray jpeg(const Canvas &canvas)
{
    jpeg_compress_struct info{};
    JpegError error{};
    info.err = jpeg_std_error(&error.manager);
    // Set after jpeg_std_error(), which fills in the whole manager and would overwrite it.
    error.manager.error_exit = jpegFailed;
    unsigned char *out = nullptr;
    unsigned long size = 0;
    // The jump target has to be in place before the first library call that can fail. setjmp()
    // returns 0 at first, and 1 when jpegFailed() jumps here.
    if (setjmp(error.jump)) {
        jpeg_destroy_compress(&info);
        std::free(out);
        return {};
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, &out, &size);
    info.image_width = JDIMENSION(canvas.width());
    info.image_height = JDIMENSION(canvas.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so that is set before; the quality is set after, or
    // the defaults would replace its tables.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, JpegQuality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // libjpeg's row type is not const, but compression just reads the row. next_scanline is
        // advanced by the library, which ends the loop.
        auto *row = const_cast<JSAMPROW>(canvas.data() + std::size_t(info.next_scanline) * canvas.stride());
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // out and size are final once jpeg_finish_compress() has flushed the rest. QByteArray copies
    // the bytes, so the buffer can be freed right after.
    QByteArray bytes(reinterpret_cast<const char *>(out), qsizetype(size));
    std::free(out);
    return bytes;
}

QByteArray png(const Canvas &canvas)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(canvas.width());
    image.height = png_uint_32(canvas.height());
    image.format = PNG_FORMAT_RGB;
    png_alloc_size_t size = 0;
    // With no memory given, this call merely works out the size needed; the second call then
    // writes into a buffer of that size.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, canvas.data(), canvas.stride(), nullptr))
        return {};
    QByteArray bytes(qsizetype(size), Qt::Uninitialized);
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, canvas.data(), canvas.stride(), nullptr))
        return {};
    // The second call sets size to the bytes it really wrote.
    bytes.truncate(qsizetype(size));
    return bytes;
}

QByteArray webp(const Canvas &canvas)
{
    std::uint8_t *out = nullptr;
    // WebPEncodeRGB() returns 0 on failure, which makes the byte array empty. On success the
    // buffer is libwebp's and goes back through WebPFree() after the copy.
    const std::size_t size =
        WebPEncodeRGB(canvas.data(), canvas.width(), canvas.height(), canvas.stride(), WebpQuality, &out);
    QByteArray bytes(reinterpret_cast<const char *>(out), qsizetype(size));
    WebPFree(out);
    return bytes;
}

QString hex(Colour colour)
{
    // Two hexadecimal digits for each channel, padded with a zero: 149, 199, 232 becomes
    // "#95c7e8".
    return u"#%1%2%3"_s.arg(int(colour.r), 2, 16, QChar(u'0'))
        .arg(int(colour.g), 2, 16, QChar(u'0'))
        .arg(int(colour.b), 2, 16, QChar(u'0'));
}

QByteArray svg(const Scene &scene)
{
    const int radius = std::min(scene.width, scene.height) / 3;
    const int cx = scene.width / 2;
    const int cy = scene.height * 2 / 5;
    // arg() fills the lowest marker left, wherever it occurs, so the order of the calls matters.
    // The polygon's corners run top, right, bottom, left.
    const QString shape =
        scene.round ? u"<circle cx=\"%1\" cy=\"%2\" r=\"%3\" fill=\"%4\"/>"_s.arg(cx).arg(cy).arg(radius).arg(
                          hex(scene.shape))
                    : u"<polygon points=\"%1,%2 %3,%4 %1,%5 %6,%4\" fill=\"%7\"/>"_s.arg(cx)
                          .arg(cy - radius)
                          .arg(cx + radius)
                          .arg(cy)
                          .arg(cy + radius)
                          .arg(cx - radius)
                          .arg(hex(scene.shape));
    return (u"<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\" viewBox=\"0 0 %1 %2\">"
            u"<defs><linearGradient id=\"g\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\"><stop offset=\"0\" "
            u"stop-color=\"%3\"/><stop offset=\"1\" stop-color=\"%4\"/></linearGradient></defs>"
            u"<rect width=\"%1\" height=\"%2\" fill=\"url(#g)\"/>"_s.arg(scene.width)
                .arg(scene.height)
                .arg(hex(scene.top), hex(scene.bottom)) +
            shape +
            u"<text x=\"8\" y=\"%1\" font-family=\"DejaVu Sans,Arial\" font-size=\"%2\" "
            u"fill=\"#fff\">%3</text>"
            u"</svg>\n"_s.arg(scene.height - 10)
                .arg(std::max(12, scene.height / 8))
                .arg(scene.number))
        .toUtf8();
}

} // namespace

QString DemoPicture::path(const QString &kind, qint64 id)
{
    // The SVG test goes before the kind: pin 23 is "/img/pin/23.svg", as 23 % 16 is 7, while pin
    // 12 is a JPEG.
    const QString ending = id % SvgEvery == SvgRemainder ? u"svg"_s
                           : kind == u"pin"              ? u"jpg"_s
                           : kind == u"board"            ? u"png"_s
                                                         : u"webp"_s;
    return u"/img/%1/%2.%3"_s.arg(kind).arg(id).arg(ending);
}

std::optional<DemoPicture> DemoPicture::atPath(const QString &path)
{
    // Built per call rather than shared, as the server's threads route at the same time.
    const QRegularExpression picture(u"^/img/(pin|board|pinner)/(\\d{1,12})\\.(jpg|png|webp|svg)$"_s);
    const QRegularExpressionMatch match = picture.match(path);
    if (!match.hasMatch())
        return std::nullopt;
    const QString ending = match.captured(3);
    const Format format = ending == u"jpg"    ? Format::Jpeg
                          : ending == u"png"  ? Format::Png
                          : ending == u"webp" ? Format::Webp
                                              : Format::Svg;
    // The pattern admits at most twelve digits, so toLongLong() cannot overflow.
    return DemoPicture(match.captured(1), match.captured(2).toLongLong(), format);
}

QByteArray DemoPicture::encoded() const
{
    // The picture is drawn and encoded anew on each call.
    const Scene scene = sceneOf(m_kind, m_id);
    switch (m_format) {
    case Format::Jpeg:
        return jpeg(Canvas(scene));
    case Format::Png:
        return png(Canvas(scene));
    case Format::Webp:
        return webp(Canvas(scene));
    case Format::Svg:
        return svg(scene);
    }
    return {};
}

QByteArray DemoPicture::contentType() const
{
    switch (m_format) {
    case Format::Jpeg:
        return "image/jpeg";
    case Format::Png:
        return "image/png";
    case Format::Webp:
        return "image/webp";
    case Format::Svg:
        return "image/svg+xml";
    }
    return {};
}

// For example "1-pin-12-0", quotes included, for pin 12 as JPEG. The last number is the format's
// place in the enum, so reordering Format changes the tags. Raise the leading 1 when the drawing
// changes, or clients keep using their old copies.
QByteArray DemoPicture::etag() const
{
    // The drawing's version, then what the picture is.
    return "\"1-" + m_kind.toLatin1() + '-' + QByteArray::number(m_id) + '-' +
           QByteArray::number(int(m_format)) + '"';
}
