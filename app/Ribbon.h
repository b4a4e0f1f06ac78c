#pragma once

#include <QFrame>

class QHBoxLayout;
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
    void addGroup(const QString &caption, const QList<QToolButton *> &buttons);
    void addRightWidget(QWidget *widget);

private:
    QHBoxLayout *m_layout;
};
