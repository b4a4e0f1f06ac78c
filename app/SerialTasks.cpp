#include "SerialTasks.h"

SerialTasks::SerialTasks(QObject *parent) : QObject(parent)
{
    connect(&m_worker, &Worker::finished, this, [this] {
        if (m_waiting.empty())
            emit idle();
        else
            startNext();
    });
}

void SerialTasks::startNext()
{
    std::function<void()> start = std::move(m_waiting.front());
    m_waiting.pop_front();
    start();
}
