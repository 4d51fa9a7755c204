/*
 * Works the window through screen captures and mouse clicks alone. A single look searches one
 * capture for the button pictures, the waiting form repeats that look until a time limit, and
 * pressing chains a wait, a click and a wait for the new face.
 */
#include "assistant_window.h"

#include "picture_search.h"
#include "run_settings.h"
#include "user_mouse.h"

#include "platform/resources.h"

namespace e2e {

AssistantWindow::AssistantWindow(ScreenUser& user, HWND window) : m_user(user), m_window(window) {}

std::optional<RECT> AssistantWindow::FindButton(const std::vector<int>& faceIds) const
{
    RECT windowRect;
    const platform::Image capture = m_user.CaptureWindow(m_window, windowRect);
    if (capture.Empty()) return std::nullopt;
    // The faces are tried in the given order and the first match decides the size.
    for (int id : faceIds) {
        const platform::Image face = platform::LoadBitmapResource(id);
        if (const std::optional<POINT> at = FindPicture(capture, face)) {
            // The match is relative to the capture: a window at x 300 with a match at 40 gives 340
            // on the screen.
            const int left = windowRect.left + at->x;
            const int top = windowRect.top + at->y;
            return RECT{left, top, left + face.width, top + face.height};
        }
    }
    return std::nullopt;
}

std::optional<POINT> AssistantWindow::AwaitButton(const std::vector<int>& faceIds,
                                                  std::chrono::milliseconds timeout) const
{
    std::optional<RECT> button;
    // The condition stores its last find in button, so the rectangle is present once the wait
    // succeeds.
    if (!WaitUntil([&] { return (button = FindButton(faceIds)).has_value(); }, timeout)) return std::nullopt;
    return POINT{(button->left + button->right) / 2, (button->top + button->bottom) / 2};
}

std::optional<ButtonPress> AssistantWindow::PressButtonUntil(const std::vector<int>& pressFaces,
                                                             const std::vector<int>& awaitFaces, const RECT& gameRect)
{
    constexpr int kAttempts = 3;
    for (int attempt = 1; attempt <= kAttempts; ++attempt) {
        const std::optional<POINT> middle = AwaitButton(pressFaces, kButtonTimeout);
        // A missing button or a failed click ends the attempts at once; only an unchanged face
        // leads to another press.
        if (!middle || !ClickAt(*middle, gameRect)) return std::nullopt;
        // Taken before the wait, so the time until the new face appears is not included.
        const auto pressedAt = std::chrono::steady_clock::now();
        if (AwaitButton(awaitFaces, kButtonChangeTimeout)) return ButtonPress{pressedAt, attempt};
    }
    return std::nullopt;
}

BoardCounts AssistantWindow::ReadCounters(int mostCount)
{
    RECT windowRect;
    return m_counters.Read(m_user.CaptureWindow(m_window, windowRect), mostCount);
}

}  // namespace e2e
