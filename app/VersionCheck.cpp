#include "VersionCheck.h"

#include "BackgroundFetch.h"
#include "VersionNumber.h"

#include <QLocale>
#include <QTime>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr int significantDigits = 15;

// Digits after the point for 15 significant digits, trailing zeros dropped.
QString fixedFraction(double value, int exponent)
{
    QString text = QString::number(value, 'f', significantDigits - 1 - exponent);
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text;
}

// The general number format: fixed point from 0.00001 on, scientific ("1.5E-6") below.
QString generalFormat(double value)
{
    if (value == 0)
        return u"0"_s;
    const int exponent = int(std::floor(std::log10(value)));
    if (value >= 0.00001)
        return fixedFraction(value, exponent);
    const double mantissa = value / std::pow(10.0, exponent);
    return fixedFraction(mantissa, 0) + u"E"_s + QString::number(exponent);
}

} // namespace

VersionCheck::VersionCheck(const QString &VersionURL, const ProxySetting &proxy, const QString &SOFTVERSION,
                           bool enabled, QObject *parent)
    : QObject(parent), m_VersionURL(VersionURL), m_SOFTVERSION(SOFTVERSION), m_enabled(enabled),
      m_fetch(new BackgroundFetch(proxy, this))
{
    // Each attempt is one request, so the maker's site sees at most maxAttempts of them a run.
    m_fetch->setFallback(false);
}

QString VersionCheck::timeToken(const QTime &time, const QString &decimalSeparator)
{
    const double fraction = time.msecsSinceStartOfDay() / 86400000.0;
    QString text = generalFormat(fraction);
    text.replace(u'.', decimalSeparator);
    return text.remove(u'.');
}

QString VersionCheck::timeToken()
{
    return timeToken(QTime::currentTime(), QLocale::system().decimalPoint());
}

void VersionCheck::CheckVersion()
{
    if (!m_enabled || m_VersionCheckCount != 0 || m_fetch->isPending() || m_noticeOpen ||
        m_attempts >= maxAttempts)
        return;
    ++m_attempts;
    m_fetch->start(m_VersionURL + u'?' + timeToken(),
                   [this](const FetchResult &page) { versionPageRead(page); });
}

void VersionCheck::versionPageRead(const FetchResult &page)
{
    // A page that could not be read, or that does not start with a version, is a
    // failed check: nothing shown, nothing counted.
    if (!page.failure) {
        m_SOFTCHECKEDVERSION = VersionNumber::leadingRun(page.text);
        const std::optional<VersionNumber> available = VersionNumber::parse(page.text);
        const std::optional<VersionNumber> installed = VersionNumber::parse(m_SOFTVERSION);
        if (available && installed) {
            if (*available > *installed) {
                m_noticeOpen = true;
                emit newerVersionFound(m_SOFTCHECKEDVERSION);
            } else {
                ++m_VersionCheckCount;
            }
        }
    }
    emit attemptEnded();
}

void VersionCheck::noticeClosed()
{
    if (!m_noticeOpen)
        return;
    m_noticeOpen = false;
    ++m_VersionCheckCount;
}
