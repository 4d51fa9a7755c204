// Decides from the process environment whether there is an X display to open at all, so that a
// session without one gets a clear reason instead of a silent failure.
#pragma once

#include <optional>
#include <string>

namespace platform::x11 {

// The environment variables that tell which display server a session offers. An unset or empty
// variable is nullopt.
struct SessionEnvironment {
    std::optional<std::string> display;         // DISPLAY
    std::optional<std::string> waylandDisplay;  // WAYLAND_DISPLAY

    static SessionEnvironment FromProcess();
};

// Why no X display can be tried, in words for the user; nullopt when DISPLAY names one.
std::optional<std::string> MissingDisplayReason(const SessionEnvironment& environment);

}  // namespace platform::x11
