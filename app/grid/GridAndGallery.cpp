/*
 * Puts a grid and a gallery into one stack, with two buttons above that choose between them.
 * Clicks and calls from code both end in showGallery(), which keeps the visible page and the
 * pressed button in step. The stack's current page is the only record of which view is shown.
 */
#include "GridAndGallery.h"

#include "GalleryView.h"
#include "ResultGrid.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

QToolButton *switchButton(const QString &objectName, const QString &caption)
{
    auto *button = new QToolButton;
    button->setObjectName(objectName);
    button->setText(caption);
    button->setCheckable(true);
    button->setAutoRaise(true);
    return button;
}

} // namespace

GridAndGallery::GridAndGallery(ResultGrid *grid, GalleryView *gallery, QWidget *parent)
    : QWidget(parent), m_grid(grid), m_gallery(gallery), m_stack(new QStackedWidget),
      m_tableButton(switchButton(u"TableViewBtn"_s, tr("Table"))),
      m_galleryButton(switchButton(u"GalleryViewBtn"_s, tr("Gallery")))
{
    auto *strip = new QHBoxLayout;
    strip->setContentsMargins(0, 0, 0, 2);
    strip->setSpacing(0);
    strip->addWidget(m_tableButton);
    strip->addWidget(new QLabel(u"|"_s));
    strip->addWidget(m_galleryButton);
    strip->addStretch();
    auto *group = new QButtonGroup(this);
    // Exactly one button stays pressed: pressing one releases the other.
    group->setExclusive(true);
    group->addButton(m_tableButton);
    group->addButton(m_galleryButton);
    m_tableButton->setChecked(true);
    m_stack->addWidget(m_grid);
    m_stack->addWidget(m_gallery);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(strip);
    layout->addWidget(m_stack, 1);
    // One connection serves both buttons: pressing Table releases Gallery, whose toggled(false)
    // brings the grid back.
    connect(m_galleryButton, &QToolButton::toggled, this, &GridAndGallery::showGallery);
}

bool GridAndGallery::showsGallery() const
{
    return m_stack->currentWidget() == m_gallery;
}

void GridAndGallery::showGallery(bool shown)
{
    // Checking a button can call this method again through toggled. The inner call finds page and
    // button already set, so no further signal follows.
    m_stack->setCurrentWidget(shown ? static_cast<QWidget *>(m_gallery) : m_grid);
    (shown ? m_galleryButton : m_tableButton)->setChecked(true);
    // The current row may have changed in the grid meanwhile; the gallery scrolls to it when it
    // comes up.
    if (shown)
        m_gallery->scrollTo(m_gallery->currentIndex());
}
