// The program's one source of random numbers (click points, short pauses), injectable for tests.
#pragma once

namespace platform {

class RandomSource {
public:
    static constexpr int kMax = 32767;
    virtual ~RandomSource() = default;
    // A number in 0..kMax. Thread-safe.
    virtual int Rand() = 0;
};

// The process's default source: a fixed-seed generator, like an unseeded rand().
RandomSource& DefaultRandom();

}  // namespace platform
