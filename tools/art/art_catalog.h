// Every picture of the program's own art, by resource id.
#pragma once

#include <vector>

#include "platform/image.h"

namespace art {

struct ArtPicture {
    int id = 0;
    platform::Image image;
};

// The bitmaps: button faces 50 to 73, skin 577, the board's arrow, plaque, suit icons and rank
// strips, and the bidding and hint pictures. Ids in ascending order.
std::vector<ArtPicture> ProgramBitmaps();

// The icons 128, 137 and 138.
std::vector<ArtPicture> ProgramIcons();

}  // namespace art
