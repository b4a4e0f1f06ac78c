#include "SerialTasks.h"

SerialTasks::SerialTasks(QObject *parent) : QObject(parent)
{
    connect(&m_worker, &Worker::finished, this, [this] {
        if (!m_waiting.empty())
            startNext();
    });
}

void SerialTasks::startNext()
{
    std::function<void()> start = std::move(m_waiting.front().start);
    m_waiting.pop_front();
    start();
}

void SerialTasks::finishChanges()
{
    std::erase_if(m_waiting, [](const Waiting &waiting) { return waiting.kind == Kind::Read; });
    // Each change starts as the one before it finishes; this waits for them in turn.
    while (m_worker.isRunning())
        m_worker.finish();
}
