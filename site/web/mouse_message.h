// The mouse messages that the page's script sends over its socket, checked before they reach the
// table: the page is reachable by anything on the machine, so a message is taken only when it is
// exactly what the script sends.
#pragma once

#include "platform/win_types.h"

#include <QByteArray>

#include <cstdint>
#include <optional>

namespace site {

struct MouseMessage {
    enum class Kind { kDown, kUp };
    Kind kind = Kind::kDown;
    POINT point{};            // pixel of the picture under the pointer
    std::int64_t timeMs = 0;  // press time on the page's clock (kDown only)
    friend bool operator==(const MouseMessage&, const MouseMessage&) = default;
};

// {"type": "down", "x": X, "y": Y, "t": MS} or {"type": "up", "x": X, "y": Y}, with X and Y inside
// a picture of `frame` (fractions are cut off) and MS a time from 0 to 2^53 milliseconds. Nothing
// for any other text.
std::optional<MouseMessage> ParseMouseMessage(const QByteArray& text, SIZE frame);

}  // namespace site
