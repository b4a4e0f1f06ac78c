/*
 * Renders a report as an A4 PDF by building a rich-text document, laying it out at the PDF's
 * resolution and painting it page by page. document drives this in a fixed order: the section
 * functions fill the text through Builder, then the layout gets its paint device, drawing handler
 * and page size, then Builder::paginate moves what a page's end would cut, and print paints the
 * result. Builder notes headings, drawings and tables while it writes, because their places are
 * known only after layout. Charts and sparklines sit in the text as single characters that
 * DrawingTextObject measures and paints.
 */
#include "ReportPdf.h"

#include "AlertMessage.h"
#include "ReportDrawing.h"
#include "ReportText.h"
#include "WebAddress.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextObjectInterface>
#include <QTextTable>

#include <algorithm>
#include <cmath>
#include <limits>
#include <variant>

using namespace Qt::StringLiterals;

namespace ReportPdf {

namespace {

// Lengths in the document are in pixels of 96 to the inch, scaled to the PDF's resolution.
constexpr double CssPixelsPerInch = 96;
// Dots to the inch: one document pixel becomes 300 / 96 = 3.125 dots.
constexpr int Resolution = 300;
constexpr double MarginMillimetres = 15;
constexpr double PageNumberRoom = 0.3; // inches below the text for "Page N of M"
constexpr int PictureHeight = 36;      // in pixels of 96 to the inch
constexpr int PictureWidest = 54;
constexpr double TablePoints = 8;

const QColor Accent(0x3b, 0x6e, 0xa5);
const QColor Quiet(0x55, 0x55, 0x55);
const QColor Rule(0x99, 0x99, 0x99);

// Both numbers lie above the ranges Qt keeps for itself, so they cannot be mistaken for a built-in
// object type or property.
constexpr int DrawingObject = QTextFormat::UserObject + 1;
constexpr int DrawingIndex = QTextFormat::UserProperty + 1;

// Joins several lambdas into one object whose call operator is picked by the argument's type, so
// that std::visit runs the right one for each shape. A shape that none of the lambdas takes does
// not compile.
template <typename... Draw> struct Overloaded : Draw...
{
    using Draw::operator()...;
};

// Paints a drawing of the report into the rectangle, its texts as text.
void paint(QPainter &painter, const ReportDrawing &drawing, const QRectF &rect)
{
    painter.save();
    painter.translate(rect.topLeft());
    // From here on, coordinates are the drawing's own: a drawing 400 wide in a rectangle 1250 wide
    // is scaled by 3.125, its line widths and texts with it.
    painter.scale(rect.width() / drawing.width, rect.height() / drawing.height);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFont base = painter.font();
    const auto text = [&](const ReportDrawing::Text &shown) {
        QFont font = base;
        // Pixels and not points: a point size would be turned into the device's dots first and
        // then enlarged again by the scale above. It also makes the width measured below come out
        // in the drawing's units.
        font.setPixelSize(int(std::lround(shown.size)));
        font.setBold(shown.bold);
        painter.setFont(font);
        painter.setPen(QColor(drawing.textColour));
        const double width = QFontMetricsF(font).horizontalAdvance(shown.content);
        // drawText starts at the left end of the baseline, so the other anchors move the start
        // back. A text 40 wide at x = 100 starts at 100, 80 or 60 for start, middle and end.
        const double shift = shown.anchor == ReportDrawing::Anchor::Start    ? 0
                             : shown.anchor == ReportDrawing::Anchor::Middle ? width / 2
                                                                             : width;
        painter.drawText(shown.at - QPointF(shift, 0), shown.content);
    };
    const auto box = [&](const ReportDrawing::Box &shown) {
        painter.fillRect(QRectF(shown.x, shown.y, shown.width, shown.height), QColor(shown.colour));
    };
    const auto line = [&](const ReportDrawing::Line &shown) {
        painter.setPen(QPen(QColor(shown.colour), shown.width));
        painter.drawPolyline(shown.points.constData(), int(shown.points.size()));
    };
    const auto dot = [&](const ReportDrawing::Dot &shown) {
        // Without this, the pen left by an earlier text or line would outline the dot.
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(shown.colour));
        painter.drawEllipse(shown.centre, shown.radius, shown.radius);
    };
    // Painted in list order, so a later shape covers an earlier one.
    for (const ReportDrawing::Shape &shape : drawing.shapes)
        std::visit(Overloaded{text, box, line, dot}, shape);
    painter.restore();
}

// The report's drawings where the text holds them, never wider than the page.
class DrawingTextObject : public QObject, public QTextObjectInterface
{
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    // The format of a character that stands for the drawing.
    QTextCharFormat add(ReportDrawing drawing)
    {
        QTextCharFormat format;
        format.setObjectType(DrawingObject);
        // The index is taken before the append, so the first drawing gets 0. The list only grows,
        // which keeps the indices in formats already handed out valid.
        format.setProperty(DrawingIndex, int(m_drawings.size()));
        m_drawings.append(std::move(drawing));
        return format;
    }

    // The layout asks this for the room a drawing needs, in the device's dots. At 300 dots to the
    // inch, a drawing of 800 x 300 pixels wants 2500 x 937.5; on a page 2000 wide both sides are
    // multiplied by 0.8, giving 2000 x 750. Without a paint device, a pixel counts as one unit.
    QSizeF intrinsicSize(QTextDocument *document, int, const QTextFormat &format) override
    {
        const ReportDrawing &drawing = m_drawings.at(format.intProperty(DrawingIndex));
        const QPaintDevice *device = document->documentLayout()->paintDevice();
        const double scale = device ? device->logicalDpiX() / CssPixelsPerInch : 1.0;
        const QSizeF size = QSizeF(drawing.width, drawing.height) * scale;
        const double widest = document->pageSize().width();
        return size.width() <= widest ? size : size * (widest / size.width());
    }

    void drawObject(QPainter *painter, const QRectF &rect, QTextDocument *, int,
                    const QTextFormat &format) override
    {
        // The rectangle comes from the layout, which sized it by intrinsicSize, so the drawing
        // keeps its proportions.
        paint(*painter, m_drawings.at(format.intProperty(DrawingIndex)), rect);
    }

private:
    QList<ReportDrawing> m_drawings;
};

// How a column of a table is laid out.
enum class Column
{
    Text,    // as wide as the rest leaves it, wrapped
    Wide,    // a fixed share of the width, wrapped: an item's label
    Number,  // right-aligned, never wrapped
    Numbers, // right-aligned, wrapped between its numbers only
    Picture, // a picture's width
    Link     // never wrapped
};

// Builds the document at its end, section by section, and keeps what belongs together on one page.
class Builder
{
public:
    // The document, the drawings and the pictures are held by reference and must outlive the
    // builder.
    Builder(QTextDocument &document, DrawingTextObject &drawings, const ReportPictures &pictures)
        : m_document(document), m_cursor(&document), m_drawings(drawings), m_pictures(pictures)
    {
    }

    void title(const QString &text, const QString &subtitle)
    {
        QTextCharFormat big;
        big.setFontPointSize(18);
        big.setFontWeight(QFont::Bold);
        // The title goes into the empty block a new document already has, so no blank line stands
        // above it. For that reason title has to be called before anything else is written.
        m_cursor.setCharFormat(big);
        m_cursor.insertText(text);
        paragraph(subtitle, quiet());
    }

    // A section's heading, kept on the page of what follows it.
    void heading(const QString &text)
    {
        QTextBlockFormat block;
        block.setTopMargin(14);
        block.setBottomMargin(4);
        QTextCharFormat format;
        format.setFontPointSize(12);
        format.setFontWeight(QFont::Bold);
        format.setForeground(Accent);
        m_cursor.insertBlock(block, format);
        m_cursor.insertText(text);
        // Stays pending until the next paragraph, table or drawing is paired with it by
        // keepWithHeading. Another heading before that would take its place.
        m_heading = m_cursor.block();
    }

    void paragraph(const QString &text, const QTextCharFormat &format = {})
    {
        // The explicit plain block format keeps the margins or the centring of the block before
        // from carrying over.
        m_cursor.insertBlock(QTextBlockFormat(), format);
        m_cursor.insertText(text);
        keepWithHeading(m_cursor.block());
    }

    static QTextCharFormat quiet()
    {
        QTextCharFormat format;
        format.setForeground(Quiet);
        return format;
    }

    // The cells of one row of a table, filled left to right.
    struct Cells
    {
        // The row counts from the table's top, its heading row included. Each call below fills the
        // cell at column and moves one to the right, so calls must come in the order of the
        // table's captions.
        Builder &builder;
        QTextTable &table;
        int row;
        const QList<Column> &columns;
        int column = 0;

        Cells &text(const QString &content)
        {
            // A column beyond the end of the list is treated as Column::Text, the enum's zero
            // value, which value() returns there.
            builder.write(table.cellAt(row, column), content, columns.value(column), {});
            // Stepped on its own line because the call above uses column twice, and the order in
            // which arguments are evaluated is not fixed.
            ++column;
            return *this;
        }
        Cells &picture(const QString &address)
        {
            // The column moves on even when no picture is inserted, so the cells after it stay
            // under their own captions.
            builder.picture(table.cellAt(row, column++).firstCursorPosition(), address);
            return *this;
        }
        Cells &link(const QString &address)
        {
            builder.link(table.cellAt(row, column++).firstCursorPosition(), address);
            return *this;
        }
        Cells &drawing(ReportDrawing drawn)
        {
            // The character is only a placeholder: its format names the drawing, and the layout
            // turns to DrawingTextObject for its size and its painting.
            table.cellAt(row, column++)
                .firstCursorPosition()
                .insertText(QString(QChar::ObjectReplacementCharacter),
                            builder.m_drawings.add(std::move(drawn)));
            return *this;
        }
    };

    // A table of the captions and of a row for each item, its cells written by fill; the captions
    // repeat on every page the table spans. Without a caption, the table has no heading row.
    template <typename Row, typename Fill>
    void table(const QStringList &captions, const QList<Row> &rows, const QList<Column> &columns, Fill fill)
    {
        // Also the offset of the first item: with captions, item 0 goes into row 1, without them
        // into row 0. The captions give the number of columns either way, so a table without a
        // heading row still passes one empty caption per column.
        const int header = std::any_of(captions.begin(), captions.end(),
                                       [](const QString &caption) { return !caption.isEmpty(); })
                               ? 1
                               : 0;
        QTextTableFormat format;
        format.setBorder(0);
        format.setCellPadding(3);
        format.setCellSpacing(0);
        format.setHeaderRowCount(header);
        format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
        format.setColumnWidthConstraints(widthsOf(columns));
        m_cursor.movePosition(QTextCursor::End);
        QTextTable *table = m_cursor.insertTable(int(rows.size()) + header, int(captions.size()), format);
        QTextCharFormat caption = quiet();
        caption.setFontWeight(QFont::Bold);
        // A caption is written with its column's layout, so it is aligned like the figures beneath
        // it.
        for (int column = 0; header && column < captions.size(); ++column)
            write(table->cellAt(0, column), captions.at(column), columns.value(column), caption);
        for (int row = 0; row < rows.size(); ++row) {
            Cells cells{*this, *table, row + header, columns};
            fill(rows.at(row), cells);
        }
        // The heading is tied to the first item's row and not to the captions, so heading,
        // captions and at least one item start together. A table without items leaves the heading
        // pending.
        if (table->rows() > header)
            keepWithHeading(table->cellAt(header, 0).firstCursorPosition().block());
        // The document owns the table; the pointer is good as long as the document lives.
        m_tables.append({table, header});
        // insertTable leaves the cursor in the first cell, where the next block would otherwise
        // land.
        m_cursor.movePosition(QTextCursor::End);
    }

    // A drawing in a paragraph of its own, kept whole on one page.
    void drawingParagraph(ReportDrawing drawing)
    {
        QTextBlockFormat block;
        block.setAlignment(Qt::AlignHCenter);
        block.setTopMargin(6);
        m_cursor.insertBlock(block, QTextCharFormat());
        m_cursor.insertText(QString(QChar::ObjectReplacementCharacter), m_drawings.add(std::move(drawing)));
        keepWithHeading(m_cursor.block());
        // First and last are the same block here: paginate then checks whether the drawing itself
        // crosses a page's end. The pair of heading and drawing, when there is one, is appended
        // before it and so is settled first.
        m_together.append({m_cursor.block(), m_cursor.block()});
    }

    // Once the whole document is there: what a page's end would part begins a page of its own, a
    // table's row included (the layout would move each of its cells' lines on their own).
    void paginate(double pageHeight)
    {
        QAbstractTextDocumentLayout *layout = m_document.documentLayout();
        // The layout's y runs on through all pages. With pages 1000 high, 950 is on page 0 and
        // 1040 on page 1.
        const auto pageOf = [pageHeight](double y) { return int(std::floor(y / pageHeight)); };
        // Each break moves everything after it, and the next rectangle asked for already reflects
        // that. The pairs therefore have to be taken from the top of the document down, the order
        // in which they were appended.
        for (const auto &[first, last] : m_together) {
            const double top = layout->blockBoundingRect(first).top();
            // The 1 taken off keeps a part that ends exactly at the page's end, at 1000 of 1000,
            // on its page.
            if (pageOf(top) == pageOf(layout->blockBoundingRect(last).bottom() - 1))
                continue;
            QTextCursor at(first);
            QTextBlockFormat format = at.blockFormat();
            // The break is set on the first block of the pair, so a heading moves along with what
            // follows it.
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            at.setBlockFormat(format);
        }
        // Rows come after the breaks above, since those shift whole tables, and go top to bottom,
        // since a row moved down shifts the rows below it. Heading rows are skipped.
        for (const auto &[table, header] : m_tables) {
            for (int row = header; row < table->rows(); ++row)
                keepRowOnOnePage(*table, row, pageHeight);
        }
    }

private:
    // A row that a page's end parts is moved down to the next page, by the cells' top padding.
    void keepRowOnOnePage(QTextTable &table, int row, double pageHeight)
    {
        QAbstractTextDocumentLayout *layout = m_document.documentLayout();
        // The row reaches from the highest first block to the lowest last block among its cells,
        // because a wrapped label can be taller than the numbers beside it.
        double top = std::numeric_limits<double>::max();
        double bottom = 0;
        for (int column = 0; column < table.columns(); ++column) {
            const QTextTableCell cell = table.cellAt(row, column);
            top = std::min(top, layout->blockBoundingRect(cell.firstCursorPosition().block()).top());
            bottom = std::max(bottom, layout->blockBoundingRect(cell.lastCursorPosition().block()).bottom());
        }
        // With pages 1000 high, a row from 950 to 1040 has its page's end at 1000 and is cut by
        // it. A row that ends by then stays, and so does one as tall as a page or taller, which no
        // move could make whole.
        const double pageEnd = (std::floor(top / pageHeight) + 1) * pageHeight;
        if (bottom <= pageEnd || bottom - top >= pageHeight)
            return;
        // Not checked for null: document sets the paint device before it calls paginate, and that
        // order must hold.
        const QPaintDevice *device = layout->paintDevice();
        // The layout measures in dots while padding is given in document pixels: 50 dots short of
        // the page's end are 50 * 96 / 300 = 16 pixels.
        const double push = (pageEnd - top) * CssPixelsPerInch / device->logicalDpiY();
        // Every cell of the row gets the same push, so their texts stay level with one another.
        for (int column = 0; column < table.columns(); ++column) {
            QTextTableCell cell = table.cellAt(row, column);
            QTextTableCellFormat format = cell.format().toTableCellFormat();
            format.setTopPadding(format.topPadding() + push);
            cell.setFormat(format);
        }
    }

    // Fixed widths are in document pixels: 200 for a Wide column, 54 + 8 = 62 for a Picture one.
    // The other columns share what these leave.
    static QList<QTextLength> widthsOf(const QList<Column> &columns)
    {
        QList<QTextLength> widths;
        for (const Column column : columns) {
            switch (column) {
            case Column::Wide:
                widths.append(QTextLength(QTextLength::FixedLength, 200));
                break;
            case Column::Picture:
                widths.append(QTextLength(QTextLength::FixedLength, PictureWidest + 8));
                break;
            default:
                widths.append(QTextLength(QTextLength::VariableLength, 0));
            }
        }
        return widths;
    }

    void keepWithHeading(const QTextBlock &block)
    {
        // Taking the heading also clears it, so only the first block after a heading is tied to
        // it. Blocks written with no heading pending, such as the subtitle, are not paired.
        if (m_heading.isValid())
            m_together.append({std::exchange(m_heading, QTextBlock()), block});
    }

    void write(const QTextTableCell &cell, const QString &content, Column column,
               const QTextCharFormat &format)
    {
        QTextCursor at = cell.firstCursorPosition();
        QTextBlockFormat block = at.blockFormat();
        if (column == Column::Number || column == Column::Numbers)
            block.setAlignment(Qt::AlignRight);
        // A Number or a Link stays on one line however narrow the column gets. Numbers, such as
        // "1,000 → 1,500", are right-aligned too but may wrap.
        block.setNonBreakableLines(column == Column::Number || column == Column::Link);
        at.setBlockFormat(block);
        QTextCharFormat small = format;
        // The size is set over whatever the caller's format says; a caption keeps its colour and
        // its weight.
        small.setFontPointSize(TablePoints);
        at.insertText(content, small);
    }

    void picture(QTextCursor at, const QString &address)
    {
        const auto found = m_pictures.constFind(address);
        // The cell stays empty when the address has no picture. The size check also keeps the
        // scale below from dividing by zero.
        if (found == m_pictures.cend() || found->height <= 0 || found->width <= 0)
            return;
        // The image is inserted by name, so each insertion gets a name of its own: "picture:0",
        // "picture:1" and so on. An item shown in two sections is added twice.
        const QUrl name(u"picture:"_s + QString::number(m_pictureCount++));
        m_document.addResource(QTextDocument::ImageResource, name,
                               QImage::fromData(found->bytes, found->mediaType.mid(6).constData()));
        // As high as the row allows, and no wider than its column.
        const double scale =
            std::min(double(PictureHeight) / found->height, double(PictureWidest) / found->width);
        // Only the size shown is scaled; the resource keeps its own pixels. A picture of 600 x 300
        // gets min(36 / 300, 54 / 600) = 0.09 and is shown as 54 x 27; one of 18 x 18 is enlarged
        // to 36 x 36.
        QTextImageFormat image;
        image.setName(name.toString());
        image.setHeight(found->height * scale);
        image.setWidth(found->width * scale);
        at.insertImage(image);
    }

    void link(QTextCursor at, const QString &address)
    {
        // Anything that is not a web address leaves the cell empty, with no caption that leads
        // nowhere.
        if (!isWebAddress(address))
            return;
        QTextBlockFormat block = at.blockFormat();
        block.setNonBreakableLines(true);
        at.setBlockFormat(block);
        QTextCharFormat format;
        format.setAnchor(true);
        format.setAnchorHref(address);
        format.setForeground(Accent);
        format.setFontUnderline(true);
        format.setFontPointSize(TablePoints);
        at.insertText(ReportText::pinterestLink(), format);
    }

    QTextDocument &m_document;
    // Stands at the document's end between calls; the cells are written through cursors of their
    // own.
    QTextCursor m_cursor;
    DrawingTextObject &m_drawings;
    const ReportPictures &m_pictures;
    int m_pictureCount = 0;
    // The last heading, until what follows it is there.
    QTextBlock m_heading;
    // The first and the last block of each part that a page's end must not part, in order.
    QList<std::pair<QTextBlock, QTextBlock>> m_together;
    // Each table, with its heading rows.
    QList<std::pair<QTextTable *, int>> m_tables;
};

void headline(Builder &builder, const Report &report)
{
    builder.heading(ReportText::headlineHeading());
    // Two empty captions make a table of two columns without a heading row.
    builder.table(QStringList{QString(), QString()}, ReportText::headline(report),
                  {Column::Text, Column::Text}, [](const ReportText::Figure &figure, Builder::Cells &cells) {
                      cells.text(figure.caption).text(figure.value);
                  });
}

void topRisers(Builder &builder, const Report &report)
{
    builder.heading(ReportText::topRisers());
    // An empty list still gets its heading, with a sentence in place of the table; newEntrants
    // does the same.
    if (report.topRisers.isEmpty())
        return builder.paragraph(ReportText::noRisers(), Builder::quiet());
    // The captions, these column kinds and the calls in the lambda describe the same eight columns
    // in the same order. A column added to or taken from one has to change in all three.
    builder.table(ReportText::topRiserColumns(report), report.topRisers,
                  {Column::Number, Column::Picture, Column::Wide, Column::Numbers, Column::Number,
                   Column::Number, Column::Number, Column::Link},
                  [](const Report::Item &item, Builder::Cells &cells) {
                      cells.text(item.rank)
                          .picture(item.picture)
                          .text(ReportText::label(item))
                          .text(ReportText::beforeToNow(item))
                          .text(ReportText::signedChange(item.change))
                          .text(ReportText::percent(item.growth))
                          .text(ReportText::signedChange(item.perDay))
                          .link(item.pinterest);
                  });
}

void newEntrants(Builder &builder, const Report &report)
{
    builder.heading(ReportText::newEntrants());
    if (report.newEntrants.isEmpty())
        return builder.paragraph(ReportText::noNewEntrants(), Builder::quiet());
    // The label is a Text column here, not a Wide one: with only five columns it can take what the
    // others leave.
    builder.table(ReportText::newEntrantColumns(report), report.newEntrants,
                  {Column::Number, Column::Picture, Column::Text, Column::Number, Column::Link},
                  [](const Report::Item &item, Builder::Cells &cells) {
                      cells.text(item.rank)
                          .picture(item.picture)
                          .text(ReportText::label(item))
                          .text(ReportText::grouped(item.now))
                          .link(item.pinterest);
                  });
}

void byCategory(Builder &builder, const Report &report)
{
    // Without categories the section is left out, heading included.
    if (!report.hasCategories)
        return;
    builder.heading(ReportText::byCategory());
    builder.table(ReportText::categoryColumns(report), report.categories,
                  {Column::Text, Column::Number, Column::Number, Column::Number},
                  [](const Report::Category &category, Builder::Cells &cells) {
                      // The count is a number and becomes text first, since grouped works on text:
                      // 1234 reads "1,234".
                      cells.text(category.name)
                          .text(ReportText::grouped(QString::number(category.items)))
                          .text(ReportText::signedChange(category.change))
                          .text(ReportText::percent(category.meanGrowth));
                  });
}

void charts(Builder &builder, const Report &report)
{
    builder.heading(ReportText::charts());
    // The heading is tied to the first of the two, be it a chart or the sentence that replaces it;
    // a second chart may start on a later page.
    for (const ChartFigures *figures : {&report.movers, &report.top}) {
        if (figures->bars.isEmpty())
            builder.paragraph(ReportText::nothingToChart(figures->title), Builder::quiet());
        else
            builder.drawingParagraph(ReportDrawing::barChart(*figures, figures->naturalScale()));
    }
}

void risingFastest(Builder &builder, const Report &report)
{
    if (report.risingFastest.isEmpty())
        return;
    builder.heading(ReportText::risingFastest());
    // The note takes the pending heading, so heading and note stay together, and the table after
    // them is not tied to either.
    builder.paragraph(ReportText::risingFastestNote(report), Builder::quiet());
    builder.table(ReportText::risingColumns(report), report.risingFastest,
                  {Column::Picture, Column::Text, Column::Text, Column::Number, Column::Link},
                  [](const Report::RisingItem &item, Builder::Cells &cells) {
                      cells.picture(item.picture)
                          .text(item.label)
                          .drawing(ReportDrawing::sparkline(item.values))
                          .text(ReportText::signedChange(item.perDay))
                          .link(item.pinterest);
                  });
}

void alerts(Builder &builder, const Report &report)
{
    // No alerts, no section: unlike the risers, nothing is said in its place.
    if (report.alerts.isEmpty())
        return;
    builder.heading(ReportText::alerts());
    builder.table(
        ReportText::alertColumns(), report.alerts, {Column::Text, Column::Link},
        [](const Alert &alert, Builder::Cells &cells) { cells.text(alertLine(alert)).link(alert.item); });
}

void footer(Builder &builder, const Report &report)
{
    QTextCharFormat small = Builder::quiet();
    small.setFontPointSize(7.5);
    // An empty line that sets the footer off from the section above.
    builder.paragraph(QString(), small);
    for (const QString &line : ReportText::footer(report))
        builder.paragraph(line, small);
}

void write(Builder &builder, const Report &report)
{
    // The title must come first, as it fills the document's first block; each section after it
    // opens blocks of its own, in reading order.
    builder.title(report.title, ReportText::subtitle(report));
    headline(builder, report);
    topRisers(builder, report);
    newEntrants(builder, report);
    byCategory(builder, report);
    charts(builder, report);
    risingFastest(builder, report);
    alerts(builder, report);
    footer(builder, report);
}

// Draws the laid-out document page by page, each numbered beneath its text.
void print(QTextDocument &document, QPdfWriter &writer, double pageHeight)
{
    // The PDF is finished when this painter is destroyed, so the bytes are complete only once
    // print has returned.
    QPainter painter(&writer);
    QFont numbers = document.defaultFont();
    numbers.setPointSizeF(7.5);
    painter.setFont(numbers);
    const double width = document.pageSize().width();
    const int pages = document.pageCount();
    for (int page = 0; page < pages; ++page) {
        // The writer already has its first page when painting begins; asking for one there would
        // leave a blank page in front.
        if (page > 0)
            writer.newPage();
        painter.save();
        // Moves the page's slice of the document up to the top of the sheet: with pages 3000 high,
        // page index 2 is drawn 6000 higher. The clip set below is in document coordinates, so it
        // must follow this move.
        painter.translate(0, -page * pageHeight);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = QRectF(0, page * pageHeight, width, pageHeight);
        painter.setClipRect(context.clip);
        document.documentLayout()->draw(&painter, context);
        // Takes back the move, the clip and whatever the layout changed, so that the page number
        // is placed by the sheet's own coordinates and in its own font.
        painter.restore();
        painter.setPen(Quiet);
        // The strip below the text, from pageHeight to the bottom of the printable area, which the
        // layout never fills.
        painter.drawText(QRectF(0, pageHeight, width, writer.height() - pageHeight),
                         Qt::AlignRight | Qt::AlignBottom, u"Page %1 of %2"_s.arg(page + 1).arg(pages));
    }
}

} // namespace

QByteArray document(const Report &report, const ReportPictures &pictures)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setTitle(report.title);
    writer.setCreator(report.program.name + u' ' + report.program.version);
    // Page size, margins and resolution together decide writer.width() and writer.height(), so
    // they are set before either is read below.
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(
        QMarginsF(MarginMillimetres, MarginMillimetres, MarginMillimetres, MarginMillimetres),
        QPageLayout::Millimeter);
    writer.setResolution(Resolution);

    QTextDocument laidOut;
    laidOut.setUndoRedoEnabled(false);
    laidOut.setDefaultFont(QFont(u"DejaVu Sans"_s, 9));
    // The writer's page margins already keep the text off the sheet's edges.
    laidOut.setDocumentMargin(0);
    DrawingTextObject drawings;
    Builder builder(laidOut, drawings, pictures);
    write(builder, report);
    // Laid out once it is whole: a layout there while the document grows lays it out at every step.
    laidOut.documentLayout()->setPaintDevice(&writer);
    // Has to be registered before the first measurement in paginate, or the layout would not know
    // the drawings' sizes.
    laidOut.documentLayout()->registerHandler(DrawingObject, &drawings);
    // Leaves 0.3 * 300 = 90 dots at the bottom of each page for its number. paginate and print
    // must get this same height, or breaks and slices would not meet.
    const double pageHeight = writer.height() - PageNumberRoom * Resolution;
    laidOut.setPageSize(QSizeF(writer.width(), pageHeight));
    builder.paginate(pageHeight);
    print(laidOut, writer, pageHeight);
    return bytes;
}

Result<> save(const Report &report, const ReportPictures &pictures, const QString &fileName)
{
    // The bytes go to a temporary file that replaces fileName only on commit, so a failed write
    // leaves a file already there as it was. The checks run in order and stop at the first
    // failure, which errorString then describes.
    QSaveFile file(fileName);
    const QByteArray bytes = document(report, pictures);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return failure(Problem::cannotWrite(fileName, file.errorString()));
    return {};
}

// Lets WatchReports::write produce a PDF without depending on this code: it takes the extension
// for the file's name and calls save.
WatchReports::Saver saver()
{
    return {u"pdf"_s, save};
}

} // namespace ReportPdf

#include "ReportPdf.moc"
