// Answers questions about the windows of one X display in the terms of the Desktop interface.
//
// Top-level windows are the applications' own (client) windows, never the frames that a
// reparenting window manager puts around them: the client is the window with WM_STATE below a
// child of the root, or that child itself when no window manager runs. The root window is the
// desktop window. The application windows are the mapped top-level windows that are not
// override-redirect and whose window type is normal or not given (a minimised window that its
// manager keeps mapped inside a hidden frame stays among them, as minimised windows do elsewhere;
// IsIconic tells it apart).
//
// A window that draws its own frame (a browser) may keep invisible margins for its shadow inside
// its X window and name them in _GTK_FRAME_EXTENTS. The program's window is what the user sees:
// the client area and, unless a window manager drew a frame around it all, the outer rectangle
// leave those margins out, so that size limits, captures of the window and positions counted
// from its outer corner mean the window and not the desktop around it.
//
// Thread rule: uses the connection without locking; the caller serialises (X11Desktop's mutex).
#pragma once

#include "platform/win_types.h"
#include "platform/x11/x_connection.h"
#include "platform/x11/x_properties.h"

#include <X11/Xlib.h>

#include <optional>
#include <string>
#include <vector>

namespace platform::x11 {

class WindowLookup {
public:
    WindowLookup(const XConnection& connection, const Atoms& atoms) : connection_(connection), atoms_(atoms) {}

    // The running window manager's hint list (_NET_SUPPORTED); nullopt without such a manager.
    std::optional<std::vector<Atom>> WindowManagerHints() const;
    bool WindowManagerSupports(Atom hint) const;

    // Application windows, top-most first: the manager's stacking list when it publishes one,
    // else the root's children in stacking order, each mapped to its client.
    std::vector<Window> ApplicationWindowsTopFirst() const;

    bool Exists(Window window) const;
    bool IsTopLevel(Window window) const;
    // Mapped with all its ancestors; a minimised top-level window also counts as visible.
    bool IsVisible(Window window) const;
    // _NET_WM_STATE_HIDDEN or WM_STATE Iconic.
    bool IsIconic(Window window) const;
    // _NET_WM_NAME, else WM_NAME, as UTF-8; empty when there is none.
    std::string Title(Window window) const;
    // The class part of WM_CLASS; empty when there is none.
    std::string ClassName(Window window) const;
    // The area inside the window's border and its invisible margins, in root coordinates.
    std::optional<RECT> ClientRect(Window window) const;
    // The whole window in root coordinates: for a top-level window the frame that the window
    // manager drew around it (_NET_FRAME_EXTENTS, else the frame window); without such a frame
    // the window with its border, or without its invisible margins when it has them.
    std::optional<RECT> OuterRect(Window window) const;
    // The root for a top-level window, the X parent for a child window, 0 for the root or a
    // window that is gone.
    Window Parent(Window window) const;
    // Children, their children and so on; parents before children, top-most sibling first.
    std::vector<Window> Descendants(Window window) const;
    // The deepest visible window at the root point; a point on a window manager's frame gives
    // the client inside it; the root when nothing else is there.
    Window WindowAt(POINT rootPoint) const;
    // The top-level window that contains the window (itself when top-level); 0 for the root.
    Window TopLevelAncestor(Window window) const;
    // Whether `ancestor` holds `window` somewhere below it in the X window tree.
    bool IsAncestor(Window ancestor, Window window) const;

private:
    Display* display() const { return connection_.display(); }
    std::optional<XWindowAttributes> Attributes(Window window) const;
    struct Placement {
        RECT inside;  // the area inside the window's border, in root coordinates
        int borderPx = 0;
    };
    std::optional<Placement> PlacementOf(Window window) const;
    // The area inside less the invisible margins that the window names; the area itself when it
    // names none or margins that would leave nothing.
    RECT WithoutInvisibleMargins(Window window, const RECT& inside) const;
    // The frame that a window manager drew around the top-level window, border included; nullopt
    // when there is none (or one that adds nothing).
    std::optional<RECT> ManagerFrame(Window window, const RECT& withBorder) const;
    // Children in stacking order, top-most first.
    std::vector<Window> ChildrenTopFirst(Window window) const;
    std::optional<Window> XParent(Window window) const;
    bool HasWmState(Window window) const;
    Window ClientOf(Window rootChild) const;
    Window FrameOf(Window window) const;
    bool IsApplicationWindow(Window window) const;
    bool HasNormalType(Window window) const;
    // The viewable InputOutput child of `parent` (whose inside starts at parentOrigin) that
    // contains the point; 0 when none.
    Window ChildAt(Window parent, POINT parentOrigin, POINT rootPoint, POINT* childOrigin) const;

    const XConnection& connection_;
    const Atoms& atoms_;
};

}  // namespace platform::x11
