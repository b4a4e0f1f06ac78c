#pragma once

#include <QStatusBar>

#include <chrono>

class QLabel;
class QProgressBar;
class QTimer;

// The window's status bar: the count panel, the page panel, the item panel and
// the progress bar, which shows only while a harvest runs. Notices go to a label of their own
// after them, so that they never hide the panels.
class MainStatusBar : public QStatusBar
{
    Q_OBJECT

public:
    explicit MainStatusBar(QWidget *parent = nullptr);

    void setCountText(const QString &text);
    void setPageText(const QString &text);
    void setItemText(const QString &text);
    QString pageText() const;
    QString itemText() const;
    QProgressBar *ProgressBar1() const { return m_progressBar; }
    // The progress bar of a run: shown at position 1, moved along, then back to 0 and hidden.
    void startProgress(int maximum);
    void setProgress(int position);
    void stopProgress();
    static constexpr std::chrono::milliseconds noticeDuration{6000};
    // A short notice next to the panels; it clears itself after the duration.
    void showNotice(const QString &text, std::chrono::milliseconds duration = noticeDuration);
    QString noticeText() const;

private:
    QLabel *m_countPanel;
    QLabel *m_pagePanel;
    QLabel *m_itemPanel;
    QProgressBar *m_progressBar;
    QLabel *m_noticePanel;
    QTimer *m_noticeTimer;
};
