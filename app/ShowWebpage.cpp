/*
 * Decides whether a text may go to the desktop's default program. Web addresses pass directly;
 * other texts must name a file recorded earlier by registerOwnFile, and the rest end in the
 * refusal notice. The recorded paths and the notice live in one process-wide object behind a
 * mutex.
 */
#include "ShowWebpage.h"

#include "UserInteraction.h"
#include "WebAddress.h"

#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

struct OwnFiles
{
    QMutex mutex;
    QSet<QString> paths;
    std::function<void(const QString &)> refusalNotice;
};

OwnFiles &ownFiles()
{
    static OwnFiles files;
    return files;
}

// A file URL gives its path, a text without a scheme counts as a path itself, and another scheme
// such as mailto gives an empty string, which ShowWebpage refuses.
QString localPathOf(const QString &text, const QUrl &url)
{
    if (url.isLocalFile())
        return url.toLocalFile();
    return url.scheme().isEmpty() ? text : QString();
}

bool isOwnFile(const QString &path)
{
    // Resolves links and ".." so that different spellings match; it is empty for a missing file,
    // so one deleted since its registration is refused.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    OwnFiles &files = ownFiles();
    QMutexLocker lock(&files.mutex);
    return !canonical.isEmpty() && files.paths.contains(canonical);
}

void reportRefusal(const QString &URL)
{
    constexpr qsizetype shownLength = 60;
    const QString shown = URL.size() > shownLength ? URL.left(shownLength) + u"..."_s : URL;
    OwnFiles &files = ownFiles();
    std::function<void(const QString &)> notice;
    {
        QMutexLocker lock(&files.mutex);
        // Copied under the lock but called after its release: a notice that itself sets a new
        // notice would otherwise deadlock on the mutex.
        notice = files.refusalNotice;
    }
    if (notice)
        notice(u"Not opened (not a web address): "_s + shown);
}

} // namespace

void ShowWebpage(const QString &URL)
{
    const QString text = URL.trimmed();
    const QUrl url(text, QUrl::TolerantMode);
    if (isWebAddress(text)) {
        UserInteraction::instance().openUrl(url);
        return;
    }
    const QString path = localPathOf(text, url);
    if (!path.isEmpty() && isOwnFile(path)) {
        UserInteraction::instance().openUrl(QUrl::fromLocalFile(QFileInfo(path).canonicalFilePath()));
        return;
    }
    reportRefusal(URL);
}

// Call it once the file exists on disk; before that the canonical path is empty and nothing is
// recorded.
void registerOwnFile(const QString &path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    if (canonical.isEmpty())
        return;
    OwnFiles &files = ownFiles();
    QMutexLocker lock(&files.mutex);
    files.paths.insert(canonical);
}

void setWebpageRefusalNotice(std::function<void(const QString &)> notice)
{
    OwnFiles &files = ownFiles();
    QMutexLocker lock(&files.mutex);
    files.refusalNotice = std::move(notice);
}
