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

class AssistantWindow {
public:
    AssistantWindow(ScreenUser& user, HWND window);

    // The screen rectangle of the button that shows one of the faces now; empty when none does.
    std::optional<RECT> FindButton(const std::vector<int>& faceIds) const;
    // Waits (bounded) until a button shows one of the faces, then clicks its centre. True when
    // it was found and clicked.
    bool PressButton(const std::vector<int>& faceIds, std::chrono::milliseconds timeout);
    // Waits (bounded) until a button shows one of the faces.
    bool AwaitButton(const std::vector<int>& faceIds, std::chrono::milliseconds timeout) const;

    // The counters as the board shows them now, each tried from 0 to `mostCount`.
    BoardCounts ReadCounters(int mostCount);

private:
    ScreenUser& m_user;
    HWND m_window;
    BoardCounters m_counters;
};

}  // namespace e2e
