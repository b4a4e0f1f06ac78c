#pragma once

#include "PageFetcher.h"

#include <QObject>

#include <functional>
#include <memory>

// Reads one page at a time through MyGetContents on a thread of its own, with a
// RunContext of its own, and hands the result to `done` on the owner's thread. Nobody
// waits for the thread: destroying the fetch asks the reading to stop and drops the
// result, so closing a window never waits for a slow site.
class BackgroundFetch : public QObject
{
    Q_OBJECT

public:
    using Done = std::function<void(const FetchResult &)>;

    explicit BackgroundFetch(QObject *parent = nullptr);
    ~BackgroundFetch() override;

    // Starts reading url, dropping a result still to come from an earlier start.
    void start(const QString &url, Done done);
    bool isPending() const { return m_pending; }

private:
    struct Delivery;

    std::shared_ptr<Delivery> m_delivery;
    bool m_pending = false;
};
