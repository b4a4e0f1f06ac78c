/*
 * Lays out the main window's status bar and gives callers plain setters for it. The text panels
 * keep their content until a caller changes it, while a notice is wiped by a timer. A run calls
 * startProgress, then setProgress with positions up to that maximum, then stopProgress, which
 * hides the bar again. All of these calls touch widgets, so they belong on the GUI thread.
 */
#include "MainStatusBar.h"

#include <QLabel>
#include <QProgressBar>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

constexpr int statusBarHeight = 25;

// A panel of a short text (a count, a page) grows where a translation makes it longer; one of a
// long text (a file's path) keeps its width and never widens the window.
enum class PanelText
{
    Short,
    Long
};

// The label has no parent yet; addWidget in the constructor reparents it to the status bar, which
// then deletes it.
QLabel *textPanel(const QString &objectName, int width, PanelText text)
{
    auto *panel = new QLabel;
    panel->setObjectName(objectName);
    if (text == PanelText::Short)
        panel->setMinimumWidth(width);
    else
        panel->setFixedWidth(width);
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setFrameShadow(QFrame::Sunken);
    return panel;
}

} // namespace

MainStatusBar::MainStatusBar(QWidget *parent)
    : QStatusBar(parent), m_countPanel(textPanel(u"CountPanel"_s, 100, PanelText::Short)),
      m_pagePanel(textPanel(u"PagePanel"_s, 100, PanelText::Short)),
      m_itemPanel(textPanel(u"ItemPanel"_s, 250, PanelText::Long)), m_progressBar(new QProgressBar),
      m_noticePanel(new QLabel), m_noticeTimer(new QTimer(this))
{
    setObjectName(u"MainStatusBar"_s);
    setFixedHeight(statusBarHeight);
    setSizeGripEnabled(true);
    addWidget(m_countPanel);
    addWidget(m_pagePanel);
    addWidget(m_itemPanel);
    m_progressBar->setObjectName(u"ProgressBar1"_s);
    m_progressBar->setFixedWidth(300);
    m_progressBar->setTextVisible(false);
    m_progressBar->hide();
    addWidget(m_progressBar);
    // Takes the room that is left and never widens the window; the full text is its tool tip.
    m_noticePanel->setObjectName(u"NoticePanel"_s);
    m_noticePanel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // Stretch 1 against the panels' default 0 gives this label the spare width.
    addWidget(m_noticePanel, 1);
    m_noticeTimer->setSingleShot(true);
    connect(m_noticeTimer, &QTimer::timeout, this, [this] {
        m_noticePanel->clear();
        m_noticePanel->setToolTip(QString());
    });
}

void MainStatusBar::setCountText(const QString &text)
{
    m_countPanel->setText(text);
}

void MainStatusBar::setPageText(const QString &text)
{
    m_pagePanel->setText(text);
}

void MainStatusBar::setItemText(const QString &text)
{
    m_itemPanel->setText(text);
}

QString MainStatusBar::pageText() const
{
    return m_pagePanel->text();
}

QString MainStatusBar::itemText() const
{
    return m_itemPanel->text();
}

void MainStatusBar::startProgress(int maximum)
{
    // The maximum goes first because QProgressBar ignores a value outside its range.
    m_progressBar->setMaximum(maximum);
    m_progressBar->setValue(1);
    m_progressBar->setVisible(true);
}

void MainStatusBar::setProgress(int position)
{
    m_progressBar->setValue(position);
}

void MainStatusBar::stopProgress()
{
    m_progressBar->setValue(0);
    m_progressBar->setVisible(false);
}

void MainStatusBar::showNotice(const QString &text, std::chrono::milliseconds duration)
{
    m_noticePanel->setText(text);
    m_noticePanel->setToolTip(text);
    // Starting a running timer begins the wait again, so a second notice 4 s after the first still
    // gets its full 6 s by default.
    m_noticeTimer->start(duration);
}

QString MainStatusBar::noticeText() const
{
    return m_noticePanel->text();
}
