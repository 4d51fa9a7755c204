// The practice table's own random numbers: SplitMix64 and a Fisher-Yates shuffle built on it.
// The standard library's engines are portable but its distributions and std::shuffle are not (each
// library draws differently), so a seeded table would deal other cards on another machine. These
// are written out here in full, so a seed gives the same games everywhere.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace site {

// SplitMix64 (Steele, Lea and Flood, 2014): the state advances by the odd constant
// 0x9E3779B97F4A7C15 and each output is the state passed through two xor-shift-multiply rounds.
// Not thread-safe; each user owns one.
class SplitMix64 {
public:
    explicit SplitMix64(std::uint64_t seed) : m_state(seed) {}

    std::uint64_t Next();

    // A number in 0..bound-1 (bound > 0), without modulo bias: draws whose value falls in the
    // incomplete last block of 2^64 are rejected and drawn again.
    std::uint64_t Below(std::uint64_t bound);

    // True with probability numerator / denominator (0 <= numerator <= denominator, denominator > 0).
    bool Chance(std::uint64_t numerator, std::uint64_t denominator);

private:
    std::uint64_t m_state;
};

// Fisher-Yates, from the last element down: element i swaps with element Below(i + 1).
template <typename T>
void Shuffle(std::vector<T>& items, SplitMix64& random)
{
    for (std::size_t i = items.size(); i > 1; --i) {
        const auto j = static_cast<std::size_t>(random.Below(i));
        std::swap(items[i - 1], items[j]);
    }
}

}  // namespace site
