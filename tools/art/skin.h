// The skin of the main window, 227 x 328: the board area with its DISPLAY label, the black STATS
// panel, the button area with an orange blank behind each of the four buttons, and the dark
// green status strip along the bottom.
#pragma once

#include "platform/image.h"

namespace art {

constexpr int kSkinWidth = 227;
constexpr int kSkinHeight = 328;

platform::Image Skin();

}  // namespace art
