/*
 * Mirrors a grid's column visibility in a list of check boxes and writes each change of a box
 * straight back to the grid. The list is filled once, before its signal is connected, and each
 * item carries its column's position for the way back.
 */
#include "ColumnChooser.h"

#include "ResultGrid.h"
#include "WindowTexts.h"

#include <QListWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

ColumnChooser::ColumnChooser(ResultGrid *grid) : QDialog(grid), m_grid(grid), m_list(new QListWidget(this))
{
    setObjectName(u"ColumnChooser"_s);
    setWindowTitle(tr("Customize columns"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    refresh();
    connect(m_list, &QListWidget::itemChanged, this, &ColumnChooser::itemChanged);
}

void ColumnChooser::refresh()
{
    // Setting up an item emits itemChanged; blocked, filling the list never counts as a user's
    // choice.
    const QSignalBlocker blocker(m_list);
    m_list->clear();
    for (const ColumnDef &column : m_grid->table()->columns()) {
        auto *item = new QListWidgetItem(WindowTexts::ofColumn(column), m_list);
        item->setData(Qt::UserRole, column.position);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(m_grid->isColumnVisible(column.position) ? Qt::Checked : Qt::Unchecked);
    }
}

void ColumnChooser::itemChanged(QListWidgetItem *item)
{
    m_grid->setColumnVisible(item->data(Qt::UserRole).toInt(), item->checkState() == Qt::Checked);
}
