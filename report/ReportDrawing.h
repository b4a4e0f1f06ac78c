#pragma once

#include "ChartFigures.h"

#include <QList>
#include <QPointF>
#include <QString>

#include <variant>

// A chart or a sparkline of a report, laid out once from the figures alone as shapes in pixels (96
// to the inch), which each form draws: the HTML as inline SVG (svg()), the PDF with its painter, so
// that its texts stay text. Colours are "#rrggbb".
struct ReportDrawing
{
    enum class Anchor
    {
        Start,
        Middle,
        End
    };
    struct Text
    {
        QPointF at; // the baseline's point the anchor names
        QString content;
        double size = 11;
        bool bold = false;
        Anchor anchor = Anchor::Start;
    };
    struct Box
    {
        double x = 0;
        double y = 0;
        double width = 0;
        double height = 0;
        QString colour;
    };
    struct Line
    {
        QList<QPointF> points; // two for a straight line, more for a sparkline's
        QString colour;
        double width = 1;
    };
    struct Dot
    {
        QPointF centre;
        double radius = 2;
        QString colour;
    };
    using Shape = std::variant<Text, Box, Line, Dot>;

    double width = 0;
    double height = 0;
    QString title;
    QString textColour = QStringLiteral("#222222");
    QList<Shape> shapes; // in the order they are drawn

    // Horizontal bars, the first at the top, each with its label and value, on the scale given (the
    // History tab's rule: ChartFigures::naturalScale()), the value axis titled as the window titles it;
    // axis numbers and values with thousands separators. A logarithmic scale is drawn linear where
    // a value is 0 or below.
    static ReportDrawing barChart(const ChartFigures &figures, ChartFigures::Scale scale);
    // A small line of the values, oldest first, the last one marked.
    static ReportDrawing sparkline(const QList<double> &values);

    // The drawing as an SVG document that refers to nothing outside it; every text escaped for XML
    // (escapedText).
    QString svg() const;
};

// The text, safe inside an SVG or HTML element or a quoted attribute: escaped, and without the
// characters XML cannot hold (control characters, lone surrogates, U+FFFE and U+FFFF).
QString escapedText(const QString &text);
