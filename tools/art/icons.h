// The program's icons, as pictures whose top-left pixel is the transparent colour.
#pragma once

#include "platform/image.h"

namespace art {

// 32 x 32: two playing cards, the front one showing a spade.
platform::Image ProgramIcon();

// 16 x 16: an open folder (the browse button of the options).
platform::Image FolderIcon();

// 16 x 16: a play triangle (the button that plays the sound).
platform::Image PlayIcon();

}  // namespace art
