// The board's own decorations: the hint arrow and the RESET plaque.
#pragma once

#include "platform/image.h"

namespace art {

// 23 x 23: a blue triangle pointing up on grey, the grey being the transparent colour.
platform::Image HintArrow();

// 20 x 74: a vertical wooden plaque reading RESET from top to bottom, with cut corners in a
// colour used nowhere else, so that they drop out when the plaque is drawn transparently.
platform::Image ResetPlaque();

}  // namespace art
