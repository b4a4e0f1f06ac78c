/*
 * Builds a fixed-size dialog of two stacked panels and fills it from a web page before it appears.
 * popUp stores the available version and FormShow writes the two version labels and starts the
 * page read; the dialog stays hidden until messagePageRead runs, which picks the height through
 * VersionMessage, centres the window and shows it. VersionMessage changes the height, and
 * resizeEvent then places the panels to match. Clicks on the download label arrive through
 * eventFilter, while links inside the message arrive through linkActivated; both open through
 * m_opener.
 */
#include "VersionFrm.h"

#include "BackgroundFetch.h"
#include "GradientBox.h"
#include "TextHelpers.h"
#include "UrlEncoding.h"
#include "VersionCheck.h"
#include "WebpageOpener.h"
#include "WindowCentring.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

constexpr int bottomPanelHeight = 42;
constexpr QSize closeButtonSize(75, 30);
constexpr int closeButtonMargin = 8;

// Blue that stays readable on the boxes' dark navy (pure blue would not).
constexpr QColor linkBlue{64, 156, 255};

QLabel *labelAt(QWidget *box, const QString &name, const QPoint &place, const QString &text = {})
{
    auto *label = new QLabel(text, box);
    label->setObjectName(name);
    label->move(place);
    label->adjustSize();
    return label;
}

// Only the size follows the new text; the top left corner stays where labelAt put it.
void setTextKeepingPlace(QLabel *label, const QString &text)
{
    label->setText(text);
    label->adjustSize();
}

// Where Segoe UI is missing its stand-in may be wider: the link shrinks until it fits its box.
void fitWidth(QLabel *label, int width)
{
    // Goes down in half points and stops at 6 even if the text is still too wide: from 8 the sizes
    // tried are 7.5, 7, 6.5 and 6. A font set in pixels reports a point size of -1 and is left as
    // it is.
    QFont font = label->font();
    while (QFontMetrics(font).horizontalAdvance(label->text()) > width && font.pointSizeF() > 6) {
        font.setPointSizeF(font.pointSizeF() - 0.5);
        label->setFont(font);
    }
    label->adjustSize();
}

} // namespace

// CustomizeWindowHint turns off the default title bar hints, so just the title and the close
// button asked for here remain.
TVersionForm::TVersionForm(const QString &SOFTVERSION, const MakerAddresses &maker, WebpageOpener &opener,
                           QWidget *mainForm)
    : QDialog(mainForm, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_SOFTVERSION(SOFTVERSION), m_maker(maker), m_opener(opener),
      m_messageFetch(new BackgroundFetch(maker.proxy, this))
{
    setObjectName(u"VersionForm"_s);
    setWindowTitle(caption());
    setFont(QFont(u"Tahoma"_s, 8));
    // Modality is set here because the dialog is opened with show(), which returns at once, and
    // not with exec().
    setModal(true);

    m_panel1 = new QWidget(this);
    m_panel1->setObjectName(u"Panel1"_s);
    m_panel2 = new QWidget(this);
    m_panel2->setObjectName(u"Panel2"_s);
    m_closeBtn = new QPushButton(tr("Close"), m_panel2);
    m_closeBtn->setObjectName(u"CloseBtn"_s);
    m_closeBtn->resize(closeButtonSize);
    connect(m_closeBtn, &QPushButton::clicked, this, &TVersionForm::CloseBtnClick);

    auto *box1 = new GradientBox(m_panel1);
    box1->setObjectName(u"W7Panel1"_s);
    box1->setGeometry(8, 11, 417, 65);
    auto *title = new QLabel(tr("The Vantorel New Version Alert"), box1);
    title->setObjectName(u"Label1"_s);
    QFont titleFont(u"Arial"_s);
    titleFont.setPixelSize(19);
    titleFont.setBold(true);
    titleFont.setItalic(true);
    title->setFont(titleFont);
    title->setAlignment(Qt::AlignCenter);
    title->setGeometry(box1->rect());

    auto *box2 = new GradientBox(m_panel1);
    box2->setObjectName(u"W7Panel2"_s);
    box2->setGeometry(8, 87, 417, 177);
    auto *info =
        new QLabel(tr("There is a new version update available for download. Click the link below to learn "
                      "how to download and install the latest version."),
                   box2);
    info->setObjectName(u"InfoLabel"_s);
    info->setWordWrap(true);
    // heightForWidth gives a usable height only once word wrap is on, so setWordWrap has to come
    // first.
    info->setGeometry(36, 28, 345, info->heightForWidth(345));
    // This label and the next start empty; FormShow gives them their text at each opening.
    m_installedLabel = labelAt(box2, u"InstalledLabel"_s, {60, 76});
    m_availableLabel = labelAt(box2, u"AvailableLabel"_s, {56, 100});
    m_versionsLabel = labelAt(box2, u"VersionsLabel"_s, {40, 138});
    QFont linkFont = m_versionsLabel->font();
    linkFont.setBold(true);
    linkFont.setUnderline(true);
    m_versionsLabel->setFont(linkFont);
    QPalette linkColours = m_versionsLabel->palette();
    linkColours.setColor(QPalette::WindowText, linkBlue);
    m_versionsLabel->setPalette(linkColours);
    m_versionsLabel->setCursor(Qt::PointingHandCursor);
    // The text goes in after the bold font is set, so that the label is measured with the font it
    // is drawn in.
    setTextKeepingPlace(m_versionsLabel, versionsLabelText());
    // Leaves 8 pixels free at the right: 417 - 40 - 8 = 369 for the text.
    fitWidth(m_versionsLabel, box2->width() - m_versionsLabel->x() - 8);
    m_versionsLabel->installEventFilter(this);

    m_messagePanel = new GradientBox(m_panel1);
    m_messagePanel->setObjectName(u"MessagePanel"_s);
    m_messagePanel->setGeometry(8, 275, 417, 177);
    m_messageLabel = new QLabel(m_messagePanel);
    m_messageLabel->setObjectName(u"MessageLabel"_s);
    m_messageLabel->setGeometry(10, 10, 397, 156);
    m_messageLabel->setTextFormat(Qt::RichText);
    m_messageLabel->setWordWrap(true);
    m_messageLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Thin white border, no background of its own; links light enough for the navy.
    m_messageLabel->setFrameShape(QFrame::Box);
    m_messageLabel->setFrameShadow(QFrame::Plain);
    m_messageLabel->setLineWidth(1);
    m_messageLabel->setMargin(4);
    QPalette messageColours = m_messageLabel->palette();
    messageColours.setColor(QPalette::WindowText, Qt::white);
    messageColours.setColor(QPalette::Text, Qt::white);
    messageColours.setColor(QPalette::Link, linkBlue);
    m_messageLabel->setPalette(messageColours);
    // With this off, QLabel emits linkActivated instead of opening the link itself, so the
    // connection below gets it.
    m_messageLabel->setOpenExternalLinks(false);
    m_messageLabel->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    connect(m_messageLabel, &QLabel::linkActivated, this,
            [this](const QString &link) { m_opener.ShowWebpage(link); });

    // Comes last because the resize it causes leads to resizeEvent, which uses both panels and the
    // Close button.
    setClientHeight(designedHeight);
}

QString TVersionForm::caption()
{
    return tr("A New Software Version is Available ...");
}

QString TVersionForm::versionsLabelText()
{
    return tr("Click Here to Close Software and go to the  Download Page");
}

// The fixed size keeps the user from resizing the window, so its height changes only through here.
void TVersionForm::setClientHeight(int height)
{
    setFixedSize(clientWidth, height);
}

void TVersionForm::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // No layout manages the panels. At height 335 the upper one gets 293 pixels and the lower one
    // the last 42, with the button at x = 434 - 75 - 8 = 351 and y = (42 - 30) / 2 = 6.
    m_panel1->setGeometry(0, 0, width(), height() - bottomPanelHeight);
    m_panel2->setGeometry(0, height() - bottomPanelHeight, width(), bottomPanelHeight);
    m_closeBtn->move(width() - closeButtonSize.width() - closeButtonMargin,
                     (bottomPanelHeight - closeButtonSize.height()) / 2);
}

void TVersionForm::popUp(const QString &SOFTCHECKEDVERSION)
{
    m_SOFTCHECKEDVERSION = SOFTCHECKEDVERSION;
    FormShow();
}

void TVersionForm::FormShow()
{
    setTextKeepingPlace(m_installedLabel, tr("Installed Version: %1").arg(m_SOFTVERSION));
    setTextKeepingPlace(m_availableLabel, tr("Available Version: %1").arg(m_SOFTCHECKEDVERSION));
    // The window opens once the message is in, so it never changes its height in view.
    m_messageFetch->start(m_maker.VersionMessageURL + u'?' + VersionCheck::timeToken(),
                          [this](const FetchResult &page) { messagePageRead(page); });
}

void TVersionForm::messagePageRead(const FetchResult &page)
{
    // A message page that could not be read leaves the layout the notice had.
    if (!page.failure) {
        // Trimmed first, so that a page holding nothing but blanks counts as no message and hides
        // the box.
        const QString message = trimControl(page.text).toString();
        if (!message.isEmpty())
            VersionMessage(message, u"show"_s);
        else
            VersionMessage(QString(), u"hide"_s);
    }
    // Centring waits until VersionMessage has set the height, since it uses the window's size.
    // Without a parent the window is not moved.
    if (QWidget *mainForm = parentWidget())
        move(centredOn(mainForm->frameGeometry(), frameGeometry().size()));
    show();
    raise();
    activateWindow();
    emit opened();
}

void TVersionForm::VersionMessage(const QString &msg, const QString &dis)
{
    // The match is case-sensitive: "Show" would hide the box. Hiding ignores msg and leaves the
    // label's old text in place.
    if (dis == u"show"_s) {
        // The label's own link colour is ignored by rich text; dark blue is unreadable on navy.
        m_messageLabel->setText(u"<style>a { color: %1; }</style>"_s.arg(linkBlue.name()) + msg);
        m_messageLabel->setVisible(true);
        m_messagePanel->setVisible(true);
        setClientHeight(heightWithMessage);
    } else {
        // At 335 the message box would still peek out below the version box.
        m_messageLabel->setVisible(false);
        m_messagePanel->setVisible(false);
        setClientHeight(heightWithoutMessage);
    }
}

QString TVersionForm::downloadAddress() const
{
    // The caption is read at each call, so the address carries the one the main window has at that
    // moment; without a parent the title value is empty.
    const QString title = parentWidget() ? parentWidget()->windowTitle() : QString();
    return m_maker.DownloadURL + u"?ver="_s + encodedQueryValue(m_SOFTVERSION) + u"&title="_s +
           encodedQueryValue(title);
}

bool TVersionForm::eventFilter(QObject *watched, QEvent *event)
{
    // The label gets the release even when the mouse was dragged off it after the press, so the
    // position is checked: letting go outside cancels the click.
    if (watched == m_versionsLabel && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton &&
        m_versionsLabel->rect().contains(static_cast<QMouseEvent *>(event)->position().toPoint())) {
        VersionsLabelClick();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TVersionForm::VersionsLabelClick()
{
    // The address is built and opened first, while the main window and its caption are still
    // there.
    m_opener.ShowWebpage(downloadAddress());
    // The notice closes (the check counts), then the program closes as the Close
    // button would, so unsaved rows still get the save question.
    accept();
    emit closeProgramRequested();
}

void TVersionForm::CloseBtnClick()
{
    // Hides the dialog with the Accepted result. The title bar's close button goes through
    // reject() instead, so code that must notice both ways of closing needs finished, not
    // accepted.
    accept();
}
