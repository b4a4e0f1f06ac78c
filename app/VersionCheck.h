#pragma once

#include <QObject>
#include <QString>

class BackgroundFetch;
class ProxySetting;
class QTime;
struct FetchResult;

// Asks the maker's version page whether a newer release exists. The window calls
// CheckVersion at every activation; the check works until one check has completed
// (reached the comparison, and the notice, if any, closed). A check that fails shows
// nothing and is tried again at a later activation, at most maxAttempts times a run,
// so a maker's site that is down costs little and never nags. The page is read off
// the window's thread.
class VersionCheck : public QObject
{
    Q_OBJECT

public:
    static constexpr int maxAttempts = 3;

    VersionCheck(const QString &VersionURL, const ProxySetting &proxy, const QString &SOFTVERSION,
                 bool enabled, QObject *parent = nullptr);

    void CheckVersion();
    // The window closed the notice that newerVersionFound opened: the check counts.
    void noticeClosed();

    bool isEnabled() const { return m_enabled; }
    int VersionCheckCount() const { return m_VersionCheckCount; }
    // Version-page reads started in this run.
    int attempts() const { return m_attempts; }
    // The available version: the page's leading run of digits and dots, empty until a page was read.
    const QString &SOFTCHECKEDVERSION() const { return m_SOFTCHECKEDVERSION; }

    // The time of day as a fraction of a day in the general number format (at most 15
    // significant digits, the given decimal separator), every "." removed, so that
    // successive requests carry different addresses.
    static QString timeToken(const QTime &time, const QString &decimalSeparator);
    static QString timeToken();

signals:
    // The available version is newer: the window opens the notice.
    void newerVersionFound(const QString &available);
    // A read of the version page was judged (failed, equal, older or newer).
    void attemptEnded();

private:
    void versionPageRead(const FetchResult &page);

    QString m_VersionURL;
    QString m_SOFTVERSION;
    bool m_enabled;
    BackgroundFetch *m_fetch;
    bool m_noticeOpen = false;
    int m_attempts = 0;
    int m_VersionCheckCount = 0;
    QString m_SOFTCHECKEDVERSION;
};
