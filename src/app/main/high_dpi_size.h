// The main window's size on a display of more than 96 dots per inch: the skin picture's size
// scaled by factors that leave room for the window's caption, menu bar and borders, which grow
// with the resolution.
#pragma once

#include "platform/win_types.h"

#include <optional>

namespace app {

inline constexpr int kBaseDpi = 96;

// The display's logical resolution, in dots per inch.
struct DisplayDpi {
    int x = kBaseDpi;
    int y = kBaseDpi;
};

// The window's outer size when the mean resolution, (x + y) / 2 truncated, is more than 96:
// the skin's width x 1.03 and its height x 1.18, x 1.21 above 120 or x 1.39 above 144, each
// product truncated. None at 96 or less: the window keeps the size it has.
std::optional<SIZE> HighDpiWindowSize(DisplayDpi dpi, SIZE skinSize);

}  // namespace app
