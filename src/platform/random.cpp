/*
 * Advances one 32-bit state under a lock and returns its bits 16 to 30.
 */
#include "platform/random.h"

namespace platform {

int FixedSeedRandom::Rand()
{
    std::scoped_lock lock(mutex_);
    state_ = state_ * 1103515245u + 12345u;
    return static_cast<int>((state_ / 65536u) % 32768u);
}

RandomSource& DefaultRandom()
{
    static FixedSeedRandom random;
    return random;
}

}  // namespace platform
