/*
 * Models a desktop as a map of windows by handle, linked into a tree by parent handles and child
 * lists, with a separate list ordering the top-level windows. Public members take the lock once
 * and then work through helpers that take none, because the mutex is not recursive. Positions are
 * stored relative to the parent and turned into screen coordinates on each query, so moving a
 * window touches no other entry. Changes that can hide or remove the foreground window end by
 * choosing a new one.
 */
#include "platform/sim/sim_desktop.h"

#include "platform/sim/rect_math.h"

#include <algorithm>
#include <utility>

namespace platform {

using namespace sim_detail;

namespace {

// Starts above the desktop's own handle, 1, which has no entry in the window map and is handled
// separately by the queries.
constexpr HWND kFirstWindowHandle = 0x100;

void MoveToFront(std::vector<HWND>& order, HWND window)
{
    const auto it = std::find(order.begin(), order.end(), window);
    if (it != order.end()) {
        // Rotating a single element keeps the order of the others: raising C in A, B, C gives C,
        // A, B.
        std::rotate(order.begin(), it, it + 1);
    }
}

void Erase(std::vector<HWND>& order, HWND window) { std::erase(order, window); }

}  // namespace

SimDesktop::SimDesktop() : nextHandle_(kFirstWindowHandle) {}

// --- Building the scene ---

HWND SimDesktop::AddWindow(SimWindowParams params)
{
    std::scoped_lock lock(mutex_);
    const HWND handle = nextHandle_++;
    windows_.emplace(handle, Window{std::move(params), kNoWindow, {}});
    // The front of the list is the top of the Z order. The new window does not become the
    // foreground window.
    zOrder_.insert(zOrder_.begin(), handle);
    return handle;
}

HWND SimDesktop::AddChildWindow(HWND parent, SimWindowParams params)
{
    std::scoped_lock lock(mutex_);
    Window* parentWindow = Find(parent);
    // The desktop handle is refused here too, as it is not in the map; top-level windows come from
    // AddWindow.
    if (parentWindow == nullptr) {
        return kNoWindow;
    }
    const HWND handle = nextHandle_++;
    parentWindow->children.insert(parentWindow->children.begin(), handle);
    windows_.emplace(handle, Window{std::move(params), parent, {}});
    return handle;
}

bool SimDesktop::DestroyWindow(HWND window)
{
    std::scoped_lock lock(mutex_);
    const Window* target = Find(window);
    if (target == nullptr) {
        return false;
    }
    // The window is taken out of its parent's list or the Z order first, since other helpers
    // dereference the handles in those lists without a check.
    if (target->parent == kNoWindow) {
        Erase(zOrder_, window);
    } else {
        Erase(Find(target->parent)->children, window);
    }
    // The whole subtree is gathered before any erasing, because the walk needs the child lists of
    // entries about to go.
    std::vector<HWND> gone{window};
    CollectDescendants(window, gone);
    for (HWND handle : gone) {
        windows_.erase(handle);
    }
    PickNewForeground();
    return true;
}

// The change runs with the lock held, so it may only edit the parameters; calling a public member
// from it would deadlock. The foreground is rechecked after each change, which matters for
// visibility and minimising and has no effect for the rest.
template <typename Change>
bool SimDesktop::Modify(HWND window, Change change)
{
    std::scoped_lock lock(mutex_);
    Window* target = Find(window);
    if (target == nullptr) {
        return false;
    }
    change(target->params);
    PickNewForeground();
    return true;
}

bool SimDesktop::MoveWindow(HWND window, const RECT& rect)
{
    return Modify(window, [&](SimWindowParams& params) { params.rect = rect; });
}

bool SimDesktop::SetClientInsets(HWND window, const RECT& insets)
{
    return Modify(window, [&](SimWindowParams& params) { params.clientInsets = insets; });
}

bool SimDesktop::ShowWindow(HWND window, bool visible)
{
    return Modify(window, [&](SimWindowParams& params) { params.visible = visible; });
}

bool SimDesktop::SetMinimized(HWND window, bool minimized)
{
    return Modify(window, [&](SimWindowParams& params) { params.minimized = minimized; });
}

bool SimDesktop::SetTitle(HWND window, std::string title)
{
    return Modify(window, [&](SimWindowParams& params) { params.title = std::move(title); });
}

bool SimDesktop::SetClassName(HWND window, std::string className)
{
    return Modify(window, [&](SimWindowParams& params) { params.className = std::move(className); });
}

bool SimDesktop::SetBackground(HWND window, COLORREF background)
{
    return Modify(window, [&](SimWindowParams& params) { params.background = background; });
}

bool SimDesktop::SetPainter(HWND window, SimPainter painter)
{
    return Modify(window, [&](SimWindowParams& params) { params.painter = std::move(painter); });
}

bool SimDesktop::SetInputHandler(HWND window, SimInputHandler handler)
{
    return Modify(window, [&](SimWindowParams& params) { params.inputHandler = std::move(handler); });
}

// --- Screen and user settings ---

void SimDesktop::SetScreenSize(SIZE size)
{
    std::scoped_lock lock(mutex_);
    // A size without area is ignored, which also keeps the cursor's upper limits from going
    // negative. Shrinking to 800 by 600 pulls a cursor at (1000, 500) to (799, 500).
    if (size.cx > 0 && size.cy > 0) {
        screenSize_ = size;
        cursor_ = POINT{Clamp(cursor_.x, 0, size.cx - 1), Clamp(cursor_.y, 0, size.cy - 1)};
    }
}

void SimDesktop::SetBitsPerPixel(int bitsPerPixel)
{
    std::scoped_lock lock(mutex_);
    bitsPerPixel_ = bitsPerPixel;
}

void SimDesktop::SetDesktopColor(COLORREF color)
{
    std::scoped_lock lock(mutex_);
    desktopColor_ = color;
}

void SimDesktop::SetCaptureFails(bool fails)
{
    std::scoped_lock lock(mutex_);
    captureFails_ = fails;
}

void SimDesktop::SetCaptureHook(SimCaptureHook hook)
{
    std::scoped_lock lock(mutex_);
    captureHook_ = std::move(hook);
}

// --- Window queries ---

std::vector<HWND> SimDesktop::TopLevelWindows() const
{
    std::scoped_lock lock(mutex_);
    return zOrder_;
}

std::vector<HWND> SimDesktop::DescendantWindows(HWND window) const
{
    std::scoped_lock lock(mutex_);
    std::vector<HWND> out;
    // The desktop has no entry of its own, so its descendants are built from the Z order: each
    // top-level window, then its subtree.
    if (window == kDesktopHandle) {
        for (HWND top : zOrder_) {
            out.push_back(top);
            CollectDescendants(top, out);
        }
    } else {
        CollectDescendants(window, out);
    }
    return out;
}

bool SimDesktop::IsWindow(HWND window) const
{
    std::scoped_lock lock(mutex_);
    return window == kDesktopHandle || Find(window) != nullptr;
}

bool SimDesktop::IsWindowVisible(HWND window) const
{
    std::scoped_lock lock(mutex_);
    if (window == kDesktopHandle) {
        return true;
    }
    const Window* current = Find(window);
    if (current == nullptr) {
        return false;
    }
    // A window counts as visible only if its ancestors are too. The walk ends when a top-level
    // window's empty parent handle finds no entry. Minimising plays no part here.
    for (; current != nullptr; current = Find(current->parent)) {
        if (!current->params.visible) {
            return false;
        }
    }
    return true;
}

bool SimDesktop::IsIconic(HWND window) const
{
    std::scoped_lock lock(mutex_);
    const Window* target = Find(window);
    return target != nullptr && target->params.minimized;
}

std::string SimDesktop::WindowTitle(HWND window) const
{
    std::scoped_lock lock(mutex_);
    const Window* target = Find(window);
    return target != nullptr ? target->params.title : std::string();
}

std::string SimDesktop::ClassName(HWND window) const
{
    std::scoped_lock lock(mutex_);
    const Window* target = Find(window);
    return target != nullptr ? target->params.className : std::string();
}

std::optional<RECT> SimDesktop::WindowRect(HWND window) const { return RectOf(window, &SimDesktop::ScreenRectOf); }

std::optional<RECT> SimDesktop::ClientRect(HWND window) const
{
    return RectOf(window, &SimDesktop::ClientScreenRectOf);
}

// The member pointer selects the outer or the client rectangle, so both queries share one lock,
// one missing-window answer and one desktop case. The desktop's two rectangles are the same, as it
// has no frame.
std::optional<RECT> SimDesktop::RectOf(HWND window, RECT (SimDesktop::*rectOf)(const Window&) const) const
{
    std::scoped_lock lock(mutex_);
    if (window == kDesktopHandle) {
        return RECT{0, 0, screenSize_.cx, screenSize_.cy};
    }
    const Window* target = Find(window);
    if (target == nullptr) {
        return std::nullopt;
    }
    return (this->*rectOf)(*target);
}

HWND SimDesktop::Parent(HWND window) const
{
    std::scoped_lock lock(mutex_);
    const Window* target = Find(window);
    if (target == nullptr) {
        return kNoWindow;
    }
    // Top-level windows store no parent, but callers are told that the desktop is their parent.
    return target->parent == kNoWindow ? kDesktopHandle : target->parent;
}

HWND SimDesktop::DesktopWindow() const { return kDesktopHandle; }

HWND SimDesktop::WindowFromPoint(POINT screenPoint) const
{
    std::scoped_lock lock(mutex_);
    return WindowAt(screenPoint);
}

HWND SimDesktop::ForegroundWindow() const
{
    std::scoped_lock lock(mutex_);
    return foreground_;
}

bool SimDesktop::IsRestoredWindow(HWND window) const
{
    // Only the top-level window's minimised flag counts, so a minimised child can still be raised.
    // The desktop handle has no entry and gives false.
    const Window* topLevel = Find(window) == nullptr ? nullptr : Find(TopLevelOf(window));
    return topLevel != nullptr && !topLevel->params.minimized;
}

// As on the X11 desktop, a minimised window is left alone: neither call restores it.
bool SimDesktop::BringWindowToTop(HWND window)
{
    std::scoped_lock lock(mutex_);
    if (!IsRestoredWindow(window)) {
        return false;
    }
    Raise(window);
    return true;
}

bool SimDesktop::SetForegroundWindow(HWND window)
{
    std::scoped_lock lock(mutex_);
    if (!IsRestoredWindow(window)) {
        return false;
    }
    // The foreground is stored as a top-level handle. Only that window is raised, so a child
    // passed in keeps its place among its siblings, unlike in BringWindowToTop.
    foreground_ = TopLevelOf(window);
    Raise(foreground_);
    return true;
}

// --- Screen ---

SIZE SimDesktop::ScreenSize() const
{
    std::scoped_lock lock(mutex_);
    return screenSize_;
}

int SimDesktop::BitsPerPixel() const
{
    std::scoped_lock lock(mutex_);
    return bitsPerPixel_;
}

// --- Helpers; all run with the lock held ---

const SimDesktop::Window* SimDesktop::Find(HWND window) const
{
    const auto it = windows_.find(window);
    return it != windows_.end() ? &it->second : nullptr;
}

SimDesktop::Window* SimDesktop::Find(HWND window)
{
    const auto it = windows_.find(window);
    return it != windows_.end() ? &it->second : nullptr;
}

// Works up the tree by calling ClientScreenRectOf on the parent, which calls back here, until a
// top-level window ends it. With a parent at (100, 100) and insets of 5 left and 20 top, a child
// at (10, 10) lands at (115, 130).
RECT SimDesktop::ScreenRectOf(const Window& window) const
{
    const Window* parent = Find(window.parent);
    if (parent == nullptr) {
        return window.params.rect;
    }
    const RECT parentClient = ClientScreenRectOf(*parent);
    return Offset(window.params.rect, parentClient.left, parentClient.top);
}

RECT SimDesktop::ClientScreenRectOf(const Window& window) const
{
    return Inset(ScreenRectOf(window), window.params.clientInsets);
}

// Looks at the window's own flags only. Searches from the top down skip the whole subtree of a
// window that is not shown, so ancestors need no second look.
bool SimDesktop::IsShown(const Window& window) const { return window.params.visible && !window.params.minimized; }

// A handle without an entry comes back unchanged, so callers that need an existing window must
// check first.
HWND SimDesktop::TopLevelOf(HWND window) const
{
    for (const Window* current = Find(window); current != nullptr && current->parent != kNoWindow;
         current = Find(current->parent)) {
        window = current->parent;
    }
    return window;
}

// The window must exist and the point must already lie in its outer rectangle. A point on the
// frame belongs to the window itself, even where a child's rectangle reaches under it.
HWND SimDesktop::DeepestAt(HWND window, POINT screenPoint) const
{
    const Window& current = *Find(window);
    if (!PtInRect(ClientScreenRectOf(current), screenPoint)) {
        return window;
    }
    for (HWND child : current.children) {
        const Window& childWindow = *Find(child);
        if (IsShown(childWindow) && PtInRect(ScreenRectOf(childWindow), screenPoint)) {
            // The first match is the top-most child there, so siblings beneath it are not tried.
            return DeepestAt(child, screenPoint);
        }
    }
    return window;
}

HWND SimDesktop::WindowAt(POINT screenPoint) const
{
    for (HWND top : zOrder_) {
        const Window& window = *Find(top);
        // A top-level rectangle is already in screen coordinates and needs no conversion.
        if (IsShown(window) && PtInRect(window.params.rect, screenPoint)) {
            return DeepestAt(top, screenPoint);
        }
    }
    return kDesktopHandle;
}

// Climbs from the window to its top-level window, moving each one to the front of its own list.
// Raising a grandchild therefore also raises its parent among the siblings and the top-level
// window in the Z order.
void SimDesktop::Raise(HWND window)
{
    for (const Window* current = Find(window); current != nullptr; current = Find(current->parent)) {
        if (current->parent == kNoWindow) {
            MoveToFront(zOrder_, window);
        } else {
            MoveToFront(Find(current->parent)->children, window);
        }
        window = current->parent;
    }
}

// Appends descendants parent first, top-most sibling first, without the starting window. A missing
// window adds nothing.
void SimDesktop::CollectDescendants(HWND window, std::vector<HWND>& out) const
{
    const Window* parent = Find(window);
    if (parent == nullptr) {
        return;
    }
    for (HWND child : parent->children) {
        out.push_back(child);
        CollectDescendants(child, out);
    }
}

void SimDesktop::PickNewForeground()
{
    const Window* current = Find(foreground_);
    // With no foreground window set, none is chosen, so showing or adding windows never creates
    // one. A handle that finds no entry means the foreground window was just destroyed.
    if (foreground_ == kNoWindow || (current != nullptr && IsShown(*current))) {
        return;
    }
    foreground_ = kNoWindow;
    for (HWND top : zOrder_) {
        if (IsShown(*Find(top))) {
            // The successor is already the top-most shown window, so the Z order stays as it is.
            foreground_ = top;
            return;
        }
    }
}

}  // namespace platform
