/*
 * Wished pictures are loaded on a few workers and handed back to the owning thread. wish()
 * replaces the queue, each worker takes from it until it is empty, and deliver() puts the result
 * into the memory cache and emits the signal. A wish is queued, on its way or in memory, and its
 * key is looked up in each so that nothing is loaded twice. The queue and the set of keys on their
 * way are shared under one mutex; the memory cache is used without it.
 */
#include "PictureLoader.h"

#include "FetchSession.h"
#include "Worker.h"

#include <deque>
#include <mutex>

namespace {

// A failed picture's place in the memory cache, beside its reason.
constexpr qint64 FailureCost = 256;

} // namespace

// What the workers and the owning thread share.
struct PictureLoader::Shared
{
    explicit Shared(const PictureSettings &settings)
        : cache(settings.cacheFolder, settings.cacheBytes, settings.clock),
          session(PictureLoader::Workers, std::chrono::milliseconds(settings.requestDelayMs), settings.proxy),
          source(cache, session)
    {
    }

    // The next wish to load, which is then on its way.
    std::optional<PictureWish> take()
    {
        // Leaving the queue and joining the set happen under one lock, so wish() and isIdle()
        // cannot see the picture in neither.
        const std::lock_guard lock(mutex);
        if (queue.empty())
            return std::nullopt;
        PictureWish next = std::move(queue.front());
        queue.pop_front();
        onTheirWay.insert(keyOf(next.url, next.height));
        return next;
    }

    // Runs on a worker without the mutex, so a slow load does not hold up wish() or the other
    // workers.
    LoadedPicture load(const PictureWish &wish, const std::function<bool()> &dropped)
    {
        LoadedPicture picture;
        picture.wish = wish;
        auto obtained = source.obtainThumbnail(wish.url, wish.height, dropped);
        if (!obtained) {
            picture.thumbnail = failure(obtained.error());
            return picture;
        }
        picture.origin = obtained->first.origin;
        if (wish.keepBytes)
            picture.bytes = std::move(obtained->first.bytes);
        picture.thumbnail = std::move(obtained->second);
        return picture;
    }

    // The order matters: source is built from cache and session, so they are constructed before it
    // and destroyed after it.
    PictureCache cache;
    FetchSession session;
    PictureSource source;
    mutable std::mutex mutex; // guards the queue and the pictures on their way
    std::deque<PictureWish> queue;
    QSet<QString> onTheirWay;
};

PictureLoader::PictureLoader(PictureSettings settings, QObject *parent)
    : QObject(parent), m_shared(std::make_shared<Shared>(settings))
{
    m_memory.setMaxCost(settings.memoryBytes);
    for (Worker *&worker : m_workers) {
        worker = new Worker(this);
        // A wish queued while a worker was just ending would otherwise wait for the next call of
        // wish().
        connect(worker, &Worker::finished, this, &PictureLoader::startIdleWorkers);
    }
}

PictureLoader::~PictureLoader()
{
    {
        const std::lock_guard lock(m_shared->mutex);
        // Emptied first, so that a worker finishing its picture finds no next one.
        m_shared->queue.clear();
    }
    // All are asked to stop before the first is deleted, so that they wind down side by side.
    for (Worker *worker : m_workers)
        worker->requestCancel();
    // Deleted here and not left to QObject's destructor, which runs only after this class's
    // members are gone.
    for (Worker *worker : m_workers)
        delete worker;
}

QString PictureLoader::keyOf(const QString &url, int height)
{
    // The height comes first because digits hold no space: the first space always separates it
    // from the address.
    return QString::number(height) + u' ' + url;
}

const LoadedPicture *PictureLoader::loaded(const QString &url, int height) const
{
    // Null when nothing is kept. The cache owns the object and may delete it at a later insert, so
    // the pointer is not for keeping. A failed picture is found here too, with its problem.
    return m_memory.object(keyOf(url, height));
}

void PictureLoader::wish(const QList<PictureWish> &wishes)
{
    {
        const std::lock_guard lock(m_shared->mutex);
        // Wishes not yet taken are forgotten unless they are in the new list; those on their way
        // carry on.
        m_shared->queue.clear();
        QSet<QString> queued;
        for (const PictureWish &wanted : wishes) {
            const QString key = keyOf(wanted.url, wanted.height);
            // A failure kept in memory also counts, so it is not tried again until it is evicted.
            if (m_memory.contains(key) || m_shared->onTheirWay.contains(key) || queued.contains(key))
                continue;
            queued.insert(key);
            m_shared->queue.push_back(wanted);
        }
    }
    // Called after the lock is released, because it takes the same mutex.
    startIdleWorkers();
}

bool PictureLoader::isIdle() const
{
    const std::lock_guard lock(m_shared->mutex);
    return m_shared->queue.empty() && m_shared->onTheirWay.isEmpty();
}

void PictureLoader::startIdleWorkers()
{
    std::size_t waiting = 0;
    {
        const std::lock_guard lock(m_shared->mutex);
        waiting = m_shared->queue.size();
    }
    for (Worker *worker : m_workers) {
        if (waiting == 0)
            return;
        if (worker->isRunning())
            continue;
        // One worker for each waiting wish, as far as idle ones go: with 3 wishes and 2 idle
        // workers both start, and the third wish is taken by whichever finishes first.
        --waiting;
        worker->start([this, shared = m_shared](WorkerThread &thread) {
            const auto dropped = [&thread] { return thread.context().cancelRequested(); };
            while (std::optional<PictureWish> next = shared->take()) {
                LoadedPicture picture = shared->load(*next, dropped);
                // The loader owns the worker: a call posted after it went is dropped with it.
                thread.post([this, picture = std::move(picture)]() mutable { deliver(std::move(picture)); });
                // A picture kept with its bytes may take 10 MiB: the next waits until this one was taken.
                if (!thread.waitForDelivery(0))
                    return;
            }
        });
    }
}

void PictureLoader::deliver(LoadedPicture picture)
{
    const QString key = keyOf(picture.wish.url, picture.wish.height);
    {
        const std::lock_guard lock(m_shared->mutex);
        // Done for every result, aborted ones too, or the picture could not be wished for again.
        m_shared->onTheirWay.remove(key);
    }
    // A picture dropped on its way is no picture that cannot be had.
    if (!picture.thumbnail && picture.thumbnail.error().what == Problem::What::Aborted)
        return;
    // The copy for memory leaves out the original bytes; the signal's picture still carries them
    // if they were asked for.
    auto *kept = new LoadedPicture{picture.wish, picture.thumbnail, picture.origin, {}};
    // A 100 × 100 thumbnail at 4 bytes a pixel costs 40,000 + 256. The fixed part gives failures a
    // cost too, so their number stays bounded.
    const qint64 cost = kept->thumbnail ? kept->thumbnail->image.sizeInBytes() + FailureCost : FailureCost;
    // QCache takes ownership and deletes the object at once if its cost exceeds the maximum, so
    // kept must not be used from here on.
    m_memory.insert(key, kept, cost);
    emit pictureLoaded(picture);
}
