#pragma once

#include <QLabel>

// A picture that acts as a link: hand cursor, click signal.
class ClickableLogo : public QLabel
{
    Q_OBJECT

public:
    ClickableLogo(const QString &svgPath, const QSize &size, QWidget *parent = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};
