/*
 * Shows the grouping as a row of buttons and changes it by drag and drop or by a click. The box
 * keeps no list of its own: drops and clicks only call the row projection, whose groupingChanged
 * signal makes rebuild() create the buttons anew. Each button's object name carries its column
 * number, which is how a drop position is later turned into a grouping level.
 */
#include "GroupByBox.h"

#include "GridHeaderView.h"
#include "ResultTable.h"
#include "RowProjection.h"
#include "WindowTexts.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QToolButton>

using namespace Qt::StringLiterals;

GroupByBox::GroupByBox(RowProjection *rows, QWidget *parent)
    : QFrame(parent), m_rows(rows), m_layout(new QHBoxLayout(this)),
      m_hint(new QLabel(tr("Drag a column header here to group by that column"), this))
{
    setObjectName(u"GroupByBox"_s);
    setAcceptDrops(true);
    setFrameShape(QFrame::StyledPanel);
    m_layout->setContentsMargins(4, 2, 4, 2);
    m_hint->setEnabled(false);
    connect(rows, &RowProjection::groupingChanged, this, &GroupByBox::rebuild);
    rebuild();
}

namespace {

// Buttons made once the window is built would come last of all in the Tab order: they go where
// the box is, after the tab stop before it.
void placeInTabOrder(QWidget *box, const QList<QWidget *> &buttons)
{
    // Walks back to the nearest widget that takes Tab focus and lies outside the box, passing over
    // the box's own children. The focus chain is a ring, so arriving at the box again ends the
    // search.
    QWidget *before = box->previousInFocusChain();
    while (before != box && (!(before->focusPolicy() & Qt::TabFocus) || box->isAncestorOf(before)))
        before = before->previousInFocusChain();
    for (QWidget *button : buttons) {
        QWidget::setTabOrder(before, button);
        before = button;
    }
}

} // namespace

void GroupByBox::rebuild()
{
    while (QLayoutItem *item = m_layout->takeAt(0)) {
        // The hint is kept and added again below. Old buttons go by deleteLater because a button's
        // own click can lead here, and it must outlive its signal. Deleting the layout item does
        // not delete its widget.
        if (item->widget() && item->widget() != m_hint)
            item->widget()->deleteLater();
        delete item;
    }
    const QList<int> &columns = m_rows->groupColumns();
    m_hint->setVisible(columns.isEmpty());
    m_layout->addWidget(m_hint);
    QList<QWidget *> buttons;
    for (int column : columns) {
        auto *button = new QToolButton(this);
        button->setObjectName(u"GroupColumn"_s + QString::number(column));
        const QString caption = WindowTexts::ofColumn(m_rows->table().column(column));
        button->setText(caption + u"  \u2715"_s);
        // The column is its name; the glyph says what a click does, as the hint does.
        button->setAccessibleName(caption);
        button->setToolTip(tr("Remove from grouping"));
        connect(button, &QToolButton::clicked, m_rows, [this, column] { m_rows->ungroupColumn(column); });
        m_layout->addWidget(button);
        buttons.append(button);
    }
    m_layout->addStretch(1);
    placeInTabOrder(this, buttons);
}

int GroupByBox::droppedColumn(const QDropEvent *event) const
{
    if (!event->mimeData()->hasFormat(GridHeaderView::columnMimeType()))
        return -1;
    bool ok = false;
    const int column = event->mimeData()->data(GridHeaderView::columnMimeType()).toInt(&ok);
    // The range is checked before the column is looked up; a number that names no groupable column
    // counts as no column, -1.
    return ok && column >= 0 && column < m_rows->table().columnCount() &&
                   m_rows->table().column(column).groupable
               ? column
               : -1;
}

int GroupByBox::levelAt(const QPoint &pos) const
{
    int level = 0;
    // The middle of each button divides the levels: with centres at 50 and 150, x = 30 gives 0, x
    // = 100 gives 1, and x = 200 passes both and gives -1.
    for (int column : m_rows->groupColumns()) {
        const QWidget *button = findChild<QWidget *>(u"GroupColumn"_s + QString::number(column));
        if (button && pos.x() < button->geometry().center().x())
            return level;
        ++level;
    }
    return -1;
}

void GroupByBox::dragEnterEvent(QDragEnterEvent *event)
{
    // Unless the enter event is accepted, Qt sends the box no drop.
    if (droppedColumn(event) >= 0)
        event->acceptProposedAction();
}

void GroupByBox::dragMoveEvent(QDragMoveEvent *event)
{
    if (droppedColumn(event) >= 0)
        event->acceptProposedAction();
}

void GroupByBox::dropEvent(QDropEvent *event)
{
    const int column = droppedColumn(event);
    if (column < 0)
        return;
    m_rows->groupByColumn(column, levelAt(event->position().toPoint()));
    event->acceptProposedAction();
}
