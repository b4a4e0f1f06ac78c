#include "HarvestTab.h"

#include "HarvestChoices.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int queryStripHeight = 57;
constexpr int buttonStripHeight = 41;
constexpr int gridBorder = 8;
constexpr int goButtonWidth = 75;
constexpr QSize commandButtonSize(70, 25);

// A control with its label above it.
QWidget *labelled(const QString &label, QWidget *control)
{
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

HarvestTab::HarvestTab(const HarvestTabDesign &design, QWidget *grid, QWidget *parent)
    : QWidget(parent), m_design(design)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(buildQueryStrip());

    auto *gridArea = new QWidget;
    auto *gridFrame = new QVBoxLayout(gridArea);
    gridFrame->setContentsMargins(gridBorder, gridBorder, gridBorder, gridBorder);
    gridFrame->addWidget(grid);
    layout->addWidget(gridArea, 1);

    layout->addWidget(buildButtonStrip());
    updateButtonStates();
}

QWidget *HarvestTab::buildQueryStrip()
{
    auto *strip = new QWidget;
    strip->setObjectName(u"QueryStrip"_s);
    strip->setFixedHeight(queryStripHeight);
    auto *row = new QHBoxLayout(strip);
    row->setContentsMargins(gridBorder, 4, gridBorder, 6);
    row->setSpacing(12);

    if (!m_design.keywordEditName.isEmpty()) {
        m_keywordEdit = new QLineEdit;
        m_keywordEdit->setObjectName(m_design.keywordEditName);
        m_keywordEdit->setFixedWidth(260);
        m_keywordEdit->setClearButtonEnabled(true);
        row->addWidget(labelled(u"Keyword Phrase:"_s, m_keywordEdit));
    }
    if (!m_design.categoryListName.isEmpty())
        m_categoryList =
            addList(strip, m_design.categoryListName, u"Category:"_s, HarvestChoices::categoryItems(), 190);
    m_sortByList = addList(strip, m_design.sortByListName, u"Extract By:"_s, m_design.sortWords, 110);
    if (!m_design.periodListName.isEmpty())
        m_periodList =
            addList(strip, m_design.periodListName, u"Period:"_s, HarvestChoices::periodItems(), 120);
    m_totalList =
        addList(strip, m_design.totalListName, u"Max Results:"_s, HarvestChoices::maxResultsItems(), 90);

    m_goButton = new QPushButton(QIcon(u":/icons/go.svg"_s), u"Go"_s);
    m_goButton->setObjectName(m_design.goButtonName);
    m_goButton->setFixedWidth(goButtonWidth);
    row->addWidget(m_goButton, 0, Qt::AlignBottom);
    row->addStretch();
    return strip;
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
    static_cast<QHBoxLayout *>(strip->layout())->addWidget(labelled(label, list));
    return list;
}

QWidget *HarvestTab::buildButtonStrip()
{
    auto *strip = new QWidget;
    strip->setObjectName(u"ButtonStrip"_s);
    strip->setFixedHeight(buttonStripHeight);
    auto *row = new QHBoxLayout(strip);
    row->setContentsMargins(gridBorder, 0, gridBorder, gridBorder);
    row->setSpacing(6);
    row->addStretch();
    m_previewButton = commandButton(m_design.previewButtonName, u"Preview"_s, u":/icons/preview.svg"_s);
    m_resetButton = commandButton(m_design.resetButtonName, u"Reset"_s, u":/icons/reset.svg"_s);
    m_clearButton = commandButton(m_design.clearButtonName, u"Clear"_s, u":/icons/clear.svg"_s);
    m_saveButton = commandButton(m_design.saveButtonName, u"Save"_s, u":/icons/save.svg"_s);
    m_loadButton = commandButton(m_design.loadButtonName, u"Load"_s, u":/icons/load.svg"_s);
    for (QPushButton *button : {m_previewButton, m_resetButton, m_clearButton, m_saveButton, m_loadButton})
        row->addWidget(button);
    return strip;
}

QPushButton *HarvestTab::commandButton(const QString &objectName, const QString &caption,
                                       const QString &iconPath)
{
    auto *button = new QPushButton(QIcon(iconPath), caption);
    button->setObjectName(objectName);
    button->setFixedSize(commandButtonSize);
    return button;
}

QList<QPushButton *> HarvestTab::commandButtons() const
{
    return {m_goButton, m_previewButton, m_resetButton, m_clearButton, m_saveButton, m_loadButton};
}

void HarvestTab::connectCommand(QPushButton *button, std::function<void()> command)
{
    connect(button, &QPushButton::clicked, this, [command = std::move(command)] { command(); });
    m_connectedButtons.append(button);
    updateButtonStates();
}

void HarvestTab::setLocked(bool locked)
{
    m_locked = locked;
    updateButtonStates();
}

void HarvestTab::updateButtonStates()
{
    for (QPushButton *button : commandButtons())
        button->setEnabled(!m_locked && m_connectedButtons.contains(button));
}
