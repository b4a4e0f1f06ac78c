/*
 * Shows the projection's filter and passes the user's clicks on to the projection, keeping no
 * filter state of its own. The buttons and the check box call the projection directly; its
 * filterChanged signal then brings the panel up to date through refresh(). Opening the builder is
 * left to whoever listens to builderRequested.
 */
#include "FilterPanel.h"

#include "GlyphButton.h"
#include "RowProjection.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

using namespace Qt::StringLiterals;

FilterPanel::FilterPanel(RowProjection *rows, QWidget *parent)
    : QFrame(parent), m_rows(rows),
      m_clear(glyphButton(u"\u2715"_s, tr("Clear filter"), tr("Clear the filter"), this)),
      m_active(new QCheckBox(this)), m_text(new QLabel(this)),
      m_builder(new QPushButton(tr("Customize..."), this))
{
    setObjectName(u"FilterPanel"_s);
    setFrameShape(QFrame::StyledPanel);
    m_active->setObjectName(u"FilterActive"_s);
    // The box has no caption; a screen reader tells the conditions beside it as its description.
    m_active->setAccessibleName(tr("Filter"));
    m_active->setToolTip(tr("Switch the filter on or off"));
    m_text->setObjectName(u"FilterText"_s);
    // Without this the label could take the angle brackets of the empty text, or a "<" in a
    // condition, for markup.
    m_text->setTextFormat(Qt::PlainText);
    // A long filter text must not widen the panel: the label's own width is ignored and it gets
    // what the layout leaves.
    m_text->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_clear->setObjectName(u"FilterClear"_s);
    m_builder->setObjectName(u"FilterBuilder"_s);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    layout->addWidget(m_clear);
    layout->addWidget(m_active);
    layout->addWidget(m_text, 1);
    layout->addWidget(m_builder);

    connect(m_clear, &QToolButton::clicked, rows, &RowProjection::clearFilter);
    connect(m_active, &QCheckBox::toggled, rows, &RowProjection::setFilterActive);
    connect(m_builder, &QPushButton::clicked, this, &FilterPanel::builderRequested);
    connect(rows, &RowProjection::filterChanged, this, &FilterPanel::refresh);
    // The signal tells only of later changes, so the first state is fetched here.
    refresh();
}

void FilterPanel::refresh()
{
    const TableFilter &filter = m_rows->filter();
    const bool empty = filter.isEmpty();
    m_text->setText(empty ? tr("<Filter is Empty>") : m_rows->filterText(Wording::Translated));
    m_text->setToolTip(m_text->text());
    m_active->setAccessibleDescription(m_text->text());
    // Setting the box would otherwise emit toggled and send the shown state back to the projection
    // as if the user had switched it.
    const QSignalBlocker blocker(m_active);
    m_active->setChecked(filter.isActive() && !empty);
    m_active->setEnabled(!empty);
    m_clear->setEnabled(!empty);
}
