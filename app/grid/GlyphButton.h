#pragma once

#include <QString>
#include <QToolButton>

// A small button captioned by a glyph alone ("✕"): a screen reader tells it by its name, and by
// its hint, which the mouse shows as its tool tip.
inline QToolButton *glyphButton(const QString &glyph, const QString &name, const QString &hint,
                                QWidget *parent = nullptr)
{
    auto *button = new QToolButton(parent);
    button->setText(glyph);
    button->setAccessibleName(name);
    button->setToolTip(hint);
    return button;
}
