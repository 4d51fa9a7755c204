// The X server's resolution in dots per inch, read as desktop programs read it: the "Xft.dpi"
// resource that the desktop's settings publish on the root window (one value for both
// directions), else the screen's size in pixels over its size in millimetres.
//
// Thread rule: the functions keep no state; ReadScreenDpi opens a connection of its own.
#pragma once

#include <optional>
#include <string>

namespace platform::x11 {

struct ScreenDpi {
    int x = 96;  // dots per inch along the screen's width
    int y = 96;  // dots per inch along the screen's height
    friend bool operator==(const ScreenDpi&, const ScreenDpi&) = default;
};

// "Xft.dpi" of a resource-manager text (what XResourceManagerString gives), rounded to whole
// dots; none when the text sets no such resource or its value is no number from 1 to 10000.
std::optional<int> XftDpiFromResources(const std::string& resources);

// Dots per inch of `pixels` spread over `millimetres`, rounded; none for sizes of 0 or less
// (a server that does not know how large its screen is).
std::optional<int> DpiFromPhysicalSize(int pixels, int millimetres);

// The resolution of the named display's default screen (empty: the DISPLAY variable's), 96 in
// a direction where neither source says anything; none when the display cannot be opened.
std::optional<ScreenDpi> ReadScreenDpi(const std::string& displayName = {});

}  // namespace platform::x11
