// The start of an automatic-play run as its user makes it: the game table's window shows, then the
// assistant's, the two apart; the user's hand comes to the assistant's Autoplay button, off the
// game window (see user_mouse.h), and presses it until it shows Stop. The autoplay tests, the
// soak and the demo's Autoplay press start their runs so.
// Thread rule: the thread of the process's QGuiApplication (the assistant's window paints text to
// read its counters).
#pragma once

#include "assistant_window.h"
#include "screen_user.h"

#include "platform/win_types.h"

#include <functional>
#include <memory>
#include <string>

namespace e2e {

struct StartedRun {
    std::string problem;  // why the run did not start; empty when it did
    HWND tableWindow = kNoWindow;
    std::unique_ptr<AssistantWindow> assistant;  // its button shows Stop
    ButtonPress autoplay;
};

// Starts a run at the table whose window title holds `tableTitle`. `startAssistant`, when given,
// starts the assistant once the table's window shows and returns why it could not (empty when it
// started); without it the assistant has been started already.
StartedRun StartRun(ScreenUser& user, const std::string& tableTitle,
                    const std::function<std::string()>& startAssistant = {});

}  // namespace e2e
