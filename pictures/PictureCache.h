#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QString>

#include <functional>
#include <mutex>
#include <optional>

// One picture as the cache keeps it: its bytes as they came, the validators to revalidate it by,
// and how long the site said it stays fresh.
struct CachedPicture
{
    QByteArray bytes;
    QByteArray etag;
    QByteArray lastModified;
    QDateTime fetched; // UTC: when it was fetched or last revalidated
    qint64 maxAgeSeconds = 0;

    bool isFresh(const QDateTime &now) const { return fetched.addSecs(maxAgeSeconds) > now; }
};

// The pictures kept on disk, one file a picture in one folder (the data folder's pictures/),
// bounded in bytes: the least recently used go first. The window, the command line and reports
// share the folder wherever they share the data folder; a file another program is writing is
// replaced whole or not at all. A file that does not read back as it was written (cut short,
// changed) counts as missing and is removed. Thread-safe; never touched by the window's thread.
class PictureCache
{
public:
    using Clock = std::function<QDateTime()>;
    static QDateTime systemClock() { return QDateTime::currentDateTimeUtc(); }

    // folder: created when first written to.
    PictureCache(QString folder, qint64 maxBytes, Clock clock = systemClock);

    QDateTime now() const { return m_clock(); }
    const QString &folder() const { return m_folder; }

    // The picture kept for the address, which counts as a use; none when none is kept whole.
    std::optional<CachedPicture> find(const QString &url);
    // Keeps the picture for the address, then removes the least recently used beyond the bound.
    void store(const QString &url, const CachedPicture &picture);
    void remove(const QString &url);

private:
    struct Entry
    {
        qint64 bytes = 0;
        QDateTime lastUse;
    };

    QString fileOf(const QString &url) const;
    // Reads the folder once: every file's size and last use.
    void survey();
    void useNow(const QString &file);
    void keepWithinBound(const QString &kept);

    const QString m_folder;
    const qint64 m_maxBytes;
    const Clock m_clock;
    std::mutex m_mutex;
    bool m_surveyed = false;
    QHash<QString, Entry> m_entries; // by file name
    qint64 m_totalBytes = 0;
};

// The freshness a response's Cache-Control gives: max-age's seconds, 0 without it or with
// no-cache; none for no-store, which keeps nothing.
std::optional<qint64> freshnessOf(const QByteArray &cacheControl);
