/*
 * Extends the horizontal header with a drop-down button on threshold columns and with dragging a
 * groupable header out over the top edge. A left press is tested against the button first;
 * otherwise its section is kept in m_pressedSection and the press goes on to QHeaderView, which
 * does the clicking, moving and resizing. Later moves stay with QHeaderView until the pointer is
 * high enough to start a drag that carries the column number. Release and drag start both reset
 * m_pressedSection to -1, which means there is nothing to drag.
 */
#include "GridHeaderView.h"

#include "ResultTable.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

using namespace Qt::StringLiterals;

namespace {

constexpr int filterButtonWidth = 16;

} // namespace

GridHeaderView::GridHeaderView(ResultTable *table, QWidget *parent)
    : QHeaderView(Qt::Horizontal, parent), m_table(table)
{
    setSectionsClickable(true);
    setSectionsMovable(true);
    setHighlightSections(true);
    setSectionResizeMode(QHeaderView::Interactive);
    setStretchLastSection(false);
    setContextMenuPolicy(Qt::CustomContextMenu);
}

QString GridHeaderView::columnMimeType()
{
    return u"application/x-vantorel-column"_s;
}

// Gives an empty rectangle for a section without a button, also for the -1 that logicalIndexAt
// returns outside the sections, so the hit test in mousePressEvent fails there. The geometry has
// to match paintSection: a section at x 100 that is 80 wide has its button at x 162, and its
// rect.right() of 179 gives 162 there too.
QRect GridHeaderView::filterButtonRect(int logicalIndex) const
{
    if (logicalIndex < 0 || logicalIndex >= m_table->columnCount() ||
        !m_table->column(logicalIndex).hasThreshold || isSectionHidden(logicalIndex))
        return {};
    const int left = sectionViewportPosition(logicalIndex);
    const int width = sectionSize(logicalIndex);
    return QRect(left + width - filterButtonWidth - 2, 2, filterButtonWidth, height() - 4);
}

void GridHeaderView::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    painter->save();
    QHeaderView::paintSection(painter, rect, logicalIndex);
    painter->restore();
    if (logicalIndex < 0 || logicalIndex >= m_table->columnCount() ||
        !m_table->column(logicalIndex).hasThreshold)
        return;
    QStyleOption option;
    option.initFrom(this);
    option.rect =
        QRect(rect.right() - filterButtonWidth - 1, rect.top() + 2, filterButtonWidth, rect.height() - 4);
    style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &option, painter, this);
}

void GridHeaderView::mousePressEvent(QMouseEvent *event)
{
    const int section = logicalIndexAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton &&
        filterButtonRect(section).contains(event->position().toPoint())) {
        emit filterButtonClicked(section, event->globalPosition().toPoint());
        event->accept();
        return;
    }
    m_pressedSection = event->button() == Qt::LeftButton ? section : -1;
    m_pressPos = event->position().toPoint();
    QHeaderView::mousePressEvent(event);
}

void GridHeaderView::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    // The header's top edge is y 0, so only a pointer above it counts: with a drag distance of 10,
    // y -10 still belongs to QHeaderView and -11 starts the group drag.
    const bool leftUpwards = pos.y() < -QApplication::startDragDistance();
    if (m_pressedSection >= 0 && leftUpwards && m_table->column(m_pressedSection).groupable) {
        startGroupDrag(event);
        return;
    }
    QHeaderView::mouseMoveEvent(event);
}

void GridHeaderView::mouseReleaseEvent(QMouseEvent *event)
{
    m_pressedSection = -1;
    QHeaderView::mouseReleaseEvent(event);
}

void GridHeaderView::startGroupDrag(QMouseEvent *event)
{
    const int section = m_pressedSection;
    m_pressedSection = -1;
    // End the header's own press where it began, so the section does not move.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(m_pressPos), event->globalPosition(),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QHeaderView::mouseReleaseEvent(&release);
    auto *mime = new QMimeData;
    // The logical index is sent because it stays the same when sections are moved.
    mime->setData(columnMimeType(), QByteArray::number(section));
    auto *drag = new QDrag(this);
    drag->setMimeData(mime);
    drag->exec(Qt::MoveAction);
}
