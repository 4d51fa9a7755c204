#include "platform/x11/session_check.h"

#include <cstdlib>

namespace platform::x11 {
namespace {

std::optional<std::string> NonEmptyVariable(const char* name)
{
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') {
        return std::nullopt;
    }
    return std::string(value);
}

}  // namespace

SessionEnvironment SessionEnvironment::FromProcess()
{
    return SessionEnvironment{NonEmptyVariable("DISPLAY"), NonEmptyVariable("WAYLAND_DISPLAY")};
}

std::optional<std::string> MissingDisplayReason(const SessionEnvironment& environment)
{
    if (environment.display) {
        return std::nullopt;
    }
    if (environment.waylandDisplay) {
        return "This is a Wayland session without X11 access (DISPLAY is not set): other windows "
               "cannot be seen or clicked. Log in to an X11 session, or start the program with "
               "DISPLAY set to an X server.";
    }
    return "No X display: DISPLAY is not set.";
}

}  // namespace platform::x11
