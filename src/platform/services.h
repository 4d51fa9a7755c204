// The platform services one part of the program works with: the desktop it sees and drives, the
// clock it measures and sleeps by, and its random source. Tests hand in simulated ones.
#pragma once

#include "platform/clock.h"
#include "platform/desktop.h"
#include "platform/random.h"

namespace platform {

struct Services {
    Desktop& desktop;
    Clock& clock;
    RandomSource& random;
};

}  // namespace platform
