#pragma once

#include <QAbstractButton>
#include <QMenu>
#include <QPushButton>
#include <QString>

// A push button of a tab's command strip (Open, Delete, Run now ...), wide enough for its caption.
// Its caption is its accessible name.
inline QPushButton *commandButton(const QString &objectName, const QString &caption)
{
    auto *button = new QPushButton(caption);
    button->setObjectName(objectName);
    button->setMinimumWidth(70);
    return button;
}

// A menu is named after the button that opens it, as a screen reader tells it when it opens.
inline void nameMenuAfter(QMenu &menu, const QAbstractButton &button)
{
    menu.setAccessibleName(button.text());
}

// The menu that a command button opens (Export, Chart ...): Space or a click opens it.
inline QMenu *commandMenu(QPushButton *button)
{
    auto *menu = new QMenu(button);
    nameMenuAfter(*menu, *button);
    button->setMenu(menu);
    return menu;
}
