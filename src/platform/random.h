// The program's one source of random numbers (click points, short pauses), injectable for tests.
#pragma once

#include <cstdint>
#include <mutex>

namespace platform {

class RandomSource {
public:
    static constexpr int kMax = 32767;
    virtual ~RandomSource() = default;
    // A number in 0..kMax. Thread-safe.
    virtual int Rand() = 0;
};

// The classic portable linear congruential generator: the same sequence from a seed on every
// run and every standard library (seed 1 starts 16838, 5758, 10113, ...).
class FixedSeedRandom final : public RandomSource {
public:
    explicit FixedSeedRandom(std::uint32_t seed = 1) : state_(seed) {}
    int Rand() override;

private:
    std::mutex mutex_;
    std::uint32_t state_;
};

// The process's default source: a fixed-seed generator, like an unseeded rand().
RandomSource& DefaultRandom();

}  // namespace platform
