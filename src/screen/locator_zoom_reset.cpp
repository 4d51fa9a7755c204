/*
 * Recognises browser windows by class name and sends the Ctrl+0 key events. The sender takes no
 * window handle, so the keys go to whichever window has the focus, and the caller has to make sure
 * that it is the intended one.
 */
#include "screen/locator_zoom_reset.h"

#include "screen/game_window_finder.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace screen {

namespace {

constexpr std::array<std::string_view, 7> kBrowserClassParts = {
    "IEFrame",
    "Chrome_WidgetWin_1",
    "MozillaWindowClass",
    // The class part of WM_CLASS of the browsers on X11.
    "Chromium",
    "Google-chrome",
    "firefox",
    "Firefox",
};

constexpr std::string_view kAppFrameClass = "ApplicationFrameWindow";
constexpr const char* kEdgeTitle = "Microsoft Edge";

}  // namespace

bool IsBrowserWindow(const platform::Desktop& desktop, HWND window)
{
    const std::string className = ReadClassName(desktop, window);
    if (std::any_of(kBrowserClassParts.begin(), kBrowserClassParts.end(),
                    [&](std::string_view part) { return ContainsText(className, part, true); }))
        return true;
    // Other applications share the frame class, so a descendant's title decides. The descendants
    // are walked only when the class matches.
    return ContainsText(className, kAppFrameClass, true) &&
           FindChildWindowByTitle(desktop, window, kEdgeTitle, false) != kNoWindow;
}

void SendZoomReset(platform::Desktop& desktop)
{
    desktop.SendInput(platform::KeyInput{platform::VK_CONTROL, false});
    desktop.SendInput(platform::KeyInput{platform::VK_0, false});
    desktop.SendInput(platform::KeyInput{platform::VK_0, true});
    // Ctrl is released last so that both events of the 0 key happen while it is held; left down,
    // it would modify later input.
    desktop.SendInput(platform::KeyInput{platform::VK_CONTROL, true});
}

}  // namespace screen
