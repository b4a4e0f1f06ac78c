#include "BackgroundFetch.h"

#include <QMutex>
#include <QMutexLocker>

#include <thread>

// What the reading thread and the owner share. The owner leaves (sets receiver to
// nullptr) under the mutex, so the thread never posts to an object being destroyed.
struct BackgroundFetch::Delivery
{
    QMutex mutex;
    BackgroundFetch *receiver = nullptr;
    RunContext context;
};

BackgroundFetch::BackgroundFetch(QObject *parent) : QObject(parent) {}

BackgroundFetch::~BackgroundFetch()
{
    if (!m_delivery)
        return;
    m_delivery->context.requestCancel();
    QMutexLocker lock(&m_delivery->mutex);
    m_delivery->receiver = nullptr;
}

void BackgroundFetch::start(const QString &url, Done done)
{
    if (m_delivery) {
        m_delivery->context.requestCancel();
        QMutexLocker lock(&m_delivery->mutex);
        m_delivery->receiver = nullptr;
    }
    m_delivery = std::make_shared<Delivery>();
    m_delivery->receiver = this;
    m_pending = true;
    std::thread([delivery = m_delivery, url, done = std::move(done)] {
        FetchResult result = MyGetContents(url, delivery->context);
        QMutexLocker lock(&delivery->mutex);
        if (!delivery->receiver)
            return;
        // Posted events of an object that is destroyed later are dropped with it.
        QMetaObject::invokeMethod(
            delivery->receiver,
            [receiver = delivery->receiver, delivery, done, result = std::move(result)] {
                if (receiver->m_delivery != delivery)
                    return;
                receiver->m_pending = false;
                done(result);
            },
            Qt::QueuedConnection);
    }).detach();
}
