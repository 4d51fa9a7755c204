// How wide the practice table's felt stands in a picture of the screen: the span of the felt's
// colour from its leftmost to its rightmost pixel. 569 at a zoom of 100 % (game x 1 to 569,
// right of the table's black border column), more when a browser has zoomed the page in.
#pragma once

#include "platform/image.h"

#include <algorithm>
#include <cstdint>

namespace site::test {

constexpr std::uint32_t kFeltColour = 0x99CC99;  // RGB(153,204,153)
constexpr int kFeltWidthAtFullSize = 569;

inline int FeltWidth(const platform::Image& shown)
{
    int left = shown.width;
    int right = -1;
    for (int y = 0; y < shown.height; ++y) {
        for (int x = 0; x < shown.width; ++x) {
            if ((shown.At(x, y) & 0xFFFFFFu) != kFeltColour) continue;
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    return right < left ? 0 : right - left + 1;
}

}  // namespace site::test
