#pragma once

#include <QStatusBar>

class QLabel;
class QProgressBar;

// The window's status bar: the count panel, the page panel, the item panel and
// the progress bar, which shows only while a harvest runs.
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
    // A short notice that covers the panels for a few seconds.
    void showNotice(const QString &text);

private:
    QLabel *m_countPanel;
    QLabel *m_pagePanel;
    QLabel *m_itemPanel;
    QProgressBar *m_progressBar;
};
