#include "site/engine/prng.h"

#include <limits>

namespace site {

std::uint64_t SplitMix64::Next()
{
    m_state += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = m_state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

std::uint64_t SplitMix64::Below(std::uint64_t bound)
{
    // The largest multiple of bound that fits: values at or above it would favour small results.
    const std::uint64_t limit =
        std::numeric_limits<std::uint64_t>::max() - std::numeric_limits<std::uint64_t>::max() % bound;
    std::uint64_t value = Next();
    while (value >= limit) {
        value = Next();
    }
    return value % bound;
}

bool SplitMix64::Chance(std::uint64_t numerator, std::uint64_t denominator) { return Below(denominator) < numerator; }

}  // namespace site
