#include "ChartFile.h"

#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgGenerator>

using namespace Qt::StringLiterals;

namespace ChartFile {

namespace {

constexpr int PixelRatio = 2;

bool isSvg(const QString &fileName)
{
    return QFileInfo(fileName).suffix().compare(u"svg"_s, Qt::CaseInsensitive) == 0;
}

void drawSvg(QChartView &view, QIODevice &device, QSize size)
{
    QSvgGenerator svg;
    svg.setOutputDevice(&device);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setTitle(view.chart()->title());
    QPainter painter(&svg);
    view.render(&painter);
}

bool drawPng(QChartView &view, QIODevice &device, QSize size)
{
    QImage image(size * PixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(PixelRatio);
    image.fill(view.chart()->backgroundBrush().color());
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        view.render(&painter, QRectF(QPointF(0, 0), size));
    }
    return image.save(&device, "PNG");
}

} // namespace

std::optional<Problem> save(QChart &chart, const QString &fileName, QSize size)
{
    // The view borrows the chart for the drawing only: made with it, so that it makes no chart of
    // its own, and given an empty one at the end, which it deletes.
    QChartView view(&chart);
    view.setRenderHint(QPainter::Antialiasing);
    view.setFrameShape(QFrame::NoFrame);
    view.resize(size);
    // The chart lays its axes and labels out on the events of a shown view.
    view.setAttribute(Qt::WA_DontShowOnScreen);
    view.show();
    QCoreApplication::processEvents();
    QSaveFile file(fileName);
    bool drawn = false;
    if (file.open(QIODevice::WriteOnly)) {
        if (isSvg(fileName)) {
            drawSvg(view, file, size);
            drawn = true;
        } else {
            drawn = drawPng(view, file, size);
        }
    }
    view.setChart(new QChart);
    if (!drawn || !file.commit())
        return Problem::cannotWrite(fileName, file.errorString());
    return std::nullopt;
}

} // namespace ChartFile
