#include "platform/x11/screen_dpi.h"

#include "platform/x11/x_connection.h"

#include <X11/Xlib.h>
#include <X11/Xresource.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <type_traits>

namespace platform::x11 {
namespace {

constexpr double kMillimetresPerInch = 25.4;
constexpr double kMaxDpi = 10000.0;

struct DatabaseDestroyer {
    void operator()(XrmDatabase database) const { XrmDestroyDatabase(database); }
};
using DatabasePtr = std::unique_ptr<std::remove_pointer_t<XrmDatabase>, DatabaseDestroyer>;

// A whole number of dots from a resource's text: a plain decimal number, nothing after it.
std::optional<int> ParseDpi(const char* text)
{
    char* end = nullptr;
    const double value = std::strtod(text, &end);
    if (end == text || *end != '\0' || !std::isfinite(value) || value < 1.0 || value > kMaxDpi) return std::nullopt;
    return static_cast<int>(std::lround(value));
}

}  // namespace

std::optional<int> XftDpiFromResources(const std::string& resources)
{
    XrmInitialize();
    const DatabasePtr database(XrmGetStringDatabase(resources.c_str()));
    if (!database) return std::nullopt;
    char* type = nullptr;
    XrmValue value{};
    if (!XrmGetResource(database.get(), "Xft.dpi", "Xft.Dpi", &type, &value) || value.addr == nullptr)
        return std::nullopt;
    return ParseDpi(value.addr);
}

std::optional<int> DpiFromPhysicalSize(int pixels, int millimetres)
{
    if (pixels <= 0 || millimetres <= 0) return std::nullopt;
    return static_cast<int>(std::lround(pixels * kMillimetresPerInch / millimetres));
}

std::optional<ScreenDpi> ReadScreenDpi(const std::string& displayName)
{
    const std::unique_ptr<XConnection> connection = XConnection::Open(displayName);
    if (!connection) return std::nullopt;
    Display* display = connection->display();
    if (const char* resources = XResourceManagerString(display))
        if (const std::optional<int> dpi = XftDpiFromResources(resources)) return ScreenDpi{*dpi, *dpi};

    const int screen = DefaultScreen(display);
    ScreenDpi dpi;
    dpi.x = DpiFromPhysicalSize(DisplayWidth(display, screen), DisplayWidthMM(display, screen)).value_or(dpi.x);
    dpi.y = DpiFromPhysicalSize(DisplayHeight(display, screen), DisplayHeightMM(display, screen)).value_or(dpi.y);
    return dpi;
}

}  // namespace platform::x11
