#include "GroupByBox.h"

#include "GridHeaderView.h"
#include "ResultTable.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QToolButton>

using namespace Qt::StringLiterals;

GroupByBox::GroupByBox(ResultTable *table, QWidget *parent)
    : QFrame(parent), m_table(table), m_layout(new QHBoxLayout(this)),
      m_hint(new QLabel(u"Drag a column header here to group by that column"_s, this))
{
    setObjectName(u"GroupByBox"_s);
    setAcceptDrops(true);
    setFrameShape(QFrame::StyledPanel);
    m_layout->setContentsMargins(4, 2, 4, 2);
    m_hint->setEnabled(false);
    connect(table, &ResultTable::groupingChanged, this, &GroupByBox::rebuild);
    rebuild();
}

void GroupByBox::rebuild()
{
    while (QLayoutItem *item = m_layout->takeAt(0)) {
        if (item->widget() && item->widget() != m_hint)
            item->widget()->deleteLater();
        delete item;
    }
    const QList<int> &columns = m_table->groupColumns();
    m_hint->setVisible(columns.isEmpty());
    m_layout->addWidget(m_hint);
    for (int column : columns) {
        auto *button = new QToolButton(this);
        button->setObjectName(u"GroupColumn"_s + QString::number(column));
        button->setText(m_table->column(column).caption + u"  \u2715"_s);
        button->setToolTip(u"Remove from grouping"_s);
        connect(button, &QToolButton::clicked, m_table, [this, column] { m_table->ungroupColumn(column); });
        m_layout->addWidget(button);
    }
    m_layout->addStretch(1);
}

int GroupByBox::droppedColumn(const QDropEvent *event) const
{
    if (!event->mimeData()->hasFormat(GridHeaderView::columnMimeType()))
        return -1;
    bool ok = false;
    const int column = event->mimeData()->data(GridHeaderView::columnMimeType()).toInt(&ok);
    return ok && column >= 0 && column < m_table->columnCount() && m_table->column(column).groupable ? column
                                                                                                     : -1;
}

int GroupByBox::levelAt(const QPoint &pos) const
{
    int level = 0;
    for (int column : m_table->groupColumns()) {
        const QWidget *button = findChild<QWidget *>(u"GroupColumn"_s + QString::number(column));
        if (button && pos.x() < button->geometry().center().x())
            return level;
        ++level;
    }
    return -1;
}

void GroupByBox::dragEnterEvent(QDragEnterEvent *event)
{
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
    m_table->groupByColumn(column, levelAt(event->position().toPoint()));
    event->acceptProposedAction();
}
