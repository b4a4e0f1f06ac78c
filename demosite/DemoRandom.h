#pragma once

#include <QtGlobal>

#include <span>

// SplitMix64: small, fast and the same on every platform, unlike the standard
// library's distributions, so that one seed always gives the same world.
class DemoRandom
{
public:
    explicit DemoRandom(quint64 seed) : m_state(seed) {}

    quint64 next()
    {
        quint64 z = (m_state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // A number in [0, n); 0 when n <= 0.
    qint64 below(qint64 n) { return n <= 0 ? 0 : qint64(next() % quint64(n)); }
    qint64 between(qint64 low, qint64 high) { return low + below(high - low + 1); }
    bool chance(int percent) { return below(100) < percent; }
    // A count whose number of digits is spread evenly over 0 to maxDigits, so that
    // small and huge values both occur, as on a real ranking.
    qint64 spreadCount(int maxDigits)
    {
        const int digits = int(below(maxDigits + 1));
        if (digits == 0)
            return below(10);
        qint64 low = 1;
        for (int i = 1; i < digits; ++i)
            low *= 10;
        return between(low, low * 10 - 1);
    }
    template <typename T> const T &pick(std::span<const T> items)
    {
        return items[size_t(below(qint64(items.size())))];
    }

private:
    quint64 m_state;
};
