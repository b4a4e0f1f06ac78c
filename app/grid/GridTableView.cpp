/*
 * Draws the rows of a result grid and turns mouse and key input into group toggles or signals.
 * Each paint runs the base view first, then lays the group bands over its cells and ends with
 * drawn(); an empty model gets a notice instead and no signal. The row projection decides which
 * rows are groups, so presses and keys ask it before the base view gets the event. What is handled
 * here is accepted and not passed on.
 */
#include "GridTableView.h"

#include "ResultTable.h"
#include "RowProjection.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

constexpr int levelIndent = 16;
constexpr int emptyNoticeTop = 12;

} // namespace

GridTableView::GridTableView(RowProjection *rows, QWidget *parent) : QTableView(parent), m_rows(rows)
{
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWordWrap(false);
    setContextMenuPolicy(Qt::CustomContextMenu);
    // Without tracking, move events come only while a button is held, and the link cursor would
    // not follow a plain hover.
    setMouseTracking(true);
}

void GridTableView::paintEvent(QPaintEvent *event)
{
    QTableView::paintEvent(event);
    if (!model() || model()->rowCount() == 0) {
        paintEmptyNotice();
        return;
    }
    if (!m_rows->groupColumns().isEmpty())
        paintGroupRows();
    emit drawn();
}

// An empty grid says so, rather than looking unfinished.
void GridTableView::paintEmptyNotice()
{
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::Disabled, QPalette::Text));
    painter.drawText(viewport()->rect().adjusted(0, emptyNoticeTop, 0, 0), Qt::AlignHCenter | Qt::AlignTop,
                     tr("<No data to display>"));
}

void GridTableView::paintGroupRows()
{
    QPainter painter(viewport());
    const int first = rowAt(0);
    if (first < 0)
        return;
    // rowAt gives -1 where no row lies, so when the rows end above the bottom edge the loop runs
    // to the model's last row.
    int last = rowAt(viewport()->height() - 1);
    if (last < 0)
        last = model()->rowCount() - 1;
    for (int row = first; row <= last; ++row) {
        if (!m_rows->isGroupRow(row))
            continue;
        const GroupRowInfo info = m_rows->groupRowInfo(row);
        const QRect band(0, rowViewportPosition(row), viewport()->width(), rowHeight(row));
        const bool selected = selectionModel() && selectionModel()->isRowSelected(row, QModelIndex());
        painter.fillRect(band, palette().brush(selected ? QPalette::Highlight : QPalette::AlternateBase));
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawLine(band.bottomLeft(), band.bottomRight());
        painter.setPen(palette().color(selected ? QPalette::HighlightedText : QPalette::Text));
        // The text starts 4 pixels in plus 16 for each level: level 2 begins at 4 + 2 * 16 = 36.
        const QRect textRect = band.adjusted(4 + info.level * levelIndent, 0, -4, 0);
        const QString marker = info.expanded ? u"\u25BE "_s : u"\u25B8 "_s;
        painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter,
                         marker + m_rows->groupRowText(row, Wording::Translated));
    }
}

void GridTableView::mousePressEvent(QMouseEvent *event)
{
    const int row = rowAt(event->position().toPoint().y());
    // A left press on a group row stops here, so the base view changes neither the selection nor
    // the current cell. Below the last row, row is -1 and goes to isGroupRow as such.
    if (event->button() == Qt::LeftButton && m_rows->isGroupRow(row)) {
        m_rows->setGroupExpanded(row, !m_rows->groupRowInfo(row).expanded);
        event->accept();
        return;
    }
    QTableView::mousePressEvent(event);
}

void GridTableView::keyPressEvent(QKeyEvent *event)
{
    // The view alone would copy the current cell; the grid copies the selected block.
    if (event->matches(QKeySequence::Copy)) {
        emit copyRequested();
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier) {
        emit deleteRequested();
        event->accept();
        return;
    }
    const int row = currentIndex().row();
    const bool expand = event->key() == Qt::Key_Right || event->key() == Qt::Key_Plus;
    const bool collapse = event->key() == Qt::Key_Left || event->key() == Qt::Key_Minus;
    if (m_rows->isGroupRow(row) && (expand || collapse)) {
        // Taken before the toggle, which may move the current index as rows come or go; the cell
        // is then set again so that the next key acts on the same group.
        const int column = currentIndex().column();
        m_rows->setGroupExpanded(row, expand);
        setCurrentIndex(model()->index(row, column));
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

void GridTableView::mouseMoveEvent(QMouseEvent *event)
{
    // Link cells open with a single click, so they show the hand like a link does.
    const QModelIndex index = indexAt(event->position().toPoint());
    // A group row has no record, so recordAt is negative there and the hand stays away even over a
    // link column.
    const bool overLink = index.isValid() && m_rows->recordAt(index.row()) >= 0 &&
                          m_rows->table().column(index.column()).isLink;
    if (overLink)
        viewport()->setCursor(Qt::PointingHandCursor);
    else
        viewport()->unsetCursor();
    QTableView::mouseMoveEvent(event);
}
