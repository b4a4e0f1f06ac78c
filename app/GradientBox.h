#pragma once

#include <QColor>
#include <QFrame>

// A box filled with a vertical gradient and framed on all four sides; the version
// notice's three boxes. Its labels are white, Segoe UI 9 point.
class GradientBox : public QFrame
{
    Q_OBJECT

public:
    // ColorC 5778960 and ColorD 5581323 as red, green, blue.
    static constexpr QColor ColorC{16, 46, 88};
    static constexpr QColor ColorD{11, 42, 85};

    explicit GradientBox(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
