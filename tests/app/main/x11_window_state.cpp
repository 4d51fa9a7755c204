/*
 * Answers whether a window is kept above others by looking for one atom in the state list that the
 * X server stores for it.
 */
#include "tests/app/main/x11_window_state.h"

#include "platform/x11/x_connection.h"
#include "platform/x11/x_properties.h"

#include <X11/Xatom.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace app_test {

X11WindowState::X11WindowState() : m_connection(platform::x11::XConnection::Open("")) {}

// Defined here, where XConnection is a complete type, as the unique_ptr needs to delete it.
X11WindowState::~X11WindowState() = default;

bool X11WindowState::KeptAbove(HWND window) const
{
    // Needs Open() to be true, as the connection is used unchecked.
    Display* display = m_connection->display();
    const Atom netWmState = XInternAtom(display, "_NET_WM_STATE", False);
    const Atom above = XInternAtom(display, "_NET_WM_STATE_ABOVE", False);
    const std::optional<std::vector<unsigned long>> state =
        platform::x11::ReadLongProperty(display, static_cast<Window>(window), netWmState, XA_ATOM);
    // A property that cannot be read counts as not kept above.
    return state && std::find(state->begin(), state->end(), above) != state->end();
}

}  // namespace app_test
