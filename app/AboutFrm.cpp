/*
 * Builds a fixed-size, borderless modal box from widgets at pixel positions and sends its clicks
 * to web pages. The constructor creates the whole widget tree once; showEvent then calls FormShow
 * at each showing to renew the version text and the position. The banner, the link labels,
 * Resources and Help go through the WebpageOpener, while Close ends the dialog. The opener is held
 * by reference and must outlive the box.
 */
#include "AboutFrm.h"

#include "ClickableLogo.h"
#include "WebpageOpener.h"
#include "WindowCentring.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

// At (1, 1) on the card, 400 by 306 pixels end at x = 401 and y = 307, just inside the 402-pixel
// width and above the title label at 314.
constexpr QSize bannerSize(400, 306);
constexpr QSize buttonSize(100, 35);

// The buttons share one row and differ in their left edge: with a width of 100, those at 19, 153
// and 285 end at 119, 253 and 385, so they neither touch nor leave the card. The panel owns the
// button.
QPushButton *buttonAt(QWidget *panel, const QString &name, const QString &caption, const QString &iconPath,
                      int left)
{
    auto *button = new QPushButton(QIcon(iconPath), caption, panel);
    button->setObjectName(name);
    button->setIconSize(QSize(16, 16));
    button->setGeometry(QRect(QPoint(left, 478), buttonSize));
    return button;
}

QLabel *richLabel(QWidget *panel, const QString &name, const QString &html, const QRect &place,
                  WebpageOpener &opener)
{
    auto *label = new QLabel(html, panel);
    label->setObjectName(name);
    label->setTextFormat(Qt::RichText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(place);
    // The links go through the opener like every other address the program opens.
    label->setOpenExternalLinks(false);
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    // The lambda keeps a reference to the opener, and the label as context ends the connection
    // with the label.
    QObject::connect(label, &QLabel::linkActivated, label,
                     [&opener](const QString &link) { opener.ShowWebpage(link); });
    return label;
}

} // namespace

TAboutForm::TAboutForm(const QString &SOFTVERSION, const MakerAddresses &maker, WebpageOpener &opener,
                       QWidget *mainForm)
    : QDialog(mainForm, Qt::Dialog | Qt::FramelessWindowHint), m_SOFTVERSION(SOFTVERSION), m_maker(maker),
      m_opener(opener)
{
    setObjectName(u"AboutForm"_s);
    setWindowTitle(tr("About"));
    setFont(QFont(u"Tahoma"_s, 8));
    setModal(true);
    setFixedSize(clientSize);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, backgroundColour);
    setPalette(colours);

    // Panel1 fills the box in the same colour; AdvPanel2 is the white card on it.
    auto *panel1 = new QWidget(this);
    panel1->setObjectName(u"Panel1"_s);
    panel1->setGeometry(rect());
    auto *panel2 = new QFrame(panel1);
    panel2->setObjectName(u"AdvPanel2"_s);
    panel2->setGeometry(8, 8, 402, 530);
    // QLabel is a QFrame too, so the rule names the card's object name; a bare QFrame selector
    // would give the labels the thick border as well.
    panel2->setStyleSheet(u"QFrame#AdvPanel2 { background: white; border: 5px solid white; }"_s);

    m_image1 = new ClickableLogo(u":/images/about-banner.svg"_s, bannerSize, panel2);
    m_image1->setObjectName(u"Image1"_s);
    m_image1->setAccessibleName(u"Orvalen"_s);
    //: %1 is the maker's web address.
    m_image1->setAccessibleDescription(tr("Go to %1").arg(m_maker.OrvalenURL));
    m_image1->move(1, 1);
    connect(m_image1, &ClickableLogo::clicked, this, &TAboutForm::Image1Click);

    m_label1 = new QLabel(tr("Software Title: Vantorel"), panel2);
    m_label1->setObjectName(u"Label1"_s);
    m_label1->move(18, 314);
    m_label1->adjustSize();
    // Stays empty until FormShow sets the version.
    m_versionLabel = new QLabel(panel2);
    m_versionLabel->setObjectName(u"VersionLabel"_s);
    m_versionLabel->move(19, 330);

    // Escaped because the address goes into HTML, where an & must be written as &amp;. One arg()
    // call fills both places of %1 in the credit text, the link's target and its visible text.
    const QString site = m_maker.OrvalenURL.toHtmlEscaped();
    m_htmlLabel1 =
        richLabel(panel2, u"HTMLabel1"_s,
                  //: Rich text: keep the markup; %1 is the maker's web address.
                  tr("Vantorel is an <b>Orvalen</b> product.<br><br><a href=\"%1\">%1</a>").arg(site),
                  QRect(19, 354, 225, 125), m_opener);
    // The icons were drawn for the program, so their source is the maker's site.
    m_htmlLabel2 = richLabel(
        panel2, u"HTMLabel2"_s,
        //: Rich text: keep the markup; %1 is the maker's web address.
        tr("Icons Licensed for Commercial-use Free found at:<br><br><a href=\"%1\">Orvalen</a>").arg(site),
        QRect(249, 354, 121, 83), m_opener);

    m_resourcesBtn = buttonAt(panel2, u"ResourcesBtn"_s, u"Orvalen"_s, u":/icons/orvalen.svg"_s, 19);
    m_helpBtn = buttonAt(panel2, u"HelpBtn"_s, tr("Help"), u":/icons/help.svg"_s, 153);
    m_closeBtn = buttonAt(panel2, u"CloseBtn"_s, tr("Close"), u":/icons/close.svg"_s, 285);
    connect(m_resourcesBtn, &QPushButton::clicked, this, &TAboutForm::ResourcesBtnClick);
    connect(m_helpBtn, &QPushButton::clicked, this, &TAboutForm::HelpBtnClick);
    connect(m_closeBtn, &QPushButton::clicked, this, &TAboutForm::CloseBtnClick);
}

void TAboutForm::showEvent(QShowEvent *event)
{
    // Comes before the base class, since QDialog places a dialog itself when it has not been moved
    // yet.
    FormShow();
    QDialog::showEvent(event);
}

void TAboutForm::FormShow()
{
    m_versionLabel->setText(tr("Version: %1").arg(m_SOFTVERSION));
    // No layout manages the label, so it must be resized by hand to the new text or a longer
    // version would be cut off.
    m_versionLabel->adjustSize();
    if (QWidget *mainForm = parentWidget())
        move(centredOn(mainForm->frameGeometry(), size()));
}

void TAboutForm::Image1Click()
{
    m_opener.ShowWebpage(m_maker.OrvalenURL);
}

void TAboutForm::ResourcesBtnClick()
{
    m_opener.ShowWebpage(m_maker.OrvalenURL);
}

void TAboutForm::HelpBtnClick()
{
    m_opener.ShowWebpage(m_maker.HelpURL);
}

void TAboutForm::CloseBtnClick()
{
    // Hides the box without deleting it, so the same object can be shown again.
    accept();
}
