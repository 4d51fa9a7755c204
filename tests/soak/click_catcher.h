// A window of the soak's own that counts the primary-button presses reaching it. Laid under every
// other window over the whole screen, it catches each click that lands on no program's window;
// laid over the game window, it is the other program that covers the game.
// Xlib stays out of this header: its macros clash with Qt's.
// Thread rule: one thread owns the object.
#pragma once

#include "platform/win_types.h"

#include <memory>

namespace platform::x11 {
class XConnection;
}

namespace soak {

class ClickCatcher {
public:
    enum class Layer {
        kUnderEverything,  // not managed by the window manager, lowered below every window
        kOverWindow,       // an ordinary managed window, placed and raised as a program's own
    };

    // Opens its own connection to the display that DISPLAY names and shows the window over
    // `screenRect`. Shown() is false when that could not be done.
    ClickCatcher(Layer layer, const RECT& screenRect);
    ~ClickCatcher();
    ClickCatcher(const ClickCatcher&) = delete;
    ClickCatcher& operator=(const ClickCatcher&) = delete;

    bool Shown() const { return m_window != 0; }
    // Moves the window over `screenRect` and asks the window manager to bring it to the front, as
    // a user does from a task bar, at a moment between the program's click sequences (see
    // user_mouse.h): a click the program has begun is not cut off by it. False when that could
    // not be done.
    bool ComeToFrontOver(const RECT& screenRect, const RECT& gameRect);
    // Primary-button presses that reached the window so far.
    int Presses();

private:
    std::unique_ptr<platform::x11::XConnection> m_connection;
    unsigned long m_window = 0;  // the X window's id; 0 while there is none
    int m_presses = 0;
};

}  // namespace soak
