#pragma once

#include <QFrame>

class QHBoxLayout;
class QSpinBox;
class QToolButton;

// The command strip across the top of the window: groups of large buttons with
// a caption below each group, and room at the right for the logo.
class Ribbon : public QFrame
{
    Q_OBJECT

public:
    explicit Ribbon(QWidget *parent = nullptr);

    // A large button with a 32-pixel icon above its caption.
    static QToolButton *largeButton(const QString &objectName, const QString &caption, const QString &hint,
                                    const QString &iconPath);
    // A small spin box with its caption above it, for a group's smaller widgets.
    static QSpinBox *smallSpinBox(const QString &objectName, const QString &hint, int minimum, int maximum);
    static QWidget *captioned(const QString &caption, QWidget *widget);
    // The buttons, then any smaller widgets, in one row above the caption.
    void addGroup(const QString &caption, const QList<QToolButton *> &buttons,
                  const QList<QWidget *> &widgets = {});
    void addRightWidget(QWidget *widget);

private:
    QHBoxLayout *m_layout;
};
