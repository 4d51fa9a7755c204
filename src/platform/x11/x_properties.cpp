/*
 * Fetches window properties from the X server and copies them into ordinary C++ containers. Both
 * public readers go through ReadRaw, which makes the request and takes ownership of Xlib's buffer;
 * they then check the item format and copy the items before that buffer is freed. A missing
 * property and a wrong type or format all end as nullopt, so a caller cannot tell them apart.
 * Atoms::Intern matches the server's answers to names by position alone.
 */
#include "platform/x11/x_properties.h"

#include <X11/Xatom.h>

#include <array>
#include <memory>

namespace platform::x11 {
namespace {

// Longest property read, in 32-bit units: 1 MiB, far above any title or window list.
constexpr long kMaxPropertyUnits = 1L << 18;

struct XFreeDeleter {
    void operator()(unsigned char* data) const { XFree(data); }
};
using XData = std::unique_ptr<unsigned char, XFreeDeleter>;

// itemCount counts items of format bits, not bytes: three items of format 32 fill 24 bytes where
// long has 8.
struct RawProperty {
    XData data;
    Atom type = None;
    int format = 0;
    unsigned long itemCount = 0;
};

std::optional<RawProperty> ReadRaw(Display* display, Window window, Atom property, Atom type)
{
    RawProperty raw;
    unsigned long bytesAfter = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(display, window, property, 0, kMaxPropertyUnits, False, type, &raw.type,
                                          &raw.format, &raw.itemCount, &bytesAfter, &data);
    // Owned before the checks, so that the early return below frees the buffer too.
    raw.data.reset(data);
    // A property of another type still gives Success, with its real type and no items, and a
    // missing one gives Success with type None; hence the type tests beside the status.
    if (status != Success || raw.type == None || (type != AnyPropertyType && raw.type != type)) {
        return std::nullopt;
    }
    return raw;
}

}  // namespace

Atoms Atoms::Intern(Display* display)
{
    struct NamedAtom {
        const char* name;
        Atom Atoms::*member;
    };
    static constexpr std::array kNamedAtoms = {
        NamedAtom{"_NET_SUPPORTED", &Atoms::netSupported},
        NamedAtom{"_NET_SUPPORTING_WM_CHECK", &Atoms::netSupportingWmCheck},
        NamedAtom{"_NET_CLIENT_LIST_STACKING", &Atoms::netClientListStacking},
        NamedAtom{"_NET_ACTIVE_WINDOW", &Atoms::netActiveWindow},
        NamedAtom{"_NET_FRAME_EXTENTS", &Atoms::netFrameExtents},
        NamedAtom{"_GTK_FRAME_EXTENTS", &Atoms::gtkFrameExtents},
        NamedAtom{"_NET_WM_NAME", &Atoms::netWmName},
        NamedAtom{"_NET_WM_STATE", &Atoms::netWmState},
        NamedAtom{"_NET_WM_STATE_HIDDEN", &Atoms::netWmStateHidden},
        NamedAtom{"_NET_WM_WINDOW_TYPE", &Atoms::netWmWindowType},
        NamedAtom{"_NET_WM_WINDOW_TYPE_NORMAL", &Atoms::netWmWindowTypeNormal},
        NamedAtom{"UTF8_STRING", &Atoms::utf8String},
        NamedAtom{"WM_STATE", &Atoms::wmState},
    };
    static constexpr std::array kWindowTypes = {
        "_NET_WM_WINDOW_TYPE_NORMAL",     "_NET_WM_WINDOW_TYPE_DESKTOP", "_NET_WM_WINDOW_TYPE_DOCK",
        "_NET_WM_WINDOW_TYPE_TOOLBAR",    "_NET_WM_WINDOW_TYPE_MENU",    "_NET_WM_WINDOW_TYPE_UTILITY",
        "_NET_WM_WINDOW_TYPE_SPLASH",     "_NET_WM_WINDOW_TYPE_DIALOG",  "_NET_WM_WINDOW_TYPE_DROPDOWN_MENU",
        "_NET_WM_WINDOW_TYPE_POPUP_MENU", "_NET_WM_WINDOW_TYPE_TOOLTIP", "_NET_WM_WINDOW_TYPE_NOTIFICATION",
        "_NET_WM_WINDOW_TYPE_COMBO",      "_NET_WM_WINDOW_TYPE_DND",
    };
    // XInternAtoms takes non-const names but does not write them.
    std::vector<char*> names;
    // The order matters: the 13 named atoms take positions 0 to 12 and the 14 window types 13 to
    // 26, and the split after the call relies on it.
    for (const NamedAtom& named : kNamedAtoms) {
        names.push_back(const_cast<char*>(named.name));
    }
    for (const char* type : kWindowTypes) {
        names.push_back(const_cast<char*>(type));
    }
    std::vector<Atom> atoms(names.size(), None);
    // One call for all names saves a round trip for each; False makes the server create the names
    // it does not know yet.
    XInternAtoms(display, names.data(), static_cast<int>(names.size()), False, atoms.data());

    Atoms result{};
    for (std::size_t i = 0; i < kNamedAtoms.size(); ++i) {
        result.*(kNamedAtoms[i].member) = atoms[i];
    }
    result.knownWindowTypes.assign(atoms.begin() + static_cast<std::ptrdiff_t>(kNamedAtoms.size()), atoms.end());
    return result;
}

std::optional<std::vector<unsigned long>> ReadLongProperty(Display* display, Window window, Atom property, Atom type)
{
    std::optional<RawProperty> raw = ReadRaw(display, window, property, type);
    if (!raw || raw->format != 32) {
        return std::nullopt;
    }
    // Xlib hands format-32 items out as longs, whatever the size of long.
    const auto* items = reinterpret_cast<const unsigned long*>(raw->data.get());
    // A property that exists but has no items gives an empty vector, not nullopt.
    return std::vector<unsigned long>(items, items + raw->itemCount);
}

std::optional<ByteProperty> ReadByteProperty(Display* display, Window window, Atom property)
{
    std::optional<RawProperty> raw = ReadRaw(display, window, property, AnyPropertyType);
    if (!raw || raw->format != 8) {
        return std::nullopt;
    }
    const auto* bytes = reinterpret_cast<const char*>(raw->data.get());
    return ByteProperty{std::string(bytes, bytes + raw->itemCount), raw->type};
}

std::string Latin1ToUtf8(const std::string& latin1)
{
    std::string utf8;
    utf8.reserve(latin1.size());
    for (const char c : latin1) {
        // Where char is signed, 0xE9 would be negative and pass the test below as ASCII.
        const auto code = static_cast<unsigned char>(c);
        if (code < 0x80) {
            utf8 += c;
        } else {
            // The top two bits go into the lead byte and the low six into the second: 0xE9 becomes
            // 0xC3 0xA9.
            utf8 += static_cast<char>(0xC0 | (code >> 6));
            utf8 += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return utf8;
}

}  // namespace platform::x11
