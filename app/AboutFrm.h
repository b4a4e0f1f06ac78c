#pragma once

#include "MakerAddresses.h"

#include <QDialog>

class ClickableLogo;
class QLabel;
class QPushButton;
class WebpageOpener;

// The About box: product, version, the maker's credit and where the icons come
// from. Borderless, created once and centred on the main window each time it opens.
class TAboutForm : public QDialog
{
    Q_OBJECT

public:
    static constexpr QSize clientSize{421, 548};
    // 6279317 as red, green, blue.
    static constexpr QColor backgroundColour{149, 208, 95};

    // mainForm: the window the box is centred on.
    TAboutForm(const QString &SOFTVERSION, const MakerAddresses &maker, WebpageOpener &opener,
               QWidget *mainForm);

    QLabel *titleLabel() const { return m_label1; }
    QLabel *versionLabel() const { return m_versionLabel; }
    QLabel *creditLabel() const { return m_htmlLabel1; }
    QLabel *iconsLabel() const { return m_htmlLabel2; }
    ClickableLogo *banner() const { return m_image1; }
    QPushButton *resourcesButton() const { return m_resourcesBtn; }
    QPushButton *helpButton() const { return m_helpBtn; }
    QPushButton *closeButton() const { return m_closeBtn; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    void Image1Click();
    void ResourcesBtnClick();
    void HelpBtnClick();
    void CloseBtnClick();

    QString m_SOFTVERSION;
    MakerAddresses m_maker;
    WebpageOpener &m_opener;

    ClickableLogo *m_image1 = nullptr;
    QLabel *m_label1 = nullptr;
    QLabel *m_versionLabel = nullptr;
    QLabel *m_htmlLabel1 = nullptr;
    QLabel *m_htmlLabel2 = nullptr;
    QPushButton *m_resourcesBtn = nullptr;
    QPushButton *m_helpBtn = nullptr;
    QPushButton *m_closeBtn = nullptr;
};
