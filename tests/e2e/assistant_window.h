// The assistant's main window as its user sees it on the screen: its buttons found by the faces
// they show (the program's own button pictures) in a capture of the window and pressed with the
// mouse, and the counters read off its board.
// Thread rule: the thread of the process's QGuiApplication (reading the counters paints text).
#pragma once

#include "board_counters.h"
#include "screen_user.h"

#include "platform/image.h"
#include "platform/win_types.h"

#include <chrono>
#include <optional>
#include <vector>

namespace e2e {

// The title of the assistant's main window.
inline constexpr char kAssistantTitle[] = "Euchre Assistant";

// The faces of the Start/Stop button: its normal and hover pictures while automatic play is off
// ("Start") and while it runs ("Stop").
inline const std::vector<int> kStartButtonFaces{56, 54};
inline const std::vector<int> kStopButtonFaces{70, 71};

// A press of a button that took.
struct ButtonPress {
    std::chrono::steady_clock::time_point pressedAt;  // the press after which the button changed
    int presses = 0;                                  // the presses it took, that one included
};

class AssistantWindow {
public:
    AssistantWindow(ScreenUser& user, HWND window);

    // The screen rectangle of the button that shows one of the faces now; empty when none does.
    std::optional<RECT> FindButton(const std::vector<int>& faceIds) const;
    // The middle of the button that shows one of the faces, once one does (bounded wait).
    std::optional<POINT> AwaitButton(const std::vector<int>& faceIds, std::chrono::milliseconds timeout) const;
    // Presses the button that shows one of `pressFaces` until it shows one of `awaitFaces`, as a
    // user does: with the user's click (user_mouse.h) between the program's click sequences in the
    // game window `gameRect`, and again when nothing changes, three times at most. Empty when the
    // button was not found or never came to show one of `awaitFaces`.
    std::optional<ButtonPress> PressButtonUntil(const std::vector<int>& pressFaces, const std::vector<int>& awaitFaces,
                                                const RECT& gameRect);

    // The counters as the board shows them now, each tried from 0 to `mostCount`.
    BoardCounts ReadCounters(int mostCount);

private:
    ScreenUser& m_user;
    HWND m_window;
    BoardCounters m_counters;
};

}  // namespace e2e
