// Turns raw button presses and releases with their times into clicks and double clicks, the way
// a desktop reports them to a window.
#pragma once

#include "platform/win_types.h"
#include "site/render/click_map.h"

#include <cstdint>
#include <optional>

namespace site {

struct TableClick {
    POINT point;  // where the button was released, in the caller's coordinates
    ClickKind kind = ClickKind::kSingle;
    friend bool operator==(const TableClick&, const TableClick&) = default;
};

// A press followed by a release within kClickSlopPixels of it is a click. A click whose press
// comes within kDoubleClickMs of the previous click's press, and within kClickSlopPixels of it,
// is a double click; the click after a double click starts afresh. Only press times count.
// Not thread-safe: feed it from the one thread that receives the window's mouse events.
class PracticeTableInput {
public:
    static constexpr std::int64_t kDoubleClickMs = 500;
    static constexpr int kClickSlopPixels = 4;

    void ButtonDown(POINT point, std::int64_t timeMs);
    // The click this release completes, if any.
    std::optional<TableClick> ButtonUp(POINT point);

private:
    static bool Near(POINT a, POINT b);

    std::optional<POINT> m_pressPoint;
    std::int64_t m_pressTimeMs = 0;
    std::optional<POINT> m_lastClickPress;  // press point of the last single click
    std::int64_t m_lastClickTimeMs = 0;     // press time of the last single click
};

}  // namespace site
