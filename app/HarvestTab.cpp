/*
 * Builds the widgets of one harvest tab from its kind's description and decides when its command
 * buttons can be pressed. The constructor stacks the query strip, the grid and the button strip,
 * and the query strip leaves out the controls the kind does not ask for. An event filter turns
 * Enter in a query control into a click on Go. Whether a button is enabled follows from the lock
 * and the list of connected buttons, and is worked out again whenever either changes.
 */
#include "HarvestTab.h"

#include "QueryChoices.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int queryStripHeight = 57;
constexpr int buttonStripHeight = 41;
// Also the side margin of both strips, which lines their contents up with the grid's edges.
constexpr int gridBorder = 8;
constexpr int goButtonWidth = 75;
constexpr QSize commandButtonSize(70, 25);
// The room beside a command button's icon and caption: the gap between them and the frame.
constexpr int commandButtonFrame = 7;

// A control with its label above it.
QWidget *labelled(const QString &label, QWidget *control)
{
    // Created without a parent: the layout of the strip it is added to hands the box to that
    // strip, and caption and control go with it.
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(3);
    auto *caption = new QLabel(label);
    caption->setBuddy(control);
    column->addWidget(caption);
    column->addWidget(control);
    return box;
}

} // namespace

HarvestTab::HarvestTab(const KindDescription &kind, QWidget *grid, QWidget *parent)
    : QWidget(parent), m_kind(kind)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(buildQueryStrip());

    auto *gridArea = new QWidget;
    auto *gridFrame = new QVBoxLayout(gridArea);
    gridFrame->setContentsMargins(gridBorder, gridBorder, gridBorder, gridBorder);
    gridFrame->addWidget(grid);
    // The strips have fixed heights, so this stretch gives the grid all the height that is left.
    layout->addWidget(gridArea, 1);

    layout->addWidget(buildButtonStrip());
    // Both strips must be built by now, since this reaches through the pointers of all six
    // buttons. No command is connected yet, so they all start disabled.
    updateButtonStates();
}

QWidget *HarvestTab::buildQueryStrip()
{
    auto *strip = new QWidget;
    strip->setObjectName(u"QueryStrip"_s);
    strip->setFixedHeight(queryStripHeight);
    // The layout has to be installed on the strip before the first addList(), which finds it
    // through strip->layout(). Controls stand from left to right in the order they are added.
    auto *row = new QHBoxLayout(strip);
    row->setContentsMargins(gridBorder, 4, gridBorder, 6);
    row->setSpacing(12);

    const TabNames &names = m_kind.tab;
    if (m_kind.query.phrase) {
        m_keywordEdit = new QLineEdit;
        m_keywordEdit->setObjectName(names.keywordEdit);
        m_keywordEdit->setFixedWidth(260);
        m_keywordEdit->setClearButtonEnabled(true);
        row->addWidget(labelled(tr("Keyword Phrase:"), m_keywordEdit));
    }
    if (m_kind.query.category)
        m_categoryList =
            addList(strip, names.categoryList, tr("Category:"), QueryChoices::categoryItems(), 190);
    m_sortByList = addList(strip, names.sortByList, tr("Extract By:"), m_kind.query.sortWords, 110);
    if (m_kind.query.period)
        m_periodList = addList(strip, names.periodList, tr("Period:"), QueryChoices::periodItems(), 120);
    m_totalList = addList(strip, names.totalList, tr("Max Results:"), QueryChoices::maxResultsItems(), 90);

    m_goButton = new QPushButton(QIcon(u":/icons/go.svg"_s), tr("Go"));
    m_goButton->setObjectName(names.goButton);
    m_goButton->setFixedWidth(goButtonWidth);
    // Controls the kind does without are still nullptr here and are skipped.
    for (QWidget *control : std::initializer_list<QWidget *>{m_keywordEdit, m_categoryList, m_sortByList,
                                                             m_periodList, m_totalList}) {
        if (control)
            control->installEventFilter(this);
    }
    // The other controls carry a label above them; aligned to the bottom, Go stands level with the
    // controls and not with their labels.
    row->addWidget(m_goButton, 0, Qt::AlignBottom);
    row->addStretch();
    return strip;
}

bool HarvestTab::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    // The cast is valid only because other event types have returned above.
    const int key = static_cast<QKeyEvent *>(event)->key();
    // While Go is disabled, Enter goes on to the control as usual; clicking regardless would
    // swallow the key without starting anything.
    if ((key != Qt::Key_Return && key != Qt::Key_Enter) || !m_goButton->isEnabled())
        return QWidget::eventFilter(watched, event);
    m_goButton->click();
    // True ends the event here, so the control does not act on the same key press as well.
    return true;
}

QComboBox *HarvestTab::addList(QWidget *strip, const QString &objectName, const QString &label,
                               const QStringList &items, int width)
{
    auto *list = new QComboBox;
    list->setObjectName(objectName);
    list->setEditable(false);
    list->addItems(items);
    list->setCurrentIndex(0);
    list->setFixedWidth(width);
    list->setMaxVisibleItems(20);
    // The cast relies on the strip having a QHBoxLayout, as buildQueryStrip() gives it.
    static_cast<QHBoxLayout *>(strip->layout())->addWidget(labelled(label, list));
    return list;
}

QWidget *HarvestTab::buildButtonStrip()
{
    auto *strip = new QWidget;
    strip->setObjectName(u"ButtonStrip"_s);
    strip->setFixedHeight(buttonStripHeight);
    auto *row = new QHBoxLayout(strip);
    // No margin at the top, because the grid area already leaves 8 pixels below the grid. Of the
    // strip's 41 pixels, 33 remain for buttons 25 high.
    row->setContentsMargins(gridBorder, 0, gridBorder, gridBorder);
    row->setSpacing(6);
    row->addStretch();
    const TabNames &names = m_kind.tab;
    m_previewButton = commandButton(names.previewButton, tr("Preview"), u":/icons/preview.svg"_s);
    m_resetButton = commandButton(names.resetButton, tr("Reset"), u":/icons/reset.svg"_s);
    m_clearButton = commandButton(names.clearButton, tr("Clear"), u":/icons/clear.svg"_s);
    m_saveButton = commandButton(names.saveButton, tr("Save"), u":/icons/save.svg"_s);
    m_loadButton = commandButton(names.loadButton, tr("Load"), u":/icons/load.svg"_s);
    for (QPushButton *button : {m_previewButton, m_resetButton, m_clearButton, m_saveButton, m_loadButton})
        row->addWidget(button);
    return strip;
}

QPushButton *HarvestTab::commandButton(const QString &objectName, const QString &caption,
                                       const QString &iconPath)
{
    auto *button = new QPushButton(QIcon(iconPath), caption);
    button->setObjectName(objectName);
    // Wider than designed only for a caption that would not fit, as a translation's may not.
    const int captionWidth =
        button->fontMetrics().horizontalAdvance(caption) + button->iconSize().width() + commandButtonFrame;
    // With an icon 16 wide, a caption of 40 needs 40 + 16 + 7 = 63 and the button stays at 70; a
    // caption of 60 needs 83 and gets 83.
    button->setFixedSize(std::max(commandButtonSize.width(), captionWidth), commandButtonSize.height());
    return button;
}

QList<QPushButton *> HarvestTab::commandButtons() const
{
    return {m_goButton, m_previewButton, m_resetButton, m_clearButton, m_saveButton, m_loadButton};
}

void HarvestTab::connectCommand(QPushButton *button, std::function<void()> command)
{
    // A second call for the same button adds a command and does not replace the first: both run on
    // a click. The connection ends with the tab.
    connect(button, &QPushButton::clicked, this, [command = std::move(command)] { command(); });
    m_connectedButtons.append(button);
    updateButtonStates();
}

void HarvestTab::setLocked(bool locked)
{
    // The query controls stay usable while locked; Enter in them starts nothing, because the event
    // filter looks at Go's state.
    m_locked = locked;
    updateButtonStates();
}

void HarvestTab::updateButtonStates()
{
    // Both conditions are tested together, so a command connected while the tab is locked leaves
    // its button disabled until setLocked(false).
    for (QPushButton *button : commandButtons())
        button->setEnabled(!m_locked && m_connectedButtons.contains(button));
}
