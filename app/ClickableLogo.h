#pragma once

#include <QAbstractButton>
#include <QPixmap>

// A picture that acts as a link: hand cursor and a click, and as a button also Tab, Space and a
// screen reader's press. It has no caption: its owner names it and says where it leads.
class ClickableLogo : public QAbstractButton
{
    Q_OBJECT

public:
    ClickableLogo(const QString &svgPath, const QSize &size, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_picture;
};
