#pragma once

#include <QMap>
#include <QString>
#include <QStringView>

#include <functional>
#include <mutex>

// The faults that apply to one request; zero values mean "behave normally".
struct FaultSet
{
    int errorStatus = 0;
    int redirectHops = 0;
    bool dropConnection = false;
    int stallMs = 0;
    qint64 oversizedBytes = 0;
    bool zeroBytes = false;
    bool emptyBody = false;
};

// Faults by request-target prefix, shared between the test thread that sets them
// and the server threads that read them.
class FaultTable
{
public:
    void change(const QString &targetPrefix, const std::function<void(FaultSet &)> &edit);
    // Every prefix of target contributes its faults; a longer prefix wins over a shorter one.
    FaultSet faultsFor(QStringView target) const;
    void clear();

private:
    mutable std::mutex m_mutex;
    QMap<QString, FaultSet> m_byPrefix;
};
