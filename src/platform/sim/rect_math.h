// Rectangle and range arithmetic shared by the simulated desktop's sources.
#pragma once

#include "platform/win_types.h"

#include <algorithm>

namespace platform::sim_detail {

inline RECT Intersect(const RECT& a, const RECT& b)
{
    return RECT{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                std::min(a.bottom, b.bottom)};
}

inline RECT Offset(const RECT& rect, int dx, int dy)
{
    return RECT{rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy};
}

// The rectangle shrunk by `insets` (left, top, right, bottom thickness), never turned inside out.
inline RECT Inset(const RECT& rect, const RECT& insets)
{
    const int left = rect.left + insets.left;
    const int top = rect.top + insets.top;
    return RECT{left, top, std::max(left, rect.right - insets.right), std::max(top, rect.bottom - insets.bottom)};
}

// `value` kept within low..high; a range with high below low holds only low.
inline int Clamp(int value, int low, int high) { return std::clamp(value, low, std::max(low, high)); }

}  // namespace platform::sim_detail
