/*
 * Turns X window trees, attributes and properties into windows, rectangles and strings, and keeps
 * no results between calls. Attributes, XParent, ChildrenTopFirst and PlacementOf wrap the Xlib
 * requests and give an empty result when one fails, which the public methods pass on or replace by
 * a neutral answer. A client window is known by WM_STATE or by being a child of the root:
 * IsTopLevel tests one window for that, ClientOf searches downwards for it. Rectangles start from
 * PlacementOf and are then grown by a frame or cut by invisible margins. A window may vanish
 * between two requests of one method, so each step handles failure by itself.
 */
#include "platform/x11/window_lookup.h"

#include <X11/Xatom.h>

#include <algorithm>
#include <deque>
#include <memory>

namespace platform::x11 {
namespace {

// WM_STATE's first item for a minimised window (ICCCM).
constexpr unsigned long kIconicState = 3;
// How deep below a frame a window manager may put the client window.
constexpr int kMaxClientDepth = 3;

// Lets a unique_ptr own the array that XQueryTree allocates. A unique_ptr does not call its
// deleter on null, so a window without children frees nothing.
struct XFreeDeleter {
    void operator()(Window* windows) const { XFree(windows); }
};

// X places a window by the outer corner of its border, counted from the inside of its parent, but
// gives width and height without the border; hence two borders are added. With parentOrigin (100,
// 50), x 10, y 20, width 200, height 80 and border 2 the result is 110, 70, 314, 154.
RECT OuterBounds(const XWindowAttributes& attributes, POINT parentOrigin)
{
    const int left = parentOrigin.x + attributes.x;
    const int top = parentOrigin.y + attributes.y;
    const int border = attributes.border_width;
    return RECT{left, top, left + attributes.width + 2 * border, top + attributes.height + 2 * border};
}

// Each amount moves its edge outwards, so negative ones shrink the rectangle. The amounts come as
// left, right, top, bottom, the order of the extents properties, not in RECT's order.
RECT Grow(const RECT& rect, int left, int right, int top, int bottom)
{
    return RECT{rect.left - left, rect.top - top, rect.right + right, rect.bottom + bottom};
}

}  // namespace

std::optional<XWindowAttributes> WindowLookup::Attributes(Window window) const
{
    XWindowAttributes attributes{};
    if (window == None || XGetWindowAttributes(display(), window, &attributes) == 0) {
        return std::nullopt;
    }
    return attributes;
}

std::vector<Window> WindowLookup::ChildrenTopFirst(Window window) const
{
    Window root = None;
    Window parent = None;
    Window* children = nullptr;
    unsigned int count = 0;
    // A window that is gone and one without children both end as an empty list; XParent is the
    // call that tells them apart.
    if (XQueryTree(display(), window, &root, &parent, &children, &count) == 0) {
        return {};
    }
    // Owned before the vector is built, so that the array is freed even if that allocation throws.
    std::unique_ptr<Window, XFreeDeleter> owned(children);
    // XQueryTree lists children bottom to top.
    return std::vector<Window>(std::make_reverse_iterator(children + count), std::make_reverse_iterator(children));
}

std::optional<Window> WindowLookup::XParent(Window window) const
{
    Window root = None;
    Window parent = None;
    Window* children = nullptr;
    unsigned int count = 0;
    // The root has no parent, so success can still yield None: an empty optional means that the
    // query failed, None that the window is the root.
    if (window == None || XQueryTree(display(), window, &root, &parent, &children, &count) == 0) {
        return std::nullopt;
    }
    std::unique_ptr<Window, XFreeDeleter> owned(children);
    return parent;
}

std::optional<std::vector<Atom>> WindowLookup::WindowManagerHints() const
{
    // A live manager points the root's check property at a window that points at itself.
    const Window root = connection_.Root();
    const auto check = ReadLongProperty(display(), root, atoms_.netSupportingWmCheck, XA_WINDOW);
    if (!check || check->empty()) {
        return std::nullopt;
    }
    // The second read rules out a property left on the root by a manager that has ended: its
    // window is then gone or, if the id was used again, does not name itself.
    const auto self = ReadLongProperty(display(), check->front(), atoms_.netSupportingWmCheck, XA_WINDOW);
    if (!self || self->empty() || self->front() != check->front()) {
        return std::nullopt;
    }
    // Atom is an unsigned long, as Xlib hands format-32 items out.
    return ReadLongProperty(display(), root, atoms_.netSupported, XA_ATOM).value_or(std::vector<Atom>{});
}

// Reads the hints anew each time, at up to three property reads, so a manager that starts or ends
// meanwhile is noticed at the next call.
bool WindowLookup::WindowManagerSupports(Atom hint) const
{
    const auto hints = WindowManagerHints();
    return hints && std::find(hints->begin(), hints->end(), hint) != hints->end();
}

std::vector<Window> WindowLookup::ApplicationWindowsTopFirst() const
{
    std::vector<Window> candidates;
    // The list counts only while a running manager declares it; one left behind by an earlier
    // manager would name stale windows.
    const auto stacking = WindowManagerSupports(atoms_.netClientListStacking)
                              ? ReadLongProperty(display(), connection_.Root(), atoms_.netClientListStacking, XA_WINDOW)
                              : std::nullopt;
    // A list that was read but is empty is still an answer; the tree is searched only when there
    // is no list at all.
    if (stacking) {
        // The list runs bottom to top.
        candidates.assign(stacking->rbegin(), stacking->rend());
    } else {
        for (const Window child : ChildrenTopFirst(connection_.Root())) {
            candidates.push_back(ClientOf(child));
        }
    }
    // Filtering here serves both sources. A window that vanished since it was listed fails the
    // attribute read and drops out too.
    std::erase_if(candidates, [this](Window window) { return !IsApplicationWindow(window); });
    return candidates;
}

bool WindowLookup::IsApplicationWindow(Window window) const
{
    const auto attributes = Attributes(window);
    // Only IsUnmapped is excluded, as a mapped client inside an unmapped frame reports
    // IsUnviewable and must stay. The type comes last, so its property is read only for windows
    // that pass the cheaper tests.
    return attributes && !attributes->override_redirect && attributes->map_state != IsUnmapped && HasNormalType(window);
}

bool WindowLookup::HasNormalType(Window window) const
{
    const auto types = ReadLongProperty(display(), window, atoms_.netWmWindowType, XA_ATOM);
    if (!types) {
        return true;
    }
    // The first type this backend knows decides; types of other vocabularies are skipped.
    for (const unsigned long type : *types) {
        // An unknown type followed by a known one other than normal gives false. A list of unknown
        // types alone falls through to true, like a window that names no type.
        if (std::find(atoms_.knownWindowTypes.begin(), atoms_.knownWindowTypes.end(), type) !=
            atoms_.knownWindowTypes.end()) {
            return type == atoms_.netWmWindowTypeNormal;
        }
    }
    return true;
}

// Only the presence of the property counts, not the state in it. Its type is the WM_STATE atom as
// well, which is why the atom is passed twice.
bool WindowLookup::HasWmState(Window window) const
{
    return ReadLongProperty(display(), window, atoms_.wmState, atoms_.wmState).has_value();
}

Window WindowLookup::ClientOf(Window rootChild) const
{
    // Breadth first, a few levels deep: the client sits directly in the frame or close below.
    std::deque<std::pair<Window, int>> pending{{rootChild, 0}};
    while (!pending.empty()) {
        const auto [window, depth] = pending.front();
        pending.pop_front();
        if (HasWmState(window)) {
            return window;
        }
        // The root child is level 0, so WM_STATE is looked for down to level 3 and the children of
        // a level 3 window are not queued. Each window visited costs requests to the server, which
        // the limit bounds for deep trees that have no WM_STATE.
        if (depth < kMaxClientDepth) {
            for (const Window child : ChildrenTopFirst(window)) {
                pending.emplace_back(child, depth + 1);
            }
        }
    }
    return rootChild;
}

bool WindowLookup::IsAncestor(Window ancestor, Window window) const
{
    // Starts at the parent, so a window is not its own ancestor. The climb uses XParent and not
    // Parent, which would jump from a client to the root and miss the frames between.
    for (auto parent = XParent(window); parent && *parent != None; parent = XParent(*parent)) {
        if (*parent == ancestor) {
            return true;
        }
    }
    return false;
}

Window WindowLookup::FrameOf(Window window) const
{
    const Window root = connection_.Root();
    Window current = window;
    // Stops at the window whose parent is the root. A window directly below the root is its own
    // frame, and so is the root; ManagerFrame reads that as no frame.
    for (auto parent = XParent(current); parent && *parent != root && *parent != None; parent = XParent(current)) {
        current = *parent;
    }
    return current;
}

// Listing the window's tree takes one round trip, and fails as reading its attributes would.
bool WindowLookup::Exists(Window window) const { return XParent(window).has_value(); }

bool WindowLookup::IsTopLevel(Window window) const
{
    if (window == connection_.Root()) {
        return false;
    }
    // WM_STATE first: under a window manager it answers for a client in one round trip. A gone
    // window has no WM_STATE and no parent.
    if (HasWmState(window)) {
        return true;
    }
    // Covers windows without a manager and override-redirect ones such as menus. A manager's frame
    // passes as well, being a child of the root, so code that starts from root children goes
    // through ClientOf first.
    const auto parent = XParent(window);
    return parent && *parent == connection_.Root();
}

bool WindowLookup::IsVisible(Window window) const
{
    const auto attributes = Attributes(window);
    if (!attributes) {
        return false;
    }
    // A minimised window is normally not viewable, so the second test lets it in. It asks for a
    // top-level window, which keeps the children of a minimised window invisible.
    return attributes->map_state == IsViewable || (IsTopLevel(window) && IsIconic(window));
}

bool WindowLookup::IsIconic(Window window) const
{
    const auto wmState = ReadLongProperty(display(), window, atoms_.wmState, atoms_.wmState);
    if (wmState && !wmState->empty() && wmState->front() == kIconicState) {
        return true;
    }
    // Reached when WM_STATE is missing, empty or holds another state, so the hidden mark alone is
    // enough.
    const auto netState = ReadLongProperty(display(), window, atoms_.netWmState, XA_ATOM);
    return netState && std::find(netState->begin(), netState->end(), atoms_.netWmStateHidden) != netState->end();
}

std::string WindowLookup::Title(Window window) const
{
    // An empty _NET_WM_NAME is treated like a missing one, so that WM_NAME can still give a title.
    if (const auto name = ReadByteProperty(display(), window, atoms_.netWmName); name && !name->bytes.empty()) {
        return name->bytes;
    }
    const auto name = ReadByteProperty(display(), window, XA_WM_NAME);
    if (!name) {
        return {};
    }
    // STRING is ISO 8859-1; UTF8_STRING and the ASCII part of other encodings pass as they are.
    return name->type == XA_STRING ? Latin1ToUtf8(name->bytes) : name->bytes;
}

std::string WindowLookup::ClassName(Window window) const
{
    const auto wmClass = ReadByteProperty(display(), window, XA_WM_CLASS);
    if (!wmClass) {
        return {};
    }
    // "instance\0class\0": the class follows the first terminator.
    const std::string& bytes = wmClass->bytes;
    // For "term\0Terminal\0" the first terminator is at 4, rest is "Terminal\0" and the result
    // "Terminal". A missing last terminator does no harm, since substr then takes all of rest.
    const std::size_t end = bytes.find('\0');
    if (end == std::string::npos) {
        return bytes;
    }
    const std::string rest = bytes.substr(end + 1);
    return rest.substr(0, rest.find('\0'));
}

std::optional<WindowLookup::Placement> WindowLookup::PlacementOf(Window window) const
{
    // Geometry alone: XGetWindowAttributes would ask the server twice (attributes and geometry).
    Window root = None;
    int x = 0;
    int y = 0;
    unsigned int width = 0;
    unsigned int height = 0;
    unsigned int border = 0;
    unsigned int depth = 0;
    if (window == None || XGetGeometry(display(), window, &root, &x, &y, &width, &height, &border, &depth) == 0) {
        return std::nullopt;
    }
    Window child = None;
    // Replaces x and y, which XGetGeometry gave relative to the parent. Point (0, 0) of a window
    // is its corner inside the border, so the result is in root coordinates however many frames
    // lie between.
    if (!XTranslateCoordinates(display(), window, connection_.Root(), 0, 0, &x, &y, &child)) {
        return std::nullopt;
    }
    return Placement{RECT{x, y, x + static_cast<int>(width), y + static_cast<int>(height)}, static_cast<int>(border)};
}

RECT WindowLookup::WithoutInvisibleMargins(Window window, const RECT& inside) const
{
    const auto margins = ReadLongProperty(display(), window, atoms_.gtkFrameExtents, XA_CARDINAL);
    if (!margins || margins->size() != 4) {
        return inside;
    }
    // An area of 100, 100, 1100, 800 with margins 20, 20, 10, 30 becomes 120, 110, 1080, 770.
    // Margins that add up to exactly the width or height are refused too, as they would leave an
    // empty area.
    const auto& m = *margins;  // left, right, top, bottom
    // Widths beyond the window mean nothing; they also keep the conversion to int safe.
    if (m[0] + m[1] >= static_cast<unsigned long>(inside.Width()) ||
        m[2] + m[3] >= static_cast<unsigned long>(inside.Height())) {
        return inside;
    }
    return Grow(inside, -static_cast<int>(m[0]), -static_cast<int>(m[1]), -static_cast<int>(m[2]),
                -static_cast<int>(m[3]));
}

std::optional<RECT> WindowLookup::ClientRect(Window window) const
{
    const auto placement = PlacementOf(window);
    if (!placement) {
        return std::nullopt;
    }
    return window == connection_.Root() ? placement->inside : WithoutInvisibleMargins(window, placement->inside);
}

std::optional<RECT> WindowLookup::ManagerFrame(Window window, const RECT& withBorder) const
{
    const auto extents = ReadLongProperty(display(), window, atoms_.netFrameExtents, XA_CARDINAL);
    if (extents && extents->size() == 4) {
        const auto& e = *extents;  // left, right, top, bottom
        // Four zeros say that the manager drew nothing. No frame window is searched for then, and
        // OuterRect goes on to the invisible margins.
        if (e[0] == 0 && e[1] == 0 && e[2] == 0 && e[3] == 0) {
            return std::nullopt;
        }
        // Extents 1, 1, 30, 1 around 100, 100, 900, 700 give 99, 70, 901, 701.
        return Grow(withBorder, static_cast<int>(e[0]), static_cast<int>(e[1]), static_cast<int>(e[2]),
                    static_cast<int>(e[3]));
    }
    const Window frame = FrameOf(window);
    if (frame == window) {
        return std::nullopt;
    }
    const auto frameAttributes = Attributes(frame);
    if (!frameAttributes) {
        return std::nullopt;
    }
    // The frame is a child of the root, so its position is in root coordinates already and the
    // parent origin is zero.
    const RECT frameRect = OuterBounds(*frameAttributes, POINT{0, 0});
    // A surrounding window of the very same size adds nothing; as no frame, it leaves the
    // invisible margins to be applied.
    return frameRect == withBorder ? std::nullopt : std::optional<RECT>(frameRect);
}

std::optional<RECT> WindowLookup::OuterRect(Window window) const
{
    const auto placement = PlacementOf(window);
    if (!placement) {
        return std::nullopt;
    }
    const RECT& inside = placement->inside;
    const int border = placement->borderPx;
    const RECT withBorder = Grow(inside, border, border, border, border);
    if (window == connection_.Root() || !IsTopLevel(window)) {
        return withBorder;
    }
    if (const auto frame = ManagerFrame(window, withBorder)) {
        return frame;
    }
    const RECT visible = WithoutInvisibleMargins(window, inside);
    // The margins lie inside the window, so they are cut from the area within the border. An
    // unchanged area means there were none, and then the border belongs to the result.
    return visible == inside ? withBorder : visible;
}

Window WindowLookup::Parent(Window window) const
{
    if (window == connection_.Root()) {
        return None;
    }
    const auto parent = XParent(window);
    if (!parent) {
        return None;
    }
    // The X parent of a client may be the manager's frame, which must not show up as a parent; the
    // root stands in for it.
    return IsTopLevel(window) ? connection_.Root() : *parent;
}

std::vector<Window> WindowLookup::Descendants(Window window) const
{
    std::vector<Window> result;
    for (const Window child : ChildrenTopFirst(window)) {
        result.push_back(child);
        // Each child is followed by its whole subtree before the next sibling: A with child A1,
        // then B, gives A, A1, B. A child that vanished meanwhile stays listed, with nothing below
        // it.
        const std::vector<Window> below = Descendants(child);
        result.insert(result.end(), below.begin(), below.end());
    }
    return result;
}

Window WindowLookup::ChildAt(Window parent, POINT parentOrigin, POINT rootPoint, POINT* childOrigin) const
{
    for (const Window child : ChildrenTopFirst(parent)) {
        const auto attributes = Attributes(child);
        // InputOnly windows show nothing, so a point on one falls through to the sibling below.
        if (!attributes || attributes->map_state != IsViewable || attributes->c_class != InputOutput) {
            continue;
        }
        const RECT bounds = OuterBounds(*attributes, parentOrigin);
        if (PtInRect(bounds, rootPoint)) {
            // The border counts as a hit, but the origin handed back lies inside it, because the
            // child's own children are placed from there. With bounds.left 110 and border 2 it is
            // 112.
            const int border = attributes->border_width;
            *childOrigin = POINT{bounds.left + border, bounds.top + border};
            return child;
        }
    }
    return None;
}

Window WindowLookup::WindowAt(POINT rootPoint) const
{
    POINT origin{};
    const Window rootChild = ChildAt(connection_.Root(), POINT{0, 0}, rootPoint, &origin);
    if (rootChild == None) {
        return connection_.Root();
    }
    const Window client = ClientOf(rootChild);
    const auto clientArea = ClientRect(client);
    if (!clientArea || !PtInRect(*clientArea, rootPoint)) {
        return client;  // on the frame the window manager drew around the client
    }
    Window deepest = client;
    origin = POINT{clientArea->left, clientArea->top};
    // The same variable goes in as the parent's origin and comes out as the child's; this works
    // because parentOrigin is passed by value.
    for (Window child = ChildAt(deepest, origin, rootPoint, &origin); child != None;
         child = ChildAt(deepest, origin, rootPoint, &origin)) {
        deepest = child;
    }
    return deepest;
}

Window WindowLookup::TopLevelAncestor(Window window) const
{
    Window current = window;
    // Ends at a top-level window, at the root, or at None when a window on the way has vanished,
    // since Parent then gives None.
    while (current != None && current != connection_.Root() && !IsTopLevel(current)) {
        current = Parent(current);
    }
    return current == connection_.Root() ? None : current;
}

}  // namespace platform::x11
