#pragma once

#include <QPushButton>
#include <QString>

// A push button of a tab's command strip (Open, Delete, Run now ...), wide enough for its caption.
inline QPushButton *commandButton(const QString &objectName, const QString &caption)
{
    auto *button = new QPushButton(caption);
    button->setObjectName(objectName);
    button->setMinimumWidth(70);
    return button;
}
