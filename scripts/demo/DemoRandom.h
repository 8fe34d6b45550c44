#pragma once
#include <QDate>

#include <cstdint>
#include <random>
#include <vector>

namespace vc::demo {

// The demo's one source of chance. Only the raw 32-bit output of std::mt19937 is used, and the
// ranges are cut from it here, so the same seed gives the same database with any standard library.
class Random {
public:
    explicit Random(std::uint32_t seed) : m_gen(seed) {}

    std::uint32_t next() { return std::uint32_t(m_gen()); }
    // A whole number from lo to hi, both included.
    int range(int lo, int hi) {
        if (hi <= lo)
            return lo;
        const std::uint64_t span = std::uint64_t(std::int64_t(hi) - lo) + 1;
        return int(lo + std::int64_t(next() % span));
    }
    // A number in [0, 1).
    double unit() { return next() / 4294967296.0; }
    bool chance(double p) { return unit() < p; }
    // An index into `weights`, each chosen in proportion to its weight.
    int weighted(const std::vector<double>& weights) {
        double total = 0;
        for (double w : weights)
            total += w;
        double x = unit() * total;
        for (size_t i = 0; i < weights.size(); ++i) {
            x -= weights[i];
            if (x < 0)
                return int(i);
        }
        return int(weights.size()) - 1;
    }
    template <typename T> const T& pick(const std::vector<T>& items) {
        return items[size_t(range(0, int(items.size()) - 1))];
    }
    // A day from `from` to `to`, both included.
    QDate date(const QDate& from, const QDate& to) {
        if (!to.isValid() || to <= from)
            return from;
        return from.addDays(range(0, int(from.daysTo(to))));
    }

private:
    std::mt19937 m_gen;
};

} // namespace vc::demo
