/*
 * Prints input records as text, with flags and key codes in hexadecimal. Each operator restores
 * the stream's format flags, so the caller's later numbers keep their base.
 */
#include "platform/desktop.h"

#include <ios>
#include <ostream>

namespace platform {

std::ostream& operator<<(std::ostream& out, const MouseInput& input)
{
    const auto oldFlags = out.flags();
    out << "mouse(" << std::dec << input.dx << ", " << input.dy << ", 0x" << std::hex << input.flags << ')';
    out.flags(oldFlags);
    return out;
}

std::ostream& operator<<(std::ostream& out, const KeyInput& input)
{
    const auto oldFlags = out.flags();
    out << "key(0x" << std::hex << input.virtualKey << (input.keyUp ? " up)" : " down)");
    out.flags(oldFlags);
    return out;
}

}  // namespace platform
