// The site's push buttons: a bevelled dark-blue face with a centred white label.
#pragma once

#include "site/render/canvas.h"

#include <string_view>

namespace site {

constexpr int kButtonLabelTop = 6;  // first label row inside a button

// Column 0 and row 0 light, column 1 mid blue, the bottom two rows and the right column dark;
// the label centred from row `labelTop` down.
void DrawButton(Canvas& canvas, const RECT& rect, std::string_view label, int labelTop = kButtonLabelTop);

// A button rendered alone into an image of its own size (the hint and bidding pictures).
platform::Image RenderButton(int width, std::string_view label);

}  // namespace site
