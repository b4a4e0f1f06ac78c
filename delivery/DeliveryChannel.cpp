/*
 * Words a time-out in seconds: 500 ms gives "0.5 s".
 */
#include "DeliveryChannel.h"

using namespace Qt::StringLiterals;

QString shownTimeout(std::chrono::milliseconds timeout)
{
    return QString::number(double(timeout.count()) / 1000.0) + u" s"_s;
}
