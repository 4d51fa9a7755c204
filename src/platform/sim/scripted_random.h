// A random source for tests that answers a given list of numbers in order.
// Thread rule: every member is thread-safe.
#pragma once

#include "platform/random.h"

#include <cstddef>
#include <mutex>
#include <vector>

namespace platform {

class ScriptedRandom final : public RandomSource {
public:
    // Each value, and the fallback, must lie in 0..kMax (std::invalid_argument otherwise).
    explicit ScriptedRandom(std::vector<int> values = {}, int fallback = 0);

    // The next scripted value; `fallback` once the script is used up.
    int Rand() override;

    // Appends values to the script (same range rule).
    void Append(const std::vector<int>& values);
    // How many Rand calls were made, and how many scripted values are left.
    std::size_t Calls() const;
    std::size_t Remaining() const;

private:
    static void CheckRange(const std::vector<int>& values);

    mutable std::mutex mutex_;
    std::vector<int> values_;
    std::size_t next_ = 0;
    std::size_t calls_ = 0;
    int fallback_;
};

}  // namespace platform
