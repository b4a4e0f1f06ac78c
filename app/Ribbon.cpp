/*
 * Lays out the command strip as one horizontal layout that ends in a stretch: groups go in to the
 * left of the stretch, other widgets behind it at the right edge. The static helpers make buttons
 * and small widgets without a parent; they get one when addGroup puts them into a group's layout.
 * The look comes from one style sheet that finds the parts by object name, so the names set here
 * have to match its selectors.
 */
#include "Ribbon.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr int ribbonHeight = 102;
constexpr int largeIconSize = 32;
constexpr int largeButtonWidth = 58;
// The style sheet's padding and border on both sides of a caption.
constexpr int captionRoom = 2 * (4 + 1);

// A light silver strip in the manner of office ribbons.
const QString ribbonStyle = uR"(
#Ribbon {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fdfdfe, stop:0.6 #eef2f6, stop:1 #dfe5ec);
    border-bottom: 1px solid #b6c0cc;
}
#RibbonSeparator { background: #c3ccd7; margin-top: 6px; margin-bottom: 6px; }
#RibbonGroupCaption { color: #56657a; }
#Ribbon QToolButton {
    border: 1px solid transparent; border-radius: 3px; padding: 3px 4px 2px 4px; color: #1f2d3d;
}
#Ribbon QToolButton:hover {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #fff8e1, stop:1 #ffe59a);
    border-color: #e3c068;
}
#Ribbon QToolButton:pressed {
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffd98a, stop:1 #ffc45a);
    border-color: #c79a3c;
}
#Ribbon QToolButton:disabled { color: #98a3b1; }
)"_s;

// Has no parent until the ribbon's layout takes it in; its colour is the style sheet's rule for
// this object name.
QFrame *groupSeparator()
{
    auto *line = new QFrame;
    line->setObjectName(u"RibbonSeparator"_s);
    line->setFixedWidth(1);
    return line;
}

} // namespace

Ribbon::Ribbon(QWidget *parent) : QFrame(parent), m_layout(new QHBoxLayout(this))
{
    setObjectName(u"Ribbon"_s);
    setFixedHeight(ribbonHeight);
    setStyleSheet(ribbonStyle);
    m_layout->setContentsMargins(4, 3, 4, 3);
    m_layout->setSpacing(0);
    // The stretch goes in first, because addGroup counts on it being the layout's last item.
    m_layout->addStretch();
}

QToolButton *Ribbon::largeButton(const QString &objectName, const QString &caption, const QString &hint,
                                 const QString &iconPath)
{
    auto *button = new QToolButton;
    button->setObjectName(objectName);
    button->setText(caption);
    // A tool tip only: a status tip would cover the status panels, and during a run the progress.
    button->setToolTip(hint);
    button->setIcon(QIcon(iconPath));
    button->setIconSize(QSize(largeIconSize, largeIconSize));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setAutoRaise(true);
    // Never narrower than its caption, which a translation may make longer; the style sheet's padding
    // and border are not in the button's own size hint.
    button->setMinimumWidth(
        std::max(largeButtonWidth, button->fontMetrics().horizontalAdvance(caption) + captionRoom));
    // Expanding lets the button fill the height of its group's row, so all buttons in it are
    // equally tall.
    button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    return button;
}

QSpinBox *Ribbon::smallSpinBox(const QString &objectName, const QString &hint, int minimum, int maximum)
{
    auto *spin = new QSpinBox;
    spin->setObjectName(objectName);
    spin->setToolTip(hint);
    spin->setRange(minimum, maximum);
    spin->setAlignment(Qt::AlignRight);
    return spin;
}

QWidget *Ribbon::captioned(const QString &caption, QWidget *widget)
{
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(2, 4, 2, 4);
    column->setSpacing(2);
    auto *label = new QLabel(caption);
    label->setAlignment(Qt::AlignCenter);
    // With a buddy, a mnemonic in the caption moves the focus to the widget.
    label->setBuddy(widget);
    column->addWidget(label);
    column->addWidget(widget);
    // Takes up the spare height, so caption and widget stay together at the top.
    column->addStretch(1);
    return box;
}

void Ribbon::addGroup(const QString &caption, const QList<QToolButton *> &buttons,
                      const QList<QWidget *> &widgets)
{
    auto *group = new QWidget;
    auto *column = new QVBoxLayout(group);
    column->setContentsMargins(6, 0, 6, 1);
    column->setSpacing(2);
    auto *row = new QHBoxLayout;
    row->setSpacing(2);
    for (QToolButton *button : buttons)
        row->addWidget(button);
    for (QWidget *widget : widgets)
        row->addWidget(widget);
    // The row takes all spare height, which keeps the captions of all groups on one line at the
    // bottom.
    column->addLayout(row, 1);
    auto *label = new QLabel(caption);
    label->setObjectName(u"RibbonGroupCaption"_s);
    QFont captionFont = label->font();
    captionFont.setPointSizeF(captionFont.pointSizeF() * 0.9);
    label->setFont(captionFont);
    label->setAlignment(Qt::AlignCenter);
    column->addWidget(label);

    // The last item is taken to be the stretch, so groups are added before any right widget. With
    // one group present the layout holds group, separator and stretch: the count is 3, the new
    // group goes in at 2, its separator at 3, and the stretch moves to 4.
    const int beforeStretch = m_layout->count() - 1;
    m_layout->insertWidget(beforeStretch, group);
    m_layout->insertWidget(beforeStretch + 1, groupSeparator());
}

void Ribbon::addRightWidget(QWidget *widget)
{
    m_layout->addWidget(widget, 0, Qt::AlignRight | Qt::AlignVCenter);
}
