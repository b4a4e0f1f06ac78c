/*
 * Supplies the logo as a constant SVG text whose 381 by 77 size matches the width and height in
 * the maker pages' image tag.
 */
#include "SvgPicture.h"

using namespace Qt::StringLiterals;

QByteArray SvgPicture::logo()
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"381\" height=\"77\" viewBox=\"0 0 381 77\">"
           "<rect width=\"381\" height=\"77\" fill=\"#1d3557\"/>"
           "<circle cx=\"38\" cy=\"38\" r=\"26\" fill=\"#e63946\"/>"
           "<text x=\"80\" y=\"50\" font-family=\"Tahoma,Arial\" font-size=\"34\" "
           "fill=\"#fff\">Orvalen</text>"
           "</svg>\n";
}
