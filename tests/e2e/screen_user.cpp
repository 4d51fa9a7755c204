/*
 * Finds and captures windows on an X11 display by asking the desktop object afresh each time, so
 * nothing about a window is remembered between calls. The constructor leaves either a desktop or a
 * status text, and the other methods use the desktop unchecked, so Opened() must be true before
 * they are called.
 */
#include "screen_user.h"

#include <thread>
#include <variant>

namespace e2e {
namespace {

using namespace std::chrono_literals;

constexpr auto kPollInterval = 20ms;

}  // namespace

bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // The condition comes before the clock, so it is tried at least once, even with a zero
    // timeout, and once more after the last sleep.
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(kPollInterval);
    }
    return true;
}

ScreenUser::ScreenUser()
{
    platform::x11::X11DesktopOrStatus opened = platform::x11::OpenX11Desktop();
    if (auto* desktop = std::get_if<std::unique_ptr<platform::x11::X11Desktop>>(&opened))
        m_desktop = std::move(*desktop);
    else
        m_status = std::get<std::string>(opened);
}

std::optional<HWND> ScreenUser::AwaitWindow(const std::string& titlePart, std::chrono::milliseconds timeout)
{
    std::optional<HWND> found;
    WaitUntil(
        [&] {
            for (HWND window : m_desktop->TopLevelWindows()) {
                const bool titled = m_desktop->WindowTitle(window).find(titlePart) != std::string::npos;
                // A window without a usable rectangle is passed over and looked at again in the
                // next poll.
                if (titled && m_desktop->IsWindowVisible(window) && WindowRect(window)) {
                    found = window;
                    return true;
                }
            }
            return false;
        },
        timeout);
    return found;
}

std::optional<RECT> ScreenUser::WindowRect(HWND window) const
{
    std::optional<RECT> rect = m_desktop->WindowRect(window);
    if (rect && (rect->Width() <= 0 || rect->Height() <= 0)) return std::nullopt;
    return rect;
}

platform::Image ScreenUser::CaptureWindow(HWND window, RECT& where) const
{
    const std::optional<RECT> rect = WindowRect(window);
    platform::Image capture;
    // On failure `where` keeps its old value, so callers must look at the image first.
    if (!rect || !m_desktop->Capture(*rect, capture)) return {};
    where = *rect;
    return capture;
}

}  // namespace e2e
