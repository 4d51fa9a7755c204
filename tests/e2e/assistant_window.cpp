#include "assistant_window.h"

#include "picture_search.h"
#include "platform/resources.h"

namespace e2e {

AssistantWindow::AssistantWindow(ScreenUser& user, HWND window) : m_user(user), m_window(window) {}

std::optional<RECT> AssistantWindow::FindButton(const std::vector<int>& faceIds) const
{
    RECT windowRect;
    const platform::Image capture = m_user.CaptureWindow(m_window, windowRect);
    if (capture.Empty())
        return std::nullopt;
    for (int id : faceIds) {
        const platform::Image face = platform::LoadBitmapResource(id);
        if (const std::optional<POINT> at = FindPicture(capture, face)) {
            const int left = windowRect.left + at->x;
            const int top = windowRect.top + at->y;
            return RECT{left, top, left + face.width, top + face.height};
        }
    }
    return std::nullopt;
}

bool AssistantWindow::AwaitButton(const std::vector<int>& faceIds, std::chrono::milliseconds timeout) const
{
    return WaitUntil([&] { return FindButton(faceIds).has_value(); }, timeout);
}

bool AssistantWindow::PressButton(const std::vector<int>& faceIds, std::chrono::milliseconds timeout)
{
    std::optional<RECT> button;
    if (!WaitUntil([&] { return (button = FindButton(faceIds)).has_value(); }, timeout))
        return false;
    m_user.Click(POINT{(button->left + button->right) / 2, (button->top + button->bottom) / 2});
    return true;
}

BoardCounts AssistantWindow::ReadCounters(int mostCount)
{
    RECT windowRect;
    return m_counters.Read(m_user.CaptureWindow(m_window, windowRect), mostCount);
}

}  // namespace e2e
