/*
 * Pictures are kept as one file each, a text header followed by the raw bytes, and a file is
 * believed only if its checksum, length and address all match on reading. Storing writes the file
 * first, then updates an in-memory index of sizes and last uses, and evicts when the total passes
 * the bound. The index is filled from the folder on the first store and again before an eviction.
 * File contents are read and written outside the mutex, which guards the index; the private
 * helpers that touch the index expect their caller to hold it.
 */
#include "PictureCache.h"

#include "PictureDecoder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The first line of every file; a later layout gets another.
constexpr QByteArrayView Magic = "Vantorel picture 1\n";
// The most a file's header may take: the address and validators are outside input too.
constexpr qsizetype MaxHeaderBytes = 16 * 1024;
// Eviction goes below the bound by this share, so that the next pictures do not each evict.
constexpr double EvictTo = 0.9;

QByteArray checksum(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex();
}

// A header line's value: no line break may get into one.
QByteArray oneLine(const QByteArray &value)
{
    // Without this a line break in a validator sent by a site could start a header line of its
    // own, or form the empty line that ends the header.
    QByteArray line = value;
    line.replace('\n', ' ').replace('\r', ' ');
    return line;
}

QByteArray encode(const QString &url, const CachedPicture &picture)
{
    QByteArray file = Magic.toByteArray();
    const auto add = [&file](QByteArrayView name, const QByteArray &value) {
        file += name.toByteArray() + ": " + oneLine(value) + '\n';
    };
    add("url", url.toUtf8());
    add("etag", picture.etag);
    add("last-modified", picture.lastModified);
    add("fetched", picture.fetched.toString(Qt::ISODateWithMs).toLatin1());
    add("max-age", QByteArray::number(picture.maxAgeSeconds));
    add("length", QByteArray::number(picture.bytes.size()));
    add("sha1", checksum(picture.bytes));
    // The last field already ends in a line break, so this one makes the empty line at which
    // decode() splits header from bytes.
    return file + '\n' + picture.bytes;
}

// The picture a file holds for the address; none unless every part reads back as written.
std::optional<CachedPicture> decode(const QByteArray &file, const QString &url)
{
    if (!file.startsWith(Magic))
        return std::nullopt;
    // The first empty line is the header's end, since no value holds a line break; the picture's
    // own bytes may contain the same pair later without harm.
    const qsizetype headerEnd = file.indexOf("\n\n");
    if (headerEnd < 0 || headerEnd > MaxHeaderBytes)
        return std::nullopt;
    QHash<QByteArray, QByteArray> fields;
    for (const QByteArray &line : file.mid(Magic.size(), headerEnd - Magic.size()).split('\n')) {
        const qsizetype colon = line.indexOf(": ");
        // Split at the first ": " only, so a value that contains one stays whole.
        if (colon > 0)
            fields.insert(line.left(colon), line.mid(colon + 2));
    }
    CachedPicture picture;
    picture.bytes = file.mid(headerEnd + 2);
    picture.etag = fields.value("etag");
    picture.lastModified = fields.value("last-modified");
    picture.fetched = QDateTime::fromString(QString::fromLatin1(fields.value("fetched")), Qt::ISODateWithMs);
    bool ageRead = false;
    picture.maxAgeSeconds = fields.value("max-age").toLongLong(&ageRead);
    // Missing fields read as empty and fail here too. The address is compared although the file
    // name is derived from it, so a file copied under another name is not taken for that picture.
    if (QString::fromUtf8(fields.value("url")) != url || !picture.fetched.isValid() || !ageRead ||
        fields.value("length") != QByteArray::number(picture.bytes.size()) ||
        fields.value("sha1") != checksum(picture.bytes))
        return std::nullopt;
    return picture;
}

} // namespace

PictureCache::PictureCache(QString folder, qint64 maxBytes, Clock clock)
    : m_folder(std::move(folder)), m_maxBytes(maxBytes), m_clock(std::move(clock))
{
}

QString PictureCache::fileOf(const QString &url) const
{
    // A hash gives a name of 40 hex digits whatever the address's length or characters.
    return QString::fromLatin1(QCryptographicHash::hash(url.toUtf8(), QCryptographicHash::Sha1).toHex());
}

std::optional<CachedPicture> PictureCache::find(const QString &url)
{
    const QString name = fileOf(url);
    QFile file(QDir(m_folder).filePath(name));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // A file larger than any picture with its header is no file of this cache.
    const std::optional<CachedPicture> picture =
        file.size() > MaxHeaderBytes + PictureLimits::MaxBytes ? std::nullopt : decode(file.readAll(), url);
    // Closed before remove(), as Windows does not delete a file that is open.
    file.close();
    if (!picture) {
        // remove() locks the mutex itself and std::mutex is not recursive, so this has to come
        // before the lock below.
        remove(url);
        return std::nullopt;
    }
    const std::lock_guard lock(m_mutex);
    useNow(name);
    return picture;
}

void PictureCache::store(const QString &url, const CachedPicture &picture)
{
    if (!QDir().mkpath(m_folder))
        return;
    const QString name = fileOf(url);
    const QByteArray bytes = encode(url, picture);
    // QSaveFile writes to a temporary file and renames it on commit; returning early leaves a
    // picture stored before under this name as it was.
    QSaveFile file(QDir(m_folder).filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return;
    const std::lock_guard lock(m_mutex);
    survey();
    // Replacing a 300-byte file by one of 500 adds 200. On the first store survey() has already
    // counted the new file, so the difference is 0; a name not in the index counts as 0 bytes.
    m_totalBytes += bytes.size() - m_entries.value(name).bytes;
    m_entries.insert(name, Entry{bytes.size(), QDateTime()});
    useNow(name);
    keepWithinBound(name);
}

void PictureCache::remove(const QString &url)
{
    const QString name = fileOf(url);
    QFile::remove(QDir(m_folder).filePath(name));
    const std::lock_guard lock(m_mutex);
    // Before the first survey the index is empty and there is nothing to subtract.
    if (const auto entry = m_entries.constFind(name); entry != m_entries.cend()) {
        m_totalBytes -= entry->bytes;
        m_entries.erase(entry);
    }
}

void PictureCache::survey()
{
    if (m_surveyed)
        return;
    m_surveyed = true;
    m_entries.clear();
    m_totalBytes = 0;
    QDirIterator files(m_folder, QDir::Files | QDir::Hidden);
    while (files.hasNext()) {
        const QFileInfo info = files.nextFileInfo();
        m_entries.insert(info.fileName(), Entry{info.size(), info.lastModified().toUTC()});
        m_totalBytes += info.size();
    }
}

// The last use is the file's modification time, so that every program sharing the folder sees it.
void PictureCache::useNow(const QString &name)
{
    const QDateTime now = m_clock();
    QFile file(QDir(m_folder).filePath(name));
    // The time can only be set on an open file. If that fails, the picture is still served and
    // only its place in the eviction order is affected.
    if (file.open(QIODevice::ReadOnly))
        file.setFileTime(now, QFileDevice::FileModificationTime);
    // A find() before the first survey has no entry to update; the survey later reads the time
    // just set on the file.
    if (const auto entry = m_entries.find(name); entry != m_entries.end())
        entry->lastUse = now;
}

// Removes the longest unused files until the total is down to the target. The file just stored is
// exempt, so a single picture larger than the bound stays until a later store evicts it.
void PictureCache::keepWithinBound(const QString &kept)
{
    if (m_totalBytes <= m_maxBytes)
        return;
    // Other programs write into the folder too: their files count, and their uses.
    m_surveyed = false;
    survey();
    std::vector<std::pair<QDateTime, QString>> byUse;
    for (auto entry = m_entries.cbegin(); entry != m_entries.cend(); ++entry) {
        if (entry.key() != kept)
            byUse.emplace_back(entry->lastUse, entry.key());
    }
    // Pairs sort by time first, then by name where times are equal. The list is a copy, which lets
    // the loop below take entries out of the index.
    std::sort(byUse.begin(), byUse.end());
    // With a bound of 1000 bytes, a total of 1001 is brought down to 900 or less; a total of 950
    // would not have got here.
    const qint64 target = qint64(double(m_maxBytes) * EvictTo);
    for (const auto &[lastUse, name] : byUse) {
        if (m_totalBytes <= target)
            break;
        QFile::remove(QDir(m_folder).filePath(name));
        m_totalBytes -= m_entries.take(name).bytes;
    }
}

std::optional<qint64> freshnessOf(const QByteArray &cacheControl)
{
    qint64 maxAge = 0;
    for (const QByteArray &part : cacheControl.split(',')) {
        const QByteArray directive = part.trimmed().toLower();
        if (directive == "no-store")
            return std::nullopt;
        if (directive == "no-cache")
            return 0;
        // "Public, Max-Age=3600" gives 3600 after trimming and lowering. A negative or unreadable
        // number gives 0, and of several max-age directives the last counts.
        if (directive.startsWith("max-age="))
            maxAge = std::max<qint64>(0, directive.mid(8).toLongLong());
    }
    return maxAge;
}
