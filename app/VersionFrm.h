#pragma once

#include "MakerAddresses.h"

#include <QDialog>

class BackgroundFetch;
class GradientBox;
class QLabel;
class QPushButton;
class WebpageOpener;
struct FetchResult;

// The notice that a newer version is available: both versions, the maker's optional
// message, and a link to the download page that closes the program. Created once,
// filled anew each time it opens.
class TVersionForm : public QDialog
{
    Q_OBJECT

public:
    static constexpr int clientWidth = 434;
    static constexpr int designedHeight = 504;
    static constexpr int heightWithMessage = 520;
    static constexpr int heightWithoutMessage = 335;

    // mainForm: the window the notice is centred on and whose caption the download address carries.
    TVersionForm(const QString &SOFTVERSION, const MakerAddresses &maker, WebpageOpener &opener,
                 QWidget *mainForm);

    static QString caption();
    static QString versionsLabelText();

    // Opens the notice for the available version once the message page is read:
    // modal, centred on the main window.
    void popUp(const QString &SOFTCHECKEDVERSION);
    // "show" (exactly) shows msg as rich text at 520 pixels; anything else hides the
    // message box at 335.
    void VersionMessage(const QString &msg, const QString &dis);
    // DownloadURL?ver=SOFTVERSION&title=caption, both values percent-encoded.
    QString downloadAddress() const;

    void VersionsLabelClick();
    void CloseBtnClick();

    QLabel *installedLabel() const { return m_installedLabel; }
    QLabel *availableLabel() const { return m_availableLabel; }
    QLabel *versionsLabel() const { return m_versionsLabel; }
    QLabel *messageLabel() const { return m_messageLabel; }
    GradientBox *messagePanel() const { return m_messagePanel; }
    QPushButton *closeButton() const { return m_closeBtn; }

signals:
    // The download link was clicked: the program is to close through its normal path.
    void closeProgramRequested();
    // The notice is showing, its message page read.
    void opened();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void FormShow();
    void messagePageRead(const FetchResult &page);
    void setClientHeight(int height);

    QString m_SOFTVERSION;
    MakerAddresses m_maker;
    WebpageOpener &m_opener;
    QString m_SOFTCHECKEDVERSION;
    BackgroundFetch *m_messageFetch;

    QWidget *m_panel1 = nullptr;
    QWidget *m_panel2 = nullptr;
    QPushButton *m_closeBtn = nullptr;
    QLabel *m_installedLabel = nullptr;
    QLabel *m_availableLabel = nullptr;
    QLabel *m_versionsLabel = nullptr;
    GradientBox *m_messagePanel = nullptr;
    QLabel *m_messageLabel = nullptr;
};
