// Reading window properties and the atoms that name them.
//
// Thread rule: the functions use the Display they are given; the caller serialises its use.
#pragma once

#include <X11/Xlib.h>

#include <optional>
#include <string>
#include <vector>

namespace platform::x11 {

// The atoms this backend reads and sends, interned once per connection.
struct Atoms {
    Atom netSupported;
    Atom netSupportingWmCheck;
    Atom netClientListStacking;
    Atom netActiveWindow;
    Atom netFrameExtents;
    Atom gtkFrameExtents;
    Atom netWmName;
    Atom netWmState;
    Atom netWmStateHidden;
    Atom netWmWindowType;
    Atom netWmWindowTypeNormal;
    Atom utf8String;
    Atom wmState;
    // Every window type that the window-manager hints define, NORMAL among them.
    std::vector<Atom> knownWindowTypes;

    static Atoms Intern(Display* display);
};

// A property of format 32 (window ids, atoms, cardinals) as its items; nullopt when the window
// or the property is missing or has another type (AnyPropertyType accepts any).
std::optional<std::vector<unsigned long>> ReadLongProperty(Display* display, Window window, Atom property, Atom type);

// A property of format 8 as bytes, with the type it has; nullopt when missing.
struct ByteProperty {
    std::string bytes;
    Atom type = None;
};
std::optional<ByteProperty> ReadByteProperty(Display* display, Window window, Atom property);

// ISO 8859-1 text (the STRING type) as UTF-8.
std::string Latin1ToUtf8(const std::string& latin1);

}  // namespace platform::x11
