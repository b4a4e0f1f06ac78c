/*
 * Draws pictures as SVG text whose colours are computed from the record's id, so the same kind and
 * id give the same bytes each time.
 */
#include "SvgPicture.h"

using namespace Qt::StringLiterals;

namespace {

QString hslColour(qint64 id, int lightness)
{
    // Neighbouring ids get clearly different hues: 10 gives 470 % 360 = 110, and 11 gives 157.
    const qint64 hue = (id * 47) % 360;
    return u"hsl(%1,65%,%2%)"_s.arg(hue).arg(lightness);
}

} // namespace

QByteArray SvgPicture::record(const QString &kind, qint64 id)
{
    const bool round = kind == u"pinner";
    // A pinner gets a disc, any other kind a rounded square.
    const QString shape =
        round ? u"<circle cx=\"100\" cy=\"100\" r=\"100\" fill=\"%1\"/>"_s.arg(hslColour(id, 55))
              : u"<rect width=\"200\" height=\"200\" rx=\"12\" fill=\"%1\"/>"_s.arg(hslColour(id, 55));
    // The final arg() fills only the literal run it follows, as shape already has its colour. The
    // small dot uses id + 3, which turns the hue by 141 degrees.
    const QString svg = u"<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"200\" "
                        u"viewBox=\"0 0 200 200\">"_s +
                        shape +
                        u"<circle cx=\"150\" cy=\"50\" r=\"28\" fill=\"%1\"/>"
                        u"<text x=\"100\" y=\"115\" font-family=\"Arial\" font-size=\"28\" fill=\"#fff\" "
                        u"text-anchor=\"middle\">%2 %3</text></svg>\n"_s.arg(hslColour(id + 3, 80), kind,
                                                                             QString::number(id));
    return svg.toUtf8();
}

QByteArray SvgPicture::logo()
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"381\" height=\"77\" viewBox=\"0 0 381 77\">"
           "<rect width=\"381\" height=\"77\" fill=\"#1d3557\"/>"
           "<circle cx=\"38\" cy=\"38\" r=\"26\" fill=\"#e63946\"/>"
           "<text x=\"80\" y=\"50\" font-family=\"Tahoma,Arial\" font-size=\"34\" "
           "fill=\"#fff\">Orvalen</text>"
           "</svg>\n";
}
